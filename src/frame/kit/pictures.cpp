/*
 * Puts sprites into the scene as named children. Each maker ends in Picture, which returns the
 * image so that callers can change it; the others fix the sprite and return the object, to be
 * filled with children.
 */
#include "frame/kit/pictures.h"

namespace pg::ui {

Image& Picture(Object& parent, std::string name, const Art& art, Vec2 at, Vec2 size) {
  return parent.AddChild(std::move(name), at, size).Add<Image>(art.sprite);
}

Object& Panel(Object& parent, std::string name, Vec2 at, Vec2 size) {
  return Picture(parent, std::move(name), "ui/panel", at, size).object();
}

Object& Inset(Object& parent, std::string name, Vec2 at, Vec2 size) {
  return Picture(parent, std::move(name), "ui/inset", at, size).object();
}

Object& Card(Object& parent, std::string name, Vec2 at, Vec2 size) {
  return Picture(parent, std::move(name), CardSprite(false), at, size).object();
}

// Highlighting swaps three shades of the card's drawing for yellow and orange ones and leaves its
// other colours alone.
Sprite CardSprite(bool highlighted) {
  const Sprite card = LoadSprite("ui/card");
  return highlighted ? card.Recolored({{"#FFFDF4", "#FFF3A6"}, {"#F0D9A4", "#FFCB2E"}, {"#B9834A", "#D9820F"}}) : card;
}

Object& Plank(Object& parent, std::string name, Vec2 at, Vec2 size) {
  return Picture(parent, std::move(name), "ui/plank", at, size).object();
}

Object& Tag(Object& parent, std::string name, Vec2 at, Vec2 size) {
  return Picture(parent, std::move(name), "ui/tag", at, size).object();
}

}  // namespace pg::ui
