/*
 * Builds a window that asks whether to leave, where one button requests the engine to quit and the
 * other hides the window again.
 */
#include "frame/windows/exit_game_window.h"

#include "frame/kit/kit.h"

namespace pg {

ExitGameWindow::ExitGameWindow() {
  const ui::Window window = ui::MakeWindow(object(), {.title = "exit_title", .size = {900, 920}});
  ui::Picture(window.panel, "picture", "ui/farewell", {0, -170});
  ui::LocalizedText(window.panel, "question", "exit_question", {0, 100}, {740, 160});
  ui::TextButton(window.panel, "okBtn", "exit_leave", {-190, 290}, {350, 140}, ui::Tone::Orange)
      .clicked.Connect(this, &ExitGameWindow::QuitTheGame);
  ui::TextButton(window.panel, "stayBtn", "exit_stay", {190, 290}, {350, 140})
      .clicked.Connect(&object(), &Object::Hide);
}

void ExitGameWindow::QuitTheGame() { Engine::Get().RequestQuit(); }

void AddExitGameWindow(Object& windowsParent) {
  // UIManagerSystem::instance must exist by now. Storing the window there is what lets the scene
  // reach it.
  UIManagerSystem::instance->exitGameWindow = ui::AddWindow<ExitGameWindow>(windowsParent, "ExitGameWindow").object();
}

}  // namespace pg
