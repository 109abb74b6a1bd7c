#pragma once

#include "engine/graphics/sprite.h"

namespace pg {

enum class ItemKind { Flower, Fruit, Cactus, Mushroom, Vegetable };

/// Every item picture is a square of this many canvas pixels.
inline constexpr int kItemArtSize = 256;
/// An item stands on the point this far below the middle of its picture's top edge.
inline constexpr int kItemFootY = 240;

/// How many levels a kind has pictures for: 160 flowers, 20 of each event item.
int ItemLevelCount(ItemKind kind);

/// The picture of a merge item, composed on first use. Levels count from 1; one out of range gives the nearest.
Sprite ItemSprite(ItemKind kind, int level);

}  // namespace pg
