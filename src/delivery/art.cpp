/*
 * Turns the indices of flowers, pots, paints and customers into sprites. An index picks a name
 * that completes an asset path, or a row of colours with which one shared drawing is recoloured.
 * The components and helpers below place these sprites in the scene. Indices are used unchecked,
 * so callers must pass ones that lie within the name lists.
 */
#include "delivery/art.h"

#include <array>

#include "frame/kit/kit.h"

namespace pg::FlowerDelivery {
namespace {

// The order fixes each customer's index, and each name must match the end of an asset name.
constexpr std::array<std::string_view, kCustomerKinds> kCustomerNames{"granny", "girl",    "gentleman", "dancer",
                                                                      "boy",    "captain", "lady",      "chef"};

// What replaces the bare clay: a pattern reference and three shades.
struct PaintLook {
  const char* pattern;
  const char* light;
  const char* mid;
  const char* dark;
};

// Rows follow the order of kPaintNames, so index 0 is red with dots. A paint inserted there needs
// its row at the same place here.
constexpr std::array<PaintLook, kPaintNames.size()> kPaintLooks{{
    {"#dots", "#FF9A8A", "#F2524A", "#B92F35"},
    {"#waves", "#8FD9FF", "#3FA9F5", "#2373C8"},
    {"#stripes", "#FFF08A", "#FFC21A", "#D9820F"},
    {"#zigzag", "#A6E25A", "#4FA834", "#2F7424"},
    {"#star", "#DFA6FF", "#9B4BE0", "#6A2AAE"},
    {"#checks", "#9A96A6", "#4A4654", "#2A2732"},
}};

// In the order of kFlowerNames.
constexpr std::array<const char*, kFlowerNames.size()> kPacketColors{"#6CBF3C", "#F2524A", "#FFCB2E",
                                                                     "#3FA9F5", "#FF8AB8", "#C86BF5"};

/// Pots and the paint tin are drawn in bare clay, with every pattern among their definitions.
Sprite Painted(const Sprite& clay, int paint) {
  // The keys must match the pattern reference and the colours in the drawing exactly, as they are
  // what Recolored looks for.
  const PaintLook& look = kPaintLooks[paint];
  return clay.Recolored(
      {{"#plain", look.pattern}, {"#FBD3AE", look.light}, {"#EDAF7E", look.mid}, {"#C9835A", look.dark}});
}

}  // namespace

Sprite FlowerSprite(int flower) { return LoadSprite(fmt::format("delivery/flower_{}", kFlowerNames[flower])); }

Sprite BudSprite(int flower) { return LoadSprite(fmt::format("delivery/bud_{}", kFlowerNames[flower])); }

Sprite PotSprite(int pot, std::optional<int> paint) {
  const Sprite clay = LoadSprite(fmt::format("delivery/pot_{}", kPotNames[pot]));
  // The optional is tested, not its value, because paint 0 is a real paint.
  return paint ? Painted(clay, *paint) : clay;
}

Sprite PaintSprite(int paint) { return Painted(LoadSprite("delivery/paint"), paint); }

Sprite CustomerSprite(int kind, bool pleased) {
  const Sprite waiting = LoadSprite(fmt::format("delivery/customer_{}", kCustomerNames[kind]));
  // Both moods share one drawing; only the reference to "#waiting" is exchanged.
  return pleased ? waiting.Recolored({{"#waiting", "#pleased"}}) : waiting;
}

Object& AddSeedPacket(Object& parent, int flower) {
  // The key is the green of the drawn paper. Flower 0 has that same green, so its packet keeps the
  // drawn colour.
  const Sprite paper = LoadSprite("delivery/packet").Recolored({{"#6CBF3C", kPacketColors[flower]}});
  Object& packet = ui::Picture(parent, "packet", paper).object();
  ui::Picture(packet, "flower", FlowerSprite(flower), {0, 0}, {100, 125});
  return packet;
}

// The flower is 200 high and placed at 100 - 262 = -162, which puts its top at -262, kHeight above
// the object's position.
PottedFlower::PottedFlower()
    : flower_(ui::Picture(object(), "flower", Sprite(), {0, 100 - kHeight}, {160, 200})),
      pot_(ui::Picture(object(), "pot", Sprite(), {0, -50}, {130, 116})) {}

// A missing part gets an empty sprite, so one object can be shown again with other contents and
// nothing is left from the last call.
void PottedFlower::Show(std::optional<int> pot, std::optional<int> flower, std::optional<int> paint) {
  pot_.sprite = pot ? PotSprite(*pot, paint) : Sprite();
  flower_.sprite = flower ? FlowerSprite(*flower) : Sprite();
}

ParticleSystem& AddSparkles(Object& parent, Vec2 at) {
  return parent.AddChild("sparkles", at)
      .Add<ParticleSystem>(ParticleSettings{
          .sprites = {LoadSprite("ui/sparkle")}, .burst = 9, .speed = {120, 260}, .drag = 2, .realTime = true});
}

}  // namespace pg::FlowerDelivery
