/*
 * Builds a window for each grant and shows the windows one at a time. The layer adds each new
 * window as a child and shows the oldest; when that one closes, its signal makes the layer look
 * again, until none is left and the layer hides itself. The windows only display and animate,
 * since the currency has been credited before they are made.
 */
#include "shop/purchase/success_purchase_window.h"

#include "core/constants_values.h"
#include "core/text/big_sum_formatter.h"
#include "frame/audio_manager.h"
#include "frame/kit/kit.h"
#include "garden/income/fly_animations.h"
#include "shop/offers/offer_contents.h"
#include "shop/purchase/event_rewinds.h"

namespace pg {
namespace {

/// Just beneath window layer 1: at the same order, the parts of two windows would be drawn through each other.
constexpr int kLayerOrder = 2800;
constexpr Vec2 kPictureAt{0, -150};
constexpr Vec2 kLineAt{0, 140};
constexpr Vec2 kLineSize{660, 110};

bool IsOffer(const Product& product) { return std::ranges::find(kOffers, product.type) != kOffers.end(); }

// The line under the picture depends on the product: a pack shows its fixed crystals, a rewind
// shows the sum it paid in the event's own currency, and an extra bed or pot, which has no amount,
// shows its title.
void AddSingleGift(Object& panel, const Product& product, double sum, const Sprite& eventCurrency) {
  ui::Rays(panel, kPictureAt, 640);
  ui::Bob(ui::Picture(panel, "picture", product.art, kPictureAt, {440, 380}).object());
  ui::Sparkles(panel, kPictureAt, {520, 360});
  const ui::Style amount = ui::kAmount.Sized(84);
  if (product.crystals > 0) {
    ui::Amount(panel, "descriptionText", "ui/crystal", std::to_string(product.crystals), kLineAt, kLineSize, amount);
  } else if (product.IsRewind()) {
    ui::Amount(panel, "sumText", eventCurrency, BigSumFormatter::FormatEveryThirdPower(sum), kLineAt, kLineSize,
               amount);
  } else {
    ui::LocalizedText(panel, "descriptionText", product.titleKey, kLineAt, kLineSize, ui::kHeading);
  }
}

}  // namespace

SuccessPurchaseWindow::SuccessPurchaseWindow(const Product& product, double sum, const Sprite& eventCurrency)
    : product_(product) {
  const Vec2 size = IsOffer(product) ? kOfferWindowSize : Vec2{820, 940};
  const ui::Window window = ui::MakeWindow(object(), {.title = "shop_success_title",
                                                      .size = size,
                                                      .tone = ui::Tone::Green,
                                                      .closeButton = false,
                                                      .fadeBackground = false});
  // With no close button, the ways out are this action and the OK button. For a bed or a pot the
  // method starts no flight and simply closes.
  window.back->action = [this] { CloseSuccessPurchaseWindowAndShowReward(); };
  if (!IsOffer(product)) {
    AddSingleGift(window.panel, product, sum, eventCurrency);
  } else if (Label* coins = AddOfferShowcase(window.panel, product)) {
    coins->text = BigSumFormatter::FormatEveryThirdPower(sum);
  }
  const bool grantsCurrency = product.crystals > 0 || product.IsRewind();
  // Measured from the lower edge, so the button keeps its place at either size: a height of 940
  // gives 940 / 2 - 160 = 310. It is silent because the reward handler plays the click itself.
  ui::TextButton(window.panel, "okBtn", "shop_success_ok", {0, size.y / 2 - 160})
      .Silent()
      .clicked.Connect(this, grantsCurrency ? &SuccessPurchaseWindow::CloseSuccessPurchaseWindowAndShowReward
                                            : &SuccessPurchaseWindow::Close);
  ui::Confetti(window.panel, {0, -size.y / 4});
}

void SuccessPurchaseWindow::CloseSuccessPurchaseWindowAndShowReward() {
  ButtonClickAudio::PlayButtonClick();
  // Where the scene has no crystal animation, a crystal pack just closes its window.
  if (product_.crystals > 0 && CrystalFlyAnimController::instance) {
    CrystalFlyAnimController::instance->ShowHardCoinAnimationWithoutAddingIncome();
  } else if (product_.IsRewind()) {
    EventRewinds::FlyCurrency();
  }
  Close();
}

void SuccessPurchaseWindow::Close() {
  // The window goes before the signal is sent, because the layer answers by looking for the oldest
  // one that remains.
  Destroy(object());
  closed.Emit();
}

SuccessPurchaseLayer::SuccessPurchaseLayer() {
  object().Hide();
  object().order = kLayerOrder;
}

void SuccessPurchaseLayer::SpawnSuccessPurchaseWindow(const Product& product, double sum, const Sprite& eventCurrency) {
  ui::AddWindow<SuccessPurchaseWindow>(object(), "SuccessPurchaseWindow", product, sum, eventCurrency)
      .closed.Connect(this, &SuccessPurchaseLayer::ShowOldest);
  // If an earlier window is still open, it stays the oldest and the new one waits behind it. The
  // sound plays at once all the same.
  ShowOldest();
  PlaySound(ConstantsValues::buySound);
}

void SuccessPurchaseLayer::ShowOldest() {
  const auto* oldest = object().GetInChildren<SuccessPurchaseWindow>();
  object().SetActive(oldest != nullptr);
  if (oldest) oldest->object().Show();
}

}  // namespace pg
