/*
 * Teaches the three tools with one tutorial class, which a table row tells its signals, its delay
 * and which beds need the tool. The begin signal, or the level's start, leads after the delay to
 * Point, which shows the hand. Update points again once the chosen bed no longer needs the tool,
 * and the end signal marks the lesson done.
 */
#include "delivery/tutorials/tool_tutorials.h"

#include <array>

#include "delivery/delivery_events.h"
#include "delivery/tutorials/lessons.h"
#include "delivery/tutorials/tutorial_steps.h"

namespace pg::FlowerDelivery {
namespace {

using Bed = FieldPotController;

/// Over the fronts of the counters.
const Rect kCaption = Rect::Around({0, -124}, {980, 170});

struct ToolLesson {
  Tool tool;
  Lesson lesson;
  /// Without it the tutorial begins with the level.
  Signal<>* begins;
  Signal<>* ends;
  float delay;
  /// A bed that the tool can be shown on.
  FieldsSystem::Test needsTool;
  const char* name;
  const char* firstKey;
  const char* secondKey;
};

const std::array<ToolLesson, kToolCount> kToolLessons{{
    {Tool::WateringCan, Lesson::WateringCan, &DeliveryEvents::FirstStepWateringCanTut,
     &DeliveryEvents::SecondStepWateringCanTut, 1, &Bed::CheckExistingFlower, "WateringCan", "delivery_tut_water",
     "delivery_tut_water_done"},
    {Tool::Rake, Lesson::Rake, nullptr, &DeliveryEvents::SecondStepRakeTut, 0.75f, &Bed::isWeed, "Rake",
     "delivery_tut_rake", "delivery_tut_rake_done"},
    {Tool::Spray, Lesson::Spray, &DeliveryEvents::FirstStepSprayTut, &DeliveryEvents::SecondStepSprayTut, 0.5f,
     &Bed::CheckBuggedFlower, "Spray", "delivery_tut_spray", "delivery_tut_spray_done"},
}};

/// Points a new tool at a bed until it has been used. When no bed needs the tool any more, the tutorial withdraws
/// until the next seed is planted.
class InventoryBoostersTutorialController : public TutorialSteps {
 public:
  InventoryBoostersTutorialController(const LevelScene& level, const ToolLesson& lesson)
      : TutorialSteps(level.tutorialParent, kCaption), level_(level), lesson_(lesson) {}

 protected:
  void OnEnable() override {
    if (lesson_.begins) Listen(*lesson_.begins, &InventoryBoostersTutorialController::Begin);
    Listen(*lesson_.ends, &InventoryBoostersTutorialController::Finish);
  }

  void OnStart() override {
    if (!lesson_.begins) Begin();
  }

  void Update() override {
    // bed_ is set only while the hand points at a bed, so nothing is tested before the delay has
    // passed or after a withdrawal.
    if (bed_ && !((*bed_).*lesson_.needsTool)()) Point();
  }

 private:
  Bed* FindBed() const {
    const FieldsSystem& fields = level_.fields;
    return lesson_.tool == Tool::WateringCan ? fields.Last(lesson_.needsTool) : fields.First(lesson_.needsTool);
  }

  void Begin() {
    // The begin signal can come again with each planting. It is ignored while the delay runs or a
    // bed is shown; Withdraw clears both, so a later signal starts afresh.
    if (delay_.running() || bed_) return;
    if (lesson_.tool == Tool::Rake) {
      // A weed is made only if no bed has one yet, and it needs a free bed.
      if (Bed* free = level_.fields.First(&Bed::IsFree); free && !FindBed()) {
        Log("Spawn weed for tutorial");
        free->SpawnWeed();
      }
      // The search is repeated because the weed may have just been spawned. Without a weed the
      // handle stays empty and the rake is not tied to a bed.
      level_.tools.Of(Tool::Rake).tutorialBed = FindBed();
    } else if (lesson_.tool == Tool::Spray) {
      level_.tools.BlockRakeAndWateringCanForSprayTutorial(false);
      // A bug needs a plant, so it goes to a busy bed, and only when no flower has one already.
      if (Bed* planted = level_.fields.First(&Bed::isBusy); planted && !FindBed()) {
        Log("Spawn bug for tutorial");
        planted->SpawnBug();
      }
    }
    delay_ = After(lesson_.delay, [this] { Point(); });
  }

  void Point() {
    InventoryToolController& tool = level_.tools.Of(lesson_.tool);
    // The bed the tool is tied to goes first, so that the hand does not point where the tool will
    // not work.
    bed_ = tool.tutorialBed ? tool.tutorialBed.get() : FindBed();
    if (!bed_) return Withdraw();
    ShowDragStep(fmt::format("firstStep{}", lesson_.name), lesson_.firstKey, tool.object(), bed_->object());
  }

  // Undoes what Begin and Point have set up, whichever tool is taught, so the tools are not left
  // blocked or tied to one bed.
  void Withdraw() {
    delay_.Stop();
    bed_ = nullptr;
    level_.tools.Of(lesson_.tool).tutorialBed = nullptr;
    level_.tools.BlockRakeAndWateringCanForSprayTutorial(true);
    HideStep();
  }

  void Finish() {
    MarkDone(lesson_.lesson);
    // Withdraw hides the step on screen, so it must run before the closing words are shown.
    Withdraw();
    ShowLastStep(fmt::format("secondStep{}", lesson_.name), lesson_.secondKey);
  }

  const LevelScene level_;
  // Refers to a row of kToolLessons, which lives as long as the program.
  const ToolLesson& lesson_;
  RoutineHandle delay_;
  Handle<Bed> bed_;
};

}  // namespace

void AddToolTutorials(const LevelScene& level) {
  for (const ToolLesson& lesson : kToolLessons) {
    if (IsDue(lesson.lesson)) level.scripts.Add<InventoryBoostersTutorialController>(level, lesson);
  }
}

}  // namespace pg::FlowerDelivery
