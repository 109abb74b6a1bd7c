#pragma once

#include <string>

#include "engine/ui/scroll_view.h"
#include "frame/kit/buttons.h"

namespace pg::ui {

/// A balance: a pill with an icon over its left end and a number.
struct Counter {
  Object& root;
  Image& icon;
  Label& label;
  /// The round plus button over its right end; null unless asked for.
  GlossyButton* plusBtn;
};
/// The pill is 88 high.
Counter AddCounter(Object& parent, std::string name, const Art& icon, Vec2 at, float width = 320, bool plus = false);

/// A progress bar: set `fill.fill` from 0 to 1, or tween it with `FillTo`.
struct Bar {
  Object& root;
  Image& fill;
  /// Blank at first.
  Label& label;
};
Bar AddBar(Object& parent, std::string name, Vec2 at, Vec2 size = {500, 56}, Tone tone = Tone::Green);

/// A clock and a time on a dark tag; returns the label.
Label& Timer(Object& parent, std::string name, Vec2 at, Vec2 size = {250, 60}, const Art& icon = "ui/clock");

/// These keep their active children in line by the children's sizes; the children's own positions are ignored.
Object& Row(Object& parent, std::string name, Vec2 at, float spacing = 20);
Object& Column(Object& parent, std::string name, Vec2 at, float spacing = 20);
Object& Grid(Object& parent, std::string name, Vec2 at, int columns, float spacing = 20);

/// A scrolling column, or grid, in an inset. Add rows to `content()`, about 40 narrower than the list.
ScrollView& List(Object& parent, std::string name, Vec2 at, Vec2 size, float spacing = 12, int columns = 1);

}  // namespace pg::ui
