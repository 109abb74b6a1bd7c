/*
 * Drives an engine by hand and checks what routines, tasks, shared assets, tweens and animator
 * clips have done by a given moment. Worker supplies coroutines that note their progress in a
 * vector or a counter, and the fixture gives each test a new engine with one worker on the stage.
 * The tests let time pass with Run or Step and then compare the numbers noted so far, so a missing
 * number means that a coroutine or callback ended before it.
 */
#include <gmock/gmock.h>

#include "engine/engine.h"

namespace pg {
namespace {

using testing::ElementsAre;

class Worker : public Component {
 public:
  // Notes 1 as it starts, 2 after a second of game time, and 3 after Rest, which waits in real
  // time.
  Routine Count(std::vector<int>* out) {
    out->push_back(1);
    co_await Seconds{1};
    out->push_back(2);
    co_await Rest();
    out->push_back(3);
  }
  // The 1 is still noted after Destroy, because the body runs on to its next wait; the 2 lies
  // beyond that wait.
  Routine DestroySelf(std::vector<int>* out) {
    Destroy(object());
    out->push_back(1);
    co_await NextFrame{};
    out->push_back(2);
  }
  // Increment ends without waiting, so resuming this loop through nested calls would pile up
  // 200,000 stack frames.
  Routine ManyCalls(int* count) {
    while (*count < 200'000) co_await Increment(count);
  }
  Task<int> Doubled(Task<int> input) { co_return 2 * co_await input; }

 private:
  static Routine Rest() { co_await RealSeconds{1}; }
  static Routine Increment(int* count) {
    ++*count;
    co_return;
  }
};

class RoutineTest : public testing::Test {
 protected:
  // Members are built in order of declaration, so the engine is there before the object is put on
  // the stage.
  Engine engine;
  Object& object = Stage::Get().root().AddChild("worker");
  Worker& worker = object.Add<Worker>();
  std::vector<int> steps;
};

TEST_F(RoutineTest, GameTimeFollowsTheScaleAndRealTimeDoesNot) {
  const RoutineHandle handle = worker.StartRoutine(worker.Count(&steps));
  Time::SetScale(0.5f);
  // At half speed one game second lasts two real ones. The run stops a frame short of that, and
  // Step supplies the rest.
  engine.Run(2 - Engine::kFrame);
  EXPECT_THAT(steps, ElementsAre(1));
  engine.Step();
  Time::SetScale(0);
  EXPECT_THAT(steps, ElementsAre(1, 2));
  engine.Run(1);
  EXPECT_THAT(steps, ElementsAre(1, 2, 3));
  EXPECT_FALSE(handle.running());
}

TEST_F(RoutineTest, HidingEndsARoutineUnlessItIsALastingOne) {
  std::vector<int> lasting;
  worker.StartRoutine(worker.Count(&steps));
  worker.StartLastingRoutine(worker.Count(&lasting));
  object.Hide();
  object.Show();
  // The lasting routine passes its game second here, but its object is destroyed at 1.5 seconds,
  // before its real second would end at 2.
  engine.Run(1.5);
  Destroy(object);
  engine.Run(1);
  EXPECT_THAT(steps, ElementsAre(1));
  EXPECT_THAT(lasting, ElementsAre(1, 2));
}

TEST_F(RoutineTest, ARoutineMayDestroyItsOwnObject) {
  worker.StartRoutine(worker.DestroySelf(&steps));
  engine.Run(0.1);
  EXPECT_THAT(steps, ElementsAre(1));
}

TEST_F(RoutineTest, CallsThatDoNotWaitLeaveTheStackFlat) {
  int count = 0;
  worker.StartRoutine(worker.ManyCalls(&count));
  EXPECT_EQ(count, 200'000);
}

TEST_F(RoutineTest, TasksChainWithinAFrameAndFailWithTheirOwner) {
  const TaskSource<int> source, never;
  // The 3 becomes 6 and then 12, both within the one Step below.
  const Task<int> chained = worker.Doubled(worker.Doubled(source.task()));
  const Task<int> abandoned = worker.Doubled(never.task());
  // A failed task counts as finished here, so this ends once the worker's object is destroyed,
  // although one source is never completed.
  const Task<> both = WhenAll(std::vector{chained, abandoned});
  source.Complete(3);
  engine.Step();
  EXPECT_EQ(chained.result(), 12);
  EXPECT_EQ(worker.Doubled(chained).result(), 24) << "a finished task is not waited for";
  EXPECT_FALSE(both.done());

  Destroy(object);
  engine.Run(2 * Engine::kFrame);
  EXPECT_TRUE(abandoned.failed());
  EXPECT_TRUE(both.done());
}

TEST_F(RoutineTest, AssetsAreSharedUntilTheLastReferenceGoes) {
  int made = 0;
  Assets::Get().Register("Flower1", [&] { return ++made, std::make_shared<Asset>(); });
  {
    // Both loads are asked for before either is ready, and still the factory runs once and two
    // references are counted.
    const auto first = Assets::Get().Load<Asset>("Flower1"), second = Assets::Get().Load<Asset>("Flower1");
    const auto unknown = Assets::Get().Load<Asset>("Flower0");
    EXPECT_FALSE(first.done());
    engine.Step();
    EXPECT_EQ(Assets::Get().ReferenceCount("Flower1"), 2);
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(unknown.done() && !unknown.result());
  }
  EXPECT_EQ(Assets::Get().ReferenceCount("Flower1"), 0);
}

TEST_F(RoutineTest, ATweenEndsExactlyAndANewOneOfTheSameValueReplacesIt) {
  MoveTo(object, {-500, 0}, 2).OnComplete(&worker, [&] { steps.push_back(1); });
  MoveTo(object, {100, 0}, 1).With(Ease::InQuad).OnComplete(&worker, [&] { steps.push_back(2); });
  ScaleTo(object, 3, 0.5f).With(Ease::Linear).Looped(Loop::Yoyo, 2);
  engine.Run(0.5);
  // InQuad at half time gives 0.5 * 0.5 * 100 = 25. The scale is at 3 after its first half second
  // and back at 1 after the second.
  EXPECT_NEAR(object.position.x, 25, 0.01);
  EXPECT_NEAR(object.scale.x, 3, 0.01);
  engine.Run(2);
  EXPECT_EQ(object.position, Vec2(100, 0));
  EXPECT_EQ(object.scale, Vec2(1, 1));
  EXPECT_THAT(steps, ElementsAre(2));
}

TEST_F(RoutineTest, ATweenEndsWithItsTargetAndItsCallbackWithItsOwner) {
  Object& other = Stage::Get().root().AddChild("other");
  // This tween ends with its target. The next one keeps its target and arrives, but the owner of
  // its callback is gone, so neither number is noted.
  MoveTo(object, {100, 0}, 1).OnComplete(&other, [&] { steps.push_back(1); });
  MoveTo(other, {100, 0}, 1).OnComplete(&object, [&] { steps.push_back(2); });
  engine.Run(0.5);
  Destroy(object);
  engine.Run(1);
  EXPECT_THAT(steps, ElementsAre());
  EXPECT_EQ(other.position.x, 100);
}

TEST_F(RoutineTest, ClipsFollowTriggersFlagsAndEachOther) {
  Animator& animator = object.Add<Animator>();
  animator.Add({.name = "Idle", .length = 2, .loop = true, .autoplay = true});
  animator.Add({.name = "Grow", .length = 1, .pose = [&](float t) { object.alpha = t; }, .next = "Idle"});
  animator.Add({.name = "Wiggle", .loop = true, .flag = "IsActive"});
  animator.Trigger("Grow");
  engine.Run(0.5);
  EXPECT_NEAR(object.alpha, 0.5, 0.01);
  engine.Run(0.6);
  EXPECT_TRUE(animator.IsPlaying("Idle"));

  animator.Trigger("Grow");
  // No frame runs between the trigger and the flag. Dropping the flag afterwards leads to Idle,
  // not back to the interrupted clip.
  animator.SetFlag("IsActive", true);
  EXPECT_EQ(object.alpha, 1) << "a clip that is cut short leaves its last pose";
  animator.SetFlag("IsActive", false);
  EXPECT_TRUE(animator.IsPlaying("Idle"));
}

}  // namespace
}  // namespace pg
