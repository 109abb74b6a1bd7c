/*
 * Builds the news window once, with two event medallions above a text box and an OK button that
 * hides it. The description is left empty by the constructor and written by OnEnable, so it is
 * renewed each time the window is shown.
 */
#include "frame/settings/news_window.h"

#include "frame/items/item_art.h"
#include "frame/kit/kit.h"

namespace pg {

namespace {

constexpr int kShownLevel = 12;
constexpr int kAboveTutorialSteps = Order::kOverlay - Order::kWindows + 6000;

std::string Title(std::string_view key) { return LocalizationManager::UppercaseFirst(Localized(key)); }

}  // namespace

NewsWindowController::NewsWindowController() {
  const ui::Window window =
      ui::MakeWindow(object(), {.title = "news_title", .size = {920, 1080}, .tone = ui::Tone::Blue});
  for (const auto& [kind, x] : {std::pair{ItemKind::Mushroom, -190}, std::pair{ItemKind::Vegetable, 190}}) {
    Object& place = window.panel.AddChild("event", {x, -210});
    ui::Rays(place, {}, 460);
    ui::Picture(place, "medallion", "ui/medallion", {}, {320, 330});
    // The bobbing is applied to the item's own object, so the rays and the medallion behind it
    // keep still.
    ui::Bob(ui::Picture(place, "item", ItemSprite(kind, kShownLevel), {0, -16}, {240, 240}).object(), 6);
  }
  ui::Sparkles(window.panel, {0, -210}, {720, 340});
  ui::Inset(window.panel, "inset", {0, 130}, {780, 280});
  deskText_ = &ui::Text(window.panel, "deskText", "", {0, 130}, {710, 240});
  ui::TextButton(window.panel, "okBtn", "news_ok", {0, 380}).clicked.Connect(&object(), &Object::Hide);
  // It can come up by itself at the start, in the middle of a tutorial step.
  window.back->waitsForTutorial = false;
  // The order lifts the window over the tutorial steps, and the flag above lets the back key close
  // it while one of them is active.
  window.root.order = kAboveTutorialSteps;
}

void NewsWindowController::OnEnable() {
  // The event names are passed in as finished text, already in the current language. Setting them
  // at each show picks up a language chosen since the last one.
  ui::SetKey(*deskText_, "new_desc", {Title("mushroom_event_name"), Title("vegetable_event_name")});
}

}  // namespace pg
