/*
 * Leads a beginner through an order as a numbered sequence of steps, each started by a delivery
 * event, a tab or a button. A handler asks Reach whether its step is the next one, then replaces
 * what is on screen and locks or frees tabs. The closing handlers do not ask: they mark the lesson
 * done, free the tabs and show the last words. A level gets at most one of the two tutorials.
 */
#include "delivery/tutorials/first_tutorials.h"

#include "delivery/art.h"
#include "delivery/data/level_loader.h"
#include "delivery/delivery_events.h"
#include "delivery/level/pause_controller.h"
#include "delivery/tutorials/lessons.h"
#include "delivery/tutorials/tutorial_steps.h"
#include "frame/kit/kit.h"

namespace pg::FlowerDelivery {
namespace {

constexpr float kPauseAfterPlanting = 2;
/// Over the beds and the tools that a beginner has not opened yet.
const Rect kCaption = Rect::Around({272, 420}, {510, 330});

/// A tutorial that leads through the level's first order, holding back the tabs that are not needed yet.
class OrderTutorial : public TutorialSteps {
 protected:
  explicit OrderTutorial(const LevelScene& level) : TutorialSteps(level.tutorialParent, kCaption), level_(level) {}

  TabMenuController& Tab(Palette palette) const { return level_.palettes.tab(palette); }
  Object& Table() const { return level_.tables.tables[TablesSystem::kMiddleTable]->tablePanel(); }
  void StartOrders() const { level_.customers.SetLevelsOrder(CurrentLevel().ordersList); }

  void FreeTabs() const {
    for (const Palette palette : {Palette::Seeds, Palette::Pots, Palette::Paints}) Tab(palette).SetUsable(true);
  }

  /// Moves on to `step` if it is the next one; an action that is repeated or comes out of turn changes nothing.
  bool Reach(int step) {
    // With step_ at 2, Reach(3) succeeds once; a second Reach(3) or an early Reach(5) returns
    // false and leaves step_ alone.
    if (step != step_ + 1) return false;
    step_ = step;
    return true;
  }

  const LevelScene level_;

 private:
  // Step 1 is what OnStart shows, so the first handler to run asks for 2.
  int step_ = 1;
};

/// Planting a seed, placing a pot and serving the flower.
class DeliveryTutorialSystem : public OrderTutorial {
 public:
  explicit DeliveryTutorialSystem(const LevelScene& level) : OrderTutorial(level) {
    // The tab can also be pressed after the lesson, so the event is raised only while the lesson
    // is due. Presses that come too early or twice are dropped by Reach.
    Tab(Palette::Pots).clicked.Connect(this, [] {
      if (IsDue(Lesson::First)) DeliveryEvents::InvokeFourthTutorialStep();
    });
  }

 protected:
  void OnEnable() override {
    Listen(DeliveryEvents::SetThirdTutorialStep, &DeliveryTutorialSystem::SetThirdTutorial);
    Listen(DeliveryEvents::SetFourthTutorialStep, &DeliveryTutorialSystem::SetFourthTutorial);
    Listen(DeliveryEvents::SetFifthTutorialStep, &DeliveryTutorialSystem::SetFifthTutorial);
    Listen(DeliveryEvents::SetSixthTutorialStep, &DeliveryTutorialSystem::SetSixthTutorial);
    Listen(DeliveryEvents::SetSeventhTutorialStep, &DeliveryTutorialSystem::SetSeventhTutorial);
  }

  void OnStart() override {
    // Pots stay locked until the seed is planted and the pause after it has passed.
    Tab(Palette::Pots).SetUsable(false);
    // The window is built inside a step, so the next BeginStep or HideStep removes it too. With no
    // close button and no back key, it is left through one of its two buttons, and orders start
    // only then.
    const ui::Window welcome = ui::MakeWindow(BeginStep("firstTut"), {.title = "delivery_title",
                                                                      .size = {900, 1120},
                                                                      .tone = ui::Tone::Pink,
                                                                      .closeButton = false,
                                                                      .backKey = false});
    welcome.root.Add<PauseController>();
    ui::Picture(welcome.panel, "shop", "delivery/storefront", {0, -255}, {470, 380});
    ui::LocalizedText(welcome.panel, "text", "delivery_tut_welcome", {0, 50}, {730, 220});
    ui::TextButton(welcome.panel, "startBtn", "delivery_tut_start", {0, 255}, {560, 140})
        .clicked.Connect(this, &DeliveryTutorialSystem::StartFirstTutorial);
    ui::TextButton(welcome.panel, "skipBtn", "delivery_tut_skip", {0, 410}, {400, 124}, ui::Tone::Wood)
        .clicked.Connect(this, &DeliveryTutorialSystem::Skip);
    welcome.root.Show();
  }

 private:
  FieldPotController& Bed() const { return *level_.fields.fields.front(); }

  // step_ stays at 1 here, so events of normal play that ask for steps 3 to 6 are refused later
  // on.
  void Skip() {
    MarkDone(Lesson::First);
    HideStep();
    FreeTabs();
    StartOrders();
  }

  void StartFirstTutorial() {
    // A second press of the start button must not start the orders again.
    if (!Reach(2)) return;
    StartOrders();
    ShowDragStep("secondTut", "delivery_tut_plant", level_.palettes.entry(Palette::Seeds, 0), Bed().object());
  }

  void SetThirdTutorial() {
    if (!Reach(3)) return;
    HideStep();
    // The planting step is taken away at once, but step 3 shows nothing until the pause ends. The
    // pots tab opens only then, so its click cannot bring step 4 forward during the pause.
    After(kPauseAfterPlanting, [this] {
      Tab(Palette::Pots).SetUsable(true);
      ShowTapStep("thirdTut", "delivery_tut_pot_tab", Tab(Palette::Pots).object());
    });
  }

  void SetFourthTutorial() {
    if (!Reach(4)) return;
    // The click that led here has chosen the pots, so their tab and that of the seeds are held
    // back while the hand drags from that palette.
    Tab(Palette::Pots).SetUsable(false);
    Tab(Palette::Seeds).SetUsable(false);
    ShowDragStep("fourthTut", "delivery_tut_pot", level_.palettes.entry(Palette::Pots, 0), Table());
  }

  void SetFifthTutorial() {
    if (!Reach(5)) return;
    ShowStep("fifthTut", "delivery_tut_wait");
    // The flower may have ripened before the pot was placed. Its event then came while step_ was
    // below 5 and Reach(6) refused it, so the bed is asked once more here.
    if (Bed().CheckFlowerReadyToMove()) SetSixthTutorial();
  }

  void SetSixthTutorial() {
    // Both the event and SetFifthTutorial can lead here; Reach lets only one of them show the
    // step. The first bed must hold a flower, as its object's parent is where the drag starts.
    if (Reach(6))
      ShowDragStep("sixthTut", "delivery_tut_serve", *Bed().ReturnFlowerInField()->object().parent(), Table());
  }

  void SetSeventhTutorial() {
    MarkDone(Lesson::First);
    FreeTabs();
    ShowLastStep("seventhTut", "delivery_tut_done");
  }
};

/// Placing a pot and painting it.
class PaintTutorialController : public OrderTutorial {
 public:
  explicit PaintTutorialController(const LevelScene& level) : OrderTutorial(level) {
    Tab(Palette::Pots).clicked.Connect(this, [] {
      if (IsDue(Lesson::Paint)) DeliveryEvents::InvokeSecondStepPaintTut();
    });
    Tab(Palette::Paints).clicked.Connect(this, [] {
      if (IsDue(Lesson::Paint)) DeliveryEvents::InvokeFourthStepPaintTut();
    });
  }

 protected:
  void OnEnable() override {
    Listen(DeliveryEvents::SecondStepPaintTut, &PaintTutorialController::SecondPaintStep);
    Listen(DeliveryEvents::ThirdStepPaintTut, &PaintTutorialController::ThirdPaintStep);
    Listen(DeliveryEvents::FourthStepPaintTut, &PaintTutorialController::FourthPaintStep);
    Listen(DeliveryEvents::FifthStepPaintTut, &PaintTutorialController::FifthPaintStep);
  }

  void OnStart() override {
    Tab(Palette::Seeds).SetUsable(false);
    Tab(Palette::Paints).SetUsable(false);
    ShowTapStep("firstPaintStep", "delivery_tut_paint_intro", Tab(Palette::Pots).object());
    // There is no welcome window to wait for, so the orders start together with the first step.
    StartOrders();
  }

 private:
  // The hand must point at what the customer asks for, so the pot and the paint are taken from the
  // level's first order. The level needs at least one order with one line.
  static const OrderContents& Wanted() { return CurrentLevel().ordersList.front().orderContents.front(); }

  void SecondPaintStep() {
    if (!Reach(2)) return;
    ShowDragStep("secondPaintStep", "delivery_tut_pot", level_.palettes.entry(Palette::Pots, Wanted().potIndex),
                 Table());
  }

  void ThirdPaintStep() {
    if (!Reach(3)) return;
    // The pot is on the table, so the open tab moves from the pots to the paints.
    Tab(Palette::Pots).SetUsable(false);
    Tab(Palette::Paints).SetUsable(true);
    ShowTapStep("thirdPaintStep", "delivery_tut_paint_tab", Tab(Palette::Paints).object());
  }

  void FourthPaintStep() {
    if (!Reach(4)) return;
    // An order line without a paint falls back to the first paint.
    Object& paint = level_.palettes.entry(Palette::Paints, Wanted().paintIndex.value_or(0));
    ShowDragStep("fourthPaintStep", "delivery_tut_paint", paint, Table());
  }

  void FifthPaintStep() {
    MarkDone(Lesson::Paint);
    FreeTabs();
    ShowLastStep("fifthPaintStep", "delivery_tut_paint_done");
  }
};

}  // namespace

// The first lesson belongs to no level, so while it is not done it is due everywhere and goes
// before the paints, even on the paints' own level.
void AddFirstTutorials(const LevelScene& level) {
  if (IsDue(Lesson::First)) {
    level.scripts.Add<DeliveryTutorialSystem>(level);
  } else if (IsDue(Lesson::Paint)) {
    level.scripts.Add<PaintTutorialController>(level);
  }
}

}  // namespace pg::FlowerDelivery
