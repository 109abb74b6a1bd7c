#pragma once

#include <array>
#include <span>
#include <string>

#include "engine/assets.h"
#include "engine/base/task.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/object.h"
#include "frame/items/item_art.h"
#include "frame/localization/font_controller.h"

namespace pg {

/// What a merge item of one kind and level is made from.
struct ItemTemplate : Asset {
  ItemKind kind = ItemKind::Flower;
  int level = 1;
  Sprite sprite;
};

struct TextAsset : Asset {
  std::string text;
};

/// The one cache of merge-item templates. Slot i holds level i + 1; it is null until loaded, and after a failed load.
class AssetLoaderSystem : public Singleton<AssetLoaderSystem> {
 public:
  static constexpr int kFlowerSlots = 160;
  static constexpr int kEventSlots = 20;
  /// Resetting a slot releases its template.
  using Slot = AssetRef<ItemTemplate>;

  AssetLoaderSystem();

  /// Such as "Cactus7".
  static std::string Address(ItemKind kind, int level);
  std::span<Slot> Slots(ItemKind kind);

  Task<Slot> GetFlower(int index);
  Task<> LoadFlowers(int index);
  /// Reads the saved board and loads the flowers that it needs; the task of every return to the garden.
  Task<> LoadFlowerForProgress();
  /// Loads every empty slot of the kind side by side. A slot that fails is logged and stays empty.
  Task<> LoadAll(ItemKind kind);
  Task<> LoadFruits() { return LoadAll(ItemKind::Fruit); }
  Task<> LoadCactuses() { return LoadAll(ItemKind::Cactus); }
  Task<> LoadMushrooms() { return LoadAll(ItemKind::Mushroom); }
  Task<> LoadVegetables() { return LoadAll(ItemKind::Vegetable); }

  void CleanAll(ItemKind kind);
  void CleanAllFlowers() { CleanAll(ItemKind::Flower); }
  void CleanAllFruits() { CleanAll(ItemKind::Fruit); }
  void CleanAllCactuses() { CleanAll(ItemKind::Cactus); }
  void CleanAllMushrooms() { CleanAll(ItemKind::Mushroom); }
  void CleanAllVegetables() { CleanAll(ItemKind::Vegetable); }
  /// Keeps the two levels that a new garden starts with.
  void CleanFlowersForReset();

  /// The address is the name of a font settings file, or of a language.
  Task<AssetRef<FontsSettingsHolder>> LoadFontSettings(std::string address);
  Task<AssetRef<TextAsset>> LoadLocalization(std::string address);

  std::array<Slot, kFlowerSlots> flowers;
  std::array<Slot, kEventSlots> fruits;
  std::array<Slot, kEventSlots> cactus;
  std::array<Slot, kEventSlots> mushrooms;
  std::array<Slot, kEventSlots> vegetables;

 private:
  Task<> LoadSlot(ItemKind kind, int index);
};

}  // namespace pg
