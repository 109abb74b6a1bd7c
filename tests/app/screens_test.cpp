// Tours every scene and window in every language that has a table. For one language:
//
//     build/app_tests --gtest_filter='*Screens*German'
//
// With the variable SHOTS set to a folder, a picture of each screen is saved there.

#include <gtest/gtest.h>

#include <set>

#include "core/startup/internet_connection_controller.h"
#include "delivery/data/level_loader.h"
#include "frame/asset_loader_system.h"
#include "frame/kit/kit.h"
#include "frame/loading/scene_names.h"
#include "frame/localization/languages.h"
#include "frame/localization/localization_table.h"
#include "playtest/garden_setup.h"

namespace pg {

namespace {

/// Labels whose text depends on the state of the game, and the beginnings of the keys that each can show.
struct ChangingLabel {
  std::string_view name;
  std::vector<std::string_view> keys;
};
const ChangingLabel kChangingLabels[] = {
    {"PopupWindow/description", {"max_flower_popup", "popup_"}},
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
    Scenes::Get().LoadNow(sceneName);
    session.Wait(0.3);
    Object& scene = *Scenes::Get().active();
    if (SpawnPopup::instance) SpawnPopup::instance->SpawnPopupWithText("max_flower_popup", 0);
    if (sceneName == SceneNames::kGame) InternetConnectionController::SpawnNoInternetWindow();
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
      const std::string path = label->object().Path();
      for (const ChangingLabel& changing : kChangingLabels) {
        if (path.ends_with(changing.name)) TryKeys(*label, changing.keys);
      }
    }
  }

  void TryKeys(Label& label, const std::vector<std::string_view>& beginnings) {
    const std::string shown = label.text;
    for (const std::string& key : LocalizationManager::GetLocalizations()) {
      if (std::ranges::none_of(beginnings, [&](std::string_view beginning) { return key.starts_with(beginning); })) continue;
      label.text = Localized(key, {"188.8M", "160"});
      Measure(label);
    }
    label.text = shown;
  }

  void Measure(const Label& label) {
    const Vec2 box = label.object().size();
    const std::string sample = fmt::format("\"{}\" in {:.0f} x {:.0f}", label.text, box.x, box.y);
    if (label.text.empty() || !measured.insert(sample).second) return;
    if (getenv("DUMP")) printf("SEEN %s\n", label.text.c_str());

    const TextMetrics metrics = label.Measure();
    const auto report = [&](std::string_view problem) {
      problems += fmt::format("{}: {}, at {}\n", problem, sample, label.object().Path());
    };
    if (label.text.find("[ERROR KEY") != label.text.npos || label.text == LocalizationManager::kEmptyText) report("no text");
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
  std::string problems;
};

TEST_P(Screens, EveryTextIsWholeAndFitsItsBox) {
  session.options().platform.language = GetParam();
  SetUpGarden(session, {.level = 24, .coins = 1e9, .crystals = 500, .beds = {20, 21}, .pots = {24}});
  session.Start();
  ASSERT_EQ(LocalizationManager::Localization(), GetParam());
  TakeFaults();

  Check(Stage::Get().persistent());
  for (const ItemKind kind : {ItemKind::Fruit, ItemKind::Cactus, ItemKind::Mushroom, ItemKind::Vegetable}) {
    AssetLoaderSystem::instance->LoadAll(kind);
  }
  FlowerDelivery::LevelLoader::LoadDeliveryLevel(1);
  session.Wait(0.2);
  for (const std::string& scene : Scenes::Get().Names()) {
    if (scene != SceneNames::kPreload) Tour(scene);
  }

  for (const std::string& fault : TakeFaults()) problems += fault + '\n';
  if (!problems.empty()) ADD_FAILURE() << problems;
}

INSTANTIATE_TEST_SUITE_P(, Screens, testing::ValuesIn(LanguagesWithATable()), [](const auto& test) { return test.param; });

}  // namespace

}  // namespace pg
