/*
 * Draws the art of five item kinds level by level at half size and judges it by alpha: a picture
 * must fill its middle, fade towards its border, and differ in outline from the level before. A
 * second test covers levels outside the range.
 */
#include "frame/items/item_art.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/graphics/bitmap.h"

namespace pg {
namespace {

/// Half size is enough to judge an outline by.
constexpr int kSide = kItemArtSize / 2;
/// Glows and the shadow stay below this.
constexpr int kSolid = 250;

/// The share of the two pictures' joint area that only one of them covers.
double OutlineDifference(const Bitmap& a, const Bitmap& b) {
  // With 100 solid pixels in each picture and 60 shared, either is 140 and onlyOne 80, which gives
  // 0.57. At least one picture needs a solid pixel, or the division is 0 / 0.
  int either = 0, onlyOne = 0;
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const bool inA = a.AlphaAt(x, y) >= kSolid, inB = b.AlphaAt(x, y) >= kSolid;
      either += inA || inB;
      onlyOne += inA != inB;
    }
  }
  return static_cast<double>(onlyOne) / either;
}

int StrongestAlphaOnBorder(const Bitmap& picture) {
  int alpha = 0;
  for (int i = 0; i < kSide; ++i) {
    alpha = std::max({alpha, picture.AlphaAt(i, 0), picture.AlphaAt(i, kSide - 1), picture.AlphaAt(0, i),
                      picture.AlphaAt(kSide - 1, i)});
  }
  return alpha;
}

TEST(ItemArt, EveryLevelStandsInsideItsBoxAndDiffersInOutlineFromTheOneBefore) {
  Engine engine;
  const std::pair<ItemKind, int> kinds[] = {{ItemKind::Flower, 160},
                                            {ItemKind::Fruit, 20},
                                            {ItemKind::Cactus, 20},
                                            {ItemKind::Mushroom, 20},
                                            {ItemKind::Vegetable, 20}};
  for (const auto& [kind, levels] : kinds) {
    ASSERT_EQ(ItemLevelCount(kind), levels);
    // Starts empty for each kind, so a first level is not compared with the last level of another
    // kind.
    Bitmap previous;
    for (int level = 1; level <= levels; ++level) {
      const Sprite sprite = ItemSprite(kind, level);
      SCOPED_TRACE(sprite.name());
      Bitmap picture = RasterizeSprite(sprite, kSide, kSide);
      // The foot line is in full-size units, so halving it brings it to this picture's scale.
      EXPECT_GT(picture.AlphaAt(kSide / 2, kItemFootY / 2), 0);
      EXPECT_LT(StrongestAlphaOnBorder(picture), 128);
      if (level > 1) {
        EXPECT_GT(OutlineDifference(previous, picture), 0.25);
      }
      previous = std::move(picture);
    }
  }
}

TEST(ItemArt, ALevelOutOfRangeGivesTheNearest) {
  Engine engine;
  // Levels count from 1, so 0 gives the first and 21 of 20 gives the last.
  EXPECT_EQ(ItemSprite(ItemKind::Flower, 0), ItemSprite(ItemKind::Flower, 1));
  EXPECT_EQ(ItemSprite(ItemKind::Cactus, 21), ItemSprite(ItemKind::Cactus, 20));
  EXPECT_NE(ItemSprite(ItemKind::Fruit, 1), ItemSprite(ItemKind::Flower, 1));
}

}  // namespace
}  // namespace pg
