#pragma once

#include <array>
#include <vector>

#include "delivery/palettes/palette_entry.h"
#include "engine/engine.h"
#include "frame/kit/buttons.h"

namespace pg::FlowerDelivery {

enum class Palette { Seeds, Pots, Paints };
inline constexpr int kPaletteCount = 3;

/// The entries of one palette on a strip, which two buttons slide when it is longer than its window.
class OrderItemController : public Component {
 public:
  OrderItemController(Palette palette, const SeedsSystem& seeds, const FieldsSystem& fields);

  /// Unlocks what the level offers, and shows the end of the strip when all of it is there.
  void SetStartItemInfo(const std::vector<int>& availableItems);
  void MoveLeft() { SlideTo(false); }
  void MoveRight() { SlideTo(true); }
  void DeleteItemInstance();

  std::vector<LockItemController*> items;

 private:
  void SlideTo(bool end);
  void ShowWayBack(bool atEnd);

  Object* strip_;
  float endX_ = 0;
  ui::GlossyButton* leftBtn_;
  ui::GlossyButton* rightBtn_;
};

/// The button that brings one palette to the front.
class TabMenuController : public Button {
 public:
  /// A tab that is not open shows a lock and cannot be pressed.
  TabMenuController(Palette palette, bool open);

  void SetActiveTab(bool selected);
  /// Tutorials hold tabs back.
  void SetUsable(bool usable) { interactable = isOpen_ && usable; }

 private:
  Image& background_;
  Label& caption_;
  bool isOpen_;
};

/// The three palettes at the foot of a level, behind their tabs.
class PaletteBar : public Component {
 public:
  explicit PaletteBar(const FieldsSystem& fields);

  TabMenuController& tab(Palette palette) const { return *tabs_[static_cast<int>(palette)]; }
  OrderItemController& panel(Palette palette) const { return *panels_[static_cast<int>(palette)]; }
  Object& entry(Palette palette, int index) const { return panel(palette).items[index]->object(); }
  bool IsShowing(Palette palette) const { return panel(palette).object().active(); }
  void DeleteItemInstances();

 private:
  void SetActivePanel(Palette palette);

  std::array<TabMenuController*, kPaletteCount> tabs_{};
  std::array<OrderItemController*, kPaletteCount> panels_{};
};

}  // namespace pg::FlowerDelivery
