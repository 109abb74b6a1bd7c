#pragma once

#include "delivery/beds/field.h"
#include "delivery/level/game_logic.h"
#include "delivery/level/score_system.h"
#include "delivery/orders/customer_system.h"
#include "delivery/orders/table.h"
#include "delivery/palettes/palette_bar.h"
#include "delivery/palettes/tools.h"
#include "engine/engine.h"

namespace pg::FlowerDelivery {

/// The pieces of a level, for those that work across them: the tutorials and the bot.
struct LevelScene {
  Object& scripts;
  Object& windows;
  /// Every child is a tutorial step.
  Object& tutorialParent;
  TablesSystem& tables;
  CustomerSystem& customers;
  FieldsSystem& fields;
  PaletteBar& palettes;
  LevelInventoryToolController& tools;
  ScoreSystem& score;
  GameLogic& logic;
};

/// Builds the level that the loader holds.
LevelScene BuildLevelScene(Object& scene);

}  // namespace pg::FlowerDelivery
