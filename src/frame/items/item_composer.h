#pragma once

#include <map>
#include <string>
#include <string_view>

#include "frame/items/item_recipe.h"

namespace pg {

/// Puts the pieces that a recipe names together into one SVG document.
///
/// A piece is line art around its own origin: a bloom's centre, or else the item's foot. It paints with
/// `url(#RAMP-STYLE)`, where RAMP is a row of Ramps.csv or a field of `Palette`, and STYLE a gradient
/// of paints.svg. A bloom's `data-neck` says how far below its centre the stem ends. Pieces leave the width of their
/// outline to the composer, which keeps it the same at every scale.
std::string ComposeItem(const ItemRecipe& recipe, const std::map<std::string, Ramp>& ramps,
                        std::string_view formFolder);

}  // namespace pg
