/*
 * Plays the delivery levels through the game's own interface and reports how hard they are with
 * no, earned and all upgrades. PlayDeliveryLevels keeps one session for a whole run, goes from the
 * map into each level and back, and may spend winnings in between. Within a level a LevelBot
 * repeats one move at a time, chosen by a fixed order of priorities, until the level stops
 * running. Taps and drags are padded with waits to last about as long as a person's, since the
 * results depend on that pace.
 */
#include "pacing/delivery_bot.h"

#include <algorithm>
#include <array>
#include <optional>

#include "core/constants_values.h"
#include "core/saver.h"
#include "delivery/data/level_loader.h"
#include "delivery/data/progress.h"
#include "delivery/delivery.h"
#include "delivery/tutorials/lessons.h"
#include "delivery/upgrades/dollars.h"
#include "frame/loading/load_scene_system.h"
#include "frame/loading/scene_names.h"
#include "services/ads/ad_system.h"

namespace pg::FlowerDelivery {
namespace {

constexpr double kSecondsPerDrag = 1;
constexpr double kSecondsPerTap = 0.3;
constexpr double kSlideSeconds = 0.5;
constexpr double kGlanceSeconds = 0.1;
constexpr double kWindowSeconds = 1.2;
/// A lesson stops the level's timer.
constexpr double kLongestLessonSeconds = 60;
constexpr int kPlayerLevelForAllLevels = 60;

using Bed = FieldPotController;

// Looks up the level's systems when it is built and keeps references to them, so it must be made
// after the level's scene has loaded and must not outlive it.
class LevelBot {
 public:
  explicit LevelBot(Session& session) : session_(session) {}

  LevelOutcome Play() {
    if (session_.Find("firstTut")) {
      session_.Wait(kWindowSeconds);
      session_.Tap("skipBtn");
    }
    // Measured on the real clock, since the level's timer may stand still: a level with 90 s on
    // its timer is given up after 150 s.
    const double overdue = Time::realNow() + logic_.levelTime() + kLongestLessonSeconds;
    while (Playing()) {
      if (Time::realNow() > overdue) throw PlayError("the level does not end");
      if (!Move()) session_.Wait(kGlanceSeconds);
    }
    return {CurrentLevel().level, score_.CountStars(), score_.levelScore(), logic_.levelTime()};
  }

 private:
  bool Playing() const { return logic_.state() == GameLogic::State::Running; }

  /// Growing takes longest, so whatever starts a flower or frees a bed comes first.
  bool Move() {
    // While a lesson points the rake at a bed, nothing else is tried. If the rake is not ready,
    // this gives false and Play waits a moment.
    if (const auto& taught = tools_.Of(Tool::Rake).tutorialBed) return Use(Tool::Rake, taught.get());
    // The chain stops at the first part that acts, so a call makes one move at most. Weeds are
    // raked only when no bed is free. A search that finds no bed passes null, which Use turns
    // down.
    return Sow() || Serve() || (!fields_.First(&Bed::IsFree) && Use(Tool::Rake, fields_.First(&Bed::isWeed))) ||
           Use(Tool::Spray, BuggedBloom()) || Assemble() ||
           Use(Tool::WateringCan, fields_.Last(&Bed::CheckExistingFlower));
  }

  Bed* BuggedBloom() const {
    const auto found = std::ranges::find_if(
        fields_.fields, [](const Bed* bed) { return bed->CheckBuggedFlower() && bed->CheckFlowerReadyToMove(); });
    return found == fields_.fields.end() ? nullptr : *found;
  }

  /// The tables with an order, the longest waiting first.
  const std::vector<TableController*>& Queue() {
    // Tables that still have an order keep their places and newly seen ones go to the end, so the
    // queue follows the order in which the bot noticed them.
    std::erase_if(queue_, [](const TableController* table) { return table->order().lines().empty(); });
    for (TableController* table : tables_.tables) {
      if (!table->order().lines().empty() && std::ranges::count(queue_, table) == 0) queue_.push_back(table);
    }
    return queue_;
  }

  // Sows the first flower that is ordered but neither growing nor delivered. Beds add to `spare`
  // and order lines take from it: with one bed of a flower and two lines that ask for it, the
  // count goes 1, 0, -1, and the second line calls for seeds.
  bool Sow() {
    Bed* bed = fields_.First(&Bed::IsFree);
    if (!bed) return false;
    std::array<int, kFlowerNames.size()> spare{};
    for (const Bed* each : fields_.fields) {
      if (each->isBusy()) ++spare[each->ReturnFlowerInField()->flowerIndex];
    }
    for (const TableController* table : Queue()) {
      // A table's delivered flowers are added just before its own lines are taken off, so no table
      // ahead of it in the queue counts on them.
      for (const TableSlot& slot : table->order().slots()) {
        if (slot.flowerIndex) ++spare[*slot.flowerIndex];
      }
      for (const OrderContents& line : table->order().lines()) {
        // If the seeds cannot be brought now, the search goes on to the next line in want.
        if (--spare[line.flowerIndex] < 0 && Bring(Palette::Seeds, line.flowerIndex, bed->object())) return true;
      }
    }
    return false;
  }

  bool Serve() {
    for (const TableController* table : Queue()) {
      for (const Bed* bed : fields_.fields) {
        // A bloom with bugs is left for the spray, which Move tries after this.
        if (!bed->CheckFlowerReadyToMove() || bed->CheckBuggedFlower()) continue;
        // The matcher is asked first, so that no time goes into a drag that the order would
        // refuse.
        if (!OrderMatcher(table->order()).DropFlower(bed->ReturnFlowerInField()->flowerIndex).taken()) continue;
        Drag(bed->ReturnFlowerInField()->object(), table->tablePanel());
        return true;
      }
    }
    return false;
  }

  // Within a table every pot is tried before any paint, and lines without a paint are skipped. A
  // table ahead in the queue gets both before the next one is looked at.
  bool Assemble() {
    for (const TableController* table : Queue()) {
      for (const OrderContents& line : table->order().lines()) {
        const bool fits = OrderMatcher(table->order()).DropPot(line.potIndex).taken();
        if (fits && Bring(Palette::Pots, line.potIndex, table->tablePanel())) return true;
      }
      for (const OrderContents& line : table->order().lines()) {
        const bool fits = line.paintIndex && OrderMatcher(table->order()).DropPaint(*line.paintIndex).taken();
        if (fits && Bring(Palette::Paints, *line.paintIndex, table->tablePanel())) return true;
      }
    }
    return false;
  }

  // Gives false without spending any time when there is no bed or the tool cannot be used, so Move
  // can go on to its next choice.
  bool Use(Tool tool, const Bed* bed) {
    const InventoryToolController& cell = tools_.Of(tool);
    if (!bed || !cell.enabled() || !cell.isUnlocked() || !cell.isReady()) return false;
    Drag(cell.object(), bed->object());
    return true;
  }

  bool Bring(Palette palette, int item, const Object& target) {
    OrderItemController& panel = palettes_.panel(palette);
    // Asked before any tap, so a pot or seed that is not ready costs no time on switching tabs.
    if (!panel.items[item]->isReady()) return false;
    if (!palettes_.IsShowing(palette)) {
      if (!palettes_.tab(palette).interactable) return false;
      Tap(palettes_.tab(palette).object(), kSecondsPerTap);
    }
    const Object& entry = panel.items[item]->object();
    if (!panel.object().Find("view")->CanvasBounds().Contains(entry.CanvasPosition())) {
      // The side of the canvas on which the entry lies picks the arrow. Drag reads the entry's
      // position after this wait, once it has slid.
      Tap(*panel.object().Find(entry.CanvasPosition().x < 0 ? "leftBtn" : "rightBtn"), kSlideSeconds);
    }
    Drag(entry, target);
    return true;
  }

  void Tap(const Object& button, double seconds) {
    // An earlier wait in the same move may have seen the level end, and then there is nothing left
    // to tap.
    if (Playing()) session_.Tap(button.CanvasPosition());
    session_.Wait(seconds);
  }

  void Drag(const Object& from, const Object& to) {
    const double began = Time::realNow();
    if (Playing()) session_.Drag(from.CanvasPosition(), to.CanvasPosition());
    // Fills the drag up to a full second: if the gesture itself took 0.4 s, 0.6 s remain.
    session_.Wait(kSecondsPerDrag - (Time::realNow() - began));
  }

  Session& session_;
  GameLogic& logic_ = *FindInScene<GameLogic>();
  ScoreSystem& score_ = *FindInScene<ScoreSystem>();
  TablesSystem& tables_ = *FindInScene<TablesSystem>();
  FieldsSystem& fields_ = *FindInScene<FieldsSystem>();
  PaletteBar& palettes_ = *FindInScene<PaletteBar>();
  LevelInventoryToolController& tools_ = *FindInScene<LevelInventoryToolController>();
  std::vector<TableController*> queue_;
};

void AwaitScene(Session& session, std::string_view name) {
  const auto arrived = [name] {
    // The name alone is not enough, because the loading screen may still cover a scene that is
    // already active.
    return Scenes::Get().activeName() == name && !LoadSceneSystem::instance->CheckActiveLoadingScreen();
  };
  if (!session.WaitUntil(arrived)) throw PlayError(fmt::format("{} did not load", name));
}

void ScrollToAndTap(Session& session, const std::string& target) {
  session.ScrollTo(target);
  session.Wait(kWindowSeconds);
  session.Tap(target);
}

// Needs the shop to be open, since it reads each buy button. Gives nothing when no upgrade on sale
// can be paid for.
std::optional<Upgrade> CheapestUpgradeOnSale(const Session& session) {
  std::optional<Upgrade> cheapest;
  // One above the balance, so that a price equal to it still passes: with 500 dollars, 500 is
  // below 501. The limit then drops to each price found, and of equal prices the first is kept.
  int limit = DollarCurrencyController::TotalDollarCurrencyValue() + 1;
  for (int i = 0; i < kUpgradeCount; ++i) {
    const auto upgrade = static_cast<Upgrade>(i);
    const int price = LevelLoader::instance->inventoryData.Current(upgrade).price;
    const bool onSale = session.Find(fmt::format("{}/buyBtn", SavingKey(upgrade)))->Get<Button>()->interactable;
    if (!onSale || price >= limit) continue;
    cheapest = upgrade;
    limit = price;
  }
  return cheapest;
}

void SpendWinnings(Session& session) {
  if (!Progress().UpgradesAreOpen()) return;
  session.Tap("inventoryBtn");
  session.Wait(kWindowSeconds);
  if (IsDue(Lesson::Inventory)) session.Tap("fieldCount/buyBtn");
  // The choice is made afresh after each purchase, as both the balance and the prices may have
  // changed.
  while (const auto upgrade = CheapestUpgradeOnSale(session))
    ScrollToAndTap(session, fmt::format("{}/buyBtn", SavingKey(*upgrade)));
  session.Back();
}

/// Stands in for the levels that are not played: opens them all and marks the tutorials as seen.
void Equip(Outfit outfit, int level) {
  Progress().OpenAllLevels();
  for (int i = 0; i < kUpgradeCount; ++i) {
    // Levels count from 0, so the highest is one less than their number.
    Saver::SetData(SavingKey(static_cast<Upgrade>(i)), outfit == Outfit::Full ? kMaxUpgradeLevels - 1 : 0);
  }
  MarkDone(Lesson::Inventory);
  for (const Lesson lesson : {Lesson::Paint, Lesson::WateringCan, Lesson::Rake, Lesson::Spray}) {
    // Lessons of the first level to be played and of later ones stay due, so the bot meets them as
    // a player would.
    if (LevelOf(lesson) < level) MarkDone(lesson);
  }
}

}  // namespace

LevelOutcome PlayDeliveryLevel(Session& session) { return LevelBot(session).Play(); }

// Progress carries over from level to level. With earned upgrades the run ends at the first level
// without a star, so the result may be shorter than the range asked for.
std::vector<LevelOutcome> PlayDeliveryLevels(Outfit outfit, int firstLevel, int lastLevel, std::uint64_t seed) {
  Session session({.seed = seed});
  session.Start();
  Saver::SetData(ConstantsValues::highestFlowerLevelKey, kPlayerLevelForAllLevels);
  AdSystem::instance->SaveAdsStatus(true);
  // The save is prepared before the delivery mode is entered.
  if (outfit != Outfit::Earned) Equip(outfit, firstLevel);
  EnterDeliveryMode();

  std::vector<LevelOutcome> outcomes;
  for (int level = firstLevel; level <= lastLevel; ++level) {
    AwaitScene(session, SceneNames::kDeliveryMap);
    session.Wait(kWindowSeconds);
    if (outfit == Outfit::Earned) SpendWinnings(session);
    ScrollToAndTap(session, fmt::format("level{}", level));
    AwaitScene(session, SceneNames::kDeliveryGame);
    outcomes.push_back(PlayDeliveryLevel(session));
    if (outfit == Outfit::Earned && outcomes.back().stars == 0) break;
    session.Back();
  }
  return outcomes;
}

bool ReportDeliveryPacing(std::ostream& output, std::uint64_t seed) {
  const auto none = PlayDeliveryLevels(Outfit::None, 1, kLevelCount, seed);
  auto earned = PlayDeliveryLevels(Outfit::Earned, 1, kLevelCount, seed);
  const auto full = PlayDeliveryLevels(Outfit::Full, 1, kLevelCount, seed);
  // Fills up the levels that an early end left out, so that the table below can read a row for
  // each.
  earned.resize(kLevelCount);

  output << "       no upgrades         earned upgrades     all upgrades\n"
            "level  stars score  left   stars score  left   stars score  left\n";
  for (int i = 0; i < kLevelCount; ++i) {
    output << fmt::format("{:5}", i + 1);
    for (const LevelOutcome& each : {none[i], earned[i], full[i]}) {
      output << fmt::format("  {:5} {:5} {:4.0f}s ", each.stars, each.score, each.secondsLeft);
    }
    output << '\n';
  }
  // Passes when earned upgrades win at least one star in every level and all upgrades win every
  // star. The run without upgrades is only printed.
  return std::ranges::count(earned, 0, &LevelOutcome::stars) == 0 &&
         std::ranges::count(full, kStarCount, &LevelOutcome::stars) == kLevelCount;
}

}  // namespace pg::FlowerDelivery
