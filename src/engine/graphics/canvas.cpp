/*
 * Draws SVG sprites with Cairo into plain pixel bitmaps. RasterizeSprite shifts a canvas to the
 * wanted part, then renders the picture straight into it, replays it from a recording, or replays
 * it slice by slice. Canvas::Finish turns Cairo's premultiplied pixels into straight ones, gray if
 * asked, and bleeds colour into clear edges. StackBands joins finished bands and bleeds again.
 */
#include "engine/graphics/canvas.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <array>

#include "engine/log.h"

namespace pg {
namespace {

constexpr std::uint32_t kColorBits = 0xFFFFFF;

// Divides the alpha out of each channel in 16.16 fixed point, adding a half to round. With alpha
// 128 the factor is 130560, and a channel of 64 becomes 128. The early return also avoids dividing
// by zero.
std::uint32_t Unpremultiplied(std::uint32_t pixel) {
  const std::uint32_t alpha = pixel >> 24;
  if (alpha == 0 || alpha == 255) return pixel;
  const std::uint32_t factor = (255u << 16) / alpha;
  const auto channel = [&](int shift) {
    return std::min(255u, ((pixel >> shift & 255) * factor + 0x8000) >> 16) << shift;
  };
  return alpha << 24 | channel(16) | channel(8) | channel(0);
}

std::uint32_t Gray(std::uint32_t pixel) {
  // The weights add up to 256, so white stays 255.
  const std::uint32_t light = (77 * (pixel >> 16 & 255) + 150 * (pixel >> 8 & 255) + 29 * (pixel & 255)) >> 8;
  return (pixel & ~kColorBits) | light * 0x010101;
}

/// Gives the clear pixels along an edge their neighbour's colour; left black, filtering would draw a dark fringe.
void BleedEdges(Bitmap& bitmap) {
  auto& pixels = bitmap.pixels;
  // A value above kColorBits has some alpha. 0 beside 0x80FF0000 becomes 0x00FF0000: still clear,
  // so the colour goes no further than one pixel.
  const auto bleed = [](std::uint32_t& a, std::uint32_t& b) {
    if (a == 0 && b > kColorBits) a = b & kColorBits;
    if (b == 0 && a > kColorBits) b = a & kColorBits;
  };
  const std::size_t width = bitmap.width;
  for (std::size_t i = 0; i + 1 < pixels.size(); ++i) bleed(pixels[i], pixels[i + 1]);
  for (std::size_t i = 0; i + width < pixels.size(); ++i) bleed(pixels[i], pixels[i + width]);
}

/// The edges of the three slices along one axis, in the picture and in whole pixels.
struct Cuts {
  std::array<double, 4> source, target;
};

// With native 100, borders 20 and 30, 400 pixels and scale 2, the source edges are 0, 20, 70, 100
// and the target edges 0, 40, 340, 400. Neighbouring slices meet on whole pixels, without a
// blended seam.
Cuts Cut(double native, double first, double last, int pixels, double scale) {
  return {{0, first, native - last, native},
          {0, std::round(first * scale), pixels - std::round(last * scale), static_cast<double>(pixels)}};
}

void DrawSliced(cairo_t* cairo, const Sprite& sprite, int width, int height, float scale,
                const std::function<void(cairo_t*, double, double)>& render) {
  const Slices& slices = *sprite.slices();
  const Vec2 native = sprite.size();
  // Borders too thick for the rectangle shrink on both axes alike, so that round corners stay round.
  const double fit = std::min({static_cast<double>(scale), width / std::max(1.0, double{slices.left + slices.right}),
                               height / std::max(1.0, double{slices.top + slices.bottom})});
  // Borders of 20 and 20 in a width of 30 bring the fit to 0.75 and the cuts to 0, 15, 15, 30; the
  // empty middle is skipped below.
  const Cuts columns = Cut(native.x, slices.left, slices.right, width, fit);
  const Cuts rows = Cut(native.y, slices.top, slices.bottom, height, fit);

  // Recorded as drawing commands, the picture is rendered once yet stays sharp at each slice's own
  // scale.
  cairo_surface_t* recording = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
  cairo_t* recorder = cairo_create(recording);
  render(recorder, native.x, native.y);
  cairo_destroy(recorder);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const double toWidth = columns.target[column + 1] - columns.target[column];
      const double toHeight = rows.target[row + 1] - rows.target[row];
      if (toWidth <= 0 || toHeight <= 0) continue;
      cairo_save(cairo);
      cairo_translate(cairo, columns.target[column], rows.target[row]);
      // Clipped before scaling, so that the clip lies on whole pixels.
      cairo_rectangle(cairo, 0, 0, toWidth, toHeight);
      cairo_clip(cairo);
      // The floor of 0.01 keeps the scale finite where the borders leave no source between them.
      cairo_scale(cairo, toWidth / std::max(0.01, columns.source[column + 1] - columns.source[column]),
                  toHeight / std::max(0.01, rows.source[row + 1] - rows.source[row]));
      cairo_set_source_surface(cairo, recording, -columns.source[column], -rows.source[row]);
      cairo_paint(cairo);
      cairo_restore(cairo);
    }
  }
  cairo_surface_destroy(recording);
}

}  // namespace

// The surface draws straight into the bitmap's zeroed, hence transparent, pixels.
Canvas::Canvas(int width, int height)
    : bitmap_{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)},
      surface_(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap_.pixels.data()),
                                                   CAIRO_FORMAT_ARGB32, width, height, width * 4)),
      context_(cairo_create(surface_)) {}

Canvas::~Canvas() {
  cairo_destroy(context_);
  cairo_surface_destroy(surface_);
}

Bitmap Canvas::Finish(bool grayscale) {
  // Completes pending drawing, so it comes before the pixels are read. Bleeding is last, to copy
  // final colours. The pixels are moved out, so a canvas finishes once.
  cairo_surface_finish(surface_);
  for (std::uint32_t& pixel : bitmap_.pixels) pixel = Unpremultiplied(pixel);
  if (grayscale) std::ranges::transform(bitmap_.pixels, bitmap_.pixels.begin(), Gray);
  BleedEdges(bitmap_);
  return std::move(bitmap_);
}

Bitmap RasterizeSprite(const Sprite& sprite, int width, int height, float scale, bool grayscale) {
  return RasterizeSprite(sprite, width, height, scale, grayscale, {0, 0, width, height});
}

Bitmap RasterizeSprite(const Sprite& sprite, int width, int height, float scale, bool grayscale,
                       const PixelRect& part) {
  Canvas canvas(part.width, part.height);
  // Drawing keeps to whole-picture coordinates: with a top of 100, row 100 lands on row 0.
  cairo_translate(canvas.context(), -part.left, -part.top);
  // Set at most once: by a failed load, after which nothing is drawn, or by the single render of
  // the branch taken.
  GError* error = nullptr;
  const std::string& text = sprite.svg();
  const GObjectPtr<RsvgHandle> svg(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error));
  const auto render = [&](cairo_t* cairo, double toWidth, double toHeight) {
    const RsvgRectangle viewport{0, 0, sprite.size().x, sprite.size().y};
    cairo_scale(cairo, toWidth / viewport.width, toHeight / viewport.height);
    rsvg_handle_render_document(svg.get(), cairo, &viewport, &error);
  };
  if (svg && sprite.slices()) {
    DrawSliced(canvas.context(), sprite, width, height, scale, render);
  } else if (svg && (part.width < width || part.height < height)) {
    // Drawn straight, a shape of partial opacity would take a layer as large as the whole picture, however little of it
    // is made; recorded first, what is drawn goes no further than the part.
    cairo_surface_t* recording = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
    cairo_t* recorder = cairo_create(recording);
    render(recorder, width, height);
    cairo_destroy(recorder);
    cairo_set_source_surface(canvas.context(), recording, 0, 0);
    cairo_paint(canvas.context());
    cairo_surface_destroy(recording);
  } else if (svg) {
    render(canvas.context(), width, height);
  }
  if (error) {
    ReportFault(fmt::format("The picture {} is damaged: {}", sprite.name(), error->message));
    g_error_free(error);
  }
  return canvas.Finish(grayscale);
}

Bitmap StackBands(const std::vector<Bitmap>& bands) {
  // Rows run from the top down, so appending pixels stacks the bands. No bands give an empty
  // bitmap.
  Bitmap stack{bands.empty() ? 0 : bands.front().width, 0, {}};
  for (const Bitmap& band : bands) {
    stack.height += band.height;
    stack.pixels.insert(stack.pixels.end(), band.pixels.begin(), band.pixels.end());
  }
  // Across the seams too.
  BleedEdges(stack);
  return stack;
}

}  // namespace pg
