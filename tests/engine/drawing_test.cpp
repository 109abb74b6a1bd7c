/*
 * Draws small scenes off screen and checks single pixels, then measures and rasterizes text
 * without a scene to look at. Positions are in canvas units from the centre, with y pointing down,
 * and a pixel covers two units each way. Sprites come from inline SVG of 100 by 100 units, so the
 * expected edges can be worked out by hand.
 */
#include <gmock/gmock.h>

#include "engine/desktop/offscreen.h"
#include "engine/engine.h"
#include "engine/graphics/typesetting.h"

namespace pg {
namespace {

constexpr std::uint32_t kRed = 0xFF0000, kBlue = 0x0000FF, kWhite = 0xFFFFFF;

// The first argument joins body and attributes, so drawings that differ only in their attributes
// do not share it.
Sprite Svg(const std::string& body, const std::string& attributes = "") {
  return Sprite::FromSvg(body + attributes, fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" stroke-width="3"
    width="100" height="100" {}>{}</svg>)",
                                                        attributes, body));
}

Sprite Square() { return Svg(R"(<rect width="100" height="100" fill="#ff0000"/>)"); }

class DrawingTest : public testing::Test {
 protected:
  DrawingTest() { root.Add<Shade>(Color{}); }
  std::uint32_t At(Vec2 point) {
    // Draws anew on each call, so a test can change an object and read the result at once.
    screen.Draw();
    const Vec2 pixel = (point - kCanvas.min) / 2;
    return screen.PixelAt(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
  }

  // Members are built in the order of declaration: the engine has to exist before root asks the
  // stage for a child.
  Engine engine;
  Offscreen screen{540, 960};
  Object& root = Stage::Get().root().AddChild("Test", {}, kCanvasSize);
};

TEST_F(DrawingTest, OrdersAddUpAndClipsHold) {
  Object& group = root.AddChild("group", {}, {40, 40});
  group.order = 2;
  group.clipsChildren = true;
  Object& top = group.AddChild("top");
  // Orders add up along the tree: 2 - 1 = 1 puts this above "bottom" at 0. Taken alone, -1 would
  // put it below.
  top.order = -1;
  // The colour is written in capitals here and in small letters in the drawing, and must match all
  // the same.
  top.Add<Image>(Square().Recolored({{"#FF0000", "#0000FF"}}));
  root.AddChild("bottom").Add<Image>(Square());
  EXPECT_EQ(At({}), kBlue);
  // The group reaches 20 units from its centre, so at 35 the blue square is cut off and the red
  // one shows.
  EXPECT_EQ(At({35, 0}), kRed);
  group.alpha = 0;
  EXPECT_EQ(At({}), kRed);
}

TEST_F(DrawingTest, AFillLeavesTheNamedPart) {
  Image& image = root.AddChild("image").Add<Image>(Square());
  // A quarter of the square is 25 units wide or high, or one quadrant for the turning modes. The
  // tested point lies in that part and its mirror image outside it.
  image.fill = 0.25f;
  for (const auto& [mode, shown] : {std::pair{FillMode::FromLeft, Vec2{-40, 10}},
                                    {FillMode::FromBottom, {10, 40}},
                                    {FillMode::Clockwise, {40, -30}},
                                    {FillMode::Anticlockwise, {-40, -30}}}) {
    image.fillMode = mode;
    EXPECT_EQ(At(shown), kRed);
    EXPECT_EQ(At(-shown), kWhite);
  }
}

TEST_F(DrawingTest, ANineSliceKeepsItsBorders) {
  root.AddChild("panel", {}, {800, 400})
      .Add<Image>(
          Svg(R"(<rect width="100" height="100" fill="#00f"/><rect x="20" y="20" width="60" height="60" fill="#f00"/>)",
              R"(data-slice="30 30 30 30")"));
  // The panel's left edge is at -400 and the blue border keeps its 20 units, so the colour changes
  // at -380. Stretched with the panel, the border would be 160 wide and still blue at -376.
  EXPECT_EQ(At({-384, 0}), kBlue);
  EXPECT_EQ(At({-376, 0}), kRed);
  EXPECT_EQ(At({376, 176}), kRed);
}

TEST_F(DrawingTest, SoftEdgesHaveNoDarkFringe) {
  Object& disc = root.AddChild("disc");
  disc.Add<Image>(Svg(R"(<circle cx="50" cy="50" r="40" fill="#fff" opacity=".5"/>)"));
  disc.scale = {1.2, 1.2};
  // The scaled radius is 48, so at this height the edge lies near x = 47, amid the samples. White
  // over white must stay white; blending with dark transparent texels would show as a ring.
  for (int x = 40; x < 56; x += 2) EXPECT_GE(At({x, 10}) & 0xFF, 0xF8u) << x;
}

TEST(TextTest, ItWrapsThenShrinksThenReportsThatItDoesNotFit) {
  const Engine engine;
  Label& label =
      Stage::Get().root().AddChild("label", {}, {300, 120}).Add<Label>("Sunny <color=#A9EB18>little</color> garden");
  EXPECT_EQ(label.PlainText(), "Sunny little garden");
  EXPECT_EQ(label.Measure().lines, 2);
  EXPECT_EQ(label.Measure().fontSize, 40);
  // A single word can't be wrapped, so the font has to shrink instead.
  label.text = "Sonnenblumen";
  EXPECT_LT(label.Measure().fontSize, 40);
  EXPECT_TRUE(label.Measure().fits);
  label.text = "Sonnenblumenkernöl und mehr";
  // Text that does not fit is still kept to the label's width, with one unit of tolerance.
  EXPECT_LE(label.Measure().size.x, 301);
  EXPECT_FALSE(label.Measure().fits);
}

TEST(TextTest, CentredTextLeavesNoWordAloneOnItsLastLine) {
  const Engine engine;
  Label& label = Stage::Get().root().AddChild("label", {}, {0, 120}).Add<Label>("pot pot pot pot pot pot");
  // A width of zero sets no limit, so this measures the text on one line.
  const float oneLine = label.Measure().size.x;
  label.object().SetSize({oneLine - 10, 120});
  EXPECT_EQ(label.Measure().lines, 2);
  // Filling the first line would put five of the six words there, over 0.8 of the full width.
  // Three and three take about half.
  EXPECT_LT(label.Measure().size.x, oneLine * 0.6f);
}

TEST(TextTest, KoreanBreaksBetweenWordsAndJapaneseBetweenPhrases) {
  using Phrases = std::vector<std::string_view>;
  // A phrase keeps its trailing space, so the phrases joined together give the text again.
  EXPECT_EQ(UnbreakablePhrases("빈 화단이 없어요!"), (Phrases{"빈 ", "화단이 ", "없어요!"}));
  EXPECT_EQ(UnbreakablePhrases("注文のお花を受け取ると、コイン20枚！"),
            (Phrases{"注文の", "お花を", "受け取ると、", "コイン20枚！"}));

  const Engine engine;
  Label& label = Stage::Get().root().AddChild("label", {}, {200, 0}).Add<Label>("물뿌리개 물뿌리개 물뿌리개 물뿌리개");
  EXPECT_EQ(label.Measure().lines, 4);
  EXPECT_LT(label.Measure().size.x, 170);
}

TEST(TextTest, ANumberKeepsItsSignAndSuffixInRightToLeftText) {
  // U+2066 and U+2069 enclose a run that is laid out from left to right, so the plus sign and the
  // K have to be inside. The digits in the colour tag must stay untouched.
  EXPECT_EQ(IsolateNumbers("الدخل 12: <color=#A9EB18>+1.5K</color>"),
            "الدخل \u206612\u2069: <color=#A9EB18>\u2066+1.5K\u2069</color>");
}

TEST(TextTest, NoScriptIsCutOffAtTheEdgeOfItsTexture) {
  for (const char* text : {"ÜẾỂgj", "Йёщ", "العربية", "ที่ปู่", "日本語", "한국어"}) {
    const Bitmap ink =
        RasterizeText(text, {.outline = 4, .rightToLeft = true}, {}, Rect::Around({}, {400, 40}), 1).bitmap;
    // Ink in the first or last row would mean that a glyph or its outline was cut off there.
    for (int x = 0; x < ink.width; ++x) ASSERT_EQ(ink.AlphaAt(x, 0) + ink.AlphaAt(x, ink.height - 1), 0) << text;
    // Keeps an empty bitmap from passing, since the loop above would have nothing to check.
    EXPECT_GT(ink.height, 35) << text;
  }
}

TEST(TextTest, TheShadowIsTheOutlineLowerDownAndBehindTheText) {
  constexpr Color kText{1, 1, 1, 1}, kOutline{0, 0, 0, 1};
  const auto draw = [&](float shadow) {
    const TextStyle style{.size = 60, .outline = 5, .outlineColor = kOutline, .shadow = shadow};
    return RasterizeText("I", style, kText, Rect::Around({}, {200, 80}), 1);
  };
  const TextBitmap plain = draw(0), shadowed = draw(12);
  // Rows of the outline's colour, from the top of the ink.
  const auto darkRows = [](const TextBitmap& drawn, int x) {
    std::vector<int> rows;
    for (int y = 0; y < drawn.bitmap.height; ++y) {
      const std::uint32_t pixel = drawn.bitmap.pixels[y * drawn.bitmap.width + x];
      // Takes fully opaque black alone, which leaves out the blended pixels at the edges. Alpha is
      // in the top byte.
      if (pixel >> 24 == 255 && (pixel & 0xFFFFFF) == 0) rows.push_back(y);
    }
    return rows;
  };
  const int middle = plain.bitmap.width / 2;
  const std::vector<int> outline = darkRows(plain, middle), both = darkRows(shadowed, middle);
  ASSERT_FALSE(outline.empty());
  ASSERT_FALSE(both.empty());
  // Both bitmaps must start at the same height, or their row numbers could not be compared.
  EXPECT_EQ(plain.rect.min.y, shadowed.rect.min.y);
  EXPECT_EQ(both.front(), outline.front());
  // The shadow adds 12 rows below and none above, so the first dark row stays and the last moves
  // down by 12.
  EXPECT_EQ(both.back(), outline.back() + 12);
  // The text itself stays in front.
  const int textRow = plain.bitmap.height / 2;
  EXPECT_EQ(shadowed.bitmap.pixels[textRow * shadowed.bitmap.width + middle] & 0xFFFFFF, 0xFFFFFFu);
}

}  // namespace
}  // namespace pg
