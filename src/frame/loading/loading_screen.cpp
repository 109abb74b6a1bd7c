/*
 * Builds the two loading pictures from shared pieces: Scenery adds the backdrop, text and logo,
 * and FlowerRow the potted flowers. BuildStartScreen gives the logo a clip of its own and hands
 * back hidden flowers for the caller to reveal, while BuildLoadingCanvas moves logo and flowers
 * together in one looping clip. Both animators run on real time.
 */
#include "frame/loading/loading_screen.h"

#include "frame/kit/kit.h"

namespace pg {

namespace {

constexpr int kPots = 5;
constexpr float kPotPitch = 180;
constexpr Vec2 kLogoAt{0, -370};

Object& Scenery(Object& parent) {
  ui::Picture(parent, "backdrop", "ui/loading_backdrop");
  ui::LocalizedText(parent, "loadingText", "loading", {0, 745}, {560, 70}, ui::kLight.Sized(52));
  return ui::Picture(parent, "logo", "ui/logo", kLogoAt).object();
}

/// A row of pots; returns the flowers in them.
std::vector<Object*> FlowerRow(Object& parent) {
  constexpr std::pair<const char*, const char*> kPetals[kPots] = {{"#FF8AB8", "#FFD0E4"},
                                                                  {"#FF9628", "#FFC15A"},
                                                                  {"#3FA9F5", "#8FD9FF"},
                                                                  {"#C86BF5", "#F3C4FF"},
                                                                  {"#F2524A", "#FF9A8A"}};
  std::vector<Object*> flowers;
  for (const auto& [outer, inner] : kPetals) {
    // Centres the row on x = 0: the first flower stands at (0 - 2) * 180 = -360, the last at 360.
    // The size is read before this flower is pushed, so it equals the flower's index.
    const float x = (static_cast<float>(flowers.size()) - (kPots - 1) / 2.0f) * kPotPitch;
    const Sprite sprite = LoadSprite("ui/loading_flower").Recolored({{"#FF8AB8", outer}, {"#FFD0E4", inner}});
    Object& flower = ui::Picture(parent, "flower", sprite, {x, 590}).object();
    flower.pivot = {0.5, 1};
    flowers.push_back(&flower);
    ui::Picture(parent, "pot", "ui/loading_pot", {x, 620});
  }
  return flowers;
}

}  // namespace

StartScreen BuildStartScreen(Object& scene) {
  Object& logo = Scenery(scene);
  logo.Add<ImageLocalization>();
  Animator& animator = logo.Add<Animator>();
  animator.realTime = true;
  animator.Add({.name = "Call", .length = 0.6f, .pose = [&logo](float t) {
                  logo.scale = Vec2::All(Curve(t, {{0, 1}, {0.35f, 1.08f}, {0.7f, 0.97f}, {1, 1}}));
                }});

  StartScreen screen{animator, FlowerRow(scene)};
  for (Object* flower : screen.progressItems) flower->Hide();
  return screen;
}

Animator& BuildLoadingCanvas(Object& canvas) {
  Object& logo = Scenery(canvas);
  // The clip outlives this function, so the list of flowers is captured by value; logo refers to
  // the scene object, not to a local.
  const auto wave = [&logo, flowers = FlowerRow(canvas)](float t) {
    logo.position = kLogoAt + Vec2{0, 8 * Wave(t)};
    for (int i = 0; i < kPots; ++i) {
      // Each flower trails the one before it by 0.2. At t = 0 the last one gets -0.8, so Wave has
      // to accept negative phases.
      const float phase = t - static_cast<float>(i) / kPots;
      flowers[i]->scale = Vec2::All(0.85f + 0.15f * Wave(phase));
      flowers[i]->rotation = 5 * Wave(phase + 0.25f);
    }
  };
  Animator& animator = canvas.Add<Animator>();
  animator.realTime = true;
  return animator.Add({.name = "Idle", .length = 1.1f, .pose = wave, .loop = true});
}

}  // namespace pg
