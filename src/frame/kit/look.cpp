/*
 * Recolours a drawing from the three shades of one tone to those of another, so that one picture
 * can serve each tone.
 */
#include "frame/kit/look.h"

#include <array>

namespace pg::ui {

namespace {

/// Light, middle and dark, in the order of `Tone`.
constexpr std::array<const char*, 3> kShades[] = {
    {"#A6E25A", "#6CBF3C", "#3F8F2F"}, {"#FFC15A", "#FF9628", "#D96A12"}, {"#8FD9FF", "#3FA9F5", "#2373C8"},
    {"#FF9A8A", "#F2524A", "#B92F35"}, {"#E7ABFF", "#C86BF5", "#8B3FD1"}, {"#FFD0E4", "#FF8AB8", "#D9548E"},
    {"#FFF08A", "#FFCB2E", "#E8941A"}, {"#E9B872", "#C98A48", "#94592B"}, {"#CFC9C0", "#ABA49A", "#7D766D"}};

}  // namespace

Sprite Toned(std::string_view name, Tone tone, Tone drawnIn) {
  const Sprite drawn = LoadSprite(name);
  if (tone == drawnIn) return drawn;
  // A tone's number is its row in kShades, so a new tone needs its shades at the same place there.
  const auto& from = kShades[static_cast<int>(drawnIn)];
  const auto& to = kShades[static_cast<int>(tone)];
  return drawn.Recolored({{from[0], to[0]}, {from[1], to[1]}, {from[2], to[2]}});
}

}  // namespace pg::ui
