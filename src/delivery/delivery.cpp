/*
 * Ties the delivery mode to the rest of the game: it registers the lasting objects and draws the
 * mode's tile and its announcement. The singletons must be added before the mode is used, as the
 * helpers CurrentLevel and Progress dereference their instances. The tile checks the garden level
 * once, while it is built, so a tile already on screen keeps its locked or open form.
 */
#include "delivery/delivery.h"

#include "delivery/art.h"
#include "delivery/data/level_loader.h"
#include "delivery/data/progress.h"
#include "frame/kit/kit.h"
#include "progression/level/level_controller.h"
#include "services/ads/ad_system.h"

namespace pg::FlowerDelivery {

void AddDeliverySingletons() {
  AddPersistent<LevelLoader>("LevelLoader");
  AddPersistent<DeliveryLevelProgressController>("DeliveryLevelProgressController");
  // The count is taken anew at each call, so wins made after start-up are included.
  AdSystem::completedDeliveryLevels = [] { return Progress().ReturnNumberOfCompletedLevels(); };
}

void AddDeliveryTile(Object& slot) {
  const bool open = LevelController::HasOpened(kOpeningPlayerLevel);
  Object& tile = ui::Card(slot, "DeliveryTile", {}, {980, 250});
  ui::Picture(tile, "picture", "delivery/storefront", {-340, -6}, {260, 210}).grayscale = !open;
  ui::LocalizedText(tile, "title", "delivery_title", {0, -62}, {390, 70}, ui::kHeading.Left());
  // Only the open tile gets a play button; the locked one has a lock in that place and offers no
  // way into the mode.
  if (open) {
    ui::LocalizedText(tile, "description", "delivery_tile_text", {0, 36}, {390, 120}, ui::kNote.Left());
    ui::TextButton(tile, "playBtn", "delivery_play", {336, 0}, {260, 136}).clicked.Connect(&tile, EnterDeliveryMode);
  } else {
    ui::LocalizedText(tile, "blockDesc", "delivery_tile_locked", {0, 36}, {390, 120}, ui::kNote.Left(),
                      {std::to_string(kOpeningPlayerLevel)});
    ui::Picture(tile, "blockIcon", "ui/lock", {336, -6});
  }
}

void AddDeliveryAnnouncement(Object& panel) {
  ui::Rays(panel, {0, -20}, 620);
  ui::LocalizedText(panel, "description", "delivery_announcement", {0, 455}, {760, 260});
  ui::Picture(panel, "shop", "delivery/storefront", {0, -20}, {560, 454});
  ui::Bob(ui::Picture(panel, "van", "delivery/van", {230, 190}, {225, 165}).object(), 3, 0.5f);
  Object& order = panel.AddChild("order", {-270, 255});
  order.Add<PottedFlower>().Show(/*pot=*/1, /*flower=*/2, /*paint=*/1);
}

}  // namespace pg::FlowerDelivery
