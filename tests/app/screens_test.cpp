// Tours every scene and window in every language that has a table. For one language:
//
//     build/app_tests --gtest_filter='*Screens*German'
//
// With the variable SHOTS set to a folder, a picture of each screen is saved there.

#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "core/startup/internet_connection_controller.h"
#include "delivery/data/level_loader.h"
#include "delivery/windows/success_window.h"
#include "events/announce/new_event_window.h"
#include "frame/asset_loader_system.h"
#include "frame/kit/kit.h"
#include "frame/loading/scene_names.h"
#include "frame/localization/languages.h"
#include "frame/localization/localization_table.h"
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
    if (SpawnPopup::instance) SpawnPopup::instance->SpawnPopupWithText("max_flower_popup", 0);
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
    };
    hideAll();
    Shot(sceneName);
    for (const Handle<Object>& window : windows) {
      if (!window) continue;
      window->Show();
      session.Step();
      Look(*window, sceneName + '-' + window->name);
      hideAll();
    }
    EXPECT_EQ(Scenes::Get().activeName(), sceneName) << "the scene left before its tour was over";
  }

  void Look(Object& window, const std::string& name) {
    Check(window);
    auto* tabs = window.GetInChildren<ui::Tabs>();
    Shot(name);
    for (int tab = 1; tabs && tab < std::ssize(tabs->object().children()); ++tab) {
      tabs->Select(tab);
      session.Step();
      Check(window);
      Shot(name + std::to_string(tab));
    }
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
    if (label.text.empty() || !measured.insert(sample).second) return;

    const TextMetrics metrics = label.Measure();
    const auto report = [&](std::string_view problem) {
      problems += fmt::format("{}: {}, at {}\n", problem, sample, label.object().Path());
    };
    if (label.text.find("[ERROR KEY") != label.text.npos || label.text == LocalizationManager::kEmptyText)
      report("no text");
    if (label.text.find('{') != label.text.npos) report("a placeholder is left");
    if (metrics.missingGlyphs > 0) report("a glyph is missing");
    if (!metrics.fits) report(fmt::format("too long, fits only at size {}", metrics.fontSize));
  }

  void Shot(const std::string& name) {
    const char* folder = std::getenv("SHOTS");
    if (!folder) return;
    session.Wait(WindowSpawnAnimation::kSeconds);
    session.Shot(fmt::format("{}/{}-{}.png", folder, GetParam(), name));
  }

  Session session;
  std::set<std::string> measured;
  std::vector<ChangingLabel> untried = kChangingLabels;
  std::string problems;
};

TEST_P(Screens, EveryTextIsWholeAndFitsItsBox) {
  session.options().platform.language = GetParam();
  SetUpGarden(session, {.level = 24, .coins = 1e9, .crystals = 500, .beds = {20, 21}, .pots = {24}});
  session.Start();
  ASSERT_EQ(LocalizationManager::Localization(), GetParam());
  TakeFaults();

  FindInScene<HouseAds>()->ShowFullScreen(AdKind::Rewarded, [](bool) {});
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

INSTANTIATE_TEST_SUITE_P(, Screens, testing::ValuesIn(LanguagesWithATable()),
                         [](const auto& test) { return test.param; });

}  // namespace

}  // namespace pg
