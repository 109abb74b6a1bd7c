#pragma once

#include <string>

#include "event_variants/event_rules.h"
#include "frame/kit/kit.h"

namespace pg::CommonEventLogic {

/// The event's name as the player reads it.
std::string DisplayName(const EventRules& rules);

/// A tag for an item's level, like those of the garden's flowers; returns the label.
Label& AddLevelTag(Object& parent, Vec2 at);

/// A round button of the event screen, in the middle of `parent`.
Button& AddMedallionButton(Object& parent, const ui::Art& icon);

/// A framed view of the event's place with some of its harvest in front, four fifths as high as it is wide.
Object& AddPoster(Object& parent, const EventRules& rules, Vec2 at, float width);

/// An item in front of turning rays, with its level on a badge.
struct ItemShowcase {
  Image& picture;
  Label& level;

  void Show(const EventRules& rules, int itemLevel) const;
};
ItemShowcase AddShowcase(Object& parent, Vec2 at);

}  // namespace pg::CommonEventLogic
