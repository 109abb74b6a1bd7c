#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/geometry.h"

namespace pg {

/// The borders of a nine-slice, which keep their size while the middle stretches.
struct Slices {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
};

/// A picture: SVG that is rasterised at whatever size it is shown. Cheap to copy; an empty one draws nothing.
class Sprite {
 public:
  /// Pairs of texts to find and to put in their place, such as {"#FF8AB8", "#3FA9F5"}.
  using Swaps = std::vector<std::pair<std::string, std::string>>;

  Sprite() = default;
  /// The root element gives `width` and `height` in canvas pixels, and `data-slice="L T R B"` for a nine-slice. Sprites
  /// of one name share their textures, so the name must tell pictures apart.
  static Sprite FromSvg(std::string name, std::string svg);

  /// A variant with colours exchanged, all at once and ignoring case.
  Sprite Recolored(const Swaps& swaps) const;

  explicit operator bool() const { return data_ != nullptr; }
  const std::string& name() const { return data().name; }
  const std::string& svg() const { return data().svg; }
  Vec2 size() const { return data().size; }
  const std::optional<Slices>& slices() const { return data().slices; }
  /// A hash of the name.
  std::size_t id() const { return data().id; }
  bool operator==(const Sprite& other) const { return id() == other.id(); }

 private:
  struct Data {
    std::string name;
    std::string svg;
    Vec2 size;
    std::optional<Slices> slices;
    std::size_t id = 0;
  };
  const Data& data() const;

  std::shared_ptr<const Data> data_;
};

/// The file assets/art/NAME.svg, read once. A missing one is reported as a fault and is empty.
Sprite LoadSprite(std::string_view name);
/// The file assets/PATH.svg, or an empty sprite if there is none.
Sprite FindSprite(std::string_view path);

}  // namespace pg
