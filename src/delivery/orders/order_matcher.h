#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "delivery/data/level_data.h"

namespace pg::FlowerDelivery {

/// What stands in one of a table's places.
struct TableSlot {
  std::optional<int> potIndex;
  std::optional<int> flowerIndex;
  std::optional<int> paintIndex;
  bool isCompletedFlower = false;

  auto operator<=>(const TableSlot&) const = default;
};

/// What became of something dropped on a table.
struct DropResult {
  enum class Verdict { Taken, Refused, Ignored };

  Verdict verdict = Verdict::Refused;
  int slot = 0;                   ///< Where it went, when taken.
  std::optional<int> tickedLine;  ///< The line that the slot now fulfils.
  bool served = false;            ///< That was the order's last line.

  bool taken() const { return verdict == Verdict::Taken; }
};

/// The rules of one table: decides whether a pot, a paint or a flower fits the order and which slot gets it.
/// Slots and lines are always tried in index order and the first fit wins.
class OrderMatcher {
 public:
  using Slots = std::array<TableSlot, kMaxOrderLines>;

  void SetOrder(std::vector<OrderContents> lines);
  void ClearSlots() { slots_ = {}; }

  DropResult DropPot(int pot);
  DropResult DropPaint(int paint);
  DropResult DropFlower(int flower);

  /// The lines being worked on; empty before the first customer and once the order is served.
  std::span<const OrderContents> lines() const;
  const Slots& slots() const { return slots_; }
  static bool CheckAvailablePaintsInOrder(std::optional<int> paintIndex) { return paintIndex.has_value(); }

  /// For hints: the first line that the first slot does not already hold.
  std::optional<OrderContents> ReturnUncompletedOrder() const;
  /// For hints: whether the next thing to do is to bring a flower to a pot that stands ready.
  bool CheckUncompletedOrder() const;

 private:
  using Lines = std::vector<OrderContents>;

  Lines ReturnPotsByColor(int paint) const;
  Lines CheckOrdersByFlower(int flower) const;
  std::optional<int> CheckSuitableColorForPot(const Lines& wanted) const;
  std::optional<int> CheckColorWithoutFlower(const Lines& wanted) const;
  std::optional<int> CheckSuitableFlowerForPot(const Lines& wanted) const;
  std::optional<int> FindUnpaintedPotForFlower(Lines wanted) const;
  std::optional<int> CheckFlowerCompletion(TableSlot& slot);
  bool CheckOrderCompletion();
  DropResult Take(int slot);

  std::optional<Lines> order_;
  bool wantsPaint_ = false;
  std::vector<int> potOrderIndexes_;
  Slots slots_;
  std::array<bool, kMaxOrderLines> ticked_{};
};

}  // namespace pg::FlowerDelivery
