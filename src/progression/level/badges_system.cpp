/*
 * Works out how many badges the player has earned, stores that count and shows the collection. The
 * count comes from the highest flower level and the list of thresholds, or is simply the full set
 * once there has been a reset. The stored copy in countOfCompletedBadges is brought into line at
 * the start and after each level-up, and the collection reads that copy. The collection's cards
 * are built once; each time it is enabled only their look is updated. A tap on the emblem chooses
 * between the collection and the reset window.
 */
#include "progression/level/badges_system.h"

#include "core/constants_values.h"
#include "core/saver.h"
#include "frame/kit/kit.h"
#include "garden/tutorial/tutorial_system.h"
#include "progression/level/level_controller.h"

namespace pg {
namespace {

/// The middle of each badge's number plate.
constexpr std::array<Vec2, BadgesSystem::kCount> kPlatePlaces{
    {{1.3, 28}, {1.3, 47}, {1.3, 23.4}, {-1.5, 28}, {3, 37}, {4.8, 32}, {3, 21}, {-7.7, 30.8}, {0, 39}, {5.5, 67.6}}};

constexpr int kColumns = 3;
constexpr Vec2 kCardSize{240, 260};
// Card size plus 14 each way, which is the gap between neighbours.
constexpr Vec2 kCardPitch{254, 274};

/// The collection: the badges won shine, the others wait in grey.
class BadgesPanelController : public Component {
 public:
  BadgesPanelController() {
    const ui::Window window = ui::MakeWindow(
        object(), {.title = "badges_title", .size = {920, 1440}, .tone = ui::Tone::Purple, .interstitial = true});
    ui::LocalizedText(window.panel, "hint", "badges_text", {0, -550}, {740, 90}, ui::kNote);
    Object& showcase = ui::Inset(window.panel, "badges", {0, 76}, {790, 1130});
    for (int i = 0; i < BadgesSystem::kCount; ++i) {
      // The last badge has the bottom shelf to itself.
      const bool last = i == BadgesSystem::kCount - 1;
      // Columns run from -1 to 1 and rows from -1.5 to 1.5 around the centre. Badge index 4 is in
      // column 1 and row 1, so it lands at 254 * 0, 274 * -0.5, which is (0, -137). The last card
      // is widened by two pitches to 748, the full width of three cards with their gaps.
      const Vec2 at = kCardPitch * Vec2{last ? 0 : i % kColumns - 1.0f, i / kColumns - 1.5f};
      Object& card =
          ui::Card(showcase, fmt::format("badge{}", i + 1), at, kCardSize + Vec2{last ? 2 * kCardPitch.x : 0, 0});
      if (last) ui::Picture(card, "garland", "garden/garland", {0, 4});
      Object& badge = AddBadge(card, "badge", {0, -4});
      ShowBadge(badge, i, BadgesSystem::levelForGettingBadges[i]);
      ui::Picture(card, "lock", "ui/lock", card.size() * Vec2{0.5, -0.5} + Vec2{-44, 44}, {58, 58});
      cards_.push_back(&card);
    }
  }

 protected:
  void OnEnable() override {
    for (int i = 0; i < BadgesSystem::kCount; ++i) {
      // Badges are won in order, so comparing the index with the count is enough.
      const bool won = i < BadgesSystem::instance->countOfCompletedBadges;
      cards_[i]->Get<Image>()->sprite = ui::CardSprite(won);
      cards_[i]->Find("lock")->SetActive(!won);
      for (const char* part : {"badge", "garland"}) {
        // Only the last card has a garland, so a part that isn't found is passed over.
        if (const Object* picture = cards_[i]->Find(part)) {
          Image& image = *picture->Get<Image>();
          image.grayscale = !won;
          image.color.a = won ? 1 : 0.45f;
        }
      }
    }
  }

 private:
  std::vector<Object*> cards_;
};

}  // namespace

// The upper bound is the first threshold above the level, and its position is the number already
// reached: level 9 gives 1, level 10 gives 2, level 4 gives 0.
int BadgesSystem::CountBadges() {
  if (ResetCount() > 0) return kCount;
  return static_cast<int>(std::ranges::upper_bound(levelForGettingBadges, LevelController::HighestFlowerLevel()) -
                          levelForGettingBadges.begin());
}

// True only on the exact threshold level: 10 brings a badge, 11 doesn't. After a reset every badge
// already counts as won, so no level brings one.
bool BadgesSystem::CheckIsGettingBadge() {
  return ResetCount() == 0 && std::ranges::binary_search(levelForGettingBadges, LevelController::HighestFlowerLevel());
}

void BadgesSystem::OnStart() {
  // The stored count must be loaded before the check, which compares against it and writes only on
  // a difference.
  countOfCompletedBadges = Saver::GetData(ConstantsValues::badgesCountKey);
  CheckGettingBadges();
}

void BadgesSystem::CheckGettingBadges() {
  if (countOfCompletedBadges == CountBadges()) return;
  // Takes the due count as a whole instead of adding one, so passing several thresholds at once is
  // covered.
  countOfCompletedBadges = CountBadges();
  Saver::SetData(ConstantsValues::badgesCountKey, countOfCompletedBadges);
}

Object& AddBadge(Object& parent, std::string name, Vec2 at) {
  Object& badge = ui::Picture(parent, std::move(name), "garden/badge_1", at).object();
  // ShowBadge reaches this number as the badge's first child, so it has to stay ahead of any other
  // child.
  ui::Text(badge, "level", "", {}, {96, 0}, ui::kHeading.Sized(38)).style.wrap = false;
  return badge;
}

// The index counts from 0 while the sprites are numbered from 1. It isn't checked, so it must be
// below BadgesSystem::kCount.
void ShowBadge(Object& badge, int index, int level) {
  badge.Get<Image>()->sprite = LoadSprite(fmt::format("garden/badge_{}", index + 1));
  Object& plate = *badge.children().front();
  plate.position = kPlatePlaces[index];
  plate.Get<Label>()->text = std::to_string(level);
}

// The object must already have its Touchable when this component is added.
BadgesTouchSystem::BadgesTouchSystem(Object& badgesWindow) : badgesWindow_(badgesWindow) {
  object().Get<Touchable>()->clicked.Connect(this, &BadgesTouchSystem::OpenWindow);
}

void BadgesTouchSystem::OpenWindow() {
  // A tap with more than one finger down, or during the acceleration or rewind tutorial, opens
  // nothing.
  if (Input::Get().touchCount() > 1 || TutorialSystem::instance->CheckAccelerationRewindActiveTutorial()) return;
  // As long as no reset window has been set, the top level opens the collection too.
  const bool atTop = LevelController::HighestFlowerLevel() == Limits::kFlowerLevels;
  (atTop && resetWindow ? *resetWindow : badgesWindow_).Show();
}

Object& AddBadgesWindow(Object& windows) {
  return ui::AddWindow<BadgesPanelController>(windows, "BadgesWindow").object();
}

}  // namespace pg
