#include "delivery/orders/order_matcher.h"

#include <algorithm>

namespace pg::FlowerDelivery {
namespace {

constexpr DropResult kRefused{.verdict = DropResult::Verdict::Refused};
constexpr DropResult kIgnored{.verdict = DropResult::Verdict::Ignored};

bool HoldsPot(const TableSlot& slot) { return slot.potIndex.has_value(); }

bool HoldsPotAndFlower(const TableSlot& slot, const OrderContents& line) {
  // An empty optional is not equal to any number, so a slot without a pot fails here without a
  // check of its own.
  return slot.potIndex == line.potIndex && slot.flowerIndex == line.flowerIndex;
}

template <class Predicate>
void EraseFirst(std::vector<OrderContents>& lines, Predicate matches) {
  const auto found = std::ranges::find_if(lines, matches);
  // Removes one line at most. When an order has two identical lines, a slot cancels one and the
  // other is still wanted.
  if (found != lines.end()) lines.erase(found);
}

/// The first slot that has the pot of one of the lines and suits that line.
template <class Predicate>
std::optional<int> FindSlot(const OrderMatcher::Slots& slots, const std::vector<OrderContents>& lines,
                            Predicate suits) {
  // Slots form the outer loop, so a lower slot that suits a late line beats a higher slot that
  // suits the first line.
  for (int i = 0; i < kMaxOrderLines; ++i) {
    for (const OrderContents& line : lines) {
      if (slots[i].potIndex == line.potIndex && suits(slots[i], line)) return i;
    }
  }
  return std::nullopt;
}

}  // namespace

// Resets the ticks but not the slots; those are emptied through ClearSlots. An order may have up
// to kMaxOrderLines lines, the size of the slot and tick arrays.
void OrderMatcher::SetOrder(std::vector<OrderContents> lines) {
  potOrderIndexes_.clear();
  for (const OrderContents& line : lines) potOrderIndexes_.push_back(line.potIndex);
  wantsPaint_ = std::ranges::any_of(
      lines, [](const OrderContents& line) { return CheckAvailablePaintsInOrder(line.paintIndex); });
  ticked_ = {};
  order_ = std::move(lines);
}

std::span<const OrderContents> OrderMatcher::lines() const {
  if (!order_) return {};
  return *order_;
}

DropResult OrderMatcher::DropPot(int pot) {
  // Each line allows one pot. For pots {1, 1, 2} a third pot 1 is refused, because both entries
  // have been used up by then.
  const auto wanted = std::ranges::find(potOrderIndexes_, pot);
  if (wanted == potOrderIndexes_.end()) return kRefused;
  // The pot takes the first free slot, whichever line it belongs to. For pots {1, 2}, dropping 2
  // first puts it in slot 0.
  for (int i = 0; i < std::ssize(lines()); ++i) {
    if (HoldsPot(slots_[i])) continue;
    slots_[i].potIndex = pot;
    potOrderIndexes_.erase(wanted);
    return Take(i);
  }
  return kRefused;
}

DropResult OrderMatcher::DropPaint(int paint) {
  // Also covers the time before the first order: wantsPaint_ is false until SetOrder finds a
  // painted line, so order_ has a value below.
  if (!wantsPaint_) return kRefused;
  const Lines wanted = ReturnPotsByColor(paint);
  // A pot whose flower is already in place comes first, and a bare pot is the second choice.
  std::optional<int> slot = CheckSuitableColorForPot(wanted);
  if (!slot) slot = CheckColorWithoutFlower(wanted);
  // Paint dropped on a table without pots is ignored; with at least one pot standing there it is
  // refused.
  if (!slot) return std::ranges::any_of(slots_, HoldsPot) ? kRefused : kIgnored;
  slots_[*slot].paintIndex = paint;
  return Take(*slot);
}

DropResult OrderMatcher::DropFlower(int flower) {
  if (!order_) return kRefused;
  if (order_->empty()) return kIgnored;
  const Lines wanted = CheckOrdersByFlower(flower);
  // Pots whose paint already agrees with the line come first, which includes plain pots for plain
  // lines. An unpainted pot for a line that still needs paint is the fallback.
  std::optional<int> slot = CheckSuitableFlowerForPot(wanted);
  if (!slot) slot = FindUnpaintedPotForFlower(wanted);
  // Ignored needs both a line that still wants this flower and a pot in every one of the table's
  // slots; otherwise the drop is refused.
  if (!slot) return wanted.empty() || !std::ranges::all_of(slots_, HoldsPot) ? kRefused : kIgnored;
  slots_[*slot].flowerIndex = flower;
  return Take(*slot);
}

// The lines that want this paint, less those that a slot of that colour already stands for.
OrderMatcher::Lines OrderMatcher::ReturnPotsByColor(int paint) const {
  Lines wanted = *order_;
  std::erase_if(wanted, [&](const OrderContents& line) { return line.paintIndex != paint; });
  for (const TableSlot& slot : slots_) {
    if (slot.paintIndex != paint) continue;
    EraseFirst(wanted, [&](const OrderContents& line) {
      // A painted pot without a flower could become any line with that pot and paint, so it
      // cancels the first of them. With a flower in it, the flower must agree too.
      return slot.flowerIndex ? HoldsPotAndFlower(slot, line) : slot.potIndex == line.potIndex;
    });
  }
  return wanted;
}

// The lines that want this flower, less those that a slot already fulfils.
OrderMatcher::Lines OrderMatcher::CheckOrdersByFlower(int flower) const {
  Lines wanted = *order_;
  std::erase_if(wanted, [&](const OrderContents& line) { return line.flowerIndex != flower; });
  for (const TableSlot& slot : slots_) {
    if (slot.flowerIndex != flower) continue;
    EraseFirst(wanted, [&](const OrderContents& line) {
      // A slot that has the flower but still lacks its paint cancels nothing here;
      // FindUnpaintedPotForFlower accounts for those.
      return slot.potIndex == line.potIndex && slot.paintIndex == line.paintIndex;
    });
  }
  return wanted;
}

std::optional<int> OrderMatcher::CheckSuitableColorForPot(const Lines& wanted) const {
  // A ticked slot is finished: painting it would tick a second line with the same flower.
  return FindSlot(slots_, wanted, [](const TableSlot& slot, const OrderContents& line) {
    return slot.flowerIndex == line.flowerIndex && !slot.paintIndex && !slot.isCompletedFlower;
  });
}

std::optional<int> OrderMatcher::CheckColorWithoutFlower(const Lines& wanted) const {
  return FindSlot(slots_, wanted,
                  [](const TableSlot& slot, const OrderContents&) { return !slot.flowerIndex && !slot.paintIndex; });
}

std::optional<int> OrderMatcher::CheckSuitableFlowerForPot(const Lines& wanted) const {
  return FindSlot(slots_, wanted, [](const TableSlot& slot, const OrderContents& line) {
    return !slot.flowerIndex && slot.paintIndex == line.paintIndex;
  });
}

// Works on its own copy of the lines, since it strikes some out. Say two lines want pot 1 with
// flower 4, in paints 0 and 1, and slot 0 holds pot 1 with flower 4 while slot 1 holds a bare pot
// 1. Slot 0 strikes out one line, the other is left for slot 1, and 1 is returned.
std::optional<int> OrderMatcher::FindUnpaintedPotForFlower(Lines wanted) const {
  for (int i = 0; i < kMaxOrderLines; ++i) {
    const TableSlot& slot = slots_[i];
    if (slot.paintIndex) continue;
    for (size_t k = 0; k < wanted.size(); ++k) {
      if (HoldsPotAndFlower(slot, wanted[k])) {
        // This pot only waits for its paint, so its line needs no second flower.
        wanted.erase(wanted.begin() + static_cast<std::ptrdiff_t>(k));
      } else if (slot.potIndex == wanted[k].potIndex && !slot.flowerIndex) {
        return i;
      }
    }
  }
  return std::nullopt;
}

DropResult OrderMatcher::Take(int slot) {
  DropResult result{.verdict = DropResult::Verdict::Taken, .slot = slot};
  result.tickedLine = CheckFlowerCompletion(slots_[slot]);
  // The order is checked only after a tick, since no other drop can complete it.
  result.served = result.tickedLine && CheckOrderCompletion();
  return result;
}

std::optional<int> OrderMatcher::CheckFlowerCompletion(TableSlot& slot) {
  for (int k = 0; k < std::ssize(*order_); ++k) {
    const OrderContents& line = (*order_)[k];
    // Paints are compared as optionals, so a plain line needs an unpainted slot. Skipping ticked
    // lines lets two equal slots tick two equal lines rather than the same one twice.
    if (ticked_[k] || !HoldsPotAndFlower(slot, line) || slot.paintIndex != line.paintIndex) continue;
    slot.isCompletedFlower = ticked_[k] = true;
    return k;
  }
  return std::nullopt;
}

bool OrderMatcher::CheckOrderCompletion() {
  // Looks only at as many slots as there are lines. That is enough because DropPot fills slots
  // from 0 up and stays below the number of lines.
  if (!std::ranges::all_of(std::span(slots_).first(order_->size()), &TableSlot::isCompletedFlower)) return false;
  // Emptied rather than reset, so that DropFlower can tell a served order from none at all. The
  // slots keep their contents.
  order_->clear();
  return true;
}

std::optional<OrderContents> OrderMatcher::ReturnUncompletedOrder() const {
  for (const OrderContents& line : lines()) {
    // Paint is not compared, so a pot with the right flower counts as held even while it still
    // waits for its colour.
    if (!HoldsPotAndFlower(slots_.front(), line)) return line;
  }
  return std::nullopt;
}

bool OrderMatcher::CheckUncompletedOrder() const {
  for (const OrderContents& line : lines()) {
    for (const TableSlot& slot : slots_) {
      // An empty slot differs from every line, so an empty table answers false at once. With one
      // line for pot 2, a bare pot 2 in slot 0 gives true; once it has its flower, the search
      // moves on and an empty slot 1 gives false.
      if (slot.potIndex != line.potIndex) return false;
      if (!slot.flowerIndex) return true;
    }
  }
  return false;
}

}  // namespace pg::FlowerDelivery
