/*
 * Covers a shut pot with a price plate and opens it for crystals or after enough videos. Both ways
 * end in Unlock, while SetOpened alone changes the state without confetti or signal. The
 * constructor leaves the pot's state alone, so the owner has to call SetOpened.
 */
#include "event_variants/pot_lock.h"

#include "core/saver.h"
#include "frame/kit/kit.h"
#include "garden/income/hard_currency.h"
#include "services/ads/rewarded_video.h"

namespace pg::CommonEventLogic {
namespace {

constexpr Color kLockedTint{0.72f, 0.72f, 0.76f};

}  // namespace

PotLock::PotLock(const Event& event, StorageController& pot, PotLockKind kind)
    : event_(event), pot_(pot), kind_(kind), blockPanel_(object().AddChild("blockPanel", {0, 20}, {220, 250})) {
  ui::Picture(blockPanel_, "lock", "ui/lock", {0, -62}, {104, 104});
  Object& plate = ui::Picture(blockPanel_, "plate", "ui/pill", {0, 58}, {196, 88}).object();
  plate.scale = Vec2::All(0.88f);
  const char* icon = kind == PotLockKind::Videos ? "ui/video" : "ui/crystal";
  priceText_ = &ui::Amount(plate, "price", icon, PriceText(), {0, -2}, {170, 58}, ui::kHeading.Sized(42)).label;
  blockPanel_.Add<Button>().clicked.Connect(this, &PotLock::OnPointerClick);
}

void PotLock::SetOpened(bool opened) {
  pot_.opened = opened;
  blockPanel_.SetActive(!opened);
  object().GetInChildren<Image>()->color = opened ? Color{} : kLockedTint;
}

void PotLock::OnPointerClick() {
  if (!event_.rules.board.potsUnlockInTutorial && !event_.tutorialCompleted()) return;
  ButtonClickAudio::PlayButtonClick();
  if (kind_ == PotLockKind::Crystals) return BuyPot();
  PlayRewardedVideo(this, {.reward = [this] { IncreaseAdsCount(); }});
}

void PotLock::BuyPot() {
  // When this returns true the purchase ends here, before anything is spent.
  if (UIManagerSystem::instance->OpenMarketWindowWhenNotEnoughMoney(kPrice)) return;
  HardCurrency::instance->SpendHardCurrency(kPrice);
  Unlock();
}

void PotLock::IncreaseAdsCount() {
  // The run can end while a video plays; such a view is not counted.
  if (event_.schedule.finished()) return;
  Saver::SetData(event_.rules.progress.potVideos, AdsCount() + 1);
  priceText_->text = PriceText();
  // The plate goes from 0/2 to 1/2, and the second video opens the pot.
  if (AdsCount() >= kMaxAdsValue) Unlock();
}

void PotLock::Unlock() {
  // Done before the signal, so that listeners already find the pot open.
  SetOpened(true);
  ui::Confetti(object(), {}).settings.speed = {300, 800};
  unlocked.Emit();
}

// A stored count outside the range is pulled into it: 5 reads as 2.
int PotLock::AdsCount() const { return std::clamp(Saver::GetData(event_.rules.progress.potVideos), 0, kMaxAdsValue); }

std::string PotLock::PriceText() const {
  return kind_ == PotLockKind::Videos ? fmt::format("{}/{}", AdsCount(), kMaxAdsValue) : std::to_string(kPrice);
}

}  // namespace pg::CommonEventLogic
