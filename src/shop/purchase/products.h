#pragma once

#include <array>
#include <string_view>

namespace pg {

/// The kinds of product that a shop button can name.
enum class ItemType {
  smallHardPack,
  middleHardPack,
  fullHardPack,
  hugeHardPack,
  bestOffer,
  buyFlowerbed,
  buyFlowerpot,
  fruitSmallRewind,
  fruitBigRewind,
  secondOffer,
  thirdOffer,
  fourthOffer
};

/// What a kind of product grants and how it is shown.
struct Product {
  ItemType type;
  /// Of its button and its panel.
  std::string_view name;
  std::string_view id;
  /// The id for players on the "increased" price branch, where the product has one.
  std::string_view increasedId;
  std::string_view art;
  std::string_view titleKey;
  int crystals = 0;
  int dollars = 0;
  /// It pays the coins that the garden earns in this time.
  int rewindMinutes = 0;
  /// How analytics know an event's rewind.
  std::string_view boosterLabel;
};

const Product& ProductOf(ItemType type);
/// Null for an unknown id.
const Product* FindProduct(std::string_view id);

inline constexpr std::array kCrystalPacks = {ItemType::smallHardPack, ItemType::middleHardPack, ItemType::fullHardPack,
                                             ItemType::hugeHardPack};
/// The first is offered once; the others then follow each other for ever.
inline constexpr std::array kOffers = {ItemType::bestOffer, ItemType::secondOffer, ItemType::thirdOffer,
                                       ItemType::fourthOffer};

inline constexpr std::string_view kDefaultPriceBranch = "default";
inline constexpr std::string_view kIncreasedPriceBranch = "increased";

}  // namespace pg
