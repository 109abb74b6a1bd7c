/*
 * Turns SVG text into immutable data that copies of a sprite share. LoadSprite and Recolored keep
 * their results in one map, where plain names and variant names are keys side by side, while
 * FindSprite reads its resource on every call. Size and slices come from a light scan of the root
 * tag.
 */
#include "engine/graphics/sprite.h"

#include <fmt/format.h>
#include <strings.h>

#include <charconv>
#include <map>

#include "engine/base/static.h"
#include "engine/log.h"
#include "engine/resources.h"

namespace pg {
namespace {

Static<std::map<std::string, Sprite, std::less<>>> loaded;

/// The numbers in an attribute of the root element. Reading them here spares parsing pictures that are never drawn.
std::vector<float> RootNumbers(std::string_view svg, std::string_view attribute) {
  // Without the tag, find gives npos, which substr would throw on; the minimum yields an empty
  // root instead.
  std::string_view root = svg.substr(std::min(svg.find("<svg"), svg.size()));
  root = root.substr(0, root.find('>'));
  // A match counts only after whitespace, so "width=" is not found inside "stroke-width=".
  std::size_t at = root.find(attribute);
  while (at != root.npos && !std::isspace(root[at - 1])) at = root.find(attribute, at + 1);
  std::vector<float> numbers;
  if (at == root.npos) return numbers;
  const char* const end = root.data() + root.size();
  // The extra 1 skips the opening quote. "0 0 64 32" gives four numbers, and "64px" gives 64 and
  // stops at the p.
  for (const char* next = root.data() + at + attribute.size() + 1; next < end;) {
    float number = 0;
    const auto [after, error] = std::from_chars(next, end, number);
    if (error != std::errc()) break;
    numbers.push_back(number);
    if (after == end || *after != ' ') break;
    next = after + 1;
  }
  return numbers;
}

}  // namespace

Sprite Sprite::FromSvg(std::string name, std::string svg) {
  Data data{std::move(name), std::move(svg)};
  // Hashes data.name because the parameter has already been moved from.
  data.id = std::hash<std::string>()(data.name);
  const auto width = RootNumbers(data.svg, "width="), height = RootNumbers(data.svg, "height=");
  if (!width.empty() && !height.empty()) {
    data.size = {width[0], height[0]};
  } else if (const auto box = RootNumbers(data.svg, "viewBox="); box.size() == 4) {
    data.size = {box[2], box[3]};
  } else {
    ReportFault(fmt::format("The picture {} has no size", data.name));
    return {};
  }
  if (const auto cut = RootNumbers(data.svg, "data-slice="); cut.size() == 4) {
    data.slices = Slices{cut[0], cut[1], cut[2], cut[3]};
  }
  Sprite sprite;
  sprite.data_ = std::make_shared<const Data>(std::move(data));
  return sprite;
}

Sprite Sprite::Recolored(const Swaps& swaps) const {
  if (!data_) return {};
  std::string variant = name();
  // The swaps become part of the key, so the same pairs in another order make a separate entry.
  for (const auto& [from, to] : swaps) variant += fmt::format(" {}>{}", from, to);
  // This inserts an empty sprite if there is none. The reference stays valid because map nodes do
  // not move. An entry left empty by a failure is tried again on the next call.
  Sprite& sprite = (*loaded)[variant];
  if (sprite) return sprite;

  std::string text;
  for (const char* next = svg().c_str(); *next;) {
    const auto swap = std::ranges::find_if(swaps, [next](const auto& each) {
      // An empty search text would match everywhere without advancing, so the loop would never
      // end.
      return !each.first.empty() && strncasecmp(next, each.first.c_str(), each.first.size()) == 0;
    });
    if (swap == swaps.end()) {
      text += *next++;
    } else {
      // The replacement is not scanned again, so swapping A for B and B for A in one call
      // exchanges them. Where several pairs match, the first wins.
      text += swap->second;
      next += swap->first.size();
    }
  }
  return sprite = FromSvg(variant, std::move(text));
}

// Lets the accessors work on an empty sprite; its id is 0, so two empty sprites compare equal.
const Sprite::Data& Sprite::data() const {
  static const Data kEmpty{};
  return data_ ? *data_ : kEmpty;
}

Sprite LoadSprite(std::string_view name) {
  if (const auto known = loaded->find(name); known != loaded->end()) return known->second;
  auto svg = ReadResource(fmt::format("art/{}.svg", name));
  if (!svg) ReportFault(fmt::format("There is no picture {}", name));
  // A missing picture is stored as an empty sprite too, so later calls neither read nor report it
  // again.
  return (*loaded)[std::string(name)] = svg ? Sprite::FromSvg(std::string(name), std::move(*svg)) : Sprite();
}

Sprite FindSprite(std::string_view path) {
  auto svg = ReadResource(fmt::format("{}.svg", path));
  return svg ? Sprite::FromSvg(std::string(path), std::move(*svg)) : Sprite();
}

}  // namespace pg
