/*
 * Assembles an item's SVG document from art files, following a recipe. Define turns a file into a
 * recoloured group with its own id, Draw and DrawStem add references and paths that use it, and
 * Finish joins both with the gradients they need. The order of drawing calls is the stacking
 * order, from back to front. Gradients are worked out last, because the paints in use are found by
 * searching the finished text.
 */
#include "frame/items/item_composer.h"

#include <cmath>
#include <numbers>
#include <set>

#include <fmt/format.h>

#include "engine/resources.h"

namespace pg {
namespace {

// Each piece is drawn twice: with a wide line, whose outer half stays visible as its rim, and then with a fine one.
constexpr double kRimWidth = 8;
constexpr double kInnerLineWidth = 2.6;
constexpr double kLeadStemWidth = 9;
constexpr double kSideStemWidth = 6.5;

// The view box puts the origin at the item's foot, 240 below the top edge and halfway across, so
// heights above the ground are negative y. The three gaps take gradients, pieces and drawing, in
// that order.
constexpr std::string_view kDocument =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="-128 -240 256 256">
<defs>
{}{}</defs>
<ellipse rx="52" ry="12" cy="1" fill="#2A1608" fill-opacity=".22"/>
<g stroke="#4A2C1A" stroke-linejoin="round" stroke-linecap="round">
{}</g>
</svg>
)";

std::string ReadArt(std::string_view path) { return ReadResource(fmt::format("art/items/{}.svg", path)).value(); }

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  // The search resumes after the inserted text. Define replaces strings by longer ones that
  // contain them, and searching those again would never end.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

/// What stands between `before` and the next `after`; empty without them.
std::string Between(std::string_view text, std::string_view before, std::string_view after) {
  const size_t found = text.find(before);
  if (found == std::string_view::npos) return {};
  text.remove_prefix(found + before.size());
  return std::string(text.substr(0, text.find(after)));
}

/// A document under construction, drawn back to front.
class Composition {
 public:
  struct Piece {
    std::string id;
    int neck = 0;
  };

  /// Makes a piece available in the given colours.
  Piece Define(std::string_view folder, std::string_view name, const Palette& palette) {
    const std::string file = ReadArt(fmt::format("{}/{}", folder, name));
    // A file without a data-neck attribute gives an empty string, which atoi reads as 0.
    const Piece piece{fmt::format("p{}", pieceCount_++), std::atoi(Between(file, "data-neck=\"", "\"").c_str())};
    // Takes what lies between the end of the first tag and the closing one, so the shapes can sit
    // in a group of this document.
    std::string shapes = Between(file, ">", "</svg>");
    // Ids and the links to them get the same prefix, such as p0., so that two pieces using the
    // same id do not clash in one document.
    ReplaceAll(shapes, " id=\"", fmt::format(" id=\"{}.", piece.id));
    ReplaceAll(shapes, "href=\"#", fmt::format("href=\"#{}.", piece.id));
    // The art names its paints by role. With a main colour of pink, a reference to #main-mid
    // becomes #pink-mid, which Gradients later resolves.
    ReplaceAll(shapes, "#main-", fmt::format("#{}-", palette.main));
    ReplaceAll(shapes, "#accent-", fmt::format("#{}-", palette.accent));
    ReplaceAll(shapes, "#foliage-", fmt::format("#{}-", palette.foliage));
    ReplaceAll(shapes, "#aura-", fmt::format("#{}-", palette.aura));
    pieces_ += fmt::format("<g id=\"{}\">{}</g>\n", piece.id, shapes);
    return piece;
  }

  void Draw(const Piece& piece, const BloomPlace& place = {}) {
    // Side blooms on the left are mirrored, so that the ones that nod or arch lean outward.
    const double scaleX = !place.lead && place.x < 0 ? -place.scale : place.scale;
    for (const double width : {kRimWidth, kInnerLineWidth}) {
      // The transforms apply from right to left: the piece is mirrored and scaled about its own
      // origin, then tilted, then moved. Scaling also affects lines, hence the division: at scale
      // 0.5 a rim of 8 is written as 16 and appears as 8.
      drawing_ += fmt::format(
          "<use href=\"#{}\" transform=\"translate({} {}) rotate({}) scale({} {})\" stroke-width=\"{:.2f}\"/>\n",
          piece.id, place.x, place.y, place.tilt, scaleX, place.scale, width / place.scale);
    }
  }

  /// A curve that rises from the foot and meets the bloom's neck along the bloom's own axis.
  void DrawStem(const Piece& bloom, const BloomPlace& place, std::string_view ramp) {
    const double tilt = place.tilt * std::numbers::pi / 180;
    // This is the bloom's own downward direction after the tilt; without tilt it is (0, 1),
    // straight down the page.
    const double downX = -std::sin(tilt);
    const double downY = std::cos(tilt);
    const double neckX = place.x + downX * bloom.neck * place.scale;
    const double neckY = place.y + downY * bloom.neck * place.scale;
    // Both control points lie 40 percent of the neck's height from their ends. An upright bloom at
    // (0, -150) with neck 30 and scale 1 has its neck at -120, so reach is 48 and the control
    // points lie at -48 and -72.
    const double reach = -neckY * 0.4;
    const double rootX = place.x * 0.06;
    const std::string curve = fmt::format("M{0:.1f} -2C{0:.1f} {1:.1f} {2:.1f} {3:.1f} {4:.1f} {5:.1f}", rootX, -reach,
                                          neckX + downX * reach, neckY + downY * reach, neckX, neckY);
    const double width = place.lead ? kLeadStemWidth : kSideStemWidth;
    // The wider path goes first and takes the brown stroke of the enclosing group. A lead stem is
    // 17 wide here and 9 in the next path, which leaves a rim of 4 on each side.
    drawing_ += fmt::format("<path d=\"{}\" fill=\"none\" stroke-width=\"{}\"/>\n", curve, width + kRimWidth);
    drawing_ +=
        fmt::format("<path d=\"{}\" fill=\"none\" stroke=\"url(#{}-mid)\" stroke-width=\"{}\"/>\n", curve, ramp, width);
  }

  std::string Finish(const std::map<std::string, Ramp>& ramps) const {
    return fmt::format(kDocument, Gradients(ramps), pieces_, drawing_);
  }

 private:
  std::set<std::string> PaintsUsed() const {
    constexpr std::string_view kReference = "url(#";
    // Stems name their paint in the drawing and pieces in their shapes, so both texts are
    // searched. The set keeps each paint once.
    const std::string text = pieces_ + drawing_;
    std::set<std::string> paints;
    for (size_t at = text.find(kReference); at != std::string::npos; at = text.find(kReference, at + 1)) {
      paints.insert(Between(std::string_view(text).substr(at), kReference, ")"));
    }
    return paints;
  }

  std::string Gradients(const std::map<std::string, Ramp>& ramps) const {
    const std::string styles = ReadArt("paints");
    // The gradients in the paints file are expected in the colours of the pink ramp, which are
    // swapped below for those of the wanted one.
    const Ramp& sample = ramps.at("pink");
    std::string gradients;
    for (const std::string& paint : PaintsUsed()) {
      // The first dash splits the name: pink-mid means ramp pink and style mid. A ramp's own name
      // must therefore contain no dash, and one missing from the map makes at() throw.
      const size_t dash = paint.find('-');
      const Ramp& ramp = ramps.at(paint.substr(0, dash));
      const std::string styleId = fmt::format("id=\"{}\"", paint.substr(dash + 1));
      // Goes back from the id to the start of its tag and copies up to the line break, so each
      // gradient must stand on a single line of the paints file.
      const size_t start = styles.rfind('<', styles.find(styleId));
      std::string gradient = styles.substr(start, styles.find('\n', start) + 1 - start);
      ReplaceAll(gradient, styleId, fmt::format("id=\"{}\"", paint));
      ReplaceAll(gradient, sample.light, ramp.light);
      ReplaceAll(gradient, sample.mid, ramp.mid);
      ReplaceAll(gradient, sample.dark, ramp.dark);
      gradients += gradient;
    }
    return gradients;
  }

  int pieceCount_ = 0;
  std::string pieces_;
  std::string drawing_;
};

void DrawPlant(Composition& picture, const ItemRecipe& recipe, std::string_view formFolder) {
  const auto lead = picture.Define(formFolder, recipe.form, recipe.palette);
  // With a single bloom the companion is not read at all, and lead merely fills the variable.
  const auto side =
      recipe.blooms.size() > 1 ? picture.Define(formFolder, recipe.companion, recipe.companionPalette) : lead;
  // All stems come before the leaves and all blooms after them, so leaves cover stems and blooms
  // cover both.
  for (const BloomPlace& place : recipe.blooms) {
    picture.DrawStem(place.lead ? lead : side, place, recipe.palette.foliage);
  }
  picture.Draw(picture.Define("leaves", recipe.leaves, recipe.palette));
  for (const BloomPlace& place : recipe.blooms) picture.Draw(place.lead ? lead : side, place);
}

}  // namespace

std::string ComposeItem(const ItemRecipe& recipe, const std::map<std::string, Ramp>& ramps,
                        std::string_view formFolder) {
  Composition picture;
  for (const auto& name : recipe.backdrops) picture.Draw(picture.Define("backdrops", name, recipe.palette));
  // A recipe without blooms is a single form standing at the origin, with no stem or leaves, and
  // only here does the recipe's size apply.
  if (recipe.blooms.empty()) {
    picture.Draw(picture.Define(formFolder, recipe.form, recipe.palette), {.scale = recipe.size});
  } else {
    DrawPlant(picture, recipe, formFolder);
  }
  for (const auto& name : recipe.ornaments) picture.Draw(picture.Define("ornaments", name, recipe.palette));
  return picture.Finish(ramps);
}

}  // namespace pg
