#include "frame/frame_fixture.h"
#include "frame/windows/exit_game_window.h"

namespace pg {

namespace {

class WindowTest : public FrameFixture {
 protected:
  WindowTest() {
    AddExitGameWindow(scene.windows);
    scene.manager.tutorialOnScreen = [this] { return tutorial; };
  }

  ui::Window Add(const char* name, const ui::WindowOptions& options = {}) {
    return ui::AddWindow(scene.windows, name, options);
  }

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
  for (const char* left : {"AB", "B", "", "ExitGameWindow", ""}) {
    Back();
    EXPECT_EQ(Open(), left);
  }
}

TEST_F(WindowTest, AWindowThatStaysKeepsThePressFromThoseBeneath) {
  Add("A").root.Show();
  const ui::Window held = Add("B");
  held.back->held = [] { return true; };
  for (Object* top : {&held.root, &Add("C", {.backKey = false}).root}) {
    top->Show();
    Back();
    EXPECT_EQ(Open(), "A" + top->name);
    top->Hide();
  }
}

TEST_F(WindowTest, ATutorialStepHoldsTheBackKey) {
  tutorial = true;
  Back();
  EXPECT_EQ(Open(), "");
  Add("A").root.Show();
  Back();
  EXPECT_EQ(Open(), "A");
}

TEST_F(WindowTest, OpensWhileTheGameStandsStillAndCoversWhatIsBeneath) {
  Object& button = ui::TextButton(scene.hud, "button", "", {0, 800}).object();
  const ui::Window window = Add("A");
  button.Add<TouchController>(window.root);

  Input::Get().restingFingers = 1;
  Tap(button);
  EXPECT_EQ(Open(), "");
  Input::Get().restingFingers = 0;

  Time::SetScale(0);
  Tap(button);
  EXPECT_EQ(&Input::Get().TouchableAt(button.position)->object(), window.root.Find("backdrop"));
  for (const float scale : {0.001f, 1.09f, 1.0f}) {
    engine->Run(0.3);
    EXPECT_NEAR(window.panel.scale.x, scale, 0.03);
  }
  Tap(window.closeBtn->object());
  EXPECT_EQ(Open(), "");
}

TEST_F(WindowTest, TheShopOpensOnlyWhenCrystalsAreShort) {
  scene.manager.marketWindow = Add("Shop").root;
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
  scene.toasts.SpawnPopupWithText("off", 2);
  EXPECT_EQ(shown(), "On");
  engine->Run(0.4);
  EXPECT_EQ(shown(), "");
  scene.toasts.SpawnPopupWithText("off", 2);
  EXPECT_EQ(shown(), "Off");
}

}  // namespace

}  // namespace pg
