/*
 * Lends out a Cairo context that draws into a bitmap's own pixels, until Finish converts them and
 * hands them over.
 */
#pragma once

#include <cairo.h>
#include <glib-object.h>

#include <memory>

#include "engine/graphics/bitmap.h"

namespace pg {

struct GObjectRelease {
  void operator()(void* object) const { g_object_unref(object); }
};
template <class T>
using GObjectPtr = std::unique_ptr<T, GObjectRelease>;

/// A transparent Cairo surface that ends as a `Bitmap`.
class Canvas {
 public:
  Canvas(int width, int height);
  ~Canvas();
  Canvas(const Canvas&) = delete;

  cairo_t* context() const { return context_; }
  Bitmap Finish(bool grayscale = false);

 private:
  // Declared first, as the surface is built on its pixels.
  Bitmap bitmap_;
  cairo_surface_t* surface_;
  cairo_t* context_;
};

}  // namespace pg
