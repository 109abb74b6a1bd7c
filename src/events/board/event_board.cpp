/*
 * Builds the slots of an event board and carries items through their life on it: created for a
 * purchase, a restore or a merge, moved by drops, and removed by the bin or a sale. New and moved
 * items end in `OnItemPlaced`, where a derived board may start a merge, and changes are then
 * written by `SaveGardenBeds`. The order of `beds_` and `pots_` is also the order of the saved
 * state, and the rules refer to beds by that index. The constructor makes empty slots, and
 * `OnStart` fills them.
 */
#include "events/board/event_board.h"

#include "core/constants_values.h"
#include "event_variants/pot_lock.h"
#include "events/board/fruit_dragging.h"
#include "events/economy/produce_income.h"
#include "frame/audio_manager.h"
#include "garden/game_events.h"

namespace pg::CommonEventLogic {
namespace {

constexpr float kFirstRowY = 18;
constexpr float kBoardWidth = 1030;
// The pitch at which a bed has scale 1. Rows of five give 206 and scale 1; rows of at most four
// give 257.5, whose 1.25 is cut to `kLargestBedScale`.
constexpr float kNarrowestPitch = kBoardWidth / 5;
constexpr float kLargestBedScale = 1.16f;
// Indexed by pot number, so the rules may list no more pots than there are places.
constexpr Vec2 kPotPlaces[] = {{0, -262}, {-268, -248}, {268, -248}};
constexpr float kPotScale = 1.06f;

constexpr float kFirstBackupSeconds = 60;
constexpr float kBackupSeconds = 120;
constexpr double kBinShare = 0.5;

// Answers null when the point is on no slot. Pots are asked first, so a pot wins where it overlaps
// a bed.
StorageController* SlotAt(Vec2 point) {
  for (const int layer : {StorageController::kPotLayer, StorageController::kBedLayer}) {
    if (const Object* hit = PointCast(point, LayerMask(layer))) return hit->Get<StorageController>();
  }
  return nullptr;
}

}  // namespace

EventBoard::EventBoard(const BoardPeers& peers, float rowPitch)
    : event_(peers.event), tutorial_(peers.tutorial), currency_(peers.currency), bin_(peers.bin) {
  AddPots();
  AddBeds(rowPitch);
  currency_.incomePerSecond = [this] { return CountIncomePerSecond(); };
  GameEvents::CheckRewindBtnStatus.Connect(this, &EventBoard::ChangeRewindStatus);
}

// The longest row sets the pitch for all rows, and each row is centred on x = 0. Five beds stand
// at -2 to 2 pitches and four at -1.5 to 1.5, which gives the stagger that the neighbour search
// relies on.
void EventBoard::AddBeds(float rowPitch) {
  const std::span<const int> rows = event_.rules.board.rows;
  const float pitch = kBoardWidth / std::ranges::max(rows);
  Object& group = object().AddChild("beds");
  for (float y = kFirstRowY; const int length : rows) {
    for (int i = 0; i < length; ++i) {
      Object& bed = group.AddChild(fmt::format("GardenBed ({})", beds_.size()), {(i - (length - 1) / 2.0f) * pitch, y});
      bed.scale = Vec2::All(std::min(pitch / kNarrowestPitch, kLargestBedScale));
      beds_.push_back(&bed.Add<StorageController>(event_.rules, StorageController::Kind::Bed));
    }
    y += rowPitch;
  }
}

void EventBoard::AddPots() {
  Object& group = object().AddChild("pots");
  for (const PotLockKind lock : event_.rules.board.pots) {
    Object& pot = group.AddChild(fmt::format("GardenPot ({})", pots_.size()), kPotPlaces[pots_.size()]);
    pot.scale = Vec2::All(kPotScale);
    auto& slot = pot.Add<StorageController>(event_.rules, StorageController::Kind::Pot);
    // `CountIncomePerSecond` dereferences this component unchecked, so no pot may go without it.
    pot.Add<ProduceIncome>(event_, slot, currency_);
    if (lock != PotLockKind::None)
      pot.Add<PotLock>(event_, slot, lock).unlocked.Connect(this, [this] { SaveGardenBeds(); });
    pots_.push_back(&slot);
  }
}

void EventBoard::OnStart() {
  if (!event_.progress.board() && event_.rules.board.savesNewBoardAtOnce && !event_.schedule.finished()) {
    event_.progress.SaveProgress(event_.rules.NewBoard());
  }
  Restore(event_.progress.BoardOrNew());
  Every(kFirstBackupSeconds, kBackupSeconds, [this] { SaveGardenBeds(true); });
}

// Fills the slots first and reports the items afterwards: a save made halfway would write the
// slots still to come as empty. The state needs an entry for each pot and bed.
void EventBoard::Restore(const BoardState& state) {
  for (std::size_t i = 0; i < pots_.size(); ++i) {
    const auto [level, open] = state.pots[i];
    // A pot that holds an item opens even if it was saved as closed.
    if (PotLock* lock = pots_[i]->object().Get<PotLock>()) lock->SetOpened(open || level > 0);
    if (level > 0) RestoreItem(level, *pots_[i]);
  }
  for (std::size_t i = 0; i < beds_.size(); ++i) {
    const auto& [level, mergeStart] = state.beds[i];
    if (mergeStart) {
      RestoreMerge(*beds_[i], level, *mergeStart);
    } else if (level > 0) {
      RestoreItem(level, *beds_[i]);
    }
  }
  // Only now, as either may save the board.
  for (StorageController* pot : pots_) OnItemPlaced(*pot);
  for (StorageController* bed : beds_) OnItemPlaced(*bed);
}

void EventBoard::RestoreItem(int level, StorageController& slot) {
  FruitController& item = CreateItem(level, slot);
  if (event_.rules.board.restoredItemsGrow) item.PlayGrowAnimation();
}

// Does nothing while the event forbids saving. Items in flight are still written with their level,
// so a restart can begin their merge again.
void EventBoard::SaveGardenBeds(bool isBackup) {
  if (!event_.MaySave()) return;
  BoardState state;
  for (const StorageController* bed : beds_) state.beds.push_back(bed->State());
  for (const StorageController* pot : pots_) state.pots.push_back({pot->State().level, pot->opened});
  event_.progress.SaveProgress(std::move(state), isBackup);
}

// A bed counts as taken until it is cleaned, so one whose item is fading out or flying away is not
// free yet.
bool EventBoard::HasFreeBed() const { return !std::ranges::all_of(beds_, &StorageController::IsBusy); }

void EventBoard::ChangeRewindStatus() const {
  GameEvents::ChangeRewindBtnStatus.Emit(std::ranges::any_of(pots_, &StorageController::ItemInPlay));
}

StorageController* EventBoard::BiggestItemBed() const {
  // `max_element` needs at least one bed. If all levels are 0 it still points to the first, hence
  // the check for an item.
  StorageController* bed = *std::ranges::max_element(beds_, {}, &StorageController::LevelInPlay);
  return bed->ItemInPlay() ? bed : nullptr;
}

double EventBoard::CountIncomePerSecond() const {
  double income = 0;
  for (const StorageController* pot : pots_) income += pot->object().Get<ProduceIncome>()->CountIncomePerSecond();
  return income;
}

// The item is built inside the slot's panel because `SetToStorage` looks up the slot above it, and
// would dereference null for an item without one.
FruitController& EventBoard::CreateItem(int level, StorageController& slot) {
  const BuildScope building;
  auto& item =
      slot.containedPanel().AddChild("item", {}, FruitController::kSize).Add<FruitController>(event_.rules, level);
  item.object().Add<FruitDragging>(item, bin_).dropped.Connect(this, [this, &item](Vec2 point) { Drop(item, point); });
  item.touchable.clicked.Connect(this, [this, &item] { Tap(item); });
  slot.SetToStorage(item);
  return item;
}

void EventBoard::SpawnObjectAfterBuying(int level) {
  std::vector<StorageController*> free = beds_;
  std::erase_if(free, std::mem_fn(&StorageController::IsBusy));
  if (free.empty()) return;
  StorageController* bed = beds_[event_.rules.board.tutorialBed];
  // Before the tutorial's merge a purchase goes to a fixed bed, so that the merge can come about;
  // if that bed is taken, chance decides as usual.
  if (!tutorial_.BeforeMerge() || bed->IsBusy()) bed = Random::Game().Pick(free);
  CreateItem(level, *bed).PlayGrowAnimation();
  PlaySound(ConstantsValues::mergeSound);
  // Must come before `Settle`, so that the purchase is reported before the placed item can start a
  // merge.
  OnItemBought();
  Settle(*bed);
}

// The old contents go first, as `SetToStorage` does not destroy what a slot holds. Settling the
// result lets it set off a further merge.
void EventBoard::SpawnAfterMerge(int level, StorageController& bed) {
  bed.CleanStorage();
  CreateItem(level, bed).PlayMergeAnimation();
  PlaySound(ConstantsValues::mergeSound);
  Settle(bed);
}

void EventBoard::Settle(StorageController& slot) {
  OnItemPlaced(slot);
  SaveGardenBeds();
}

// The item is already back in its own slot when this runs, so a refused drop needs no undoing.
void EventBoard::Drop(FruitController& item, Vec2 point) {
  if (bin_.Contains(point)) return DropInBin(item);
  StorageController* slot = SlotAt(point);
  if (slot && slot->IsBusy()) {
    // An item let go over its own bed gets here too, as that bed is busy with it. Overrides must
    // expect `item` to be the one in `slot`.
    if (!slot->IsPot() && DropOnBusyBed(item, *slot)) return;
  } else if (slot && slot->opened) {
    const bool isTarget = slot == beds_[event_.rules.board.tutorialTarget];
    if (!(slot->IsPot() ? tutorial_.AllowsPot() : tutorial_.AllowsBed(isTarget))) return;
    // This also empties the slot that the item came from.
    slot->SetToStorage(item);
    if (slot->IsPot()) tutorial_.CompleteSettingInPotTutorial();
    Settle(*slot);
  }
  PlaySound(ConstantsValues::flowerPutSound);
}

// Until the tutorial is completed the item is kept and just the lid closes.
void EventBoard::DropInBin(FruitController& item) {
  if (!event_.tutorialCompleted()) return bin_.CloseLid();
  bin_.OpenBin();
  if (const std::optional<EventKind> prices = event_.rules.board.binPrices) {
    // Prices start at level 1, so a level 3 item reads `price[2]`; a price of 100 pays 50. The
    // level is read before the slot is cleaned, which destroys the item.
    currency_.SetAndShowCurrencyValue(RulesOf(*prices).table().price[item.level() - 1] * kBinShare);
    currency_.ShowSaleAnimation(bin_.object().CanvasPosition());
  }
  StorageController::Of(item).CleanStorage();
  SaveGardenBeds();
}

void EventBoard::Tap(const FruitController& item) {
  auto* income = StorageController::Of(item).object().Get<ProduceIncome>();
  // Beds have no `ProduceIncome`, so a tap on an item there does nothing.
  if (!income) return;
  income->AddCoinsAfterClick();
  tutorial_.CompleteGettingIncomeTutorial();
}

void EventBoard::SellOldItems() {
  for (StorageController* pot : pots_) SellIfOutgrown(*pot);
  for (StorageController* bed : beds_) SellIfOutgrown(*bed);
}

void EventBoard::SellIfOutgrown(StorageController& slot) {
  FruitController* item = slot.ItemInPlay();
  const int levelOnSale = event_.LevelBoughtByCoins();
  // With level 5 on sale, an item of level 4 is sold and one of level 5 stays.
  if (!item || item->level() >= levelOnSale) return;
  item->SellFruit();
  GameEvents::CheckRewindBtnStatus.Emit();
  // It fetches the price of the level above the one on sale.
  currency_.SetCurrencyValue(event_.table().price[std::min(levelOnSale, Event::kMaxLevel - 1)]);
  currency_.ShowSaleAnimation(item->object().CanvasPosition());
  // Saving now is right although the item is still visible: a sold item counts as level 0. The
  // slot stays busy until the fade is over.
  SaveGardenBeds();
  item->After(FruitController::kSaleSeconds, [&slot] { slot.CleanStorage(); });
}

}  // namespace pg::CommonEventLogic
