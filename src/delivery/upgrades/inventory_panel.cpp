#include "delivery/upgrades/inventory_panel.h"

#include <array>

#include "core/cloud/save_manager.h"
#include "core/constants_values.h"
#include "core/saver.h"
#include "delivery/art.h"
#include "delivery/data/level_loader.h"
#include "delivery/data/progress.h"
#include "delivery/delivery_events.h"
#include "delivery/tutorials/lessons.h"
#include "delivery/upgrades/dollars.h"
#include "frame/audio_manager.h"
#include "frame/kit/kit.h"
#include "platform/platform.h"
#include "services/analytics/game_analytics_controller.h"

namespace pg::FlowerDelivery {

struct UpgradeTrack {
  /// Its name in analytics.
  const char* inventoryType;
  /// The levels to win before it can be bought.
  int openBoosterLevel;
  const char* art;
  const char* nameKey;
  const char* titleKey;
};

namespace {

constexpr std::array<UpgradeTrack, kUpgradeCount> kTracks{{
    {"Field", 0, "delivery/bed", "delivery_upgrade_beds", "inventory_fields"},
    {"Rake", 21, "delivery/rake", "delivery_upgrade_rake", "inventory_recovery_time"},
    {"WateringCan", 13, "delivery/watering_can", "delivery_upgrade_watering_can", "inventory_recovery_time"},
    {"Spray", 29, "delivery/spray", "delivery_upgrade_spray", "inventory_recovery_time"},
    {"SeedsGrowthTime", 3, "delivery/flower_tulip", "delivery_upgrade_flowers", "inventory_growth_time"},
    {"SeedsCooldown", 5, nullptr, "delivery_tab_seeds", "inventory_recovery_time"},
}};

constexpr int kSignificantDigits = 7;
constexpr Color kPlankTint = Color::Hex(0xC4B4AC);
constexpr Color kDescriptionColor = Color::Hex(0xFFE2A8);
constexpr Color kBlockPriceColor = Color::Hex(0xD5C981);

std::string ValueText(Upgrade upgrade, float value) {
  const std::string number = CurrentCulture().FormatGeneral(value, kSignificantDigits);
  return upgrade == Upgrade::Fields ? number : Localized("inventory_sek", {number});
}

const Inventory& Table() { return LevelLoader::instance->inventoryData; }

}  // namespace

InventoryPanelController::InventoryPanelController(Upgrade upgrade)
    : upgrade_(upgrade), track_(kTracks[static_cast<int>(upgrade)]) {
  Object& plank = ui::Plank(object(), "plank", {}, kSize);
  plank.Get<Image>()->color = kPlankTint;
  Object& cell = ui::Picture(plank, "cell", "delivery/cell", {-314, -14}, {180, 180}).object();
  picture_ = &cell.AddChild("picture", {0, -8});
  if (track_.art) {
    ui::Picture(*picture_, "art", track_.art, {}, {146, 140});
  } else {
    AddSeedPacket(*picture_, 0).scale = Vec2::All(0.8f);
  }
  AddSparkles(*picture_);
  levelText_ = &ui::Text(ui::Tag(cell, "level", {0, 88}, {176, 58}), "label", "", {}, {160, 54}, ui::kLight.Sized(32));

  ui::LocalizedText(plank, "name", track_.nameKey, {-10, -78}, {400, 56}, ui::kLight.Left());
  descriptionText_ = &ui::Text(plank, "description", "", {-10, 24}, {400, 146},
                               ui::kLight.Sized(35).Colored(kDescriptionColor).Left());

  buyBtn_ = &ui::PriceButton(object(), "buyBtn", "delivery/dollar", "", {300, -2}, {216, 130}).Silent();
  buyBtn_->clicked.Connect(this, &InventoryPanelController::UpgradeInventory);
  upgradeImage_ = &ui::Picture(buyBtn_->object(), "upgradeImage", "delivery/upgrade", {84, -62}, {60, 60}).object();
  ui::Bob(*upgradeImage_, 5, 1);
}

void InventoryPanelController::OnEnable() {
  UpdateInventoryPanel();
  Listen(updatePrice, &InventoryPanelController::UpdateInventoryPanel);
}

bool InventoryPanelController::IsBlocked() const {
  return Progress().ReturnNumberOfCompletedLevels() < track_.openBoosterLevel;
}

void InventoryPanelController::UpdateInventoryPanel() {
  SetDescription();
  SetPrice();
}

void InventoryPanelController::SetDescription() {
  const int index = UpgradeIndex(upgrade_), level = index + 1;
  const float value = Table().At(upgrade_, index).value;
  std::string text =
      fmt::format("{} <color=#FFFFFF>{}</color>", Localized(track_.titleKey), ValueText(upgrade_, value));
  if (level < kMaxUpgradeLevels) {
    const float gain = Table().At(upgrade_, index + 1).value - value;
    text += fmt::format("\n{} <color=#AFF73B>{}{}</color>", Localized("inventory_level", {std::to_string(level + 1)}),
                        gain > 0 ? "+" : "", ValueText(upgrade_, gain));
  }
  descriptionText_->text = std::move(text);
  levelText_->text = level < kMaxUpgradeLevels ? fmt::format("{} › <color=#AFF73B>{}</color>", level, level + 1)
                                               : std::to_string(level);
}

void InventoryPanelController::SetPrice() {
  const int price = Table().Current(upgrade_).price;
  const bool blocked = IsBlocked(), forSale = !blocked && price > 0;
  const bool affordable = forSale && DollarCurrencyController::TotalDollarCurrencyValue() >= price;
  buyBtn_->SetAvailable(affordable);
  // A price that is too high stays pressable: it leads to the dollar shop.
  buyBtn_->interactable = forSale;
  buyBtn_->label.color = affordable ? ui::kWhite : kBlockPriceColor;
  buyBtn_->label.text = blocked ? "" : forSale ? std::to_string(price) : Localized("inventory_max_lvl");
  buyBtn_->icon.sprite = LoadSprite(blocked ? "ui/lock" : "delivery/dollar");
  buyBtn_->icon.grayscale = forSale && !affordable;
  buyBtn_->icon.object().SetActive(blocked || forSale);
  upgradeImage_->SetActive(affordable);
}

void InventoryPanelController::UpgradeInventory() {
  const bool inTutorial = IsDue(Lesson::Inventory);
  if (inTutorial && upgrade_ != Upgrade::Fields) return;
  if (inTutorial) {
    MarkDone(Lesson::Inventory);
    DeliveryEvents::CloseBuyInventoryTut.Emit();
  }
  const int price = Table().Current(upgrade_).price;
  if (DollarCurrencyController::TotalDollarCurrencyValue() < price) {
    ButtonClickAudio::PlayButtonClick();
    return shortOfDollars.Emit();
  }
  PlaySound(ConstantsValues::buyInventorySound);
  DollarCurrencyController::instance->SpendDollarCurrency(price);
  Saver::SetData(SavingKey(upgrade_), UpgradeIndex(upgrade_) + 1);
  ui::Pop(*picture_, 0.35f);
  picture_->GetInChildren<ParticleSystem>()->Play();
  updatePrice.Emit();
  GameAnalyticsController::LogUpdateInventory(Progress().ReturnNumberOfCompletedLevels(), track_.inventoryType);
  SaveManager::SaveDataToCloud();
}

}  // namespace pg::FlowerDelivery
