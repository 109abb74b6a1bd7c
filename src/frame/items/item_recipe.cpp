/*
 * Turns CSV tables from the resources into item recipes and colour ramps. Each table goes through
 * ReadTable, which keys a row's cells by the names in the header line, so columns may change
 * places but not names. LoadItemRecipes reads the arrangements first, then copies the blooms of
 * the one that a row names into its recipe. Nothing is kept between calls.
 */
#include "frame/items/item_recipe.h"

#include <charconv>
#include <sstream>

#include <fmt/format.h>

#include "engine/resources.h"

namespace pg {
namespace {

/// A table row's cells by column name; a column that the table lacks reads as empty.
using Row = std::map<std::string, std::string>;

// An empty text gives no fields, and a separator at the very end adds none, but two in a row give
// an empty field between them.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> fields;
  std::istringstream stream(text);
  for (std::string field; std::getline(stream, field, separator);) fields.push_back(field);
  return fields;
}

// A row shorter than the header lacks its last columns, which then read as empty. A row longer
// than the header throws from `columns.at`.
std::vector<Row> ReadTable(std::string_view name) {
  const auto lines = Split(ReadResource(fmt::format("Items/{}.csv", name)).value(), '\n');
  const auto columns = Split(lines.at(0), ',');
  std::vector<Row> rows;
  for (size_t line = 1; line < lines.size(); ++line) {
    const auto cells = Split(lines[line], ',');
    Row& row = rows.emplace_back();
    for (size_t column = 0; column < cells.size(); ++column) row[columns.at(column)] = cells[column];
  }
  return rows;
}

// Text that doesn't start with a number, such as an empty cell, gives 0. The decimal sign is a
// point in any locale.
double Number(std::string_view text) {
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

/// Reads "main accent foliage aura"; ramps left out stay as in `palette`.
Palette ParsePalette(const std::string& text, Palette palette) {
  const auto ramps = Split(text, ' ');
  if (ramps.size() > 0) palette.main = ramps[0];
  if (ramps.size() > 1) palette.accent = ramps[1];
  if (ramps.size() > 2) palette.foliage = ramps[2];
  if (ramps.size() > 3) palette.aura = ramps[3];
  return palette;
}

// Blooms keep the order of their rows, which is the order from back to front.
std::map<std::string, std::vector<BloomPlace>> LoadArrangements() {
  std::map<std::string, std::vector<BloomPlace>> arrangements;
  for (Row& row : ReadTable("Arrangements")) {
    arrangements[row["name"]].push_back({.lead = row["role"] == "lead",
                                         .x = Number(row["x"]),
                                         .y = Number(row["y"]),
                                         .tilt = Number(row["tilt"]),
                                         .scale = Number(row["scale"])});
  }
  return arrangements;
}

}  // namespace

std::vector<ItemRecipe> LoadItemRecipes(std::string_view table) {
  const auto arrangements = LoadArrangements();
  std::vector<ItemRecipe> recipes;
  for (Row& row : ReadTable(table)) {
    ItemRecipe& recipe = recipes.emplace_back();
    recipe.form = row["form"];
    recipe.palette = ParsePalette(row["palette"], {});
    // A name that is not in the Arrangements table throws here. An empty cell leaves `blooms`
    // empty, which makes the form a whole item.
    if (!row["arrangement"].empty()) recipe.blooms = arrangements.at(row["arrangement"]);
    // Without this check an empty cell would replace the default of 1 with 0.
    if (!row["size"].empty()) recipe.size = Number(row["size"]);
    recipe.companion = row["companion"].empty() ? recipe.form : row["companion"];
    // Needs the row's own palette parsed already, as that fills the gaps: beside "pink gold", a
    // companion palette of "blue" gives a blue main and a gold accent.
    recipe.companionPalette = ParsePalette(row["companion palette"], recipe.palette);
    recipe.leaves = row["leaves"];
    recipe.backdrops = Split(row["backdrops"], ' ');
    recipe.ornaments = Split(row["ornaments"], ' ');
  }
  return recipes;
}

std::map<std::string, Ramp> LoadRamps() {
  std::map<std::string, Ramp> ramps;
  for (Row& row : ReadTable("Ramps")) ramps[row["name"]] = {row["light"], row["mid"], row["dark"]};
  return ramps;
}

}  // namespace pg
