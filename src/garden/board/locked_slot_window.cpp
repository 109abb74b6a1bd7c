/*
 * Builds one window for either kind of locked slot, with a shared picture and two alternative
 * groups beneath one panel. The constructor fills both groups once, and `OnEnable` picks the one
 * to show from the level that the slot controller reports at that moment.
 */
#include "garden/board/locked_slot_window.h"

#include "frame/kit/kit.h"
#include "garden/board/slot_groups.h"

namespace pg {
namespace {

struct SlotLook {
  const char* windowName;
  const char* title;
  const char* picture;
  const char* offer;
};

constexpr SlotLook kBedLook{"ExtraFlowerbedWindow", "extra_flowerbed_title", "garden/bed", "extra_flowerbed_text"};
constexpr SlotLook kPotLook{"ExtraFlowerpotWindow", "extra_flowerpot_title", "garden/pot", "extra_flowerpot_text"};

const SlotLook& LookOf(SlotKind kind) { return kind == SlotKind::Bed ? kBedLook : kPotLook; }

}  // namespace

// The names speak of flowerbeds, but both groups serve pots as well; `kind` decides the texts and
// the picture.
LockedSlotWindow::LockedSlotWindow(SlotKind kind, Object& panel)
    : kind_(kind), openFlowerbed_(panel.AddChild("openFlowerbed")), buyFlowerbed_(panel.AddChild("buyFlowerbed")) {
  const SlotLook& look = LookOf(kind);
  constexpr Vec2 kPictureAt{0, -170};
  Object& stage = ui::Inset(panel, "stage", kPictureAt, {680, 360});
  // The two groups were added to the panel in the initializer list, so the stage must move to the
  // front of the child order for the lock and the sparkles to be drawn over it.
  stage.SetSiblingIndex(0);
  ui::Rays(stage, {}, 420);
  ui::Picture(stage, "slot", look.picture, {0, 10}, {370, 280});

  ui::Bob(ui::Picture(openFlowerbed_, "lock", "ui/lock", kPictureAt + Vec2{150, 70}, {140, 140}).object(), 5);
  topText_ = &ui::Text(openFlowerbed_, "topText", "", {0, 120}, {680, 170}, ui::kHeading);
  ui::TextButton(openFlowerbed_, "okBtn", "garden_ok", {0, 300}).clicked.Connect(this, [this] { object().Hide(); });

  ui::Sparkles(buyFlowerbed_, kPictureAt, {480, 260});
  ui::LocalizedText(buyFlowerbed_, "text", look.offer, {0, 120}, {680, 170});
  buyBtn = &ui::TextButton(buyFlowerbed_, "buyBtn", "extra_field_buy", {0, 300}, ui::kButtonSize, ui::Tone::Orange);
}

void LockedSlotWindow::OnEnable() {
  // A level above 0 is the one to wait for: 7 shows the lock and names level 7, while 0 or less
  // shows the offer with the buy button. The label keeps its old text in the second case, since
  // its group is hidden.
  const int level = kind_ == SlotKind::Bed ? FlowerbedsController::instance->ReturnNextLvlForOpeningFlowerbed()
                                           : FlowerPotsController::instance->ReturnNextLvlForOpeningFlowerpot();
  if (level > 0) ui::SetKey(*topText_, "extra_field_avaliability", {std::to_string(level), ""});
  openFlowerbed_.SetActive(level > 0);
  buyFlowerbed_.SetActive(level <= 0);
}

Object& AddLockedSlotWindow(Object& windows, SlotKind kind) {
  const SlotLook& look = LookOf(kind);
  const ui::Window window =
      ui::AddWindow(windows, look.windowName, {.title = look.title, .size = {860, 940}, .tone = ui::Tone::Green});
  window.root.Add<LockedSlotWindow>(kind, window.panel);
  return window.root;
}

}  // namespace pg
