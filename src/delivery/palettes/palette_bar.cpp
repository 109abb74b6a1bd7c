#include "delivery/palettes/palette_bar.h"

#include <algorithm>

#include "delivery/art.h"
#include "delivery/data/level_loader.h"
#include "delivery/delivery_events.h"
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

struct PaletteInfo {
  const char* name;
  const char* tabName;
  const char* captionKey;
  int itemCount;
  std::vector<int> LevelDataHolder::*available;
};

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

}  // namespace

OrderItemController::OrderItemController(Palette palette, const std::vector<int>& availableItems,
                                         const FieldsSystem& fields) {
  const PaletteInfo& info = InfoOf(palette);
  Object& view = object().AddChild("view", {}, {kEntryPitch * kEntriesInView + 10, kEntrySize.y + 10});
  view.clipsChildren = true;
  strip_ = &view.AddChild(info.name);
  for (int i = 0; i < info.itemCount; ++i) {
    const Vec2 position{kEntryPitch * static_cast<float>(2 * i + 1 - kEntriesInView) / 2, 0};
    items.push_back(&strip_->AddChild("entry", position, kEntrySize).Add<LockItemController>(palette, i, fields));
    items.back()->SetUnLockStatus(std::ranges::count(availableItems, i) > 0);
  }

  leftBtn_ = &ui::IconButton(object(), "leftBtn", "ui/back", {-478, 0}, 120, ui::Tone::Orange);
  rightBtn_ = &ui::IconButton(object(), "rightBtn", "ui/back", {478, 0}, 120, ui::Tone::Orange);
  rightBtn_->icon.object().rotation = 180;
  leftBtn_->clicked.Connect(this, &OrderItemController::MoveLeft);
  rightBtn_->clicked.Connect(this, &OrderItemController::MoveRight);
  const bool offersMore = std::ranges::any_of(availableItems, [](int item) { return item >= kEntriesInView; });
  for (auto* button : {leftBtn_, rightBtn_}) button->object().SetActive(offersMore);
  const int hidden = info.itemCount - kEntriesInView;
  endX_ = -kEntryPitch * static_cast<float>(hidden);
  const bool allAtTheEnd = offersMore && std::ranges::min(availableItems) >= hidden;
  strip_->position.x = allAtTheEnd ? endX_ : 0;
  ShowWayBack(allAtTheEnd);
}

void OrderItemController::SlideTo(bool end) {
  if (!IsDone(Lesson::First)) return;
  MoveTo(*strip_, {end ? endX_ : 0, 0}, kSlideSeconds);
  ShowWayBack(end);
}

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
  SetUsable(true);
  clicked.Connect(this, ButtonClickAudio::PlayButtonClick);
}

void TabMenuController::SetSelected(bool selected) {
  background_.sprite = LoadSprite(selected ? "delivery/cell" : "ui/tab");
  caption_.color = selected ? kActiveColor : kNotActiveColor;
}

PaletteBar::PaletteBar(const FieldsSystem& fields) {
  ui::Picture(object(), "tray", "delivery/tray", {0, kTrayY}).object().order = 1;
  for (int i = 0; i < kPaletteCount; ++i) {
    const auto palette = static_cast<Palette>(i);
    const std::vector<int>& available = CurrentLevel().*kPalettes[i].available;
    const Vec2 tabPosition{kTabPitch * static_cast<float>(i - 1), kTabY};
    tabs_[i] = &object()
                    .AddChild(kPalettes[i].tabName, tabPosition, kTabSize)
                    .Add<TabMenuController>(palette, !available.empty());
    tabs_[i]->clicked.Connect(this, [this, palette] { Select(palette); });
    panels_[i] = &object().AddChild("panel", {0, kStripY}).Add<OrderItemController>(palette, available, fields);
    panels_[i]->object().order = 1;
  }
  Select(Palette::Seeds);
}

void PaletteBar::OnEnable() { Listen(DeliveryEvents::SeedCooldown, &PaletteBar::SetCooldownToSeeds); }

void PaletteBar::Select(Palette palette) {
  for (int i = 0; i < kPaletteCount; ++i) {
    const bool selected = i == static_cast<int>(palette);
    tabs_[i]->SetSelected(selected);
    panels_[i]->object().SetActive(selected);
  }
}

void PaletteBar::SetCooldownToSeeds(int seedIndex) {
  panel(Palette::Seeds).items[seedIndex]->StartCooldown(UpgradeValue(Upgrade::SeedsCooldown));
}

void PaletteBar::DeleteItemInstances() {
  for (OrderItemController* each : panels_) each->DeleteItemInstance();
}

}  // namespace pg::FlowerDelivery
