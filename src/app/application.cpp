#include "app/application.h"

#include "app/scene_list.h"
#include "frame/loading/scene_names.h"
#include "platform/services/outside_services.h"

namespace pg {

Application::Application(PlatformOptions platformOptions, const EngineOptions& engineOptions)
    : platform_(std::move(platformOptions)) {
  if (!ReadResource("Localization/English")) {
    throw std::runtime_error(fmt::format("the game's assets are missing from {}/assets", ProgramFolder()));
  }
  engine_.emplace(engineOptions);
  RegisterScenes(Scenes::Get());
  Scenes::Get().LoadNow(SceneNames::kPreload);
}

Application::~Application() { Quit(); }

std::optional<std::string> Application::Quit() {
  if (!engine_) return unsaved_;
  Stage::Get().SendQuit();
  engine_.reset();
  KeepFolder();
  if (!platform_.Flush()) {
    unsaved_ = fmt::format("the game could not be saved in {}: {}", platform_.dataFolder().path().string(),
                           platform_.SaveTrouble());
  }
  return unsaved_;
}

void Application::KeepFolder() {
  if (!platform_.SaveTrouble().empty()) platform_.dataFolder().MakeAgain();
}

void Application::Step(float seconds) {
  engine_->Step(seconds);
  // Beneath a full-screen card the game is in the background, where reminders show when they fall due.
  if (engine_->away()) platform_.services().notifications->DeliverDue();
  KeepFolder();
  platform_.EndFrame();
}

void Application::SetPaused(bool paused) {
  engine_->SetPaused(paused);
  platform_.Flush();
}

void Application::Idle() {
  platform_.services().notifications->DeliverDue();
  KeepFolder();
  platform_.EndFrame();
}

}  // namespace pg
