/*
 * Sizes an object to its picture and gives the painter the rectangle to fill.
 */
#include "engine/graphics/image.h"

namespace pg {

Image::Image(Sprite picture) : sprite(std::move(picture)) {
  if (object().size() == Vec2{}) SetNativeSize();
}

void Image::Draw(Painter& painter, const Placement& placement) const {
  if (!sprite || fill <= 0) return;
  Rect rect = object().rect();
  if (keepAspect && !sprite.slices()) {
    // The tighter axis decides: 100 by 50 in 200 by 200 is drawn 200 by 100.
    const float fit = std::min(rect.size().x / sprite.size().x, rect.size().y / sprite.size().y);
    const Vec2 size = sprite.size() * fit;
    // The pivot is the origin, so it stays put.
    rect = {-(size * object().pivot), size - size * object().pivot};
  }
  painter.DrawSprite(sprite, rect, placement, {color, fill, fillMode, grayscale});
}

void Shade::Draw(Painter& painter, const Placement& placement) const {
  painter.FillRect(object().rect(), placement, color);
}

}  // namespace pg
