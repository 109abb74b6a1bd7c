#pragma once

#include <string>
#include <string_view>

#include "engine/ui/button.h"
#include "frame/kit/text.h"
#include "frame/windows/change_sprite_btn.h"
#include "frame/windows/ui_manager_system.h"

namespace pg::ui {

inline constexpr Vec2 kButtonSize{440, 140};

/// A glossy button with an icon, a text or both. It sinks when pressed and plays the click sound.
class GlossyButton : public Button {
 public:
  /// `content` is the box that the icon and the text share.
  GlossyButton(const Sprite& active, const Sprite& blocked, const Art& art, float iconSize, const Rect& content);

  /// Works and is coloured, or neither. `skin` can change the look alone.
  void SetAvailable(bool available);
  /// For a button whose action has a sound of its own.
  GlossyButton& Silent();

  Image& background;
  ChangeSpriteBtn& skin;

 private:
  IconText& content_;
  bool silent_ = false;

 public:
  /// Hiding the icon centres the label.
  Image& icon;
  Label& label;
};

/// With an empty key the label is blank.
GlossyButton& TextButton(Object& parent, std::string name, std::string_view key, Vec2 at, Vec2 size = kButtonSize,
                         Tone tone = Tone::Green);
GlossyButton& IconTextButton(Object& parent, std::string name, const Art& icon, std::string_view key, Vec2 at,
                             Vec2 size = kButtonSize, Tone tone = Tone::Green);
/// A currency's icon and a price.
GlossyButton& PriceButton(Object& parent, std::string name, const Art& currency, std::string price, Vec2 at,
                          Vec2 size = kButtonSize, Tone tone = Tone::Green);
/// Offers something for watching a video.
GlossyButton& VideoButton(Object& parent, std::string name, std::string_view key, Vec2 at, Vec2 size = kButtonSize);
/// A round button.
GlossyButton& IconButton(Object& parent, std::string name, const Art& icon, Vec2 at, float diameter = 130,
                         Tone tone = Tone::Blue);
/// A round button on screen for a player who has no back key. It does what the key does where no window takes it, and
/// only while the key would do something; until then it is drawn as not available and takes no taps.
GlossyButton& BackKeyButton(Object& parent, std::string name, const Art& icon, Vec2 at, float diameter,
                            UIManagerSystem& scene);
/// Any picture as a button with the click sound.
Button& PictureButton(Object& parent, std::string name, const Art& art, Vec2 at, Vec2 size = {});

/// A sliding switch, 190 by 120. Its children "on" and "off" are shown by its state.
Toggle& Switch(Object& parent, std::string name, Vec2 at, bool on);

}  // namespace pg::ui
