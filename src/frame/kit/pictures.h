#pragma once

#include <string>

#include "engine/graphics/image.h"
#include "frame/kit/look.h"

namespace pg::ui {

/// Without a size it takes the picture's own; with one it fits inside.
Image& Picture(Object& parent, std::string name, const Art& art, Vec2 at = {}, Vec2 size = {});

/// Cream in a wooden frame that is 55 wide.
Object& Panel(Object& parent, std::string name, Vec2 at, Vec2 size);
/// A darker hollow in a panel.
Object& Inset(Object& parent, std::string name, Vec2 at, Vec2 size);
/// A raised light card, as for the rows of a list.
Object& Card(Object& parent, std::string name, Vec2 at, Vec2 size);
/// The card's picture, plain or picked out in gold.
Sprite CardSprite(bool highlighted);
/// A wooden sign, at least 110 high.
Object& Plank(Object& parent, std::string name, Vec2 at, Vec2 size);
/// A dark see-through lozenge, at least 58 high, to put under light text on scenery.
Object& Tag(Object& parent, std::string name, Vec2 at, Vec2 size);

}  // namespace pg::ui
