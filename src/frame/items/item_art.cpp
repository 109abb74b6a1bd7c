/*
 * Caches recipes and finished pictures of items by kind. The first request for a kind loads its
 * recipe table, the first for a level composes its SVG and keeps the sprite beside the recipe, and
 * the colour ramps are loaded once for all kinds.
 */
#include "frame/items/item_art.h"

#include <fmt/format.h>
#include <algorithm>
#include <array>

#include "engine/base/static.h"
#include "frame/items/item_composer.h"

namespace pg {
namespace {

struct Source {
  std::string_view table;
  std::string_view formFolder;
};

/// In the order of `ItemKind`.
constexpr std::array kSources = {Source{"Flowers", "blooms"}, Source{"Fruits", "fruits"}, Source{"Cacti", "cacti"},
                                 Source{"Mushrooms", "mushrooms"}, Source{"Vegetables", "vegetables"}};

struct Level {
  ItemRecipe recipe;
  Sprite sprite;
};

Static<std::map<ItemKind, std::vector<Level>>> levelsByKind;
Static<std::map<std::string, Ramp>> ramps;

// Indexes by the enum's value, so a new ItemKind needs its source at the same position.
const Source& SourceOf(ItemKind kind) { return kSources.at(static_cast<size_t>(kind)); }

std::vector<Level>& LevelsOf(ItemKind kind) {
  std::vector<Level>& levels = (*levelsByKind)[kind];
  if (levels.empty()) {
    for (ItemRecipe& recipe : LoadItemRecipes(SourceOf(kind).table)) levels.push_back({std::move(recipe)});
  }
  return levels;
}

}  // namespace

int ItemLevelCount(ItemKind kind) { return static_cast<int>(LevelsOf(kind).size()); }

Sprite ItemSprite(ItemKind kind, int level) {
  // With 20 levels, 0 gives level 1 and 25 gives level 20.
  level = std::clamp(level, 1, ItemLevelCount(kind));
  // Bound by reference, so that the sprite assigned below stays in the cache.
  auto& [recipe, sprite] = LevelsOf(kind)[level - 1];
  if (!sprite) {
    if (ramps->empty()) ramps = LoadRamps();
    const Source& source = SourceOf(kind);
    sprite = Sprite::FromSvg(fmt::format("{}/{}", source.table, level), ComposeItem(recipe, *ramps, source.formFolder));
  }
  return sprite;
}

}  // namespace pg
