/*
 * Tests how a table assigns dropped pots, paints and flowers to the slots of an order. Short
 * scripts of drops are first compared with the outcomes expected of them. A search then tries the
 * accepted drops in all sequences for each order of each level, to show that a player can't get
 * stuck. Both work on OrderMatcher alone, without a running game.
 */
#include <gtest/gtest.h>
#include <set>
#include <sstream>

#include "delivery/data/level_loader.h"
#include "delivery/orders/order_matcher.h"

namespace pg::FlowerDelivery {
namespace {

using Verdict = DropResult::Verdict;
// Stands for the paint of a line that wants an unpainted pot.
constexpr std::optional<int> kBare;

/// Plays drops such as "pot0 paint1 flower2". Each gives its slot's number, followed by the letter of the line that it
/// ticks and by "!" when it serves the order; or "x" when it is refused aloud, or "-" when silently.
std::string Assemble(std::vector<OrderContents> lines, const std::string& drops) {
  OrderMatcher table;
  // An empty list leaves the matcher without any order, as before a customer comes.
  if (!lines.empty()) table.SetOrder(std::move(lines));
  std::istringstream words(drops);
  std::string outcomes;
  for (std::string drop; words >> drop;) {
    // Takes the last character alone, so kinds must stay below 10. Slots are written as a single
    // digit too.
    const int kind = drop.back() - '0';
    const DropResult result = drop.starts_with("pot")     ? table.DropPot(kind)
                              : drop.starts_with("paint") ? table.DropPaint(kind)
                                                          : table.DropFlower(kind);
    if (!outcomes.empty()) outcomes += ' ';
    outcomes += result.taken() ? static_cast<char>('0' + result.slot) : result.verdict == Verdict::Refused ? 'x' : '-';
    if (result.tickedLine) outcomes += static_cast<char>('a' + *result.tickedLine);
    if (result.served) outcomes += '!';
  }
  return outcomes;
}

TEST(OrderMatcher, PutsEachDropWhereItBelongs) {
  const struct {
    const char* rule;
    std::vector<OrderContents> lines;  // flower, pot, paint
    const char* drops;
    // The digit is the slot and the letter is the line, and the two can differ: "0b" means that
    // the drop went into the first slot and completed the second line.
    const char* outcomes;
  } cases[] = {
      {"no customer yet", {}, "pot0 paint0 flower0", "x x x"},
      {"only the wanted pots", {{0, 1, kBare}, {1, 1, kBare}}, "pot0 pot1 pot1 pot1", "x 0 1 x"},
      {"a flower needs its pot", {{0, 0, kBare}}, "flower0 pot0 flower1 paint0 flower0 flower0", "x 0 x x 0a! -"},
      {"paint needs a pot", {{0, 0, 2}}, "paint2 pot0 paint1 paint2 paint2 flower0", "- 0 x 0 x 0a!"},
      {"paint may come last", {{0, 0, 2}, {1, 0, 2}}, "pot0 pot0 flower0 flower0 paint2", "0 1 0 x 0a"},
      {"a filled pot is painted first",
       {{0, 0, 1}, {1, 0, 2}, {2, 0, 3}},
       "pot0 pot0 pot0 flower0 flower1 paint2 paint3",
       "0 1 2 0 1 1b 2"},
      {"a flower prefers its paint",
       {{0, 0, 1}, {1, 0, 2}},
       "pot0 pot0 paint2 flower0 flower1 paint1",
       "0 1 0 1 0b 1a!"},
      {"equal lines tick in order", {{3, 1, kBare}, {3, 1, kBare}}, "pot1 pot1 flower3 flower3", "0 1 0a 1b!"},
      {"a ticked slot takes no paint",
       {{0, 0, kBare}, {0, 0, 1}},
       "pot0 flower0 paint1 pot0 paint1 flower0",
       "0 0a x 1 1 1b!"},
  };
  // In the case of the filled pot, flowers 0 and 1 go into slots 0 and 1. Paint 2 then skips slot
  // 0, whose flower wants paint 1, and completes line b in slot 1. Paint 3 fits neither flower and
  // goes to the empty pot in slot 2.
  for (const auto& each : cases) EXPECT_EQ(Assemble(each.lines, each.drops), each.outcomes) << each.rule;
}

/// Whether every sequence of accepted drops from here ends with the order served. Each such drop adds something to a
/// slot, so it is enough that no state on the way is without one.
bool AlwaysServable(const OrderMatcher& table, const LevelDataHolder& level, std::set<OrderMatcher::Slots>& seen) {
  // A served order has no lines left, which ends the branch well. A state met before needs no
  // second look, because a dead end found from it would already have stopped the whole search with
  // false.
  if (table.lines().empty() || !seen.insert(table.slots()).second) return true;
  bool anyTaken = false;
  for (const auto& [drop, offered] : {std::pair{&OrderMatcher::DropPot, &level.availablePots},
                                      std::pair{&OrderMatcher::DropPaint, &level.availablePaints},
                                      std::pair{&OrderMatcher::DropFlower, &level.availableFlowers}}) {
    for (const int kind : *offered) {
      // The drop changes the matcher, so it is tried on a copy and the other kinds still start
      // from the same state.
      OrderMatcher next = table;
      if (!(next.*drop)(kind).taken()) continue;
      anyTaken = true;
      if (!AlwaysServable(next, level, seen)) return false;
    }
  }
  // The order is not served here, so a state that accepts no drop is a dead end.
  return anyTaken;
}

bool AlwaysServable(const std::vector<OrderContents>& lines, const LevelDataHolder& level) {
  OrderMatcher table;
  table.SetOrder(lines);
  // Each order needs its own set. It holds slots without the lines they were filled for, so states
  // from another order would be skipped wrongly.
  std::set<OrderMatcher::Slots> seen;
  return AlwaysServable(table, level, seen);
}

TEST(OrderMatcher, NoOrderOfAnyLevelCanBeAssembledIntoADeadEnd) {
  for (int number = 1; number <= kLevelCount; ++number) {
    const LevelDataHolder level = LevelLoader::ReadLevelsDataFromAsset(number).value();
    for (const OrdersInfo& order : level.ordersList) {
      // The search offers just the kinds that the level makes available, so an order for anything
      // else fails here as well.
      EXPECT_TRUE(AlwaysServable(order.orderContents, level))
          << "level " << number << ", the order at " << order.orderAppearanceTime << " s";
    }
  }
}

TEST(OrderMatcher, TheSearchFindsAnOrderThatCannotBeMade) {
  const LevelDataHolder level{.availableFlowers = {0, 1}, .availablePots = {0}, .availablePaints = {0}};
  // The second line wants paint 1, which the level does not offer, so the order can't be
  // completed. This guards against a search that answers true to everything.
  EXPECT_FALSE(AlwaysServable({{0, 0, 0}, {1, 0, 1}}, level));
}

}  // namespace

}  // namespace pg::FlowerDelivery
