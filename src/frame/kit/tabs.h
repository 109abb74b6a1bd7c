#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "engine/ui/button.h"

namespace pg {

/// Colours the header of the tab page that it is on.
class ChangeColorForFontInMenu : public Component {
 public:
  explicit ChangeColorForFontInMenu(Label& header) : currentText(header) {}

  void SetBtnActiveByParameter(bool active);
  /// Marks this page's header as the only selected one.
  void ChangeFontColor();

  Label& currentText;
  std::vector<Label*> allTextsMenu;
};

namespace ui {

struct TabPage {
  /// The name of the header button.
  std::string name;
  std::string_view key;
  Object& page;
};

/// A row of headers, each of which shows its page and hides the others. The first is selected at first.
class Tabs : public Component {
 public:
  explicit Tabs(const std::vector<TabPage>& pages);

  void Select(int index);
  int selected() const { return selected_; }
  Button& header(int index) const { return *tabs_.at(index).header; }

  Signal<int> changed;

 private:
  struct Tab {
    Button* header;
    ChangeColorForFontInMenu* page;
  };
  std::vector<Tab> tabs_;
  int selected_ = 0;
};

/// 120 high.
Tabs& TabBar(Object& parent, Vec2 at, float width, const std::vector<TabPage>& pages);

}  // namespace ui

}  // namespace pg
