#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace pg {

/// The three tones of one colour.
struct Ramp {
  std::string light, mid, dark;
};

/// The names of the ramps that a piece's "main", "accent", "foliage" and "aura" paints stand for.
struct Palette {
  std::string main = "pink";
  std::string accent = "gold";
  std::string foliage = "leaf";
  std::string aura = "gold";
};

/// Where one bloom of an arrangement has its centre, measured from the plant's foot.
struct BloomPlace {
  bool lead = false;
  double x = 0;
  double y = 0;
  double tilt = 0;
  double scale = 1;
};

/// What one level's picture is made of. The names are those of pieces in assets/art/items.
struct ItemRecipe {
  std::string form;
  Palette palette;
  /// The blooms, back to front. Without any, the form is a whole item that stands on the foot.
  std::vector<BloomPlace> blooms;
  /// The scale of a whole item.
  double size = 1;
  /// The form and palette of the blooms beside the lead.
  std::string companion;
  Palette companionPalette;
  std::string leaves;
  std::vector<std::string> backdrops;
  std::vector<std::string> ornaments;
};

/// The recipes of assets/Items/TABLE.csv in level order.
std::vector<ItemRecipe> LoadItemRecipes(std::string_view table);

std::map<std::string, Ramp> LoadRamps();

}  // namespace pg
