#pragma once

#include <string>

#include "engine/scene/object.h"

namespace pg {

enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
  /// Families in order of preference, then the weight; any glyph that they lack comes from another installed font.
  std::string font = "Comfortaa, Noto Sans Bold";
  /// In canvas pixels.
  float size = 40;
  /// Text that has to shrink below this still shrinks, but does not count as fitting.
  float minSize = 30;
  /// How far the outline reaches beyond the glyphs.
  float outline = 0;
  Color outlineColor{0, 0, 0, 1};
  /// How far below the text a second copy of the outline lies.
  float shadow = 0;
  /// Thickens the strokes of the glyphs by this much on each side.
  float embolden = 0;
  Align align = Align::Center;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  float lineSpacing = 1;
  /// Applies to text that has right-to-left letters; a bare number keeps its order.
  bool rightToLeft = false;
  bool wrap = true;

  bool operator==(const TextStyle&) const = default;
};

struct TextMetrics {
  Vec2 size;
  /// The font size after shrinking.
  float fontSize = 0;
  int lines = 0;
  int missingGlyphs = 0;
  bool fits = true;
  /// Whether its lines run from the right, as the layout has them.
  bool rightToLeft = false;
};

/// Shows text in `color`, wrapped and shrunk to the object's rectangle; a width or height of 0 sets no limit. The text
/// may hold `<color=#RRGGBB>..</color>` and `<u>..</u>` spans. It is laid out again only when something has changed.
class Label : public Graphic {
 public:
  explicit Label(std::string content = {}, TextStyle textStyle = {}, Color textColor = {});

  TextMetrics Measure() const;
  /// The text without its span marks.
  std::string PlainText() const;
  void Draw(Painter& painter, const Placement& placement) const override;

  std::string text;
  TextStyle style;
};

}  // namespace pg
