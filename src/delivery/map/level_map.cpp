/*
 * Builds the scrolling map of houses and lets the player start a level from it. The
 * LevelMapController constructor does the work: it asks the loader how many levels are on offer,
 * lays out street, parks, gardens and houses row by row, and then applies the saved progress. Each
 * house is a LevelButtonController that starts out locked and is changed through OpenLevel,
 * SetCompletedStars and ParkVan. Once the component starts, the map scrolls towards the level that
 * NextLevel picks, the same one that gets the van.
 */
#include "delivery/map/level_map.h"

#include "delivery/data/level_loader.h"
#include "delivery/data/progress.h"
#include "frame/audio_manager.h"
#include "frame/kit/kit.h"
#include "progression/level/level_controller.h"

namespace pg::FlowerDelivery {
namespace {

constexpr int kLevelsPerRow = 4;
constexpr float kRowHeight = 260;
constexpr float kColumnPitch = 220;
constexpr float kInfoPanelHeight = 310;
constexpr int kLevelsWithoutScrolling = 16;
constexpr int kRowsInView = 5;
constexpr int kRowsBelowTarget = 3;
constexpr float kScrollLead = 430;
constexpr float kScrollSeconds = 0.5f;

constexpr Vec2 kHouseSize{200, 190};
constexpr float kHouseY = 150;
constexpr float kSignY = 122;
constexpr float kParkY = 134;
constexpr float kStreetY = 198;
constexpr Color kCompletedColor{0.98f, 0.86f, 0.43f};

constexpr std::array kRoofs{ui::Tone::Red, ui::Tone::Blue, ui::Tone::Orange, ui::Tone::Purple, ui::Tone::Pink};
/// What fills the rows that have no houses yet.
constexpr std::array kParks{"delivery/map_orchard", "delivery/map_field", "delivery/map_pond"};

/// The road runs left to right along even rows and back along odd ones.
float Direction(int row) { return row % 2 == 0 ? 1 : -1; }

float RowTop(int row) { return kRowHeight * static_cast<float>(row); }

/// The highest level that is open and not yet won; 0 without one.
int NextLevel() {
  // The search runs from the top, so with levels 1 to 5 open and only 1 to 3 won it returns 5, not
  // 4.
  for (int level = kLevelCount; level > 0; --level) {
    if (Progress().openLevel[level - 1] && !Progress().completedLevel[level - 1]) return level;
  }
  return 0;
}

int RowOf(int level) { return (level - 1) / kLevelsPerRow; }

Vec2 HousePosition(int level) {
  const int row = RowOf(level), column = (level - 1) % kLevelsPerRow;
  // Columns are centred on x = 0 and mirrored on odd rows, so the road turns without a jump. Level
  // 4 (row 0, column 3) gets x = 220 * 3 / 2 = 330, and level 5 (row 1, column 0) gets -1 * 220 *
  // -3 / 2 = 330 as well, one row height further on.
  return {Direction(row) * kColumnPitch * static_cast<float>(2 * column + 1 - kLevelsPerRow) / 2,
          RowTop(row) + kHouseY};
}

Sprite HouseSprite(ui::Tone roof) { return ui::Toned("delivery/house", roof, ui::Tone::Red); }

void SetLevelToText(Label& description, int level) {
  // Neither 0 nor the last level is named as a goal on the sign; both get the general text without
  // a number.
  if (level == 0 || level == kLevelCount) return ui::SetKey(description, "levelmap_more");
  ui::SetKey(description, "levelmap_get_level", {std::to_string(level)});
}

void SpawnInfoPanel(Object& parent, int row) {
  Object& sign = ui::Plank(parent, "infoPanel", {0, RowTop(row) + kSignY}, {800, 156});
  SetLevelToText(ui::Text(sign, "description", "", {0, -4}, {720, 120}, ui::kLight.Sized(38)),
                 LevelLoader::GetNextLevelForOpeningLevels(LevelController::HighestFlowerLevel()));
}

}  // namespace

LevelButtonController::LevelButtonController(int level)
    : level_(level),
      house_(object().Add<Image>(HouseSprite(ui::Tone::Grey))),
      blockImage_(ui::Picture(object(), "blockImage", "ui/lock", {0, 38}, {60, 66}).object()),
      levelText_(ui::Text(object(), "levelText", std::to_string(level), {0, 39}, {96, 70}, ui::kLight.Sized(50))),
      starRow_(object().AddChild("stars", {0, 106})) {
  for (int i = 0; i < kStarCount; ++i) {
    // The indexes 0, 1 and 2 give x = -56, 0 and 56, with the middle star set 8 units off the line
    // of the others.
    stars_[i] = &ui::Picture(starRow_, "star", Sprite(), {56 * (i - 1), i == 1 ? 8 : 0}, {62, 62});
  }
  SetUncompletedStars();
  starRow_.Hide();
  levelText_.object().Hide();
  interactable = false;
  // The handler captures the level number by value and does not touch the button itself.
  clicked.Connect(this, [level] {
    ButtonClickAudio::PlayButtonClick();
    LevelLoader::LoadDeliveryLevel(level);
  });
}

// May run more than once on a house, since OpenAllLevels applies the progress again to houses that
// are already open.
void LevelButtonController::OpenLevel() {
  interactable = true;
  house_.sprite = HouseSprite(kRoofs[RowOf(level_) % kRoofs.size()]);
  blockImage_.Hide();
  levelText_.object().Show();
  // The van takes the place of the stars, so they stay hidden if the house is opened again after
  // ParkVan.
  starRow_.SetActive(!object().Find("van"));
}

void LevelButtonController::SetCompletedStars(int starCount) {
  levelText_.color = kCompletedColor;
  // The saved count is capped at kStarCount, because stars_ has no more entries than that.
  for (int i = 0; i < std::min(starCount, kStarCount); ++i) {
    stars_[i]->sprite = LoadSprite("ui/star");
    stars_[i]->object().name = "star";
  }
}

void LevelButtonController::SetUncompletedStars() {
  for (Image* star : stars_) {
    star->sprite = LoadSprite("ui/star_empty");
    star->object().name = "noStar";
  }
}

void LevelButtonController::ParkVan() {
  const float direction = Direction(RowOf(level_));
  // Both the offset and the horizontal scale follow the direction of the row, so on odd rows the
  // van is mirrored and stands on the other side of the centre.
  Object& van = ui::Picture(object(), "van", "delivery/van", {-30 * direction, 112}, {126, 92}).object();
  van.scale.x = direction;
  ui::Bob(van, 2, 0.4f);
  starRow_.Hide();
}

LevelMapController::LevelMapController()
    : levelScroll_(object().Add<ScrollView>()),
      availableLevelsCount_(LevelLoader::GetAvailableLevels(LevelController::HighestFlowerLevel())) {
  Log(fmt::format("{} avaliableLevelsCount", availableLevelsCount_));
  Object& content = levelScroll_.content();
  // Integer division counts full rows. With 20 levels there are 5 rows and the content is 5 * 260
  // + 310 = 1610 high, the last 310 being room for the sign.
  const int rows = availableLevelsCount_ / kLevelsPerRow;
  content.SetSize({kCanvasSize.x, RowTop(rows) + kInfoPanelHeight});
  levelScroll_.interactable = availableLevelsCount_ > kLevelsWithoutScrolling;
  // The road runs on beyond both ends, for when the map is dragged past them.
  for (int row = -2; row < std::max(rows, kRowsInView) + 2; ++row) {
    // In C++ -1 % 2 is -1, which is not 0, so Direction mirrors row -1 like the other odd rows.
    ui::Picture(content, "street", "delivery/map_street", {0, RowTop(row) + kStreetY}).object().scale.x =
        Direction(row);
  }
  // Row number `rows` is left out because the sign stands there. With 2 rows of houses the parks
  // fill rows 3 and 4; from 4 rows on there are none.
  for (int row = rows + 1; row < kRowsInView; ++row) {
    ui::Picture(content, "park", kParks[row % kParks.size()], {0, RowTop(row) + kParkY});
  }
  for (int row = 0; row < rows; ++row) {
    ui::Picture(content, "gardens", "delivery/map_gardens", {0, RowTop(row) + kStreetY}).object().scale.x =
        Direction(row);
  }
  for (int level = 1; level <= availableLevelsCount_; ++level) {
    Object& house = content.AddChild(fmt::format("level{}", level), HousePosition(level), kHouseSize);
    // Levels are added in ascending order, so level n is found at levels_[n - 1]. The progress
    // arrays use the same offset.
    levels_.push_back(&house.Add<LevelButtonController>(level));
  }
  SpawnInfoPanel(content, rows);
  SetCompletedOpenedLevels();
  // The next level can lie beyond those on offer, and levels_ has no house for it then.
  if (const int next = NextLevel(); next > 0 && next <= availableLevelsCount_) levels_[next - 1]->ParkVan();
}

void LevelMapController::SetCompletedOpenedLevels() {
  for (int i = 0; i < availableLevelsCount_; ++i) {
    if (!Progress().openLevel[i]) continue;
    levels_[i]->OpenLevel();
    if (Progress().completedLevel[i]) levels_[i]->SetCompletedStars(Progress().stars[i]);
  }
}

void LevelMapController::OpenAllLevels() {
  Progress().OpenAllLevels();
  SetCompletedOpenedLevels();
}

float LevelMapController::ScrollTarget(int level, int availableLevels) {
  // This row counts from 1, unlike RowOf: levels 21 to 24 give 6, and 0, meaning no next level,
  // gives 0 and so no scrolling.
  const int row = (level + kLevelsPerRow - 1) / kLevelsPerRow;
  if (row <= kRowsInView) return 0;
  // The row is capped near the end of the map. For level 30 of 40 the row is 8, the cap is 10 - 3
  // = 7, and the result is 7 * 260 - 430 = 1390. The outer max keeps a short map from yielding a
  // negative distance.
  return std::max(RowTop(std::min(row, availableLevels / kLevelsPerRow - kRowsBelowTarget)) - kScrollLead, 0.0f);
}

void LevelMapController::ScrollToFirstOpenLevel() {
  const float target = ScrollTarget(NextLevel(), availableLevelsCount_);
  if (target > 0) TweenValue(this, kScrollSeconds, [this, target](float t) { levelScroll_.ScrollTo(target * t); });
}

}  // namespace pg::FlowerDelivery
