// The cost of a frame in the engine, beside the same sprites drawn with bare SDL calls.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "engine/desktop/offscreen.h"
#include "engine/engine.h"
#include "frame/items/item_art.h"

namespace pg {
namespace {

constexpr int kSprites = 150;
constexpr int kLabels = 30;
constexpr int kPictures = 10;
constexpr int kSpriteSize = 180;
constexpr int kWidth = 540, kHeight = 960;

Vec2 PlaceOf(int index, double time) {
  return Vec2{index % 10 * 100 - 450, index / 10 * 120 - 840} +
         Vec2{20, 0}.Rotated(static_cast<float>(time * 90 + index));
}

float TurnOf(int index, double time) { return 10 * Wave(static_cast<float>(time + index * 0.1)); }

Sprite PictureOf(int index) { return ItemSprite(ItemKind::Flower, 1 + index % kPictures); }

void BareSdlFrame(benchmark::State& state) {
  const Engine engine;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGB888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  constexpr int kPixels = kSpriteSize / 2;
  std::vector<SDL_Texture*> textures;
  for (int i = 0; i < kPictures; ++i) {
    SDL_Texture* texture = textures.emplace_back(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kPixels, kPixels));
    SDL_UpdateTexture(texture, nullptr, RasterizeSprite(PictureOf(i), kPixels, kPixels).pixels.data(), kPixels * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  }
  double time = 0;
  for (auto _ : state) {
    time += Engine::kFrame;
    SDL_RenderClear(renderer);
    for (int i = 0; i < kSprites; ++i) {
      const Vec2 corner = (PlaceOf(i, time) - kCanvas.min - Vec2::All(kSpriteSize / 2)) / 2;
      const SDL_FRect target{corner.x, corner.y, kPixels, kPixels};
      SDL_RenderCopyExF(renderer, textures[i % kPictures], nullptr, &target, TurnOf(i, time), nullptr, SDL_FLIP_NONE);
    }
    SDL_RenderFlush(renderer);
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}
BENCHMARK(BareSdlFrame)->Unit(benchmark::kMillisecond);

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
  for (int i = 0; i < kLabels; ++i) {
    scene.AddChild("label", PlaceOf(i * 5, 0), {200, 60}).Add<Label>(fmt::format("{}.5K", i), TextStyle{.outline = 4});
  }
  Offscreen screen(kWidth, kHeight);
  screen.Draw();
  for (auto _ : state) {
    engine.Step();
    screen.Draw();
  }
}
BENCHMARK(EngineFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pg
