#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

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
  /// Empty for the extra bed and pot, which have the id sets below.
  std::string_view id;
  std::string_view art;
  std::string_view titleKey;
  int crystals = 0;
  int dollars = 0;
  /// It pays the coins that the garden earns in this time.
  int rewindMinutes = 0;
  /// How analytics know an event's rewind.
  std::string_view boosterLabel;

  bool IsLaterOffer() const { return rewindMinutes > 0; }
  bool IsRewind() const { return !boosterLabel.empty(); }
};

const Product& ProductOf(ItemType type);
/// Null for an unknown id.
const Product* FindProduct(std::string_view id);

inline constexpr std::array kCrystalPacks = {ItemType::smallHardPack, ItemType::middleHardPack, ItemType::fullHardPack,
                                             ItemType::hugeHardPack};
/// The first is offered once; the others then follow each other for ever.
inline constexpr std::array kOffers = {ItemType::bestOffer, ItemType::secondOffer, ItemType::thirdOffer,
                                       ItemType::fourthOffer};

/// The ids of the extra beds or of the extra pots on one price branch. All ids of a set lead to the same grant.
struct ExtraSlotIds {
  ItemType type;
  std::string_view branch;
  std::string_view prefix;
  int count;

  /// In the order of the slots that they sell.
  std::vector<std::string> All() const;
  bool Contains(std::string_view id) const;
};

inline constexpr ExtraSlotIds flowerbedIDs{ItemType::buyFlowerbed, "default", "extra_flowerbed_", 13};
inline constexpr ExtraSlotIds flowerbedABTestIDs{ItemType::buyFlowerbed, "increased", "extra_flowerbed_ab_", 13};
inline constexpr ExtraSlotIds flowerpotIDs{ItemType::buyFlowerpot, "default", "extra_flowerpot_", 7};
inline constexpr ExtraSlotIds flowerpotABTestIDs{ItemType::buyFlowerpot, "increased", "extra_flowerpot_ab_", 7};

}  // namespace pg
