// The cost of a frame in the engine, beside the same sprites drawn with bare SDL calls.

#include <benchmark/benchmark.h>

#include "benchmarks/screen.h"
#include "engine/desktop/renderer.h"
#include "engine/engine.h"
#include "frame/items/item_art.h"

namespace pg {
namespace {

constexpr int kSprites = 150;
constexpr int kLabels = 30;
constexpr int kPictures = 10;
constexpr int kSpriteSize = 180;

// Ten columns and fifteen rows centred on the origin, each sprite circling its place at a radius
// of 20. The division by 10 drops the remainder: index 149 is column 9 and row 14, at (450, 840).
Vec2 PlaceOf(int index, double time) {
  return Vec2{index % 10 * 100 - 450, index / 10 * 120 - 840} +
         Vec2{20, 0}.Rotated(static_cast<float>(time * 90 + index));
}

float TurnOf(int index, double time) { return 10 * Wave(static_cast<float>(time + index * 0.1)); }

Sprite PictureOf(int index) { return ItemSprite(ItemKind::Flower, 1 + index % kPictures); }

void BareSdlFrame(benchmark::State& state) {
  const Engine engine;
  const Screen screen;
  SDL_Renderer* renderer = screen.renderer();
  // The window is drawn at half the canvas size, so a sprite of 180 units covers 90 pixels and its
  // texture needs no scaling.
  constexpr int kPixels = kSpriteSize / 2;
  std::vector<SDL_Texture*> textures;
  for (int i = 0; i < kPictures; ++i)
    textures.push_back(screen.Upload(RasterizeSprite(PictureOf(i), kPixels, kPixels)));
  double time = 0;
  for (auto _ : state) {
    // Time moves by a fixed step, so the motion per frame does not depend on the machine's speed.
    time += Engine::kFrame;
    SDL_RenderClear(renderer);
    for (int i = 0; i < kSprites; ++i) {
      // SDL places a picture by its top left corner, hence the half size taken off the centre.
      const Vec2 corner = (PlaceOf(i, time) - kCanvas.min - Vec2::All(kSpriteSize / 2)) / 2;
      const SDL_FRect target{corner.x, corner.y, kPixels, kPixels};
      SDL_RenderCopyExF(renderer, textures[i % kPictures], nullptr, &target, TurnOf(i, time), nullptr, SDL_FLIP_NONE);
    }
    screen.Present();
  }
}
BENCHMARK(BareSdlFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

class Drifter : public Component {
 public:
  explicit Drifter(int index) : index_(index) {}

 protected:
  void Update() override {
    object().position = PlaceOf(index_, Time::now());
    object().rotation = TurnOf(index_, Time::now());
  }

 private:
  int index_;
};

void EngineFrame(benchmark::State& state) {
  Engine engine;
  Object& scene = Stage::Get().root().AddChild("Benchmark");
  for (int i = 0; i < kSprites; ++i) {
    Object& sprite = scene.AddChild("sprite", {}, Vec2::All(kSpriteSize));
    sprite.Add<Image>(PictureOf(i));
    sprite.Add<Drifter>(i);
  }
  // Labels stand at every fifth place, from 0 to 145. The bare frame has none, so their cost shows
  // only here.
  for (int i = 0; i < kLabels; ++i) {
    scene.AddChild("label", PlaceOf(i * 5, 0), {200, 60}).Add<Label>(fmt::format("{}.5K", i), TextStyle{.outline = 4});
  }
  const Screen screen;
  Renderer renderer(screen.renderer());
  // Draws once before the clock runs, which keeps the work of a first frame out of the results.
  renderer.DrawFrame();
  for (auto _ : state) {
    engine.Step();
    renderer.DrawFrame();
    screen.Present();
  }
}
BENCHMARK(EngineFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace pg
