/*
 * Builds one card for each entry of the offer table and turns a tap on its button into coins. The
 * purchase is either the gift or a charge in crystals; after that both take the same path of
 * payout, analytics, coin animation and a signal. The window listens to that signal from every
 * card and refreshes them all, because one purchase changes what the others may show. Amounts are
 * worked out from the current income whenever a card is enabled and again when it is bought.
 */
#include "progression/boosters/rewind_time_window.h"

#include "core/constants_values.h"
#include "core/saver.h"
#include "core/text/big_sum_formatter.h"
#include "frame/windows/ui_manager_system.h"
#include "garden/income/fly_animations.h"
#include "garden/income/hard_currency.h"
#include "garden/income/soft_currency.h"
#include "garden/tutorial/tutorial_system.h"
#include "platform/platform.h"
#include "progression/boosters/rewind_time_system.h"
#include "services/analytics/analytics_helper.h"
#include "services/analytics/game_analytics_controller.h"

namespace pg {

struct RewindOffer {
  std::string_view name;
  std::string_view picture;
  int minutes;
  int price;
};

namespace {

// The order matters: the first entry is the one that can be free, and the cards are laid out in
// this sequence. Panels keep references to these entries, so the table has to outlive them.
constexpr RewindOffer kOffers[] = {
    {"shortRewind", "progression/rewind_small", 30, 35},
    {"mediumRewind", "progression/rewind_big", 2 * 60, 110},
    {"longRewind", "progression/rewind_huge", 6 * 60, 270},
};

constexpr double kRestSeconds = 0.75;

}  // namespace

RewindPanel::RewindPanel(const RewindOffer& offer, Object& window)
    : buyRewindBtn(ui::PriceButton(object(), "buyRewindBtn", "ui/crystal", "", {272, 2}, {270, 130})),
      offer_(offer),
      window_(window),
      hoursText_(ui::Text(object(), "hoursText", "", {-42, -52}, {340, 96}, ui::kBody.Sized(36))),
      incomeHoursText_(
          ui::Amount(object(), "incomeHoursText", "ui/coin", "", {-42, 40}, {340, 72}, ui::kAmount.Sized(54)).label) {
  ui::Picture(object(), "picture", offer.picture, {-314, -4}, {200, 200});
  buyRewindBtn.clicked.Connect(this, &RewindPanel::BuyRewindTime);
}

// This compares addresses, not contents, so a panel built from a copy of the first entry would
// never be free. The gift lasts until the tutorial's key exists in the store.
bool RewindPanel::IsFree() const { return &offer_ == kOffers && !Saver::HasKey(ConstantsValues::tryRewindTutKey); }

void RewindPanel::OnEnable() {
  // The division is in floating point so that 30 minutes gives 0.5 hours and not 0.
  ui::SetKey(hoursText_, "rewind_value", {CurrentCulture().FormatGeneral(offer_.minutes / 60.0)});
  incomeHoursText_.text =
      BigSumFormatter::FormatEveryThirdPower(RewindTimeSystem::CountRewindTimeMinutes(offer_.minutes));
  // Undoes a rest after a purchase that had not ended when the card was last seen.
  buyRewindBtn.interactable = true;
  MakeButtonsInteractable();
}

// Changes only the look and the label. The interactable state is left alone, so the refresh that
// follows a purchase can't end the rest of the button just used.
void RewindPanel::MakeButtonsInteractable() {
  const bool free = IsFree();
  buyRewindBtn.icon.object().SetActive(!free);
  buyRewindBtn.label.text = free ? Localized("free") : std::to_string(offer_.price);
  // Without the crystals it still takes a tap, which leads to the crystal shop.
  const bool affordable = free || HardCurrency::TotalHardCurrencyValue() >= offer_.price;
  affordable ? buyRewindBtn.skin.SetActiveSprite() : buyRewindBtn.skin.SetBlockSprite();
}

void RewindPanel::BuyRewindTime() {
  if (IsFree()) {
    TutorialSystem::Complete(TutorialSystem::instance->tryRewindTutorial, ConstantsValues::tryRewindTutKey);
  } else {
    // With too few crystals the window gives way to the market and the method ends here, before
    // anything is spent, paid or logged.
    if (UIManagerSystem::instance->OpenMarketWindowWhenNotEnoughMoney(offer_.price)) return window_.Hide();
    HardCurrency::instance->SpendHardCurrency(offer_.price);
    GameAnalyticsController::LogSpendHard("rewind", offer_.price);
  }
  // Counted afresh, not taken from the label, which dates from when the card was enabled. At 10
  // coins a second, 30 minutes pay 10 * 60 * 30 = 18000.
  const double coins = RewindTimeSystem::CountRewindTimeMinutes(offer_.minutes);
  // The argument is the gain from this purchase, not a new total.
  SoftCurrency::instance->SetTotalSoftCurrencyValue(coins);
  AnalyticsHelper::AddIncome(IncomeSource::Rewind, coins);
  // The coins were credited above, so this has only to show them flying from the amount on the
  // card.
  CoinsFlyAnimController::instance->ShowSoftCoinAnimationWithoutAddingIncome(
      incomeHoursText_.object().CanvasPosition());
  bought.Emit();
  StartRoutine(RestAfterPurchase());
}

// Blocks the button for a moment so that a quick second tap doesn't buy again. The wait is in real
// seconds, so it doesn't depend on the pace of game time.
Routine RewindPanel::RestAfterPurchase() {
  buyRewindBtn.interactable = false;
  co_await RealSeconds{kRestSeconds};
  buyRewindBtn.interactable = true;
}

RewindTimeWindow::RewindTimeWindow() {
  const ui::Window window =
      ui::MakeWindow(object(), {.title = "rewind_title", .size = {1000, 1180}, .tone = ui::Tone::Blue});
  ui::LocalizedText(window.panel, "description", "rewind_description", {0, -412}, {820, 110});
  Object& offers = ui::Column(window.panel, "offers", {0, 76}, 18);
  // The loop must go by reference: a copy would break the address test in IsFree and leave the
  // panel's stored reference dangling.
  for (const RewindOffer& offer : kOffers) {
    RewindPanel& panel = ui::Card(offers, std::string(offer.name), {}, {860, 260}).Add<RewindPanel>(offer, object());
    panel.bought.Connect(this, &RewindTimeWindow::CheckIfEnoughMoneyForRewinding);
    rewindPanels_.push_back(&panel);
  }
}

void RewindTimeWindow::OnEnable() {
  TutorialSystem& tutorial = *TutorialSystem::instance;
  TutorialSystem::Complete(tutorial.openRewindTutorial, ConstantsValues::openRewindTutKey);
  // The constructor has filled the list from a table that isn't empty, so there is always a front
  // panel, and it is the one that can be free.
  const RewindPanel& first = *rewindPanels_.front();
  if (first.IsFree()) tutorial.ShowWindowStep(tutorial.tryRewindTutorial, first.buyRewindBtn.object());
}

void RewindTimeWindow::CheckIfEnoughMoneyForRewinding() {
  for (RewindPanel* panel : rewindPanels_) panel->MakeButtonsInteractable();
}

}  // namespace pg
