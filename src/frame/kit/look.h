#pragma once

#include <string>
#include <string_view>

#include "engine/graphics/label.h"
#include "engine/graphics/sprite.h"
#include "frame/localization/font_controller.h"

namespace pg::ui {

inline constexpr Color kInk = Color::Hex(0x4A2C1A);
inline constexpr Color kBrown = Color::Hex(0x6B3F20);
inline constexpr Color kSoftBrown = Color::Hex(0x94663A);
inline constexpr Color kWhite;
inline constexpr Color kGold = Color::Hex(0xFFE766);
inline constexpr Color kLime = Color::Hex(0xC4F26B);
inline constexpr Color kGreen = Color::Hex(0x3F8F2F);
inline constexpr Color kRed = Color::Hex(0xD93A3A);

/// The colour families of buttons, ribbons and bars.
enum class Tone { Green, Orange, Blue, Red, Purple, Pink, Gold, Wood, Grey };

/// A picture drawn in the three shades of `drawnIn`, in those of `tone`.
Sprite Toned(std::string_view name, Tone tone, Tone drawnIn = Tone::Green);

/// A sprite, or the name of one.
struct Art {
  Art() = default;
  Art(Sprite picture) : sprite(std::move(picture)) {}
  Art(std::string_view name) : sprite(LoadSprite(name)) {}
  Art(const char* name) : Art(std::string_view(name)) {}
  Art(const std::string& name) : Art(std::string_view(name)) {}

  Sprite sprite;
};

/// How a text looks. Vary a named style: `kBody.Sized(36).Left()`.
struct Style {
  float size;
  Color color;
  FontPreset preset = FontPreset::Plain;
  Align align = Align::Center;
  VerticalAlign verticalAlign = VerticalAlign::Middle;

  constexpr Style Sized(float newSize) const { return {newSize, color, preset, align, verticalAlign}; }
  constexpr Style Colored(Color newColor) const { return {size, newColor, preset, align, verticalAlign}; }
  constexpr Style Left() const { return {size, color, preset, Align::Left, verticalAlign}; }
  constexpr Style Right() const { return {size, color, preset, Align::Right, verticalAlign}; }
  constexpr Style Top() const { return {size, color, preset, align, VerticalAlign::Top}; }
};

// On cream.
inline constexpr Style kHeading{48, kBrown, FontPreset::Heavy};
inline constexpr Style kBody{40, kBrown};
inline constexpr Style kNote{32, kSoftBrown};
// Outlined, so that they read on anything.
inline constexpr Style kTitle{58, kWhite, FontPreset::Outlined};
inline constexpr Style kLight{42, kWhite, FontPreset::Outlined};
inline constexpr Style kAmount{64, kGold, FontPreset::Outlined};

}  // namespace pg::ui
