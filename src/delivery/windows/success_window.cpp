/*
 * Builds the window of a won level, fills it with reward cards and pops in the earned stars one by
 * one. The constructor lays out sockets with hidden stars, an empty reward row and the button that
 * leads on. SetRewardByStars then adds the cards, shows the window and starts the star routine.
 * Waits and scaling run on real time, because the window pauses the game while it is up.
 */
#include "delivery/windows/success_window.h"

#include "delivery/art.h"
#include "delivery/data/level_loader.h"
#include "delivery/data/rewards.h"
#include "delivery/level/pause_controller.h"
#include "delivery/navigation.h"
#include "delivery/reports.h"
#include "frame/items/item_art.h"
#include "frame/kit/kit.h"
#include "progression/level/level_controller.h"

namespace pg::FlowerDelivery {
namespace {

constexpr float kStarsDelay = 0.7f;
constexpr float kStarSeconds = 0.35f;

struct StarPlace {
  Vec2 position;
  float size;
  float rotation;
};
// Left, middle and right. The middle star is larger and, as y points down, sits higher; the outer
// two lean outwards by 14 degrees.
constexpr std::array<StarPlace, kStarCount> kStarPlaces{
    {{{-235, -235}, 200, -14}, {{0, -280}, 250, 0}, {{235, -235}, 200, 14}}};

/// Returns the card's blank label.
Label& AddRewardCard(Object& row, std::string name, const ui::Art& art) {
  Object& card = ui::Card(row, std::move(name), {}, {244, 300});
  ui::Picture(card, "picture", art, {0, -44}, {170, 170});
  return ui::Text(card, "count", "", {0, 88}, {216, 84}, ui::kHeading);
}

}  // namespace

CompleteLevelController::CompleteLevelController()
    : window_(ui::MakeWindow(object(), {.size = {940, 1100}, .tone = ui::Tone::Green, .blankRibbon = true})) {
  Object& panel = window_.panel;
  const int level = CurrentLevel().level;
  object().Add<PauseController>();
  window_.back->waitsForTutorial = false;
  window_.back->action = SwitchToMap;
  ui::SetKey(*window_.title, "delivery_success_title", {std::to_string(level)});

  ui::Rays(panel, {0, -250}, 560);
  for (int i = 0; i < kStarCount; ++i) {
    const StarPlace& place = kStarPlaces[i];
    Object& socket = ui::Picture(panel, "starSocket", "ui/star_empty", place.position, Vec2::All(place.size)).object();
    socket.rotation = place.rotation;
    // The star is a child at the socket's centre, so it inherits the socket's place and tilt and
    // needs only its size.
    stars_[i] = &ui::Picture(socket, fmt::format("star{}", i + 1), "ui/star", {}, socket.size()).object();
    AddSparkles(*stars_[i]).settings.speed = {350, 550};
    stars_[i]->Hide();
  }
  ui::LocalizedText(panel, "caption", "delivery_rewards", {0, -82}, {700, 70}, ui::kHeading);
  rewards_ = &ui::Row(panel, "rewards", {0, 120}, 16);

  // On level 5 with 6 levels available the button loads level 6; with 5 available it leads to the
  // map. The lambda copies both values, since it outlives this constructor.
  const bool nextIsOffered = level < LevelLoader::GetAvailableLevels(LevelController::HighestFlowerLevel());
  ui::TextButton(panel, "nextLevelBtn", nextIsOffered ? "success_next_level" : "pause_back_to_levelmap", {0, 390},
                 {600, 140})
      .clicked.Connect(
          this, [level, nextIsOffered] { nextIsOffered ? LevelLoader::LoadDeliveryLevel(level + 1) : SwitchToMap(); });
  ui::Confetti(panel, {0, -420});
}

// Dollars always get a card, crystals only on a first win, and flowers only with every star
// earned. Cards are appended to the row, so call this once per window.
void CompleteLevelController::SetRewardByStars(int starCount, bool isCompletedBefore) {
  const Reward reward = RewardLevelController::RewardFor(CurrentLevel().level, starCount, isCompletedBefore);
  if (!isCompletedBefore)
    AddRewardCard(*rewards_, "hardReward", "ui/crystal").text = fmt::format("+{}", reward.crystals);
  AddRewardCard(*rewards_, "dollarReward", "delivery/dollar").text = fmt::format("+{}", reward.dollars);
  if (starCount == kStarCount) {
    Label& count = AddRewardCard(*rewards_, "flowerReward", ItemSprite(ItemKind::Flower, reward.flowerLevel));
    ui::SetKey(count, "reward_flowers", {std::to_string(reward.flowerCount)});
    // AddRewardCard returns only the label, so the card that carries the tag is reached as the
    // label's parent.
    Object& tag = ui::Tag(*count.object().parent(), "flowerLvl", {66, 12}, {92, 58});
    ui::Text(tag, "label", std::to_string(reward.flowerLevel), {}, {84, 54}, ui::kLight.Sized(34));
  }
  object().Show();
  StartRoutine(StartStarAnimation(starCount));
  ReportToPublisher(LevelReport::Complete);
}

// `starCount` must not exceed `kStarCount`, as it indexes `stars_`. The first star starts after
// 0.7 s and each next one 0.35 s later, so a third starts at 1.4 s; with 0 stars nothing appears.
Routine CompleteLevelController::StartStarAnimation(int starCount) {
  co_await RealSeconds{kStarsDelay};
  for (int i = 0; i < starCount; ++i) {
    Object& star = *stars_[i];
    // Shrunk to nothing before it is shown, or the star would flash at full size. OutBack then
    // carries it a little past 1 before it settles.
    star.scale = {};
    star.Show();
    star.GetInChildren<ParticleSystem>()->Play();
    ScaleTo(star, 1, kStarSeconds).With(Ease::OutBack).RealTime();
    co_await RealSeconds{kStarSeconds};
  }
}

}  // namespace pg::FlowerDelivery
