#pragma once

#include <SDL.h>

#include <memory>

#include "engine/graphics/bitmap.h"

namespace pg {

/// A bare SDL window whose frames do not wait for the display. Without a display SDL draws into memory.
class Screen {
 public:
  static constexpr int kWidth = 540;
  static constexpr int kHeight = 960;

  Screen()
      : window_((SDL_Init(SDL_INIT_VIDEO), SDL_CreateWindow("Benchmark", 0, 0, kWidth, kHeight, 0)), SDL_DestroyWindow),
        renderer_(SDL_CreateRenderer(window_.get(), -1, 0), SDL_DestroyRenderer) {}

  SDL_Renderer* renderer() const { return renderer_.get(); }
  void Present() const { SDL_RenderPresent(renderer()); }

  /// It goes with the screen.
  SDL_Texture* Upload(const Bitmap& bitmap) const {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height);
    SDL_UpdateTexture(texture, nullptr, bitmap.pixels.data(), bitmap.width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
  }

 private:
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_;
  std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer_;
};

}  // namespace pg
