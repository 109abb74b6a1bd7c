/*
 * Shows one upgrade as a card and sells its next level for dollars. A fixed track gives the card
 * its art and texts, while level, values and price come from the saved index and the inventory
 * table. Each refresh passes through UpdateInventoryPanel, which sets the level, the description
 * and the price button. A purchase takes the dollars, saves the new index and then calls for a
 * price update, so that the cards that listen redraw themselves.
 */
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
#include "frame/localization/localization_manager.h"
#include "platform/platform.h"
#include "services/analytics/game_analytics_controller.h"

namespace pg::FlowerDelivery {

// What stays the same for an upgrade at all its levels; the values and prices that change are in
// the inventory table.
struct UpgradeTrack {
  /// Its name in analytics.
  const char* inventoryType;
  /// The levels to win before it can be bought.
  int openBoosterLevel;
  // Null makes the card draw a seed packet instead.
  const char* art;
  const char* nameKey;
  const char* titleKey;
};

namespace {

// Rows follow the order of Upgrade, whose value is the index, so a new upgrade must take the same
// place in both.
constexpr std::array<UpgradeTrack, kUpgradeCount> kTracks{{
    {"Field", 0, "delivery/bed", "delivery_upgrade_beds", "inventory_fields"},
    {"Rake", 21, "delivery/rake", "delivery_upgrade_rake", "inventory_recovery_time"},
    {"WateringCan", 13, "delivery/watering_can", "delivery_upgrade_watering_can", "inventory_recovery_time"},
    {"Spray", 29, "delivery/spray", "delivery_upgrade_spray", "inventory_recovery_time"},
    {"SeedsGrowthTime", 3, "delivery/flower_tulip", "delivery_upgrade_flowers", "inventory_growth_time"},
    {"SeedsCooldown", 5, nullptr, "delivery_tab_seeds", "inventory_recovery_time"},
}};

constexpr int kSignificantDigits = 7;
constexpr Color kDescriptionColor = Color::Hex(0xFFE2A8);
constexpr Color kActivePriceColor = Color::Hex(0x167900);
constexpr Color kBlockPriceColor = Color::Hex(0xD5C981);
constexpr float kDescriptionHeight = 398;
constexpr float kSwedishDescriptionHeight = 332;
/// From those heights to the canvas.
constexpr float kDescriptionScale = 0.35f;

// Beds are a plain count, while the other upgrades are times and get the localized unit. The value
// may also be a difference, and then a negative number keeps its minus sign.
std::string ValueText(Upgrade upgrade, float value) {
  const std::string number = CurrentCulture().FormatGeneral(value, kSignificantDigits);
  return upgrade == Upgrade::Fields ? number : Localized("inventory_sek", {number});
}

/// Dark enough for the pale price of an upgrade that cannot be bought.
Sprite BlockSprite() {
  return LoadSprite("ui/button").Recolored({{"#A6E25A", "#857A6E"}, {"#6CBF3C", "#6B6056"}, {"#3F8F2F", "#4E453D"}});
}

const Inventory& Table() { return LevelLoader::instance->inventoryData; }

}  // namespace

InventoryPanelController::InventoryPanelController(Upgrade upgrade)
    : upgrade_(upgrade), track_(kTracks[static_cast<int>(upgrade)]) {
  Object& card = ui::Card(object(), "card", {}, kSize);
  picture_ = &card.AddChild("picture", {-326, -34});
  if (track_.art) {
    ui::Picture(*picture_, "art", track_.art, {}, {150, 144});
  } else {
    AddSeedPacket(*picture_, 0).scale = Vec2::All(0.8f);
  }
  AddSparkles(*picture_);

  Object& levels = card.AddChild("levels", {-326, 70});
  const ui::Style levelStyle = ui::kHeading.Sized(40);
  currentLevelText_ = &ui::Text(levels, "currentLevel", "", {-48, 0}, {50, 54}, levelStyle);
  arrowImage_ = &ui::Picture(levels, "arrow", "ui/arrow", {}, {42, 38}).object();
  nextLevelText_ = &ui::Text(levels, "nextLevel", "", {50, 0}, {56, 54}, levelStyle.Colored(ui::kGreen));
  // Shares its place with the two level numbers and the arrow; SetCurrentAndNextLevel shows either
  // this text or those three.
  maxLevelText_ = &ui::Text(levels, "maxLevel", std::to_string(kMaxUpgradeLevels), {}, {120, 54}, levelStyle);

  ui::LocalizedText(card, "name", track_.nameKey, {-16, -82}, {420, 56}, ui::kHeading.Sized(42).Left());
  Object& slate = ui::Picture(card, "slate", "delivery/slate", {-20, 24}, {440, 152}).object();
  // The height of 0 is only a start, as SetDescriptionHeight sets it with each text.
  descriptionText_ =
      &ui::Text(slate, "description", "", {}, {396, 0}, ui::kBody.Sized(34).Colored(kDescriptionColor).Left());
  FontPresetController::Of(*descriptionText_).isRightAlignment = true;

  // The button makes no sound of its own, because UpgradeInventory chooses between the purchase
  // sound and the plain click.
  buyBtn_ = &ui::PriceButton(object(), "buyBtn", "delivery/dollar", "", {310, 26}, {204, 130}, ui::Tone::Gold).Silent();
  FontPresetController::Of(buyBtn_->label).preset = FontPreset::Heavy;
  LocalizationManager::SetSuitableFont(buyBtn_->label);
  buyBtn_->skin.blockSpriteBtn = BlockSprite();
  buyBtn_->skin.activeColor = kActivePriceColor;
  buyBtn_->skin.disableColor = kBlockPriceColor;
  buyBtn_->clicked.Connect(this, &InventoryPanelController::UpgradeInventory);
  upgradeImage_ = &ui::Picture(buyBtn_->object(), "upgradeImage", "delivery/upgrade", {70, -66}, {60, 60}).object();
  ui::Bob(*upgradeImage_, 5, 1);
  // The upgrade opens after openBoosterLevel wins, so the text names the level after them: 21 wins
  // are shown as level 22.
  opensAt_ = &ui::LocalizedText(card, "opensAt", "delivery_tile_locked", {306, -76}, {216, 78}, ui::kNote.Sized(30),
                                {std::to_string(track_.openBoosterLevel + 1)})
                  .object();
  opensAt_->Hide();
}

void InventoryPanelController::OnEnable() {
  UpdateInventoryPanel();
  // The lock comes after the refresh, because it replaces the price and icon state that the
  // refresh has set. A locked card does not listen for price updates, since one would put the
  // price back and could make the button available.
  if (Progress().ReturnNumberOfCompletedLevels() < track_.openBoosterLevel) return BlockBtn();
  Listen(updatePrice, &InventoryPanelController::UpdateInventoryPanel);
}

void InventoryPanelController::UpdateInventoryPanel() {
  // The saved index counts from 0 and the shown level from 1, so index 0 reads as level 1 with
  // level 2 next.
  const int level = UpgradeIndex(upgrade_) + 1;
  SetCurrentAndNextLevel(level, level + 1);
  SetDescription();
  SetPrice();
}

void InventoryPanelController::SetCurrentAndNextLevel(int level, int nextLevel) {
  // At the last level there is no next one; its number is still written below, but stays hidden.
  const bool last = level == kMaxUpgradeLevels;
  for (Object* step : {&currentLevelText_->object(), arrowImage_, &nextLevelText_->object()}) step->SetActive(!last);
  maxLevelText_->object().SetActive(last);
  currentLevelText_->text = std::to_string(level);
  nextLevelText_->text = std::to_string(nextLevel);
}

void InventoryPanelController::SetDescription() {
  const int index = UpgradeIndex(upgrade_);
  const bool counted = upgrade_ == Upgrade::Fields, last = index + 1 == kMaxUpgradeLevels;
  const float value = Table().At(upgrade_, index).value;
  std::string text = fmt::format("{} <color=#FFFFFF>{}{}</color>", Localized(track_.titleKey),
                                 last && !counted ? " " : "", ValueText(upgrade_, value));
  if (!last) {
    // The second line gives the change and not the new value: beds going from 3 to 4 show +1, a
    // time going from 10 to 8 shows -2. Only beds need a written plus. Index 0 is level 1, so the
    // next level is index + 2. At the last level this line is left out, as there is no further
    // entry to read.
    text += fmt::format("\n{}{}{}</color>", Localized("inventory_level", {std::to_string(index + 2)}),
                        counted ? " <color=#AFF73B> +" : "<color=#AFF73B> ",
                        ValueText(upgrade_, Table().At(upgrade_, index + 1).value - value));
  }
  LocalizationManager::ChangeFontAndSetText(*descriptionText_, std::move(text));
  SetDescriptionHeight();
}

// Swedish gets a lower box, 332 * 0.35 = 116.2 against 139.3 for the other languages; the width
// stays as it is.
void InventoryPanelController::SetDescriptionHeight() {
  const float height =
      LocalizationManager::Localization() == "Swedish" ? kSwedishDescriptionHeight : kDescriptionHeight;
  Object& box = descriptionText_->object();
  box.SetSize({box.size().x, height * kDescriptionScale});
}

void InventoryPanelController::SetPrice() {
  // A price of 0 marks the last level, so an upgrade that can still be bought must not cost 0.
  const int price = Table().Current(upgrade_).price;
  if (price == 0) return GetMaxInventory();
  buyBtn_->label.text = std::to_string(price);
  // A balance equal to the price is enough, the same limit that UpgradeInventory applies.
  DollarCurrencyController::TotalDollarCurrencyValue() < price ? NotEnoughMoneyToBuy() : UnlockBtn();
}

void InventoryPanelController::UnlockBtn() {
  buyBtn_->SetAvailable(true);
  buyBtn_->icon.grayscale = false;
  upgradeImage_->Show();
}

void InventoryPanelController::NotEnoughMoneyToBuy() {
  // It stays pressable, as it leads to the dollar shop.
  buyBtn_->skin.SetBlockSprite();
  buyBtn_->icon.grayscale = true;
  upgradeImage_->Hide();
}

// Takes away the price as well as the press, and shows a lock and the level that opens the
// upgrade. The lock icon keeps its colours, so a gray left by NotEnoughMoneyToBuy is reset.
void InventoryPanelController::BlockBtn() {
  buyBtn_->SetAvailable(false);
  buyBtn_->label.text.clear();
  buyBtn_->icon.sprite = LoadSprite("ui/lock");
  buyBtn_->icon.grayscale = false;
  upgradeImage_->Hide();
  opensAt_->Show();
}

void InventoryPanelController::GetMaxInventory() {
  // Borrows the look of an upgrade that is too dear, then also stops the presses, since no dollars
  // could buy more.
  NotEnoughMoneyToBuy();
  buyBtn_->interactable = false;
  buyBtn_->label.text = Localized("inventory_max_lvl");
  buyBtn_->icon.object().Hide();
}

void InventoryPanelController::UpgradeInventory() {
  const bool inTutorial = IsDue(Lesson::Inventory);
  // While the inventory lesson is due, the other cards ignore presses, so that the lesson can only
  // end on the beds.
  if (inTutorial && upgrade_ != Upgrade::Fields) return;
  if (inTutorial) {
    // The press itself completes the lesson, before the price is looked at.
    MarkDone(Lesson::Inventory);
    DeliveryEvents::InvokeClosingInventoryTut();
  }
  // Read before the new index is saved, because the current price moves on with the index.
  const int price = Table().Current(upgrade_).price;
  if (DollarCurrencyController::TotalDollarCurrencyValue() < price) {
    ButtonClickAudio::PlayButtonClick();
    // Nothing has been spent or saved at this point; the signal leaves the answer to whoever
    // listens.
    return shortOfDollars.Emit();
  }
  PlaySound(ConstantsValues::buyInventorySound);
  DollarCurrencyController::instance->SpendDollarCurrency(price);
  Saver::SetData(SavingKey(upgrade_), UpgradeIndex(upgrade_) + 1);
  ui::Pop(*picture_, 0.35f);
  picture_->GetInChildren<ParticleSystem>()->Play();
  // Comes after the balance and the index are stored, because the cards read both again. Other
  // cards need it too, as their price may now be more than what is left.
  InvokeUpdatingInventoryPrice();
  GameAnalyticsController::LogUpdateInventory(Progress().ReturnNumberOfCompletedLevels(), track_.inventoryType);
  // Runs last, so that the new balance and index are already in the store when it is sent.
  SaveManager::SaveDataToCloud();
}

}  // namespace pg::FlowerDelivery
