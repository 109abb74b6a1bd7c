#pragma once

#include "engine/graphics/painter.h"

namespace pg {

/// Shows a sprite in the object's rectangle, multiplied by `color`. An object without a size takes the sprite's.
class Image : public Graphic {
 public:
  explicit Image(Sprite picture = {});
  /// With `LoadSprite(name)`.
  explicit Image(std::string_view name) : Image(LoadSprite(name)) {}

  void SetNativeSize() { object().SetSize(sprite.size()); }
  void Draw(Painter& painter, const Placement& placement) const override;

  Sprite sprite;
  /// Fits the picture inside the rectangle without distorting it. A nine-slice always fills the rectangle.
  bool keepAspect = true;
  float fill = 1;
  FillMode fillMode = FillMode::FromLeft;
  bool grayscale = false;
};

/// Fills the object's upright rectangle with `color`; for dimming what lies behind a window.
class Shade : public Graphic {
 public:
  explicit Shade(Color shade) { color = shade; }
  void Draw(Painter& painter, const Placement& placement) const override;
};

}  // namespace pg
