#pragma once

#include <string>
#include <string_view>

#include "engine/graphics/image.h"
#include "frame/kit/look.h"
#include "frame/localization/text_localization.h"

namespace pg::ui {

/// A label for numbers and composed texts, in the current language's font. Write to its `text` to change it.
Label& Text(Object& parent, std::string name, std::string text, Vec2 at, Vec2 size, const Style& style = kBody);

/// A label that shows a key in the current language. A left-aligned one is right-aligned in Arabic.
Label& LocalizedText(Object& parent, std::string name, std::string_view key, Vec2 at, Vec2 size,
                     const Style& style = kBody, TextParams params = {});

/// Has any label show a key, through language changes too, until it is given another text.
void SetKey(Label& label, std::string_view key, TextParams params = {});

/// An icon and a text that stay together in the middle of their object, whatever the text becomes.
class IconText : public Component {
 public:
  IconText(const Art& art, float iconSize, const Style& style);

  Image& icon;
  Label& label;

 protected:
  void OnEnable() override { Arrange(); }
  void Update() override;

 private:
  void Arrange();

  std::string arrangedFor_;
  bool arrangedWithIcon_ = true;
};

/// A price or a reward, such as a coin and "12.5K". The icon is as high as `size`.
IconText& Amount(Object& parent, std::string name, const Art& icon, std::string text, Vec2 at, Vec2 size,
                 const Style& style = kHeading);

/// A title ribbon, 170 high; returns its label. With an empty key the label is blank.
Label& Ribbon(Object& parent, std::string_view key, Vec2 at, float width, Tone tone = Tone::Red);

}  // namespace pg::ui
