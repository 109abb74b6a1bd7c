/*
 * Registers a maker for every item, font settings and language address, and loads assets through
 * those addresses. Item loads end in LoadSlot, which writes the template into the array for its
 * kind, so those arrays are the state that all loading and cleaning methods share. Fonts and
 * localization tables are handed straight to the caller and not kept here. The constructor has to
 * run before any of these addresses is loaded, since it does the registering.
 */
#include "frame/asset_loader_system.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/main_mode_save_load.h"
#include "engine/engine.h"
#include "frame/localization/languages.h"
#include "frame/localization/localization_manager.h"

namespace pg {

namespace {

// The addressWord begins the kind's asset addresses, while slots only names the kind in failure
// logs.
struct KindNames {
  ItemKind kind;
  std::string_view addressWord;
  std::string_view slots;
};

constexpr KindNames kKinds[] = {{ItemKind::Flower, "Flower", "flowers"},
                                {ItemKind::Fruit, "Fruit", "fruits"},
                                {ItemKind::Cactus, "Cactus", "cactus"},
                                {ItemKind::Mushroom, "Mushroom", "mushrooms"},
                                {ItemKind::Vegetable, "Vegetable", "vegetables"}};
constexpr const char* kFontSettings[] = {"KoreanFontSettings", "DefaultFontSettings", "JapaneseFontSettings",
                                         "ThaiFontSettings", "ArabicFontSettings"};
constexpr int kStarterLevels = 2;

// The search result is dereferenced unchecked, so every ItemKind needs a row in kKinds.
const KindNames& NamesOf(ItemKind kind) { return *std::ranges::find(kKinds, kind, &KindNames::kind); }

void LogFailure(std::string_view what) { Log(fmt::format("Failed: the load did not succeed: {}", what)); }

// ItemSprite keeps pictures in a cache of its own, so emptying a slot later releases the template
// but not the cached picture.
AssetRef<Asset> MakeItem(ItemKind kind, int level) {
  auto item = std::make_shared<ItemTemplate>();
  item->kind = kind;
  item->level = level;
  item->sprite = ItemSprite(kind, level);
  return item;
}

AssetRef<Asset> ReadFontSettings(std::string_view name) {
  const auto settings = DataAssetLoader::ReadFontsDataFromAsset(name);
  return settings ? std::make_shared<FontsSettingsHolder>(*settings) : nullptr;
}

// Gives null if the language has no readable file, instead of an empty table.
AssetRef<Asset> ReadTable(std::string_view language) {
  auto file = ReadResource(fmt::format("{}{}", LocalizationManager::LocalizationPath, language));
  if (!file) return nullptr;
  auto table = std::make_shared<TextAsset>();
  table->text = std::move(*file);
  return table;
}

}  // namespace

AssetLoaderSystem::AssetLoaderSystem() {
  Assets& assets = Assets::Get();
  for (const KindNames& names : kKinds) {
    // One address is registered per slot, so the array sizes decide which levels can be loaded.
    for (int level = 1; level <= std::ssize(Slots(names.kind)); ++level) {
      // The lambda copies kind and level because it outlives the loop that declares them.
      assets.Register(Address(names.kind, level), [kind = names.kind, level] { return MakeItem(kind, level); });
    }
  }
  for (const char* name : kFontSettings) assets.Register(name, [name] { return ReadFontSettings(name); });
  for (const Language& language : kLanguages) {
    assets.Register(std::string(language.name), [name = language.name] { return ReadTable(name); });
  }
}

std::string AssetLoaderSystem::Address(ItemKind kind, int level) {
  return fmt::format("{}{}", NamesOf(kind).addressWord, level);
}

std::span<AssetLoaderSystem::Slot> AssetLoaderSystem::Slots(ItemKind kind) {
  switch (kind) {
    case ItemKind::Fruit: return fruits;
    case ItemKind::Cactus: return cactus;
    case ItemKind::Mushroom: return mushrooms;
    case ItemKind::Vegetable: return vegetables;
    // Leaves the switch for the return below, which also gives the function a result on every
    // path.
    case ItemKind::Flower: break;
  }
  return flowers;
}

// Yields null for an index out of range or after a failed load. A filled slot is returned without
// loading again.
Task<AssetLoaderSystem::Slot> AssetLoaderSystem::GetFlower(int index) {
  if (index < 0 || index >= kFlowerSlots) co_return nullptr;
  co_await LoadFlowers(index);
  co_return flowers[index];
}

Task<> AssetLoaderSystem::LoadFlowers(int index) {
  // An index out of range and a slot already filled both count as nothing to do.
  if (index < 0 || index >= kFlowerSlots || flowers[index]) return {};
  return LoadSlot(ItemKind::Flower, index);
}

Task<> AssetLoaderSystem::LoadFlowerForProgress() { return MainModeSaveLoad::instance->LoadFlowersPrefabs(); }

Task<> AssetLoaderSystem::LoadAll(ItemKind kind) {
  const std::span<Slot> slots = Slots(kind);
  std::vector<Task<>> loads;
  for (int index = 0; index < std::ssize(slots); ++index) {
    // Skipping filled slots means that a repeated call retries just those that are still empty.
    if (!slots[index]) loads.push_back(LoadSlot(kind, index));
  }
  return WhenAll(std::move(loads));
}

Task<> AssetLoaderSystem::LoadSlot(ItemKind kind, int index) {
  // Index 6 of Cactus asks for Cactus7. The task is kept in a variable because its result is read
  // after the await.
  const Task<Slot> load = Assets::Get().Load<ItemTemplate>(Address(kind, index + 1));
  co_await load;
  if (load.result()) {
    Slots(kind)[index] = load.result();
  } else if (kind != ItemKind::Flower) {
    LogFailure(NamesOf(kind).slots);
  }
}

void AssetLoaderSystem::CleanAll(ItemKind kind) { std::ranges::fill(Slots(kind), nullptr); }

// Clears indexes 2 to 159, which are levels 3 to 160.
void AssetLoaderSystem::CleanFlowersForReset() { std::fill(flowers.begin() + kStarterLevels, flowers.end(), nullptr); }

// A failure is logged and still returned as null, so the caller has to check the result.
// LoadLocalization works the same way.
Task<AssetRef<FontsSettingsHolder>> AssetLoaderSystem::LoadFontSettings(std::string address) {
  const auto load = Assets::Get().Load<FontsSettingsHolder>(address);
  co_await load;
  if (!load.result()) LogFailure("font");
  co_return load.result();
}

Task<AssetRef<TextAsset>> AssetLoaderSystem::LoadLocalization(std::string address) {
  const auto load = Assets::Get().Load<TextAsset>(address);
  co_await load;
  if (!load.result()) LogFailure("localization");
  co_return load.result();
}

}  // namespace pg
