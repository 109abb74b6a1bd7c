/*
 * Builds a row of header buttons and ties each to a page. Tabs puts a component on every page that
 * holds the label of that page's header. A click goes through Select, which sets the header's
 * sprite, the label's colour and the page's visibility together, and tells listeners last.
 */
#include "frame/kit/tabs.h"

#include "core/constants_values.h"
#include "frame/kit/buttons.h"

namespace pg {

namespace {

constexpr float kTabHeight = 120;
constexpr float kTabGap = 12;

Color HeaderColor(bool active) { return active ? ConstantsValues::activeColor : ConstantsValues::notActiveColor; }

Sprite HeaderSprite(bool active) {
  const Sprite tab = LoadSprite("ui/tab");
  if (active) return tab.Recolored({{"#E9B872", "#FFFFFF"}, {"#C98A48", "#FFF3B8"}, {"#94592B", "#FFCB2E"}});
  return tab.Recolored({{"#E9B872", "#B57739"}, {"#C98A48", "#94592B"}, {"#94592B", "#6B3F20"}});
}

}  // namespace

void ChangeColorForFontInMenu::SetBtnActiveByParameter(bool active) { currentText.color = HeaderColor(active); }

void ChangeColorForFontInMenu::ChangeFontColor() {
  for (Label* text : allTextsMenu) text->color = HeaderColor(text == &currentText);
}

namespace ui {

Tabs::Tabs(const std::vector<TabPage>& pages) {
  // The extra gap lets the last header end at the edge: 888 wide with 3 pages gives a pitch of 300
  // and headers of 288, and 3 * 288 + 2 * 12 = 888.
  const float pitch = (object().size().x + kTabGap) / static_cast<float>(pages.size());
  const Vec2 size{pitch - kTabGap, kTabHeight};
  std::vector<Label*> titles;
  for (const TabPage& page : pages) {
    const int index = static_cast<int>(tabs_.size());
    const Vec2 at{object().rect().min.x + size.x / 2 + pitch * static_cast<float>(index), 0};
    Button& header = PictureButton(object(), page.name, HeaderSprite(false), at, size);
    header.clicked.Connect(this, [this, index] { Select(index); });
    titles.push_back(
        &LocalizedText(header.object(), "label", page.key, {0, -6}, size - Vec2{44, 36}, kHeading.Sized(42)));
    tabs_.push_back({&header, &page.page.Add<ChangeColorForFontInMenu>(*titles.back())});
  }
  // Waits for the loop to end, as each page needs the full list.
  for (const Tab& tab : tabs_) tab.page->allTextsMenu = titles;
  // Emits nothing, because selected_ is 0 already.
  Select(0);
}

void Tabs::Select(int index) {
  for (int i = 0; i < std::ssize(tabs_); ++i) {
    tabs_[i].header->object().Get<Image>()->sprite = HeaderSprite(i == index);
    tabs_[i].page->SetBtnActiveByParameter(i == index);
    tabs_[i].page->object().SetActive(i == index);
  }
  // Stored before the signal goes out, so that a listener reads the new selected().
  if (std::exchange(selected_, index) != index) changed.Emit(index);
}

Tabs& TabBar(Object& parent, Vec2 at, float width, const std::vector<TabPage>& pages) {
  return parent.AddChild("tabs", at, {width, kTabHeight}).Add<Tabs>(pages);
}

}  // namespace ui

}  // namespace pg
