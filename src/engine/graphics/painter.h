#pragma once

#include "engine/graphics/sprite.h"
#include "engine/scene/stage.h"

namespace pg {

class Label;

/// Which part of a picture a fill amount below 1 leaves. The round ones start at the top.
enum class FillMode { FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise };

struct Paint {
  Color color;
  float fill = 1;
  FillMode fillMode = FillMode::FromLeft;
  bool grayscale = false;
};

/// What graphics draw with. Rectangles are in the coordinates of the placement's transform.
class Painter {
 public:
  virtual void DrawSprite(const Sprite& sprite, const Rect& rect, const Placement& placement, const Paint& paint) = 0;
  virtual void DrawLabel(const Label& label, const Placement& placement) = 0;
  virtual void FillRect(const Rect& rect, const Placement& placement, Color color) = 0;
  /// All that is drawn on, in canvas coordinates: the canvas, the banner's strip and the letterbox around them.
  virtual Rect Screen() const = 0;
  /// Drawing what is kept ready while hidden, which shows nothing: a graphic whose content comes and goes draws all
  /// that it may show.
  virtual bool Rehearsing() const { return false; }

 protected:
  ~Painter() = default;
};

}  // namespace pg
