#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "core/game_limits.h"

namespace pg::FlowerDelivery {

inline constexpr int kLevelCount = Limits::kDeliveryLevels;
inline constexpr int kStarCount = Limits::kDeliveryStars;
inline constexpr int kTableCount = 3;
inline constexpr int kMaxOrderLines = 3;

// A kind's index is its place in these lists; level files and art files call it by name.
inline constexpr std::array<std::string_view, 6> kFlowerNames{"daisy",    "tulip", "sunflower",
                                                              "bluebell", "rose",  "lavender"};
inline constexpr std::array<std::string_view, 4> kPotNames{"classic", "round", "square", "goblet"};
inline constexpr std::array<std::string_view, 6> kPaintNames{"red", "blue", "yellow", "green", "purple", "black"};

/// One line of an order: a potted flower, whose pot may have to be painted.
struct OrderContents {
  int flowerIndex = 0;
  int potIndex = 0;
  std::optional<int> paintIndex;

  bool operator==(const OrderContents&) const = default;
};

/// What one customer asks for, when they come and what serving them scores.
struct OrdersInfo {
  float orderAppearanceTime = 0;
  int maxScore = 0;
  std::vector<OrderContents> orderContents;
};

/// Everything that makes one level what it is.
struct LevelDataHolder {
  int level = 0;
  float levelTimer = 0;
  std::vector<int> availableFlowers;
  std::vector<int> availablePots;
  std::vector<int> availablePaints;
  int countOfAvailableTables = 0;
  int weedPossibility = 0;
  int bugPossibility = 0;
  std::array<int, kStarCount> scoreForStars{};
  std::vector<OrdersInfo> ordersList;

  void AddOrderInfo(OrdersInfo order) { ordersList.push_back(std::move(order)); }
};

/// Reads the text form described in assets/DeliveryLevels/README.md. Throws std::invalid_argument on a bad line.
LevelDataHolder ParseLevel(std::string_view text);

}  // namespace pg::FlowerDelivery
