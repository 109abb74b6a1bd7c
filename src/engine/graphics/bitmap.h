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

/// Some of a bitmap's pixels, by their column and row.
struct PixelRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool operator==(const PixelRect&) const = default;
};

/// Draws a sprite so that it fills `width` by `height`. `scale` is the pixels per canvas pixel, which a nine-slice
/// needs for its borders. It may be called from any thread.
Bitmap RasterizeSprite(const Sprite& sprite, int width, int height, float scale = 1, bool grayscale = false);
/// Only the `part` of those pixels, which are the same as theirs there.
Bitmap RasterizeSprite(const Sprite& sprite, int width, int height, float scale, bool grayscale, const PixelRect& part);
/// Bands of one width made apart, from the top down, as one bitmap, as if made at once.
Bitmap StackBands(const std::vector<Bitmap>& bands);

struct TextBitmap {
  Bitmap bitmap;
  /// Where the pixels lie in the label's coordinates.
  Rect rect;
};

/// Draws text fitted to `box`, at `scale` pixels per canvas pixel.
TextBitmap RasterizeText(const std::string& text, const TextStyle& style, Color color, const Rect& box, float scale);

}  // namespace pg
