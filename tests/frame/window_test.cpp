/*
 * Tests which window is on top and what follows from it: who gets the back key and touches, what
 * is drawn, and whether hands and toasts show. The fixture builds a bare scene skeleton with an
 * exit window, and tests add windows by name. State is read in two ways: Open lists active
 * windows, while Drawn tells the order and opacity on the stage, since a covered window stays
 * active but is invisible.
 */
#include <optional>
#include <utility>

#include "frame/frame_fixture.h"
#include "frame/windows/exit_game_window.h"

namespace pg {

namespace {

class WindowTest : public FrameFixture {
 protected:
  WindowTest() {
    AddExitGameWindow(scene.windows);
    // Reads the field at each call, so a test can begin a tutorial step by setting it.
    scene.manager.tutorialOnScreen = [this] { return tutorial; };
  }

  ui::Window Add(const char* name, const ui::WindowOptions& options = {}) {
    return ui::AddWindow(scene.windows, name, options);
  }

  // Names are joined in the order of the children, not of opening: "AB" is expected even when B
  // was shown before A.
  std::string Open() const {
    std::string names;
    for (const Object* window : scene.windows.children()) names += window->active() ? window->name : "";
    return names;
  }

  ui::SceneSkeleton scene = ui::BuildSceneSkeleton(root().AddChild("scene"));
  bool tutorial = false;
};

TEST_F(WindowTest, OneBackPressClosesTheTopWindowOnly) {
  Object& urgent = Add("U", {.layer = 1}).root;
  Object& a = Add("A").root;
  Object& b = Add("B").root;
  for (Object* window : {&b, &urgent, &a}) window->Show();
  // U goes first for its higher layer although A was shown after it, then A, then B. With nothing
  // left, a press opens the exit window, and one more closes it.
  for (const char* left : {"AB", "B", "", "ExitGameWindow", ""}) {
    Back();
    EXPECT_EQ(Open(), left);
  }
}

TEST_F(WindowTest, AWindowThatStaysKeepsThePressFromThoseBeneath) {
  Add("A").root.Show();
  const ui::Window held = Add("B");
  held.back->held = [] { return true; };
  // Two ways to stay open: B holds the key by a condition, C takes no back key at all. In both
  // cases A beneath must not get the press.
  for (Object* top : {&held.root, &Add("C", {.backKey = false}).root}) {
    top->Show();
    Back();
    EXPECT_EQ(Open(), "A" + top->name);
    // Hidden by hand, as the back key cannot close it.
    top->Hide();
  }
}

TEST_F(WindowTest, ATutorialStepHoldsTheBackKey) {
  tutorial = true;
  // With no window open, this press would otherwise bring up the exit window.
  Back();
  EXPECT_EQ(Open(), "");
  Add("A").root.Show();
  Back();
  EXPECT_EQ(Open(), "A");
}

TEST_F(WindowTest, AHandKeepsStillBeneathAWindowAndMovesWithinOne) {
  const ui::Window window = Add("A");
  ui::Hand& beneath = ui::AddHand(scene.hud).Tap(Vec2{540, 1500});
  ui::Hand& within = ui::AddHand(window.panel).Tap(Vec2{540, 900});
  // Compares the glove's place before and after twenty frames, so the hand must not be back at its
  // start by then.
  const auto moves = [this](const ui::Hand& hand) {
    const Vec2 before = hand.object().Find("glove")->position;
    for (int frame = 0; frame < 20; ++frame) engine->Step();
    return hand.object().Find("glove")->position != before;
  };
  window.root.Show();
  EXPECT_FALSE(moves(beneath));
  EXPECT_TRUE(moves(within));
  window.root.Hide();
  EXPECT_TRUE(moves(beneath));
}

TEST_F(WindowTest, OpensWhileTheGameStandsStillAndCoversWhatIsBeneath) {
  Object& button = ui::TextButton(scene.hud, "button", "", {0, 800}).object();
  const ui::Window window = Add("A");
  button.Add<TouchController>(window.root);

  // A finger already resting on the screen makes the tap count for nothing.
  Input::Get().restingFingers = 1;
  Tap(button);
  EXPECT_EQ(Open(), "");
  Input::Get().restingFingers = 0;

  // Windows have to open and close while game time stands still.
  Time::SetScale(0);
  Tap(button);
  // The backdrop takes the touch at the button's place, so nothing beneath can be pressed.
  EXPECT_EQ(&Input::Get().TouchableAt(button.position)->object(), window.root.Find("backdrop"));
  // Sampled every 0.3 seconds: still almost nothing at first, past full size at 0.6, and settled
  // at 0.9.
  for (const float scale : {0.001f, 1.09f, 1.0f}) {
    engine->Run(0.3);
    EXPECT_NEAR(window.panel.scale.x, scale, 0.03);
  }
  Tap(window.closeBtn->object());
  EXPECT_EQ(Open(), "");
}

TEST_F(WindowTest, TheShopOpensOnlyWhenCrystalsAreShort) {
  scene.manager.marketWindow = Add("Shop").root;
  // With 4 crystals a price of 4 is affordable, so the shop stays shut and the answer is false; a
  // price of 5 opens it and gives true.
  scene.manager.crystalBalance = [] { return 4; };
  EXPECT_FALSE(scene.manager.OpenMarketWindowWhenNotEnoughMoney(4));
  EXPECT_EQ(Open(), "");
  EXPECT_TRUE(scene.manager.OpenMarketWindowWhenNotEnoughMoney(5));
  EXPECT_EQ(Open(), "Shop");
}

TEST_F(WindowTest, OneToastAtATime) {
  const auto shown = [this] {
    const Label* label = scene.toasts.object().GetInChildren<Label>();
    return label ? label->text : "";
  };
  scene.toasts.SpawnPopupWithText("on", 2);
  engine->Run(2.1);
  // At 2.1 seconds the first toast is still on screen, so this one is dropped, not queued: at 2.5
  // nothing is shown.
  scene.toasts.SpawnPopupWithText("off", 2);
  EXPECT_EQ(shown(), "On");
  engine->Run(0.4);
  EXPECT_EQ(shown(), "");
  scene.toasts.SpawnPopupWithText("off", 2);
  EXPECT_EQ(shown(), "Off");
}

/// How the object is drawn now: its order among all that is drawn, and its opacity; nothing when it is not drawn.
std::optional<std::pair<std::size_t, float>> Drawn(const Object& object) {
  // Placements come in drawing order, so a greater index lies on top.
  std::vector<Placement> placements;
  Stage::Get().Place(placements);
  for (std::size_t i = 0; i < placements.size(); ++i) {
    if (placements[i].object == &object) return std::pair{i, placements[i].alpha};
  }
  return std::nullopt;
}

TEST_F(WindowTest, AWindowOpenedOverAnotherHidesItUntilItCloses) {
  const ui::Window market = Add("Market", {.title = "on"}), offer = Add("Offer", {.title = "off"});
  const ui::Window notice = Add("Notice", {.title = "on", .layer = 1});
  market.root.Show();
  engine->Step();
  for (const ui::Window* over : {&offer, &notice}) {
    over->root.Show();
    // Covering takes effect with a frame, so a step is needed before reading what is drawn.
    engine->Step();
    // The covered window is still placed, with opacity 0, which is why Drawn has an entry to read.
    EXPECT_EQ(Drawn(market.closeBtn->object())->second, 0) << over->root.name;
    EXPECT_EQ(Drawn(market.title->object())->second, 0) << over->root.name;
    EXPECT_EQ(Drawn(over->title->object())->second, 1) << over->root.name;
    Tap(over->closeBtn->object());
    EXPECT_EQ(Open(), "Market");
    EXPECT_EQ(Drawn(market.title->object())->second, 1) << over->root.name;
  }
  // One that comes beneath an urgent window leaves that alone.
  notice.root.Show();
  // Opened later but on a lower layer, so the notice stays in front.
  offer.root.Show();
  engine->Step();
  EXPECT_EQ(Drawn(notice.title->object())->second, 1);
}

TEST_F(WindowTest, AWindowClosedWhileCoveredShowsWhenItOpensAgain) {
  const ui::Window market = Add("Market", {.title = "on"}), offer = Add("Offer", {.title = "off"});
  market.root.Show();
  engine->Step();
  offer.root.Show();
  engine->Step();
  // Closed while the offer covers it, and opened again over the offer.
  market.root.Hide();
  engine->Step();
  // Opening again puts the market over the offer, which is covered in its turn until the market
  // closes.
  market.root.Show();
  engine->Step();
  EXPECT_EQ(Drawn(market.title->object())->second, 1);
  EXPECT_EQ(Drawn(offer.title->object())->second, 0);
  Tap(market.closeBtn->object());
  EXPECT_EQ(Drawn(offer.title->object())->second, 1);
}

TEST_F(WindowTest, ToastsAndFlyingIconsLieOverTheWindowsOpenWhenTheyComeAndBeneathThoseOpenedLater) {
  const ui::Window first = Add("First"), second = Add("Second");
  Object& counter = ui::Picture(scene.hud, "counter", "ui/coin", {0, -800}).object();
  const auto raise = [&] {
    // Forgets the toast on screen, which would otherwise keep a new one from coming.
    scene.toasts.popupInstance = nullptr;
    scene.toasts.SpawnPopupWithText("on", 5);
    const Object& toast = *scene.toasts.popupInstance;
    // Five seconds keep the toast and the icons alive through the few frames of this test, so the
    // returned pointers stay good.
    const Object& flight = ui::FlyIcons("ui/coin", counter, {.from = {}, .seconds = 5});
    engine->Step();
    return std::pair{&toast, &flight};
  };

  const auto [overGarden, flightOverGarden] = raise();
  first.root.Show();
  engine->Step();
  const auto [overFirst, flightOverFirst] = raise();
  second.root.Show();
  engine->Step();

  // Taken from the first window's close button and the second's backdrop: what lies between these
  // two is over the first window and beneath the second.
  const std::size_t firstDrawn = Drawn(first.closeBtn->object())->first;
  const std::size_t secondDrawn = Drawn(*second.root.Find("backdrop"))->first;
  // The icon inside the flight is compared, not the flight object that holds it.
  for (const Object* early : std::initializer_list<const Object*>{overGarden, flightOverGarden->children().front()}) {
    EXPECT_LT(Drawn(*early)->first, Drawn(*first.root.Find("backdrop"))->first) << early->Path();
  }
  for (const Object* middle : std::initializer_list<const Object*>{overFirst, flightOverFirst->children().front()}) {
    EXPECT_GT(Drawn(*middle)->first, firstDrawn) << middle->Path();
    EXPECT_LT(Drawn(*middle)->first, secondDrawn) << middle->Path();
  }

  // Raised by a window that closes at once, as a reward's does: beneath the window that opens next.
  second.root.Hide();
  engine->Step();
  // Raised while the first window is still open; it then closes and the second opens before the
  // next frame, and that one must still come out on top.
  const auto [byFirst, flightByFirst] = raise();
  first.root.Hide();
  second.root.Show();
  engine->Step();
  for (const Object* late : std::initializer_list<const Object*>{byFirst, flightByFirst->children().front()}) {
    EXPECT_LT(Drawn(*late)->first, Drawn(*second.root.Find("backdrop"))->first) << late->Path();
  }
}

}  // namespace

}  // namespace pg
