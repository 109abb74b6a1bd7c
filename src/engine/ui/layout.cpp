/*
 * Lines up the active children by size, sizes the object to fit them, then places each line
 * centred in it.
 */
#include "engine/ui/layout.h"

namespace pg {

Layout::Layout(Axis axis, float spacing, int perLine, Vec2 padding)
    : axis_(axis), spacing_(spacing), perLine_(perLine), padding_(padding) {
  Arrange();
}

void Layout::Arrange() {
  // Resizing the object below may lead back here; the nested call returns at once.
  if (std::exchange(arranging_, true)) return;
  // Everything is worked out for rows; a column swaps the coordinates on the way in and out.
  const auto turned = [this](Vec2 v) { return axis_ == Axis::Horizontal ? v : Vec2{v.y, v.x}; };

  struct Line {
    std::vector<Object*> items;
    Vec2 size;
  };
  std::vector<Line> lines;
  for (Object* child : object().children()) {
    if (!child->active() || child->doomed()) continue;
    // Starting at minus one spacing cancels the one added with the first item: widths 30 and 50
    // with spacing 10 give 90. With `perLine_` 0 no line is ever full.
    if (lines.empty() || std::ssize(lines.back().items) == perLine_) lines.push_back({{}, {-spacing_, 0}});
    Line& line = lines.back();
    line.items.push_back(child);
    line.size = {line.size.x + spacing_ + turned(child->size()).x, std::max(line.size.y, turned(child->size()).y)};
  }

  Vec2 total{0, lines.empty() ? 0 : -spacing_};
  for (const Line& line : lines) total = {std::max(total.x, line.size.x), total.y + spacing_ + line.size.y};
  object().SetSize(turned(total) + padding_ * 2);

  const Vec2 middle = object().rect().center();
  float top = -total.y / 2;
  for (const Line& line : lines) {
    float left = -line.size.x / 2;
    for (Object* item : line.items) {
      const float width = turned(item->size()).x;
      // Subtracting the item's own centre makes its pivot irrelevant.
      item->position = middle + turned({left + width / 2, top + line.size.y / 2}) - item->rect().center();
      left += width + spacing_;
    }
    top += line.size.y + spacing_;
  }
  arranging_ = false;
}

}  // namespace pg
