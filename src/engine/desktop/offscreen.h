#pragma once

#include <memory>
#include <string>

#include "engine/graphics/bitmap.h"

namespace pg {

/// Draws the stage into memory with the software renderer; it needs no display.
class Offscreen {
 public:
  Offscreen(int width, int height);
  ~Offscreen();

  void Draw();
  /// The pixel of the last frame drawn, as 0xRRGGBB.
  std::uint32_t PixelAt(int x, int y) const;
  bool SavePng(const std::string& file) const;
  /// What the textures kept for the frames to come take.
  std::size_t TextureBytes() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace pg
