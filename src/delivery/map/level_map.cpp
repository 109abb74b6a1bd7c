#include "delivery/map/level_map.h"

#include <array>

#include "delivery/data/level_loader.h"
#include "delivery/data/progress.h"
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

constexpr float kHouseY = 150;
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
  for (int level = kLevelCount; level > 0; --level) {
    if (Progress().openLevel[level - 1] && !Progress().completedLevel[level - 1]) return level;
  }
  return 0;
}

void AddLevelButton(Object& parent, int level) {
  const int index = level - 1, row = index / kLevelsPerRow;
  const float x =
      Direction(row) * kColumnPitch * static_cast<float>(2 * (index % kLevelsPerRow) + 1 - kLevelsPerRow) / 2;
  const Sprite house = ui::Toned("delivery/house", kRoofs[row % kRoofs.size()], ui::Tone::Red);
  Button& button = ui::PictureButton(parent, fmt::format("level{}", level), house, {x, RowTop(row) + kHouseY});
  button.clicked.Connect(&button, [level] { LevelLoader::LoadDeliveryLevel(level); });
  Object& object = button.object();
  button.interactable = Progress().openLevel[index];
  if (!button.interactable) {
    object.Get<Image>()->sprite = ui::Toned("delivery/house", ui::Tone::Grey, ui::Tone::Red);
    ui::Picture(object, "blockImage", "ui/lock", {0, 38}, {60, 66});
    return;
  }
  const bool won = Progress().completedLevel[index];
  ui::Text(object, "levelText", std::to_string(level), {0, 39}, {96, 70},
           ui::kLight.Sized(50).Colored(won ? kCompletedColor : ui::kWhite));
  if (level == NextLevel()) {
    Object& van = ui::Picture(object, "van", "delivery/van", {-30 * Direction(row), 112}, {126, 92}).object();
    van.scale.x = Direction(row);
    ui::Bob(van, 2, 0.4f);
    return;
  }
  for (int star = 0; star < kStarCount; ++star) {
    const bool earned = won && star < Progress().stars[index];
    ui::Picture(object, earned ? "star" : "noStar", earned ? "ui/star" : "ui/star_empty",
                {56 * (star - 1), star == 1 ? 114 : 106}, {62, 62});
  }
}

void AddInfoPanel(Object& parent, int row) {
  Object& sign = ui::Plank(parent, "infoPanel", {0, RowTop(row) + 140}, {800, 170});
  Label& description =
      ui::LocalizedText(sign, "description", "levelmap_more", {0, -4}, {700, 124}, ui::kLight.Sized(38));
  if (const auto next = LevelLoader::GetNextLevelForOpeningLevels(LevelController::HighestFlowerLevel())) {
    ui::SetKey(description, "levelmap_get_level", {std::to_string(*next)});
  }
}

}  // namespace

LevelMapController::LevelMapController()
    : levelScroll_(object().Add<ScrollView>()),
      availableLevelsCount_(LevelLoader::GetAvailableLevels(LevelController::HighestFlowerLevel())) {
  Object& content = levelScroll_.content();
  const int rows = availableLevelsCount_ / kLevelsPerRow;
  content.SetSize({kCanvasSize.x, RowTop(rows) + kInfoPanelHeight});
  levelScroll_.interactable = availableLevelsCount_ > kLevelsWithoutScrolling;
  // The road runs on beyond both ends, for when the map is dragged past them.
  for (int row = -2; row < std::max(rows, kRowsInView) + 2; ++row) {
    ui::Picture(content, "street", "delivery/map_street", {0, RowTop(row) + kStreetY}).object().scale.x =
        Direction(row);
  }
  for (int row = rows + 1; row < kRowsInView; ++row) {
    ui::Picture(content, "park", kParks[row % kParks.size()], {0, RowTop(row) + kParkY});
  }
  for (int level = 1; level <= availableLevelsCount_; ++level) AddLevelButton(content, level);
  AddInfoPanel(content, rows);
}

float LevelMapController::ScrollTarget(int level, int availableLevels) {
  const int row = (level + kLevelsPerRow - 1) / kLevelsPerRow;
  if (row <= kRowsInView) return 0;
  return std::max(RowTop(std::min(row, availableLevels / kLevelsPerRow - kRowsBelowTarget)) - kScrollLead, 0.0f);
}

void LevelMapController::OnStart() {
  const float target = ScrollTarget(NextLevel(), availableLevelsCount_);
  if (target > 0) TweenValue(this, kScrollSeconds, [this, target](float t) { levelScroll_.ScrollTo(target * t); });
}

}  // namespace pg::FlowerDelivery
