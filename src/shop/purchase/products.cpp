/*
 * Holds the table of everything on sale and finds entries by type or by store id. Both lookups
 * search the same constant rows, so the references and pointers they return stay valid for the
 * whole run. The ids of extra slots are not in the table but are made from a prefix and a number.
 */
#include "shop/purchase/products.h"

#include <algorithm>

namespace pg {
namespace {

using enum ItemType;

// clang-format off
constexpr Product kProducts[] = {
    {.type = smallHardPack, .name = "smallHardPack", .id = "small_hard_pack", .art = "shop/pack_small", .crystals = 30},
    {.type = middleHardPack, .name = "middleHardPack", .id = "middle_hard_pack", .art = "shop/pack_middle",
     .crystals = 180},
    {.type = fullHardPack, .name = "fullHardPack", .id = "full_hard_pack", .art = "shop/pack_full", .crystals = 420},
    {.type = hugeHardPack, .name = "hugeHardPack", .id = "huge_hard_pack", .art = "shop/pack_huge", .crystals = 960},
    {.type = bestOffer, .name = "bestOffer", .id = "best_offer_pack", .art = "shop/offer_best",
     .titleKey = "shop_best_offer", .crystals = 350},
    {.type = buyFlowerbed, .name = "buyFlowerbed", .art = "shop/extra_bed", .titleKey = "shop_new_bed"},
    {.type = buyFlowerpot, .name = "buyFlowerpot", .art = "shop/extra_pot", .titleKey = "shop_new_pot"},
    {.type = fruitSmallRewind, .name = "fruitSmallRewind", .id = "rewind_event_sm", .art = "events/rewind_icon",
     .boosterLabel = "TimeRewind_1h"},
    {.type = fruitBigRewind, .name = "fruitBigRewind", .id = "rewind_event_bg", .art = "events/rewind_icon",
     .boosterLabel = "TimeRewind_3h"},
    {.type = secondOffer, .name = "secondOffer", .id = "successful_gardener", .art = "shop/offer_gardener",
     .titleKey = "shop_second_offer", .crystals = 700, .dollars = 3000, .rewindMinutes = 30},
    {.type = thirdOffer, .name = "thirdOffer", .id = "flower_master", .art = "shop/offer_flower_master",
     .titleKey = "shop_third_offer", .crystals = 1000, .dollars = 3000, .rewindMinutes = 60},
    {.type = fourthOffer, .name = "fourthOffer", .id = "garden_master", .art = "shop/offer_garden_master",
     .titleKey = "shop_fourth_offer", .crystals = 3500, .dollars = 9000, .rewindMinutes = 180},
};
// clang-format on

}  // namespace

// The result of the search is dereferenced unchecked, so the type must have a row in kProducts.
// Give a new type its row before anything asks for it.
const Product& ProductOf(ItemType type) { return *std::ranges::find(kProducts, type, &Product::type); }

const Product* FindProduct(std::string_view id) {
  const auto* found = std::ranges::find(kProducts, id, &Product::id);
  // The flowerbed and flowerpot rows have no id, so an empty id would match the first of them; the
  // test turns that into null, as for an unknown id.
  return id.empty() || found == std::end(kProducts) ? nullptr : found;
}

std::vector<std::string> ExtraSlotIds::All() const {
  std::vector<std::string> ids;
  // Numbers start at 1 and include count: a prefix p with a count of 3 gives p1, p2 and p3, and a
  // count of 0 gives an empty list.
  for (int number = 1; number <= count; ++number) ids.push_back(std::string(prefix) + std::to_string(number));
  return ids;
}

// Compares whole ids, so with a count of 3 neither p4 nor p01 belongs. The list is built anew on
// each call.
bool ExtraSlotIds::Contains(std::string_view id) const { return std::ranges::count(All(), id) > 0; }

}  // namespace pg
