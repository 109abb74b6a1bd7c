/*
 * Composes counters, bars, timers and lists out of the kit's pictures, labels and buttons. Parts
 * are placed by arithmetic on the given size, or by a Layout where children come and go, and
 * callers get back the parts that they will change.
 */
#include "frame/kit/widgets.h"

#include "engine/ui/layout.h"
#include "frame/kit/pictures.h"

namespace pg::ui {

namespace {

Object& LinedUp(Object& parent, std::string name, Vec2 at, Axis axis, float spacing, int perLine = 0) {
  return parent.AddChild(std::move(name), at).Add<Layout>(axis, spacing, perLine).object();
}

}  // namespace

Counter AddCounter(Object& parent, std::string name, const Art& icon, Vec2 at, float width, bool plus) {
  Object& root = Picture(parent, std::move(name), "ui/pill", at, {width, 88}).object();
  // The label fills what the icon and the button leave: at a width of 320 with a plus it runs from
  // -76 to 84, where the 96 wide button begins; without one it runs to 136.
  const float left = -width / 2 + 84, right = width / 2 - (plus ? 76 : 24);
  Label& label = Text(root, "label", "0", {(left + right) / 2, -1}, {right - left, 52}, kHeading.Sized(42));
  label.style.wrap = false;
  Image& picture = Picture(root, "icon", icon, {-width / 2 + 28, -3}, {102, 102});
  GlossyButton* plusBtn = nullptr;
  if (plus) {
    // It looks smaller than the area that takes the touch.
    plusBtn = &IconButton(root, "plusBtn", "ui/plus", {width / 2 - 28, 0}, 96, Tone::Green);
    // A separate object from the button, so it has to check `interactable` itself before it passes
    // the click on.
    plusBtn->object().AddChild("reach", {}, {120, 120}).Add<Touchable>().clicked.Connect(plusBtn, [plusBtn] {
      if (plusBtn->interactable) plusBtn->clicked.Emit();
    });
    plusBtn->object().Find("reach")->order = -1;
  }
  return {root, picture, label, plusBtn};
}

Bar AddBar(Object& parent, std::string name, Vec2 at, Vec2 size, Tone tone) {
  Object& root = Picture(parent, std::move(name), "ui/bar", at, size).object();
  Image& fill = Picture(root, "fill", Toned("ui/bar_fill", tone), {}, size - Vec2{14, 14});
  fill.fill = 0;
  return {root, fill, Text(root, "label", "", {0, -1}, size - Vec2{30, 0}, kLight.Sized(32))};
}

Label& Timer(Object& parent, std::string name, Vec2 at, Vec2 size, const Art& icon) {
  Object& root = Tag(parent, std::move(name), at, size);
  // At 250 by 60 the icon is centred at -101 and up to 69 wide, so it can stick out about 10 past
  // the left edge; the label runs from -61 to 109.
  Picture(root, "icon", icon, {(size.y - size.x) / 2 - 6, -2}, Vec2::All(size.y * 1.15f));
  return Text(root, "label", "", {size.y / 2 - 6, -1}, {size.x - size.y - 20, size.y}, kLight.Sized(34));
}

Object& Row(Object& parent, std::string name, Vec2 at, float spacing) {
  return LinedUp(parent, std::move(name), at, Axis::Horizontal, spacing);
}

Object& Column(Object& parent, std::string name, Vec2 at, float spacing) {
  return LinedUp(parent, std::move(name), at, Axis::Vertical, spacing);
}

Object& Grid(Object& parent, std::string name, Vec2 at, int columns, float spacing) {
  return LinedUp(parent, std::move(name), at, Axis::Horizontal, spacing, columns);
}

ScrollView& List(Object& parent, std::string name, Vec2 at, Vec2 size, float spacing, int columns) {
  // Added first so that it lies behind the list, and before the name is moved from. It is a
  // sibling, so hiding the list leaves it showing.
  Inset(parent, name + "Inset", at, size);
  ScrollView& list = parent.AddChild(std::move(name), at, size - Vec2{0, 16}).Add<ScrollView>();
  list.content().Add<Layout>(Axis::Horizontal, spacing, columns, Vec2{0, 14});
  return list;
}

}  // namespace pg::ui
