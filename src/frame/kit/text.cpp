/*
 * Makes the kit's labels and the pieces built from them. Every label here starts in Text, which
 * gives it its look and a font; localized ones then get a key through SetKey. IconText keeps an
 * icon beside a label and lays the pair out again when a frame finds that the text or the icon's
 * visibility has changed.
 */
#include "frame/kit/text.h"

#include "frame/kit/pictures.h"

namespace pg::ui {

namespace {

constexpr float kIconGap = 12;
constexpr float kRibbonHeight = 170;
constexpr float kRibbonTails = 190;

}  // namespace

Label& Text(Object& parent, std::string name, std::string text, Vec2 at, Vec2 size, const Style& style) {
  const TextStyle look{
      .size = style.size, .outlineColor = kInk, .align = style.align, .verticalAlign = style.verticalAlign};
  Label& label = parent.AddChild(std::move(name), at, size).Add<Label>(std::move(text), look, style.color);
  label.object().Add<FontPresetController>(label, style.preset);
  LocalizationManager::SetSuitableFont(label);
  return label;
}

Label& LocalizedText(Object& parent, std::string name, std::string_view key, Vec2 at, Vec2 size, const Style& style,
                     TextParams params) {
  Label& label = Text(parent, std::move(name), "", at, size, style);
  // Set for left-aligned styles alone, so a centred text is not flagged.
  FontPresetController::Of(label).isRightAlignment = style.align == Align::Left;
  SetKey(label, key, std::move(params));
  return label;
}

void SetKey(Label& label, std::string_view key, TextParams params) {
  TextLocalization::Of(label).SetKey(key, std::move(params));
}

IconText::IconText(const Art& art, float iconSize, const Style& style)
    : icon(Picture(object(), "icon", art, {}, Vec2::All(iconSize))),
      label(Text(object(), "label", "", {}, object().size(), style)) {
  // Overrides the style, since Arrange places the icon for a text centred in the label.
  label.style.align = Align::Center;
  Arrange();
}

void IconText::Update() {
  // Compared each frame because callers write to `label.text` directly; a new size alone does not
  // count.
  if (label.text != arrangedFor_ || (icon.sprite && icon.object().active()) != arrangedWithIcon_) Arrange();
}

void IconText::Arrange() {
  arrangedFor_ = label.text;
  arrangedWithIcon_ = icon.sprite && icon.object().active();
  // With a 60 wide icon in a 300 wide object, the label shrinks to 228 and moves 36 right. A text
  // of 100 then spans -14 to 86 and the icon -86 to -26, which leaves the gap of 12 and centres
  // the pair on 0.
  const float iconRoom = arrangedWithIcon_ ? icon.object().size().x + kIconGap : 0;
  label.object().SetSize(object().size() - Vec2{iconRoom, 0});
  label.object().position.x = iconRoom / 2;
  if (!arrangedWithIcon_) return;
  icon.object().position.x = label.text.empty() ? 0 : -(label.Measure().size.x + kIconGap) / 2;
}

IconText& Amount(Object& parent, std::string name, const Art& icon, std::string text, Vec2 at, Vec2 size,
                 const Style& style) {
  const BuildScope building;
  IconText& amount = parent.AddChild(std::move(name), at, size).Add<IconText>(icon, size.y, style);
  amount.label.text = std::move(text);
  return amount;
}

Label& Ribbon(Object& parent, std::string_view key, Vec2 at, float width, Tone tone) {
  Object& ribbon = Picture(parent, "ribbon", Toned("ui/ribbon", tone, Tone::Red), at, {width, kRibbonHeight}).object();
  Label& title = Text(ribbon, "title", "", {0, -22}, {width - kRibbonTails, 84}, kTitle);
  if (!key.empty()) SetKey(title, key);
  return title;
}

}  // namespace pg::ui
