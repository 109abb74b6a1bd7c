/*
 * Lays out the shop window from the product table and keeps one offer card visible. The
 * constructor builds a card for each offer in the same place and records it in offers_.
 * ChangeOffer then switches the cards on and off, both when the window is enabled and when
 * PurchaseManager::BuyBestOffer is raised.
 */
#include "shop/donate_window.h"

#include "frame/kit/kit.h"
#include "shop/offers/offer_contents.h"
#include "shop/offers/offer_controller.h"
#include "shop/purchase/purchase_manager.h"

namespace pg {
namespace {

constexpr float kWidth = 990;
constexpr float kGap = 14;
constexpr float kAboveGoods = 190;
constexpr float kBelowGoods = 68;
constexpr Vec2 kOfferSize{860, 500};
constexpr Vec2 kPackSize{423, 270};
constexpr Vec2 kVipSize{860, 180};

void AddPack(Object& grid, const Product& pack) {
  Object& card = ui::Card(grid, std::string(pack.name), {}, kPackSize);
  ui::Picture(card, "glow", "ui/glow", {-94, -4}, {230, 230}).color = Color::Hex(0xE3A0FF);
  ui::Picture(card, "picture", pack.art, {-94, -6}, {208, 200});
  ui::Amount(card, "amount", "ui/crystal", std::to_string(pack.crystals), {104, -66}, {190, 62});
  ui::TextButton(card, "buyBtn", "shop_get", {106, 48}, {186, 120}).object().Add<PurchaseButton>(pack.type);
}

void AddVipEntry(Object& column, Object& vipWindow) {
  Object& card = ui::Card(column, "vip", {}, kVipSize);
  card.Get<Image>()->sprite = ui::CardSprite(true);
  ui::Wiggle(ui::Picture(card, "crown", "shop/crown", {-326, -6}, {170, 142}).object());
  ui::LocalizedText(card, "title", "vip_title", {-36, -44}, {390, 60}, ui::kHeading.Left());
  ui::LocalizedText(card, "note", "vip_teaser", {-36, 26}, {390, 84}, ui::kNote.Left());
  ui::TextButton(card, "vipBtn", "vip_open", {290, -4}, {240, 120}, ui::Tone::Orange)
      .clicked.Connect(&vipWindow, &Object::Show);
}

}  // namespace

DonateWindowController::DonateWindowController(Object* vipWindow) {
  // Adds up the column from top to bottom, with room for two rows of packs, which in two columns
  // means four at most. Without the VIP entry the goods take 500 + 2 * (14 + 270) = 1068, and the
  // window 190 + 1068 + 68 = 1326; the entry adds 194 to both.
  const float goodsHeight = kOfferSize.y + 2 * (kGap + kPackSize.y) + (vipWindow ? kGap + kVipSize.y : 0);
  const float height = kAboveGoods + goodsHeight + kBelowGoods;
  // Low enough to leave the counters in sight.
  Object& panel =
      ui::MakeWindow(object(),
                     {.title = "shop_title", .size = {kWidth, height}, .at = {0, 70}, .tone = ui::Tone::Purple})
          .panel;
  // Positions are measured from the panel's centre with y growing downwards, so this is 120 below
  // the top edge at either height.
  ui::Picture(panel, "awning", "shop/awning", {0, 120 - height / 2});

  // The margins above and below differ, so the column's centre moves down by half the difference:
  // (190 - 68) / 2 = 61.
  Object& goods = ui::Column(panel, "goods", {0, (kAboveGoods - kBelowGoods) / 2}, kGap);
  Object& offerPlace = goods.AddChild("offers", {}, kOfferSize);
  for (const ItemType offer : kOffers) AddOffer(offerPlace, ProductOf(offer));
  Object& packs = ui::Grid(goods, "packs", {}, 2, kGap);
  for (const ItemType pack : kCrystalPacks) AddPack(packs, ProductOf(pack));
  if (vipWindow) AddVipEntry(goods, *vipWindow);
}

void DonateWindowController::AddOffer(Object& place, const Product& offer) {
  Object& card = place.AddChild(std::string(offer.name), {}, kOfferSize);
  // An offer without coins returns null here and gets no controller, as it has no sum to refresh.
  if (Label* coins = AddOfferBanner(card, offer)) card.Add<OfferPanelController>(*coins, offer.rewindMinutes);
  ui::TextButton(card, "buyBtn", "shop_get", {206, 162}, {380, 120}).object().Add<PurchaseButton>(offer.type);
  offers_[offer.type] = &card;
}

void DonateWindowController::OnEnable() {
  Listen(PurchaseManager::BuyBestOffer, &DonateWindowController::ChangeOffer);
  // The current offer may have changed while the window was hidden, so the cards are also brought
  // up to date at once.
  ChangeOffer();
}

void DonateWindowController::ChangeOffer() {
  for (const auto& [offer, card] : offers_) card->SetActive(offer == OfferController::CurrentOffer());
}

}  // namespace pg
