/*
 * Turns the tutorial's current step into a panel with a caption and a hand, rebuilt on each step
 * change. The tutorial owns the step and this code only reads it, taking its targets from the
 * board and the buy panel. Once the tutorial is completed, a second hand outside the step panels
 * gives idle hints up to a set top level.
 */
#include "events/tutorial/tutorial_guide.h"

namespace pg::CommonEventLogic {
namespace {

constexpr float kIdleSecondsForHint = 5;
constexpr int kMaxLevelForSoftTut = 5;
constexpr float kTapHintSeconds = 1.5f;
/// The hand's fade in and out, around a move of a second and a half.
constexpr float kMoveHintSeconds = 2.1f;

/// Narrow enough to stand between the side buttons.
constexpr Vec2 kCaptionSize{730, 250};
// Caption heights, with y growing downward: -535 lies above the pots and 200 below them.
constexpr float kAbovePots = -535;
constexpr float kBelowPots = 200;
constexpr float kAboveShelf = 500;
/// From a merge timer's middle to where the hand leaves its price readable.
constexpr Vec2 kBesidePrice{70, 100};

void MarkBed(Object& panel, const StorageController& bed) {
  Image& ring = ui::Picture(panel, "target", "ui/ring", bed.object().CanvasPosition() + Vec2{0, FruitController::kFoot},
                            {220, 128});
  ring.keepAspect = false;
  ring.color = ui::kGold;
  // The ring is added after the caption and the hand, so it has to be moved first among the
  // siblings to be drawn behind them.
  ring.object().SetSiblingIndex(0);
  ui::Pulse(ring.object());
}

}  // namespace

TutorialGuide::TutorialGuide(const Event& event, EventTutorial& tutorial, const EventBoard& board,
                             const BuyFruitPanel& buyPanel)
    : event_(event),
      tutorial_(tutorial),
      board_(board),
      buyPanel_(buyPanel),
      tutorialParent_(object().AddChild("steps")),
      handTut_(ui::AddHand(object(), "handTut")) {
  handTut_.object().Hide();
  // The signal covers only later changes; the step that the tutorial resumes at is drawn by
  // OnStart.
  tutorial.stepChanged.Connect(this, &TutorialGuide::ShowStep);
}

void TutorialGuide::ShowStep() {
  // Clearing comes before the switch, so NewLevel and Completed, which add nothing, leave no panel
  // behind.
  DestroyChildren(tutorialParent_);
  const BoardRules& rules = event_.rules.board;
  const auto& beds = board_.beds();
  switch (tutorial_.step()) {
    using enum EventTutorial::Step;
    case Buy: AddPanel("buyTut", "event_tutorial_buy", kAboveShelf).Tap(buyPanel_.buyNutsBtn.object()); break;
    case Merge:
      AddPanel("mergeTut", rules.kind == BoardKind::Grid ? "event_tutorial_merge_three" : "event_tutorial_merge_two",
               kAbovePots)
          .Drag(beds[rules.tutorialBed]->object(), beds[rules.tutorialTarget]->object());
      // AddPanel returns the hand, not the panel, so the panel is picked up as the newest child;
      // this must follow that call directly.
      if (rules.kind == BoardKind::Grid) MarkBed(*tutorialParent_.children().back(), *beds[rules.tutorialTarget]);
      break;
    case Pot:
      if (const StorageController* bed = board_.BiggestItemBed()) {
        AddPanel("setToPotTut", "event_tutorial_pot", kAbovePots).Drag(bed->object(), HintedPot().containedPanel());
      }
      break;
    case Income: AddPanel("getIncomeTut", "event_tutorial_income", kBelowPots).Tap(HintedPot().containedPanel()); break;
    case Timer:
      AddPanel("timerTut", "event_tutorial_timer", kAbovePots)
          .Tap({(*std::ranges::find_if(beds, &StorageController::HasTimer))->object(), kBesidePrice});
      break;
    case NewLevel:
    case Completed: break;
  }
}

ui::Hand& TutorialGuide::AddPanel(std::string name, std::string_view key, float captionY) {
  const BuildScope building;
  Object& panel = tutorialParent_.AddChild(std::move(name));
  ui::Caption(panel, key, {0, captionY}, kCaptionSize).style.size = 40;
  return ui::AddHand(panel);
}

void TutorialGuide::Update() {
  // Behind the window that ends the run, whose top level has gone back to 1.
  if (!idle_.Elapsed(kIdleSecondsForHint) || !event_.schedule.running()) return;
  // The limit is inclusive: hints still come at top level 5 and stop at 6.
  if (event_.tutorialCompleted() && event_.topLevel() <= kMaxLevelForSoftTut) ShowSoftTutorial();
}

void TutorialGuide::ShowSoftTutorial() {
  float seconds = kTapHintSeconds;
  if (buyPanel_.CanAfford()) {
    handTut_.Tap(buyPanel_.buyNutsBtn.object());
  } else if (HintedPot().ItemInPlay()) {
    handTut_.Tap(HintedPot().containedPanel());
  } else if (const StorageController* bed = board_.BiggestItemBed()) {
    Log(fmt::format("({}, {}) position", bed->object().position.x, bed->object().position.y));
    handTut_.Drag(bed->object(), HintedPot().containedPanel());
    seconds = kMoveHintSeconds;
  } else {
    return;
  }
  handTut_.object().Show();
  After(seconds, [this] { handTut_.object().Hide(); });
}

const StorageController& TutorialGuide::HintedPot() const {
  const auto& pots = board_.pots();
  const auto busy = std::ranges::find_if(pots, &StorageController::ItemInPlay);
  // The end check stands first, so the iterator is dereferenced only when a pot was found.
  return busy == pots.end() || event_.rules.board.kind == BoardKind::Timed ? *pots.front() : **busy;
}

}  // namespace pg::CommonEventLogic
