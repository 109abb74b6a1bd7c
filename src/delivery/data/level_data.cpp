/*
 * Parses the text of a delivery level, one line at a time: the first word names the field and the
 * rest is its value. Names of flowers, pots and paints become indices into the lists in the
 * header. An unknown name or field, or a missing number, throws, so a caller never receives a
 * half-read level. Fields that do not occur keep their defaults.
 */
#include "delivery/data/level_data.h"

#include <algorithm>
#include <iterator>
#include <span>
#include <sstream>
#include <stdexcept>
#include <string>

namespace pg::FlowerDelivery {
namespace {

// The index is the place in the list, so reordering the list changes what every index means.
int KindIndex(std::span<const std::string_view> names, const std::string& name) {
  const auto found = std::ranges::find(names, name);
  if (found == names.end()) throw std::invalid_argument("Unknown kind in a delivery level: " + name);
  return static_cast<int>(found - names.begin());
}

// Reads to the end of the line; a line without names gives an empty list.
std::vector<int> ReadKinds(std::istream& words, std::span<const std::string_view> names) {
  std::vector<int> kinds;
  for (std::string name; words >> name;) kinds.push_back(KindIndex(names, name));
  return kinds;
}

template <class Number>
void ReadNumber(std::istream& words, Number& number) {
  if (!(words >> number)) throw std::invalid_argument("A number is missing in a delivery level");
}

// "rose/round/red" gives flower 4, pot 1 and paint 0. "rose" alone throws, because the empty pot
// name is not in the list.
OrderContents ParseOrderLine(const std::string& text) {
  std::istringstream names(text);
  std::string flower, pot, paint;
  std::getline(names, flower, '/');
  std::getline(names, pot, '/');
  OrderContents line{.flowerIndex = KindIndex(kFlowerNames, flower), .potIndex = KindIndex(kPotNames, pot)};
  // Without a third part the read fails and the paint stays unset, which is different from paint
  // 0. This read has no separator, so a fourth part would join the paint's name and be rejected.
  if (std::getline(names, paint)) line.paintIndex = KindIndex(kPaintNames, paint);
  return line;
}

// The words come in a fixed order: time, score, then the flowers, as in "5 100 daisy/classic
// tulip/round/blue". Flowers contain no spaces, so each is one word.
OrdersInfo ReadOrder(std::istream& words) {
  OrdersInfo order;
  ReadNumber(words, order.orderAppearanceTime);
  ReadNumber(words, order.maxScore);
  for (std::string line; words >> line;) order.orderContents.push_back(ParseOrderLine(line));
  // The count is checked after reading, so both an order without flowers and one with four are
  // rejected.
  if (order.orderContents.empty() || std::ssize(order.orderContents) > kMaxOrderLines) {
    throw std::invalid_argument("An order needs one to three flowers");
  }
  return order;
}

}  // namespace

LevelDataHolder ParseLevel(std::string_view text) {
  LevelDataHolder data;
  std::istringstream lines{std::string(text)};
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string field;
    // Blank lines and lines whose first word starts with # are skipped.
    if (!(words >> field) || field.starts_with('#')) continue;
    if (field == "level") {
      ReadNumber(words, data.level);
    } else if (field == "timer") {
      ReadNumber(words, data.levelTimer);
    } else if (field == "tables") {
      ReadNumber(words, data.countOfAvailableTables);
    } else if (field == "weeds") {
      ReadNumber(words, data.weedPossibility);
    } else if (field == "bugs") {
      ReadNumber(words, data.bugPossibility);
    } else if (field == "stars") {
      // All the scores must stand on this one line; fewer than kStarCount throw.
      for (int& score : data.scoreForStars) ReadNumber(words, score);
    } else if (field == "flowers") {
      data.availableFlowers = ReadKinds(words, kFlowerNames);
    } else if (field == "pots") {
      data.availablePots = ReadKinds(words, kPotNames);
    } else if (field == "paints") {
      data.availablePaints = ReadKinds(words, kPaintNames);
    } else if (field == "order") {
      // Order lines add up, in the sequence of the text, while a repeated line of another field
      // replaces the earlier value.
      data.AddOrderInfo(ReadOrder(words));
    } else {
      throw std::invalid_argument("Unknown line in a delivery level: " + line);
    }
  }
  return data;
}

}  // namespace pg::FlowerDelivery
