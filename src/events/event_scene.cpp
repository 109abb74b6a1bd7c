/*
 * Builds the playable scene of one event and ties its parts together. BuildEventScene first asks
 * the schedule for entry, then creates the parts in the order in which they need each other:
 * tutorial and currency go into BoardPeers, the board is made from those, and the buy panel,
 * rewind window and guide are made around the board. Level windows, tutorial and board then work
 * together through signals. EventSceneController follows the week's end and handles leaving.
 */
#include "events/event_scene.h"

#include "event_variants/timed_board.h"
#include "events/board/grid_board.h"
#include "events/boosters/booster_window.h"
#include "events/economy/buy_fruit_panel.h"
#include "events/scene_switch.h"
#include "events/tutorial/tutorial_guide.h"
#include "events/windows/finish_event_window.h"
#include "events/windows/new_fruit_anim.h"
#include "events/windows/new_fruit_window.h"
#include "frame/asset_loader_system.h"
#include "frame/loading/load_scene_system.h"
#include "frame/loading/scene_names.h"
#include "garden/income/hard_currency.h"

namespace pg::CommonEventLogic {
namespace {

constexpr int kShelfOrder = 10;
// Buttons stand in two columns at this distance from the middle, boosters on the left, rewind and
// shop on the right. The two heights, 180 apart, give the rows: acceleration faces rewind, forced
// tap faces the shop.
constexpr float kSideX = 452;
constexpr float kUpperSideY = -585;
constexpr float kLowerSideY = -405;

/// The root of an event's scene: it counts the week down, and leads back to the garden. Its button always does; the
/// back key waits for the end of the tutorial.
class EventSceneController : public Component {
 public:
  EventSceneController(Event& event, const ui::SceneSkeleton& skeleton)
      : event_(event),
        finishByTime_(object().Add<FinishEventByTimeController>(skeleton.windows)),
        countdown_(object().Add<Countdown>(&ui::Timer(skeleton.hud, "endTimer", {356, -812}, {344, 60}))) {
    ui::IconButton(skeleton.hud, "backBtn", "ui/back", {-458, -858})
        .clicked.Connect(this, &EventSceneController::ReturnToMainMode);
    skeleton.manager.sceneBack = [this] {
      if (event_.tutorialCompleted()) ReturnToMainMode();
    };
  }

 protected:
  void OnStart() override { StartTimerToEnd(); }
  // FinishEvent emits this after recording the finish, so the handler reads the schedule of the
  // ended run. The signal comes for any event of the cycle, but the handler looks only at this
  // one.
  void OnEnable() override { Listen(EventCycle::instance->finished, &EventSceneController::StartTimerToEnd); }

  // The week's dates may have been rewritten meanwhile.
  void OnPause(bool paused) override {
    if (!paused) StartTimerToEnd();
  }

  void OnDestroy() override {
    if (AssetLoaderSystem::instance) AssetLoaderSystem::instance->CleanAll(event_.rules.items);
  }

 private:
  // However its end was found, and whichever window shows it, an ended run reads zero from then on.
  void StartTimerToEnd() {
    if (!event_.schedule.running()) return countdown_.Start(0);
    // The week's end is passed as a function, so it is read from the schedule on request instead
    // of being fixed here.
    countdown_.Follow([this] { return event_.schedule.WeekEnd(); },
                      [this] { finishByTime_.SpawnFinishEventByTimeWindow(event_); });
  }

  void ReturnToMainMode() {
    // Begins the period away from the scene, which CountOfflineIncome settles later, so it comes
    // before the switch to the garden.
    event_.progress.RememberDate();
    ReturnToGarden();
  }

  Event& event_;
  FinishEventByTimeController& finishByTime_;
  Countdown& countdown_;
};

/// Returns the shelf along the bottom, which lies beneath a dragged item.
Object& AddPlace(Object& world, const EventRules& rules) {
  ui::Picture(world, "ground", rules.Picture("ground"), {0, 410});
  ui::Picture(world, "scenery", rules.Picture("scenery"), {0, -530});
  Object& shelf = ui::Picture(world, "shelf", "events/shelf", {0, 835}).object();
  shelf.order = kShelfOrder;
  return shelf;
}

void AddCrystals(const ui::SceneSkeleton& skeleton, Event& event) {
  AddCrystalCounter(skeleton.scripts, skeleton.hud, {385, -896});
  // UpgradeTopLevel adds the crystals before it emits this, so the text is refreshed from the new
  // total.
  event.GetLevelUpCrystalReward.Connect(HardCurrency::instance, &HardCurrency::SetTotalHardCurrencyText);
  Object& shopBtn = skeleton.hud.AddChild("shopBtn", {kSideX, kLowerSideY});
  // Looks up the window at the press, not now: the shop adds its share after the scene is built,
  // and until then a press does nothing. The capture binds to the manager itself, as the skeleton
  // is a local of BuildEventScene.
  AddMedallionButton(shopBtn, "garden/icon_shop").clicked.Connect(&shopBtn, [&manager = skeleton.manager] {
    if (manager.marketWindow) manager.marketWindow->Show();
  });
}

void AddBooster(const ui::SceneSkeleton& skeleton, const EventRules& event, const BoosterRules& rules, float y,
                ParticleSystem& effect) {
  auto& booster = skeleton.scripts.Add<EventBooster>(event, rules);
  auto& window = ui::AddWindow<BoosterWindow>(skeleton.windows, fmt::format("{}Window", rules.name), booster);
  skeleton.hud.AddChild(fmt::format("{}Btn", rules.name), {-kSideX, y})
      .Add<BoosterButton>(booster, window.object(), effect);
}

void AddBoosters(const ui::SceneSkeleton& skeleton, const EventRules& rules) {
  // With no burst, particles come only at the steady rate. At 6 a second and lives of 2.2 to 2.8
  // seconds, some 13 to 17 are falling at once.
  auto& nutRain = skeleton.world.AddChild("nutRain", {0, -980})
                      .Add<ParticleSystem>(ParticleSettings{.sprites = {rules.Picture("currency")},
                                                            .burst = 0,
                                                            .rate = 6,
                                                            .area = {1080, 0},
                                                            .life = {2.2f, 2.8f},
                                                            .speed = {240, 340},
                                                            .direction = {175, 185},
                                                            .size = {46, 70},
                                                            .endScale = 0.8f});
  // A ring grows from 150 to 150 * 2.8 = 420 over its life.
  auto& circles = skeleton.world.AddChild("tapCircles", {0, -320})
                      .Add<ParticleSystem>(ParticleSettings{.sprites = {LoadSprite("ui/ring")},
                                                            .colors = {Color::Hex(0xFFD0E4), ui::kGold},
                                                            .burst = 0,
                                                            .rate = 2,
                                                            .life = {1.1f, 1.1f},
                                                            .speed = {},
                                                            .size = {150, 150},
                                                            .endScale = 2.8f});
  AddBooster(skeleton, rules, kAcceleration, kUpperSideY, nutRain);
  AddBooster(skeleton, rules, kForcedTap, kLowerSideY, circles);
}

EventBoard& AddBoard(Object& world, const BoardPeers& peers) {
  Object& board = world.AddChild("board");
  // Any kind other than Timed gets a GridBoard, and so would a kind added later unless it is given
  // a case here. Callers see only EventBoard.
  if (peers.event.rules.board.kind == BoardKind::Timed) return board.Add<TimedBoard>(peers);
  return board.Add<GridBoard>(peers);
}

/// A new level plays its animation and then opens its window, or at the last level the finish.
void AddLevelWindows(Object& windows, const BoardPeers& peers, EventBoard& board) {
  Event& event = peers.event;
  auto& newLevel = ui::AddWindow<NewFruitWindow>(windows, "NewFruitWindow", event, peers.currency);
  auto& finish = ui::AddWindow<FinishEventWindow>(windows, "FinishEventWindow", FinishEventWindow::Reason::TopLevel);
  auto& animation = ui::AddWindow<NewFruitAnim>(windows, "NewFruitAnim", event);
  // The game was closed between the last merge and the finish.
  if (event.topLevel() == Event::kMaxLevel) animation.object().Show();
  animation.ended.Connect(&newLevel, [&event, &newLevel, &finish] {
    // The week can run out while the animation plays; the run has then already ended, and neither
    // window below may open for it.
    if (event.schedule.finished()) return;
    event.topLevel() == Event::kMaxLevel ? finish.Open(event) : newLevel.Open();
  });
  // Only this window's closing leads on to the tutorial step and the sale of old items; the finish
  // window at the last level is connected to neither.
  newLevel.closed.Connect(&peers.tutorial, &EventTutorial::ShowSettingInPotTutorial);
  newLevel.closed.Connect(&board, &EventBoard::SellOldItems);
}

}  // namespace

std::optional<EventScene> BuildEventScene(Object& scene, EventKind kind) {
  Event& event = Event::Of(kind);
  if (!event.schedule.MayEnter()) {
    LoadSceneSystem::instance->Redirect(SceneNames::kEvents);
    return std::nullopt;
  }
  // Must follow MayEnter, so that a refused entry records nothing, and precede the parts below,
  // which work with the schedule of a begun run.
  event.schedule.RecordFirstEntry();
  Log(fmt::format("{} maxLevel", event.topLevel()));
  const EventRules& rules = event.rules;
  const ui::SceneSkeleton skeleton = ui::BuildSceneSkeleton(scene);
  Object& hud = skeleton.hud;

  auto& tutorial = skeleton.scripts.Add<EventTutorial>(event);
  skeleton.manager.tutorialOnScreen = [&tutorial] { return tutorial.CheckActiveTutorials(); };
  skeleton.scripts.Add<EventSceneController>(event, skeleton);

  Object& shelf = AddPlace(skeleton.world, rules);
  auto& currency = hud.AddChild("currency", {-95, -858}).Add<CurrencyController>(event);
  hud.AddChild("progressBar", {0, -735}).Add<ProgressBarController>(event);
  AddCrystals(skeleton, event);
  AddBoosters(skeleton, rules);

  // The bin and the buy panel are children of the shelf at {0, 835}, so the bin's {438, 8} is
  // {438, 843} in the world. The struct is a local, but its members refer to scene parts that
  // outlast this call.
  const BoardPeers peers{event, currency, tutorial, AddBin(shelf, {438, 8})};
  EventBoard& board = AddBoard(skeleton.world, peers);
  auto& buyPanel = shelf.AddChild("buyPanel", {-100, 24}).Add<BuyFruitPanel>(event, board, currency, tutorial);
  auto& rewindWindow = ui::AddWindow<FruitRewindWindow>(skeleton.windows, "rewindWindow", rules, board, currency);
  hud.AddChild("rewindBtn", {kSideX, kUpperSideY}).Add<RewindButton>(rewindWindow.object());
  hud.AddChild("tutorial").Add<TutorialGuide>(event, tutorial, board, buyPanel);
  AddLevelWindows(skeleton.windows, peers, board);
  return EventScene{event, skeleton, currency, rewindWindow};
}

}  // namespace pg::CommonEventLogic
