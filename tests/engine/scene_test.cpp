/*
 * Checks the order in which components get their life cycle, frame, back key, pause and focus
 * calls, and also scene loading, signals and collider casts. A Probe appends its object's name and
 * the step to a trace that the whole test shares. Taken hands that trace over and leaves it empty,
 * so an expectation covers what happened since the last call, and a test calls it once more to
 * drop the steps of its own preparation.
 */
#include <gmock/gmock.h>

#include "engine/engine.h"

namespace pg {
namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

/// Writes down every step that it is given.
class Probe : public Component {
 public:
  explicit Probe(Trace& trace) : trace_(trace) {}
  std::function<void()> onUpdate;
  bool takesBack = false;

 protected:
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
  void OnFocus(bool focused) override { Note(focused ? "focus" : "blur"); }
  // The comma notes the call first and then answers whether the key is taken, so a probe that
  // declines still shows in the trace.
  bool OnBack() override { return Note("back"), takesBack; }
  void Update() override {
    // Noted before the hook runs, so whatever the hook causes comes after "update" in the trace.
    Note("update");
    if (onUpdate) onUpdate();
  }

 private:
  void Note(std::string_view step) { trace_.push_back(fmt::format("{} {}", object().name, step)); }
  Trace& trace_;
};

class SceneTest : public testing::Test {
 protected:
  Trace Taken() { return std::exchange(trace, {}); }
  Probe& AddProbe(Object& parent, std::string name) { return parent.AddChild(std::move(name)).Add<Probe>(trace); }

  // Declared before the engine and so destroyed after it: a probe that notes a step while the
  // engine ends still has a trace to write to.
  Trace trace;
  Engine engine;
  Object& root = Stage::Get().root().AddChild("Test");
};

TEST_F(SceneTest, AWholeSceneIsCreatedThenEnabledThenStarted) {
  Scenes::Get().Register("Two", [&](Object& scene) {
    AddProbe(scene, "a");
    AddProbe(scene, "b");
    // Hidden while the scene is being built, this probe gets no call at all until it is first
    // shown, not even its creation.
    AddProbe(scene, "hidden").object().Hide();
  });
  Scenes::Get().LoadNow("Two");
  EXPECT_THAT(Taken(), ElementsAre("a create", "b create", "a enable", "b enable", "a start", "b start"));

  Object& hidden = *Scenes::Get().active()->Find("hidden");
  // Creation and enabling follow at once from Show, without a frame. The start waits for the next
  // Step, so it comes once although the object is shown twice, and it precedes the updates of that
  // frame.
  hidden.Show();
  hidden.Hide();
  hidden.Show();
  engine.Step();
  EXPECT_THAT(Taken(), ElementsAre("hidden create", "hidden enable", "hidden disable", "hidden enable", "hidden start",
                                   "a update", "b update", "hidden update"));
}

TEST_F(SceneTest, AFrameRunsInputUpdateRoutinesTweensAndDestructionInThatOrder) {
  Probe& probe = AddProbe(root, "a");
  engine.Step();
  Taken();
  // A delay of 0 does not run the callback here; it comes in the next frame, between the updates
  // and the tweens.
  probe.After(0, [&] { trace.push_back("routine"); });
  TweenValue(&probe, 1, [&](float) {
    // Destroy is called before the note, yet "tween" precedes "a disable" in the trace, since
    // destruction waits for the end of the frame.
    Destroy(probe.object());
    trace.push_back("tween");
  });
  Input::Get().PressBack();
  engine.Step();
  EXPECT_THAT(Taken(), ElementsAre("a back", "a update", "routine", "tween", "a disable", "a destroy"));
}

TEST_F(SceneTest, AComponentShownAgainIsUpdatedOnceAFrame) {
  Probe& probe = AddProbe(root, "a");
  // With 0 the object is hidden and shown between two frames, with 2 some frames pass while it is
  // hidden. Both must lead to one update and no second start.
  for (const int hiddenFrames : {0, 2}) {
    engine.Step();
    probe.object().Hide();
    engine.Run(hiddenFrames * Engine::kFrame);
    probe.object().Show();
    Taken();
    engine.Step();
    EXPECT_THAT(Taken(), ElementsAre("a update"));
  }
}

TEST_F(SceneTest, WhatIsDestroyedInMidFrameGetsNoFurtherUpdate) {
  Probe& first = AddProbe(root, "a");
  // A handle turns empty when its component is destroyed, which the last line tests; a plain
  // reference would dangle there.
  const Handle<Probe> second = AddProbe(root, "b");
  engine.Step();
  Taken();
  // The first probe is updated before the second, so the second is destroyed when its own update
  // in this frame is still to come.
  first.onUpdate = [&] { Destroy(second->object()); };
  engine.Step();
  EXPECT_THAT(Taken(), ElementsAre("a update", "b disable", "b destroy"));
  EXPECT_FALSE(second);
}

TEST_F(SceneTest, LoadsReplaceOrJoinTheScenesAndSpareWhatIsPersistent) {
  // Both scenes ask for a Keeper. Comparing the pointers at the end shows that the first one
  // outlives its scene and is not replaced by the later request.
  struct Keeper : Singleton<Keeper> {};
  Scenes& scenes = Scenes::Get();
  for (const char* name : {"One", "Two"}) scenes.Register(name, [](Object&) { AddPersistent<Keeper>("Keeper"); });
  scenes.LoadNow("One");
  const Keeper* first = Keeper::instance;
  const Handle<Object> one = scenes.active();

  const SceneLoad joining = scenes.Load("Two", LoadMode::Additive);
  engine.Step();
  EXPECT_THAT(joining.progress(), testing::AllOf(testing::Gt(0), testing::Lt(1)));
  engine.Run(0.2);
  EXPECT_EQ(joining.progress(), 1);
  EXPECT_EQ(scenes.activeName(), "One");

  // A name that was not registered fails its own task and leaves one fault, while the load asked
  // for right after it still goes through and replaces the scenes.
  const SceneLoad unknown = scenes.Load("Three");
  scenes.Load("Two");
  engine.Run(0.2);
  EXPECT_TRUE(unknown.task.failed());
  EXPECT_EQ(TakeFaults().size(), 1u);
  EXPECT_FALSE(one);
  EXPECT_EQ(scenes.activeName(), "Two");
  EXPECT_EQ(Keeper::instance, first);
}

TEST_F(SceneTest, TheBackKeyStopsAtTheTopmostTaker) {
  // The probes are added out of order, so that their order value and not their age must decide.
  // The toast at 9 is asked first and declines, the window at 5 takes the key, and the scene at 0
  // is not asked.
  for (const auto& [name, order] : {std::pair{"window", 5}, {"toast", 9}, {"scene", 0}}) {
    Probe& probe = AddProbe(root, name);
    probe.object().order = order;
    probe.takesBack = order < 9;
  }
  Taken();
  Stage::Get().SendBack();
  EXPECT_THAT(Taken(), ElementsAre("toast back", "window back"));
}

TEST_F(SceneTest, NothingRunsWhilePausedOrBeneathAnOverlay) {
  Probe& game = AddProbe(root, "game");
  // Time spent paused or beneath the overlay must not count. The timer is still silent after 0.4
  // seconds of running at the end of the test and fires within the next 0.1.
  game.After(0.5, [&] { trace.push_back("timer"); });
  engine.Step();
  Taken();
  engine.SetPaused(true);
  engine.Run(1);
  engine.SetPaused(false);
  EXPECT_THAT(Taken(), ElementsAre("game blur", "game pause", "game resume", "game focus"));

  // Beneath an overlay the game is away, once however the application's own pause overlaps it, while the overlay
  // goes on and is told nothing.
  Object& overlay = AddProbe(root, "ad").object();
  engine.SuspendBeneath(overlay);
  engine.Run(1);
  // Pausing and resuming the application while the overlay is up must neither repeat the game's
  // pause nor end it early.
  engine.SetPaused(true);
  engine.SetFocused(true);
  engine.SetPaused(false);
  engine.Run(1);
  const Trace beneath = Taken();
  EXPECT_THAT(beneath, testing::IsSupersetOf({"game blur", "game pause"}));
  EXPECT_THAT(beneath, testing::Each(testing::AnyOf(testing::StartsWith("ad "), "game blur", "game pause")));
  EXPECT_THAT(beneath, testing::Not(testing::Contains(testing::AnyOf("ad pause", "ad blur"))));
  EXPECT_EQ(std::ranges::count(beneath, "game pause"), 1);
  Destroy(overlay);
  engine.Step();
  Trace back = Taken();
  // The overlay's own last steps are dropped, as only the order of the game's return matters here.
  std::erase_if(back, [](const std::string& step) { return step.starts_with("ad "); });
  EXPECT_THAT(back, ElementsAre("game resume", "game focus", "game update"));
  engine.Run(0.4);
  EXPECT_THAT(Taken(), testing::Not(testing::Contains("timer")));
  engine.Run(0.1);
  EXPECT_THAT(Taken(), testing::Contains("timer"));

  // The window's focus reaches the game only once the game is back.
  engine.SetFocused(false);
  engine.SetPaused(true);
  engine.SetFocused(true);
  engine.SetPaused(false);
  EXPECT_THAT(Taken(), ElementsAre("game blur", "game pause", "game resume", "game focus"));
}

TEST_F(SceneTest, ASignalSurvivesItsSubscribersAndItselfEndingWhileItIsSent) {
  // Held by pointers, so that the first callback can end both the signal and the second
  // subscriber's owner in the middle of an emission.
  auto signal = std::make_unique<Signal<int>>();
  auto second = std::make_unique<Owner>();
  Probe& hidden = AddProbe(root, "hidden");
  const Owner first;
  std::vector<int> heard;
  signal->Connect(&first, [&](int value) {
    heard.push_back(value);
    second.reset();
    hidden.object().Hide();
    signal.reset();
  });
  signal->Connect(second.get(), [&] { heard.push_back(2); });
  // Skipped because its component has been hidden by then. The last subscriber still hears the
  // value, since its owner is alive, even though the signal itself is gone.
  hidden.Listen(*signal, [&] { heard.push_back(3); });
  signal->Connect(&first, [&] { heard.push_back(4); });
  signal->Emit(1);
  EXPECT_THAT(heard, ElementsAre(1, 4));
}

TEST_F(SceneTest, CastsFindCollidersByLayerNearestFirst) {
  const auto add = [&](const char* name, Vec2 at, int layer, Collider::Shape shape) {
    root.AddChild(name, at, {100, 100}).Add<Collider>(layer, shape);
  };
  // An ellipse 100 across and centred at -300 begins at -250, so a ray to -260 reaches it and one
  // to -240 does not. It is added before the nearer one, so the order of the results cannot come
  // from the order of adding.
  add("far", {0, -300}, 12, Collider::Shape::Ellipse);
  add("near", {0, 0}, 12, Collider::Shape::Ellipse);
  add("bed", {0, 0}, 9, Collider::Shape::Box);
  EXPECT_THAT(RayCast({}, {0, -260}, LayerMask(12)), ElementsAre(root.Find("near"), root.Find("far")));
  EXPECT_THAT(RayCast({}, {0, -240}, LayerMask(12)), ElementsAre(root.Find("near")));
  // The point lies in the box, whose half side is 50, but outside the ellipse around the same
  // centre, as 45 * 45 + 45 * 45 = 4050 exceeds 50 * 50 = 2500.
  EXPECT_EQ(PointCast({45, 45}, LayerMask(9) | LayerMask(12)), root.Find("bed"));
  root.Find("bed")->Hide();
  EXPECT_EQ(PointCast({45, 45}, LayerMask(9) | LayerMask(12)), nullptr);
}

TEST(EngineTest, StaticsAndTheTimeScaleDoNotOutliveIt) {
  // A function's static outlives both engines, so the second round would see 7 if ending the first
  // engine did not put back the initial value.
  static Static<int> level{1};
  for (int run = 0; run < 2; ++run) {
    const Engine engine;
    EXPECT_EQ(*level, 1);
    EXPECT_EQ(Time::scale(), 1);
    level = 7;
    Time::SetScale(0);
  }
}

}  // namespace
}  // namespace pg
