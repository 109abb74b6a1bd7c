/*
 * Draws an offer's picture and its three gifts in two layouts, a large panel and a shop card.
 * GiftsOf turns a product into gifts, which both layouts go through in order. The coin text is
 * left blank and its label returned, so that the caller can hand it to an OfferPanelController,
 * whose UpdateSum fills it in.
 */
#include "shop/offers/offer_contents.h"

#include "core/main_mode_save_load.h"
#include "core/text/big_sum_formatter.h"
#include "frame/kit/kit.h"

namespace pg {
namespace {

// One gift with its icon and either an amount or a localization key; the key wins if it is set.
// With neither, the label stays blank, which is how the coins are marked.
struct Gift {
  const char* name;
  std::string_view art;
  std::string amount;
  /// Shown in place of an amount.
  std::string_view key;
};

std::array<Gift, 3> GiftsOf(const Product& offer) {
  const Gift crystals{"crystals", "ui/crystal", std::to_string(offer.crystals)};
  if (offer.type == ItemType::bestOffer) {
    return {crystals, Gift{"slots", "shop/vip_slots", "", "shop_vip_slots"},
            Gift{"noAds", "shop/no_ads", "", "shop_no_ads"}};
  }
  // The coins must stay last: the layouts return the label of the last gift as the one to fill in.
  return {crystals, Gift{"dollars", "delivery/dollars_2", std::to_string(offer.dollars)},
          Gift{"rewindSum", "progression/coins_small"}};
}

Label& AddGiftText(Object& parent, const Gift& gift, Vec2 at, Vec2 size, const ui::Style& style) {
  constexpr float kWordsSize = 34;
  // An amount such as "700" keeps the given style, while words are set at size 34 to fit the same
  // space.
  if (gift.key.empty()) return ui::Text(parent, "text", gift.amount, at, size, style);
  // Like the amounts, the words stay beside their icon in right-to-left languages.
  Label& words = ui::Text(parent, "text", "", at, size, style.Sized(kWordsSize));
  ui::SetKey(words, gift.key);
  return words;
}

void AddPicture(Object& parent, const Product& offer, Vec2 at, Vec2 size) {
  ui::Rays(parent, at, size.x * 1.02f);
  ui::Bob(ui::Picture(parent, "picture", offer.art, at, size).object(), 6);
  ui::Sparkles(parent, at, size);
}

}  // namespace

Label* AddOfferShowcase(Object& panel, const Product& offer) {
  AddPicture(panel, offer, {0, -250}, {560, 430});
  Object& row = ui::Row(panel, "gifts", {0, 170}, 16);
  Label* last = nullptr;
  for (const Gift& gift : GiftsOf(offer)) {
    Object& card = ui::Card(row, gift.name, {}, {256, 300});
    ui::Picture(card, "icon", gift.art, {0, -54}, Vec2::All(gift.art == "ui/crystal" ? 130 : 160));
    // Overwritten on each pass, so after the loop it points to the third gift's label.
    last = &AddGiftText(card, gift, {0, 82}, {226, 104}, ui::kHeading);
  }
  return offer.IsLaterOffer() ? last : nullptr;
}

Label* AddOfferBanner(Object& card, const Product& offer) {
  card.Add<Image>("shop/offer_card");
  AddPicture(card, offer, {-208, 34}, {390, 300});
  ui::LocalizedText(card, "title", offer.titleKey, {0, -188}, {780, 80}, ui::kAmount.Sized(54));
  Object& column = ui::Column(card, "gifts", {206, -28}, 2);
  Label* last = nullptr;
  for (const Gift& gift : GiftsOf(offer)) {
    Object& line = column.AddChild(gift.name, {}, {390, 80});
    ui::Picture(line, "icon", gift.art, {-152, 0}, Vec2::All(gift.art == "ui/crystal" ? 68 : 84));
    last = &AddGiftText(line, gift, {48, 0}, {290, 80}, ui::kLight.Sized(48).Left());
  }
  return offer.IsLaterOffer() ? last : nullptr;
}

void OfferPanelController::UpdateSum() {
  // Worked out anew on each call from the offer's minutes, 30 for secondOffer for example.
  // MainModeSaveLoad must exist by then.
  rewindSum_.text =
      BigSumFormatter::FormatEveryThirdPower(MainModeSaveLoad::instance->CountFlowerRewindForOffer(minutes_));
}

}  // namespace pg
