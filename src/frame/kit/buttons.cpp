/*
 * Builds the kit's buttons and its switch as children of a given parent. Text, price and video
 * buttons share WideButton, round ones share IconButton, and both make a GlossyButton, which puts
 * an image, a sprite changer and a content child on its object. The click sound is connected here,
 * and callers connect their own action to `clicked` beside it. The switch instead redraws itself
 * from the toggle's `changed` signal.
 */
#include "frame/kit/buttons.h"

#include <algorithm>

#include "engine/motion/tween.h"
#include "frame/audio_manager.h"
#include "frame/kit/pictures.h"

namespace pg::ui {

namespace {

/// The face of a button lies above its middle, as its lip and its shadow are below.
constexpr float kFaceRise = 9;
// The distance of the knob from the middle of the track: it rests at -46 when off and at 46 when
// on.
constexpr float kKnobTravel = 46;

// At the usual 440 by 140 the content box is 392 by 100, centred 9 above the middle, and the icon
// is 140 * 0.54 = 75.6. From a height of about 156 the icon stays at 84.
GlossyButton& WideButton(Object& parent, std::string name, const Art& icon, Vec2 at, Vec2 size, Tone tone) {
  const Rect content = Rect::Around({0, -kFaceRise}, size - Vec2{48, 40});
  const float iconSize = std::min(size.y * 0.54f, 84.0f);
  return parent.AddChild(std::move(name), at, size)
      .Add<GlossyButton>(Toned("ui/button", tone), Toned("ui/button", Tone::Grey), icon, iconSize, content);
}

/// Keeps a stand-in for the back key exactly as able as the key.
class BackKeyStandIn : public Component {
 public:
  // Both the click handler and the component hold references to the scene, so it must outlive the
  // button.
  BackKeyStandIn(GlossyButton& button, UIManagerSystem& scene) : button_(button), scene_(scene) {
    button.clicked.Connect(this, [&scene] { scene.Back(); });
  }

 protected:
  void OnStart() override { Update(); }
  void Update() override {
    // Compares first, so that the sprite is changed only when the answer does and not on each
    // update.
    if (const bool acts = scene_.BackActs(); acts != button_.interactable) button_.SetAvailable(acts);
  }

 private:
  GlossyButton& button_;
  UIManagerSystem& scene_;
};

}  // namespace

// Members are set up in the order of their declaration, not of this list. `background` must come
// before `skin`, which takes it, and `content_` before `icon` and `label`, which refer to its
// members. The text size is 0.48 of the content's height within 36 and 52: a height of 100 gives
// 48, one of 60 gives 36.
GlossyButton::GlossyButton(const Sprite& active, const Sprite& blocked, const Art& art, float iconSize,
                           const Rect& content)
    : background(object().Add<Image>(active)),
      skin(object().Add<ChangeSpriteBtn>(background, blocked)),
      content_(object()
                   .AddChild("content", content.center(), content.size())
                   .Add<IconText>(art, iconSize, kLight.Sized(std::clamp(content.size().y * 0.48f, 36.0f, 52.0f)))),
      icon(content_.icon),
      label(content_.label) {
  skin.buttonText = &label;
  // Reads `silent_` at the click, not now, so Silent still works although it can only be called
  // after this handler is connected.
  clicked.Connect(this, [this] {
    if (!silent_) ButtonClickAudio::PlayButtonClick();
  });
}

void GlossyButton::SetAvailable(bool available) {
  available ? skin.MakeBtnInteractableAndChangeSprite() : skin.MakeBtnNotInteractableAndChangeSprite();
}

GlossyButton& GlossyButton::Silent() {
  silent_ = true;
  return *this;
}

GlossyButton& TextButton(Object& parent, std::string name, std::string_view key, Vec2 at, Vec2 size, Tone tone) {
  return IconTextButton(parent, std::move(name), {}, key, at, size, tone);
}

GlossyButton& IconTextButton(Object& parent, std::string name, const Art& icon, std::string_view key, Vec2 at,
                             Vec2 size, Tone tone) {
  const BuildScope building;
  GlossyButton& button = WideButton(parent, std::move(name), icon, at, size, tone);
  if (!key.empty()) SetKey(button.label, key);
  return button;
}

// Writes the price straight into the label, without a localization key.
GlossyButton& PriceButton(Object& parent, std::string name, const Art& currency, std::string price, Vec2 at, Vec2 size,
                          Tone tone) {
  const BuildScope building;
  GlossyButton& button = WideButton(parent, std::move(name), currency, at, size, tone);
  button.label.text = std::move(price);
  return button;
}

GlossyButton& VideoButton(Object& parent, std::string name, std::string_view key, Vec2 at, Vec2 size) {
  return IconTextButton(parent, std::move(name), "ui/video", key, at, size, Tone::Blue);
}

// Sizes follow the diameter: 130 gives an icon of 72.8 in a content box 104 wide and high, raised
// by 5.85.
GlossyButton& IconButton(Object& parent, std::string name, const Art& icon, Vec2 at, float diameter, Tone tone) {
  const Vec2 size = Vec2::All(diameter);
  return parent.AddChild(std::move(name), at, size)
      .Add<GlossyButton>(Toned("ui/button_round", tone), Toned("ui/button_round", Tone::Grey), icon, diameter * 0.56f,
                         Rect::Around({0, -diameter * 0.045f}, size * 0.8f));
}

GlossyButton& BackKeyButton(Object& parent, std::string name, const Art& icon, Vec2 at, float diameter,
                            UIManagerSystem& scene) {
  GlossyButton& button = IconButton(parent, std::move(name), icon, at, diameter);
  button.object().Add<BackKeyStandIn>(button, scene);
  return button;
}

Button& PictureButton(Object& parent, std::string name, const Art& art, Vec2 at, Vec2 size) {
  Button& button = Picture(parent, std::move(name), art, at, size).object().Add<Button>();
  button.clicked.Connect(&button, ButtonClickAudio::PlayButtonClick);
  return button;
}

Toggle& Switch(Object& parent, std::string name, Vec2 at, bool on) {
  Object& root = parent.AddChild(std::move(name), at, {190, 120});
  Object& onTrack = Picture(root, "on", "ui/toggle").object();
  Object& offTrack = Picture(root, "off", Toned("ui/toggle", Tone::Grey)).object();
  Object& knob = Picture(root, "knob", "ui/toggle_knob", {on ? kKnobTravel : -kKnobTravel, 0}).object();
  // The captured references stand for the child objects, not for locals of this function, so the
  // copy of `show` that `changed` keeps stays usable after the return.
  const auto show = [&onTrack, &offTrack, &knob](bool isOn) {
    onTrack.SetActive(isOn);
    offTrack.SetActive(!isOn);
    MoveTo(knob, {isOn ? kKnobTravel : -kKnobTravel, 0}, 0.15f).RealTime();
  };
  // The knob was created at the place for `on`, so this first call only picks the track and the
  // knob has no way to go.
  show(on);
  Toggle& toggle = root.Add<Toggle>(on);
  toggle.changed.Connect(&toggle, show);
  toggle.clicked.Connect(&toggle, ButtonClickAudio::PlayButtonClick);
  return toggle;
}

}  // namespace pg::ui
