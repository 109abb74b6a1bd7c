/*
 * Serves two announcements with one window and one play button. ShowEvent and ShowDelivery each
 * show their own panel, hide the other and set announced_, by which LoadEventScene later decides
 * where the button leads.
 */
#include "events/announce/new_event_window.h"

#include "events/event_art.h"
#include "events/scene_switch.h"
#include "garden/game_events.h"

namespace pg::CommonEventLogic {
namespace {

constexpr Vec2 kPictureAt{0, -215};

}  // namespace

NewEventWindow::NewEventWindow() {
  const ui::Window window = ui::MakeWindow(object(), {.title = "event_new_title", .size = {920, 1290}});
  eventPanel_ = &window.panel.AddChild("eventPanel", kPictureAt);
  deliveryPanel_ = &window.panel.AddChild("deliveryPanel", kPictureAt, {700, 540});
  ui::Confetti(window.panel, kPictureAt);
  ui::TextButton(window.panel, "loadSceneBtn", "event_play", {0, 480})
      .clicked.Connect(this, &NewEventWindow::LoadEventScene);
  window.back->waitsForTutorial = false;
  GameEvents::OpenDeliveryGame.Connect(this, &NewEventWindow::ShowDelivery);
}

void NewEventWindow::ShowEvent(const EventRules& rules) {
  const BuildScope building;
  // Only the address is kept, so the rules must outlive the window's use of them, as the entries
  // of RulesOf do.
  announced_ = &rules;
  // Without this a second announcement would be laid over the first.
  DestroyChildren(*eventPanel_);
  AddPoster(*eventPanel_, rules, {}, 740);
  ui::LocalizedText(*eventPanel_, "descText", "event_available_desc", {0, 455}, {760, 260}, ui::kBody,
                    {DisplayName(rules), ""});
  eventPanel_->Show();
  deliveryPanel_->Hide();
  object().Show();
}

void NewEventWindow::ShowDelivery() {
  announced_ = nullptr;
  eventPanel_->Hide();
  deliveryPanel_->Show();
  object().Show();
}

void NewEventWindow::LoadEventScene() {
  // Comes first because both branches below lead out of the garden.
  RememberGarden();
  announced_ ? EnterEvent(*announced_) : enterDelivery.Emit();
}

}  // namespace pg::CommonEventLogic
