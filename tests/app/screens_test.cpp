// Tours every scene and window in every language that has a table. For one language:
//
//     build/app_tests --gtest_filter='*Screens*German'
//
// With the variable SHOTS set to a folder, a picture of each screen is saved there.
//
// Over every screen, and over each tutorial step, nothing that comes and goes (a tutorial's bubble or hand, an
// effect, a toast) may cover a text or a button of the window beneath it, but for what a hand points at.

#include <gtest/gtest.h>

#include <limits>
#include <regex>
#include <set>

#include "core/constants_values.h"
#include "core/saver.h"
#include "core/startup/internet_connection_controller.h"
#include "delivery/data/level_loader.h"
#include "delivery/windows/success_window.h"
#include "engine/graphics/typesetting.h"
#include "events/announce/new_event_window.h"
#include "frame/asset_loader_system.h"
#include "frame/kit/clearance.h"
#include "frame/kit/kit.h"
#include "frame/loading/scene_names.h"
#include "frame/localization/languages.h"
#include "frame/localization/localization_table.h"
#include "frame/windows/spawn_popup.h"
#include "garden/tutorial/tutorial_step.h"
#include "playtest/event_setup.h"
#include "playtest/garden_setup.h"
#include "playtest/script.h"
#include "services/ads/house_ads.h"
#include "shop/purchase/success_purchase_window.h"

namespace pg {

namespace {

/// A label whose text depends on the state of the game.
struct ChangingLabel {
  /// A part of its path, and the end of it.
  std::string_view within;
  std::string_view name;
  /// A pattern of the keys that it can show.
  const char* keys;
  TextParams params = {"188.8M", "160"};
  /// The key of a text that goes around it.
  std::string_view inside;
};
const std::vector<ChangingLabel> kChangingLabels = {
    {"PopupWindow", "description", "max_flower_popup|popup_.*"},
    {"QuestsWindow", "description", "(daily|ach)_.*_text"},
    {"RewardWOFWindow", "rewardText", "wof_.*_text"},
    {"WheelOfFortuneWindow", "nextFreeSpin", "wof_next_free_spin", {"00:00:00"}},
    {"WheelOfFortuneWindow", "videoSpinsLeft", "wof_video_spins_left", {"3"}},
    {"rewardSpinBtn", "label", "wof_video_spin"},
    {"FlyingRewardWindow", "titleText", "fr_(?!window).*_title", {}, "your_reward_flying_reward"},
    {"FlyingRewardWindow", "rewardText", "fr_.*_text", {"50", "120"}},
    {"SettingsWindow", "musicVolumeState", "on|off"},
    {"signInBtn", "label", "login|logout"},
    {"buyVipBtn", "label", "vip_buy|vip_bought"},
    {"SuccessPurchaseWindow", "descriptionText", "shop_new_.*"},
    {"RewardedAd", "sign/text", "ad_.*_text"},
    {"RewardedAd", "title", "ad_.*_title"},
    {"Banner", "title", "ad_.*_title"},
    {"FinishEventWindow", "title", ".*_name"},
    {"FinishEventWindow", "nextEventText", "next_.*event.*"},
    {"buyTut", "caption/text", "event_tutorial_.*"},
    {"DeliveryTile", "description", "delivery_tile_.*", {"20"}},
    {"infoPanel", "description", "levelmap_.*", {"160"}},
    {"secondTut", "caption/text", "delivery_tut_(?!welcome|start|skip).*"},
};

/// The smallest overlap that hides a part of a letter.
constexpr float kCoveringSide = 8;
/// A button stays plain to see with its rim grazed, but not with this much of it hidden.
constexpr float kCoveredButtonShare = 0.2f;
/// A cover this faint, or a text this faint, is on its way in or out.
constexpr float kFaint = 0.3f;
/// How long the effects of an opening window go on.
constexpr double kEffectSeconds = 2.4;
constexpr double kEffectSample = 0.3;
constexpr float kLastingToast = 3600;
/// Keys of the steps that a window shows when it opens.
constexpr std::string_view kWindowStepKeys[] = {ConstantsValues::spinWOFTutKey, ConstantsValues::tryRewindTutKey,
                                                ConstantsValues::tryAccelerationTutKey,
                                                ConstantsValues::claimQuestsTutKey};

/// Something drawn for a while over a screen, and the parts of it that hide what is beneath.
struct Cover {
  const Placement* placement;
  /// What belongs to the cover itself.
  const Object* own;
  /// In the cover's own coordinates: a turned picture hides only the middle of its bounds on the canvas.
  std::vector<Rect> parts;
  /// Where a hand touches and what it follows; what it points at may lie under it.
  std::vector<Vec2> touches;
  std::vector<const Object*> targets;
};

/// How much of `bounds` on the canvas the cover's part hides, along each axis.
Vec2 Overlap(const Cover& cover, const Rect& part, const Rect& bounds) {
  const Transform& transform = cover.placement->transform;
  Rect local{Vec2::All(std::numeric_limits<float>::max()), Vec2::All(std::numeric_limits<float>::lowest())};
  for (const Vec2 corner :
       {bounds.min, bounds.max, Vec2{bounds.min.x, bounds.max.y}, Vec2{bounds.max.x, bounds.min.y}}) {
    const Vec2 point = transform.Undo(corner);
    local = {Vec2{std::min(local.min.x, point.x), std::min(local.min.y, point.y)},
             Vec2{std::max(local.max.x, point.x), std::max(local.max.y, point.y)}};
  }
  return part.Intersection(local).size() * Vec2{std::abs(transform.scale.x), std::abs(transform.scale.y)};
}

std::optional<Cover> CoverOf(const Placement& placement) {
  const Object& object = *placement.object;
  if (placement.alpha < kFaint) return std::nullopt;
  Cover cover{&placement, object.parent(), {}, {}, {}};
  if (const auto* particles = object.Get<ParticleSystem>()) {
    cover.own = &object;
    cover.parts = particles->Extents();
    return cover;
  }
  const Object* parent = object.parent();
  const auto* hand = parent ? parent->Get<ui::Hand>() : nullptr;
  const bool bubble = object.name == "caption", toast = object.Get<PopupWindow>() != nullptr;
  const bool flying = parent && parent->name == "flyingIcons";
  if (hand && object.name == "glove") {
    const auto parts = ui::GloveParts(object);
    cover.parts.assign(parts.begin(), parts.end());
    cover.own = parent->parent();
    cover.touches = {hand->touches().first, hand->touches().second};
    cover.targets = {hand->targets().first, hand->targets().second};
    return cover;
  }
  if (!bubble && !toast && !flying) return std::nullopt;
  cover.parts.push_back(object.rect());
  return cover;
}

/// What a player must be able to read or press; null for the rest.
std::optional<Rect> ReadableOf(const Placement& placement) {
  const Object& object = *placement.object;
  Rect bounds;
  if (const auto* label = object.Get<Label>()) {
    if (label->PlainText().empty() || placement.alpha * label->color.a < kFaint) return std::nullopt;
    bounds = ui::InkOf(*label, placement.transform);
  } else if (object.Get<Button>()) {
    bounds = placement.transform.Bounds(object.rect());
  } else {
    return std::nullopt;
  }
  bounds = bounds.Intersection(placement.clip);
  if (bounds.empty()) return std::nullopt;
  return bounds;
}

const Object* WindowOf(const Object& object) {
  const auto* stacking = object.GetInParents<ui::WindowStacking>();
  return stacking ? &stacking->object() : nullptr;
}

std::vector<std::string> LanguagesWithATable() {
  std::vector<std::string> names;
  for (const Language& language : kLanguages) {
    if (LocalizationTable::Read(language.name)) names.emplace_back(language.name);
  }
  return names;
}

class Screens : public testing::TestWithParam<std::string> {
 protected:
  void Tour(const std::string& sceneName) {
    for (const CommonEventLogic::EventKind kind : CommonEventLogic::kEventCycle) {
      if (RulesOf(kind).scene == sceneName) OpenEvent(kind);
    }
    Scenes::Get().LoadNow(sceneName);
    session.Wait(0.3);
    Object& scene = *Scenes::Get().active();
    // It lasts the tour, so that every window opens over it.
    if (SpawnPopup::instance) SpawnPopup::instance->SpawnPopupWithText("max_flower_popup", kLastingToast);
    if (sceneName == SceneNames::kGame) {
      FindInScene<CommonEventLogic::NewEventWindow>()->ShowEvent(RulesOf(CommonEventLogic::EventKind::Vegetable));
      InternetConnectionController::SpawnNoInternetWindow();
      FindInScene<SuccessPurchaseLayer>()->SpawnSuccessPurchaseWindow(ProductOf(ItemType::buyFlowerbed));
    }
    if (auto* success = FindInScene<FlowerDelivery::CompleteLevelController>()) success->SetRewardByStars(3, false);
    Check(scene);

    std::vector<Handle<Object>> windows;
    for (const auto* window : scene.GetAllInChildren<ui::WindowStacking>()) windows.emplace_back(window->object());
    const auto hideAll = [&] {
      for (const Handle<Object>& window : windows) {
        if (window) window->Hide();
      }
      // A window that closes may ask for an advert, which would hold the scene still and hide the next window.
      if (session.Find("InterstitialAd/closeBtn")) session.Tap("InterstitialAd/closeBtn");
    };
    hideAll();
    if (std::getenv("SHOTS")) Settle();
    Shot(sceneName);
    for (const Handle<Object>& window : windows) {
      if (!window) continue;
      window->Show();
      session.Step();
      Look(*window, sceneName + '-' + window->name);
      hideAll();
    }
    if (sceneName == SceneNames::kGame) TourGardenTutorials(windows, hideAll);
    EXPECT_EQ(Scenes::Get().activeName(), sceneName) << "the scene left before its tour was over";
  }

  /// Shows each step of the garden's tutorial: those of the windows as their windows open, then the others alone.
  void TourGardenTutorials(const std::vector<Handle<Object>>& windows, const std::function<void()>& hideAll) {
    for (const std::string_view key : kWindowStepKeys) Saver::DeleteKey(key);
    std::set<const Object*> seen;
    const auto shownStep = [] {
      for (const TutorialStep* step : Scenes::Get().active()->GetAllInChildren<TutorialStep>()) {
        if (step->object().visible()) return &step->object();
      }
      return static_cast<Object*>(nullptr);
    };
    for (const Handle<Object>& window : windows) {
      if (!window) continue;
      window->Show();
      session.Step();
      if (const Object* step = shownStep()) {
        seen.insert(step);
        Settle();
        Watch(window->name + '/' + step->name);
        Shot("GameScene-" + window->name + '-' + step->name);
        const_cast<Object*>(step)->Hide();
      }
      hideAll();
    }
    for (TutorialStep* step : Scenes::Get().active()->GetAllInChildren<TutorialStep>()) {
      if (seen.contains(&step->object())) continue;
      step->object().Show();
      Settle();
      if (!step->object().visible()) continue;
      Watch(step->object().name);
      Shot("GameScene-" + step->object().name);
      step->object().Hide();
    }
    for (const std::string_view key : kWindowStepKeys) Saver::SetFlag(key);
  }

  void Look(Object& window, const std::string& name) {
    Check(window);
    auto* tabs = window.GetInChildren<ui::Tabs>();
    Settle();
    Watch(name);
    Shot(name);
    for (int tab = 1; tabs && tab < std::ssize(tabs->object().children()); ++tab) {
      tabs->Select(tab);
      session.Step();
      Check(window);
      CheckCovers(name + std::to_string(tab));
      Shot(name + std::to_string(tab));
    }
  }

  void Settle() { session.Wait(WindowSpawnAnimation::kSeconds); }

  /// Looks again and again while the effects of an opening go on.
  void Watch(const std::string& where) {
    for (double seconds = 0; CheckCovers(where) && seconds < kEffectSeconds; seconds += kEffectSample) {
      session.Wait(kEffectSample);
    }
  }

  /// False when nothing covers anything now, nor comes and goes.
  bool CheckCovers(const std::string& where) {
    std::vector<Placement> placements;
    Stage::Get().Place(placements);
    std::vector<std::pair<std::size_t, Rect>> readables;
    bool moving = false;
    const Object* windowBeneath = nullptr;
    for (std::size_t drawn = 0; drawn < placements.size(); ++drawn) {
      const Placement& placement = placements[drawn];
      if (placement.object->Get<ui::WindowStacking>()) windowBeneath = placement.object;
      if (const std::optional<Rect> bounds = ReadableOf(placement)) readables.emplace_back(drawn, *bounds);
      const std::optional<Cover> cover = CoverOf(placement);
      if (!cover) continue;
      const bool toast = placement.object->Get<PopupWindow>();
      moving = moving || !toast;
      // A toast tells of something done on the screen beneath it, and bursts and twinkles on the playing field are
      // part of the play: those must only keep clear of the windows.
      if ((toast || cover->placement->object->Get<ParticleSystem>()) && !windowBeneath) continue;
      for (const auto& [beneath, bounds] : readables) {
        const Object& readable = *placements[beneath].object;
        if (WindowOf(readable) != windowBeneath || readable.IsWithin(*cover->own) ||
            readable.GetInParents<PopupWindow>()) {
          continue;
        }
        if (PointedAt(readable, placements, readables, cover->touches) ||
            std::ranges::any_of(cover->targets,
                                [&](const Object* target) { return target && readable.IsWithin(*target); })) {
          continue;
        }
        for (const Rect& part : cover->parts) {
          const Vec2 overlap = Overlap(*cover, part, bounds);
          if (overlap.x < kCoveringSide || overlap.y < kCoveringSide) continue;
          const Vec2 size = bounds.size();
          if (!readable.Get<Label>() && overlap.x * overlap.y < kCoveredButtonShare * size.x * size.y) continue;
          const std::string fault = fmt::format("{} covers {} on {}", placement.object->Path(), readable.Path(), where);
          if (covered.insert(fault).second) problems += fault + '\n';
          break;
        }
      }
    }
    return moving;
  }

  /// A hand may cover what it touches, and what lies within that.
  static bool PointedAt(const Object& readable, const std::vector<Placement>& placements,
                        const std::vector<std::pair<std::size_t, Rect>>& readables, const std::vector<Vec2>& touches) {
    return std::ranges::any_of(readables, [&](const auto& each) {
      const Object& touched = *placements[each.first].object;
      return readable.IsWithin(touched) &&
             std::ranges::any_of(touches, [&](Vec2 touch) { return each.second.Contains(touch); });
    });
  }

  /// Hidden labels count too: most of them are only waiting for their moment.
  void Check(const Object& top) {
    for (Label* label : top.GetAllInChildren<Label>()) {
      Measure(*label);
      TryOtherTexts(*label);
    }
  }

  void TryOtherTexts(Label& label) {
    const std::string path = label.object().Path(), shown = label.text;
    std::erase_if(untried, [&](const ChangingLabel& changing) {
      if (!path.ends_with(changing.name) || path.find(changing.within) == path.npos) return false;
      const std::regex pattern(changing.keys);
      for (const std::string& key : LocalizationManager::GetLocalizations()) {
        if (!std::regex_match(key, pattern)) continue;
        label.text = Localized(key, changing.params);
        if (!changing.inside.empty()) label.text = Localized(changing.inside, {label.text});
        Measure(label);
      }
      return true;
    });
    label.text = shown;
  }

  void Measure(const Label& label) {
    const Vec2 box = label.object().size();
    const std::string sample = fmt::format("\"{}\" in {:.0f} x {:.0f}", label.text, box.x, box.y);
    // Two labels alike in all but their direction are both looked at.
    const std::string seen = fmt::format("{} {}", sample, label.style.rightToLeft);
    if (label.text.empty() || !measured.insert(seen).second) return;

    const TextMetrics metrics = label.Measure();
    const auto report = [&](std::string_view problem) {
      problems += fmt::format("{}: {}, at {}\n", problem, sample, label.object().Path());
    };
    if (label.text.find("[ERROR KEY") != label.text.npos || label.text == LocalizationManager::kEmptyText)
      report("no text");
    if (label.text.find('{') != label.text.npos) report("a placeholder is left");
    if (metrics.missingGlyphs > 0) report("a glyph is missing");
    if (!metrics.fits) report(fmt::format("too long, fits only at size {}", metrics.fontSize));
    if (GetParam() == kArabic && HasRightToLeftLetters(label.PlainText()) && !metrics.rightToLeft)
      report("laid out left to right");
  }

  void Shot(const std::string& name) {
    const char* folder = std::getenv("SHOTS");
    if (!folder) return;
    session.Shot(fmt::format("{}/{}-{}.png", folder, GetParam(), name));
  }

  Session session;
  std::set<std::string> measured;
  std::set<std::string> covered;
  std::vector<ChangingLabel> untried = kChangingLabels;
  std::string problems;
};

TEST_P(Screens, EveryTextIsWholeAndFitsItsBox) {
  session.options().platform.language = GetParam();
  SetUpGarden(session, {.level = 24, .coins = 1e9, .crystals = 500, .beds = {20, 21}, .pots = {24}});
  session.Start();
  ASSERT_EQ(LocalizationManager::Localization(), GetParam());
  TakeFaults();

  FindInScene<HouseAds>()->ShowFullScreen(AdKind::Rewarded, true, [](bool) {});
  session.Wait(1);
  Check(Stage::Get().persistent());
  session.Tap("RewardedAd/closeBtn");

  for (const ItemKind kind : {ItemKind::Fruit, ItemKind::Cactus, ItemKind::Mushroom, ItemKind::Vegetable}) {
    AssetLoaderSystem::instance->LoadAll(kind);
  }
  FlowerDelivery::LevelLoader::LoadDeliveryLevel(1);
  Play(session, "until firstTut/startBtn\ntap startBtn\nuntil secondTut");
  Check(*Scenes::Get().active());

  for (const std::string& scene : Scenes::Get().Names()) {
    if (scene != SceneNames::kPreload) Tour(scene);
  }

  for (const ChangingLabel& label : untried) problems += fmt::format("{} has no {}\n", label.within, label.name);
  for (const std::string& fault : TakeFaults()) problems += fault + '\n';
  if (!problems.empty()) ADD_FAILURE() << problems;
}

/// Canvas pixels between a text and what stands beside it in a row, so that neither seems to run into the other.
constexpr float kRowGap = 24;

/// How far apart two rectangles lie across; less than 0 where they overlap.
float GapAcross(const Rect& a, const Rect& b) { return std::max(b.min.x - a.max.x, a.min.x - b.max.x); }

TEST_P(Screens, LockedEventTileKeepsItsTextsClearOfTheLockAndTheButton) {
  session.options().platform.language = GetParam();
  SetUpGarden(session, {.level = 5, .beds = {5}});
  session.Start();
  Play(session, "tap eventsBtn\nuntil unactivePanel/skipBtn\nwait 0.5");
  for (const std::string_view text : {"caption", "unactiveTimer"}) {
    const Label& label = *session.Find(fmt::format("unactivePanel/wait/{}", text))->Get<Label>();
    const Rect ink = ui::InkOf(label, label.object().CanvasTransform());
    for (const std::string_view beside : {"unactivePanel/wait/lock", "unactivePanel/skipBtn"}) {
      EXPECT_GE(GapAcross(ink, session.Find(beside)->CanvasBounds()), kRowGap)
          << '"' << label.text << "\" from " << beside;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(, Screens, testing::ValuesIn(LanguagesWithATable()),
                         [](const auto& test) { return test.param; });

}  // namespace

}  // namespace pg
