/*
 * Builds a tab and a strip of entries for each palette and shows one strip at a time. The
 * palette's number ties everything together: it is the index into kPalettes, tabs_ and panels_.
 * The level data decides which tabs open and which entries unlock, and a strip may start at its
 * far end if the offered items are all there. A tab's click leads to SetActivePanel, which shows
 * and hides panels without rebuilding them.
 */
#include "delivery/palettes/palette_bar.h"

#include <algorithm>

#include "delivery/art.h"
#include "delivery/data/level_loader.h"
#include "delivery/tutorials/lessons.h"
#include "frame/audio_manager.h"
#include "frame/kit/kit.h"

namespace pg::FlowerDelivery {
namespace {

constexpr Vec2 kTabSize{340, 130};
constexpr float kTabPitch = 352;
constexpr float kTabY = 664;
constexpr float kTrayY = 835;
constexpr float kStripY = 848;
constexpr Color kActiveColor{0.45f, 0.24f, 0.02f};
constexpr Color kNotActiveColor{0.96f, 0.9f, 0.67f};

constexpr int kEntriesInView = 4;
constexpr Vec2 kEntrySize{186, 180};
constexpr float kEntryPitch = 206;
constexpr float kSlideSeconds = 0.5f;

// What sets one palette apart from another. The last field points to a member of the level data,
// so the same code can read the right list for each palette.
struct PaletteInfo {
  const char* name;
  const char* tabName;
  const char* captionKey;
  int itemCount;
  std::vector<int> LevelDataHolder::*available;
};

// InfoOf uses the enum value as the index, so the rows must keep the order of Palette.
constexpr std::array<PaletteInfo, kPaletteCount> kPalettes{{
    {"seeds", "seedTab", "delivery_tab_seeds", kFlowerNames.size(), &LevelDataHolder::availableFlowers},
    {"pots", "potTab", "delivery_tab_pots", kPotNames.size(), &LevelDataHolder::availablePots},
    {"paints", "paintTab", "delivery_tab_paints", kPaintNames.size(), &LevelDataHolder::availablePaints},
}};

const PaletteInfo& InfoOf(Palette palette) { return kPalettes[static_cast<int>(palette)]; }

Sprite TabIcon(Palette palette) {
  if (palette == Palette::Seeds) return FlowerSprite(0);
  return palette == Palette::Pots ? PotSprite(0) : PaintSprite(0);
}

LockItemController& AddEntry(Object& cell, Palette palette, int item, const SeedsSystem& seeds,
                             const FieldsSystem& fields) {
  if (palette == Palette::Seeds) return cell.Add<SeedsController>(item, seeds, fields);
  if (palette == Palette::Pots) return cell.Add<FlowerPotItemController>(item);
  return cell.Add<PaintController>(item);
}

}  // namespace

OrderItemController::OrderItemController(Palette palette, const SeedsSystem& seeds, const FieldsSystem& fields) {
  const PaletteInfo& info = InfoOf(palette);
  // The window is 834 wide, room for four entries, and clips the rest of the strip.
  Object& view = object().AddChild("view", {}, {kEntryPitch * kEntriesInView + 10, kEntrySize.y + 10});
  view.clipsChildren = true;
  strip_ = &view.AddChild(info.name);
  for (int i = 0; i < info.itemCount; ++i) {
    // Centres the first four entries, not the whole strip: they stand at x -309, -103, 103 and
    // 309, and the fifth, at 515, lies outside the window.
    const Vec2 position{kEntryPitch * static_cast<float>(2 * i + 1 - kEntriesInView) / 2, 0};
    // Items the level does not offer get an entry too, so an item's number is also its index in
    // items. SetStartItemInfo and PaletteBar::entry rely on that.
    items.push_back(&AddEntry(strip_->AddChild("entry", position, kEntrySize), palette, i, seeds, fields));
  }

  leftBtn_ = &ui::IconButton(object(), "leftBtn", "ui/back", {-478, 0}, 120, ui::Tone::Orange);
  rightBtn_ = &ui::IconButton(object(), "rightBtn", "ui/back", {478, 0}, 120, ui::Tone::Orange);
  rightBtn_->icon.object().rotation = 180;
  leftBtn_->clicked.Connect(this, &OrderItemController::MoveLeft);
  rightBtn_->clicked.Connect(this, &OrderItemController::MoveRight);
}

// Entries start locked and this only unlocks, so it is meant for a fresh strip. Each number in the
// list must be a valid index into items.
void OrderItemController::SetStartItemInfo(const std::vector<int>& availableItems) {
  for (const int item : availableItems) items[item]->SetUnLockStatus(true);
  // Without an offered item beyond the first four there is nothing to slide to, and both arrows
  // stay hidden.
  const bool offersMore = std::ranges::any_of(availableItems, [](int item) { return item >= kEntriesInView; });
  for (auto* button : {leftBtn_, rightBtn_}) button->object().SetActive(offersMore);
  const int hidden = static_cast<int>(items.size()) - kEntriesInView;
  // With seven items three are hidden, so the end lies at -618, where the last entry moves from
  // 927 to 309.
  endX_ = -kEntryPitch * static_cast<float>(hidden);
  // The first test also guards the second, since an empty list has no minimum. With seven items,
  // offering 3 and 5 starts the strip at its end, while 2 and 5 starts it at the front, because
  // item 2 would be out of view.
  const bool allAtTheEnd = offersMore && std::ranges::min(availableItems) >= hidden;
  strip_->position.x = allAtTheEnd ? endX_ : 0;
  ShowWayBack(allAtTheEnd);
}

void OrderItemController::SlideTo(bool end) {
  // Until the first lesson is done the arrows leave the strip where it is.
  if (!IsDone(Lesson::First)) return;
  MoveTo(*strip_, {end ? endX_ : 0, 0}, kSlideSeconds);
  // The arrows change as the slide begins, not when it arrives.
  ShowWayBack(end);
}

// The strip has just two resting places, so one arrow is usable at a time.
void OrderItemController::ShowWayBack(bool atEnd) {
  leftBtn_->SetAvailable(atEnd);
  rightBtn_->SetAvailable(!atEnd);
}

void OrderItemController::DeleteItemInstance() {
  for (LockItemController* item : items) item->DestroyItemInstance();
}

TabMenuController::TabMenuController(Palette palette, bool open)
    : background_(object().Add<Image>("ui/tab")),
      caption_(ui::LocalizedText(object(), "caption", InfoOf(palette).captionKey, {44, -6}, {216, 80},
                                 ui::kHeading.Sized(42))),
      isOpen_(open) {
  ui::Picture(object(), "icon", open ? TabIcon(palette) : LoadSprite("ui/lock"), {-108, -8}, Vec2::All(open ? 84 : 66));
  if (!open) caption_.object().alpha = 0.5f;
  // Still leaves a closed tab unpressable, because SetUsable also asks isOpen_.
  SetUsable(true);
  clicked.Connect(this, ButtonClickAudio::PlayButtonClick);
}

void TabMenuController::SetActiveTab(bool selected) {
  background_.sprite = LoadSprite(selected ? "delivery/cell" : "ui/tab");
  caption_.color = selected ? kActiveColor : kNotActiveColor;
}

PaletteBar::PaletteBar(const FieldsSystem& fields) {
  // Made before the entries, which keep a reference to it, and placed on the bar itself rather
  // than on the seed panel, which gets hidden.
  const auto& seeds = object().Add<SeedsSystem>();
  ui::Picture(object(), "tray", "delivery/tray", {0, kTrayY}).object().order = 1;
  for (int i = 0; i < kPaletteCount; ++i) {
    const auto palette = static_cast<Palette>(i);
    const std::vector<int>& available = CurrentLevel().*kPalettes[i].available;
    // Puts the three tabs at x -352, 0 and 352.
    const Vec2 tabPosition{kTabPitch * static_cast<float>(i - 1), kTabY};
    tabs_[i] = &object()
                    .AddChild(kPalettes[i].tabName, tabPosition, kTabSize)
                    .Add<TabMenuController>(palette, !available.empty());
    tabs_[i]->clicked.Connect(this, [this, palette] { SetActivePanel(palette); });
    panels_[i] = &object().AddChild("panel", {0, kStripY}).Add<OrderItemController>(palette, seeds, fields);
    panels_[i]->SetStartItemInfo(available);
    panels_[i]->object().order = 1;
  }
  // Must follow the loop, since it touches every tab and panel.
  SetActivePanel(Palette::Seeds);
}

void PaletteBar::SetActivePanel(Palette palette) {
  for (int i = 0; i < kPaletteCount; ++i) {
    const bool selected = i == static_cast<int>(palette);
    tabs_[i]->SetActiveTab(selected);
    panels_[i]->object().SetActive(selected);
  }
}

void PaletteBar::DeleteItemInstances() {
  for (OrderItemController* each : panels_) each->DeleteItemInstance();
}

}  // namespace pg::FlowerDelivery
