#pragma once

#include <cstdint>
#include <vector>

#include "engine/graphics/label.h"
#include "engine/graphics/sprite.h"

namespace pg {

/// Pixels as 0xAARRGGBB, row by row, not premultiplied.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;

  int AlphaAt(int x, int y) const { return static_cast<int>(pixels[y * width + x] >> 24); }
};

/// Draws a sprite so that it fills `width` by `height`. `scale` is the pixels per canvas pixel, which a nine-slice
/// needs for its borders. It may be called from any thread.
Bitmap RasterizeSprite(const Sprite& sprite, int width, int height, float scale = 1, bool grayscale = false);

struct TextBitmap {
  Bitmap bitmap;
  /// Where the pixels lie in the label's coordinates.
  Rect rect;
};

/// Draws text fitted to `box`, at `scale` pixels per canvas pixel.
TextBitmap RasterizeText(const std::string& text, const TextStyle& style, Color color, const Rect& box, float scale);

}  // namespace pg
