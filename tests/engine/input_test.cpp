/*
 * Sends finger events to the input system and compares the clicks and drags that objects report
 * with an expected list. Buttons and pieces append to the shared list "heard", so the order of
 * events is checked along with their number. Touches take effect as the engine steps, which Swipe
 * and Tap do themselves and the other tests do by hand. Scrolling and layout are covered at the
 * end.
 */
#include <gmock/gmock.h>

#include "engine/engine.h"

namespace pg {
namespace {

using testing::ElementsAre;

class InputTest : public testing::Test {
 protected:
  Touchable& AddButton(Object& parent, const std::string& name, Vec2 at = {}) {
    Touchable& button = parent.AddChild(name, at, {200, 200}).Add<Button>();
    button.clicked.Connect(&root, [this, name] { heard.push_back(name); });
    return button;
  }
  Touchable& AddPiece() {
    Touchable& piece = AddButton(root, "tap");
    piece.dragBegan.Connect(&root, [this] { heard.push_back("begin"); });
    // The number of touches is recorded as well, and still includes the finger that is ending the
    // drag.
    piece.dragEnded.Connect(&root, [this] { heard.push_back(fmt::format("end {}", input.touchCount())); });
    return piece;
  }
  void Swipe(Vec2 from, Vec2 to, int finger = 0) {
    input.FingerDown(finger, from);
    input.FingerMove(finger, to);
    // A step between the move and the lift lets the drag begin in a frame of its own.
    engine.Step();
    input.FingerUp(finger, to);
    engine.Step();
  }
  void Tap(Vec2 at) { Swipe(at, at); }

  Engine engine;
  Input& input = Input::Get();
  Object& root = Stage::Get().root().AddChild("Test");
  std::vector<std::string> heard;
};

TEST_F(InputTest, OnlyTheTopmostTouchableHearsATapAndADisabledOneStillBlocks) {
  Touchable& high = AddButton(root, "high");
  high.object().order = 1;
  AddButton(root, "low", {100, 0});
  Tap({50, 0});
  // The button still covers the point, so this tap is heard by nobody. Once it is disabled below,
  // the tap reaches "low".
  high.interactable = false;
  Tap({50, 0});
  high.SetEnabled(false);
  Tap({50, 0});
  // The finger is lifted outside the button, so this is no click.
  Swipe({50, 0}, {500, 0});
  EXPECT_THAT(heard, ElementsAre("high", "low"));
}

TEST_F(InputTest, ASlipIsATapAndADragIsNotAndASecondFingerCannotTakeThePiece) {
  AddPiece();
  Swipe({}, {5, 5});
  Swipe({}, {60, 0});
  input.FingerDown(1, {});
  input.FingerMove(1, {60, 0});
  // Finger 1 already holds the piece, so this swipe adds nothing to the list.
  Swipe({}, {0, 60}, 2);
  input.FingerDown(3, {400, 400});
  // Fingers 1 and 3 are down at this moment, hence "end 2".
  input.FingerUp(1, {60, 0});
  engine.Step();
  EXPECT_THAT(heard, ElementsAre("tap", "begin", "end 1", "begin", "end 2"));
}

TEST_F(InputTest, ADragEndsOnLossOfFocusAndGoesQuietWhenItsObjectIsDestroyed) {
  Touchable& piece = AddPiece();
  input.FingerDown(0, {});
  input.FingerMove(0, {60, 0});
  engine.Step();
  engine.SetFocused(false);
  // The piece is gone before the finger is lifted, so a second "end" must not be heard, and the
  // touch must be dropped as well.
  piece.dragged.Connect(&root, [&] { Destroy(piece.object()); });
  Swipe({}, {60, 0});
  EXPECT_THAT(heard, ElementsAre("begin", "end 1", "begin"));
  EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(InputTest, AListTakesTheDragFromItsButtonsClipsThemGlidesAndSpringsBack) {
  ScrollView& list = root.AddChild("list", {}, {400, 400}).Add<ScrollView>();
  list.content().Add<Layout>(Axis::Vertical);
  for (const char* name : {"a", "b", "c", "d", "e"}) AddButton(list.content(), name);
  Tap({0, 100});
  // This point is below the list, which ends at 200, so the button "c" that lies there is clipped
  // and hears nothing.
  Tap({0, 300});
  Swipe({0, 100}, {0, 0});
  engine.Run(0.1);
  // The finger moved the list by 100, and the glide after the lift has to bring the rest.
  EXPECT_GT(list.offset(), 150);
  Swipe({0, 150}, {0, -900});
  engine.Run(3);
  // Five buttons of 200 make 1000 units in a window of 400, so the end is at 600. The swipe pulls
  // past it and the list springs back.
  EXPECT_NEAR(list.offset(), 600, 0.5);
  // The point is 300 below the top of the list, which at offset 600 is 900 into the content: the
  // last button.
  Tap({0, 100});
  EXPECT_THAT(heard, ElementsAre("b", "e"));
}

TEST_F(InputTest, ARowClosesUpAroundAHiddenChild) {
  Object& row = root.AddChild("row");
  row.Add<Layout>(Axis::Horizontal, 20.0f);
  for (const char* name : {"a", "b", "c"}) row.AddChild(name, {}, {100, 50});
  EXPECT_EQ(row.Find("c")->position, Vec2(120, 0));
  row.Find("a")->Hide();
  // Without "a" the row is 100 + 20 + 100 = 220 wide, so the centre of "c" moves from 120 to 60.
  // No engine step is needed for this.
  EXPECT_EQ(row.Find("c")->position, Vec2(60, 0));
  EXPECT_EQ(row.size(), Vec2(220, 50));
}

}  // namespace
}  // namespace pg
