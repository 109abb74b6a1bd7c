#pragma once

#include <optional>

#include "delivery/data/level_data.h"
#include "engine/engine.h"

namespace pg::FlowerDelivery {

inline constexpr int kCustomerKinds = 8;

Sprite FlowerSprite(int flower);
Sprite BudSprite(int flower);
/// Each paint has a pattern of its own, so that none has to be told by its colour.
Sprite PotSprite(int pot, std::optional<int> paint = std::nullopt);
Sprite PaintSprite(int paint);
Sprite CustomerSprite(int kind, bool pleased);

/// A packet of seeds, 140 x 170, that shows its flower.
Object& AddSeedPacket(Object& parent, int flower);

/// A pot with a flower in it, standing on the object's position. Either may be missing.
class PottedFlower : public Component {
 public:
  static constexpr float kHeight = 262;

  PottedFlower();
  void Show(std::optional<int> pot, std::optional<int> flower, std::optional<int> paint);

 private:
  Image& flower_;
  Image& pot_;
};

/// A handful of sparkles that `Play` throws.
ParticleSystem& AddSparkles(Object& parent, Vec2 at = {});

}  // namespace pg::FlowerDelivery
