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

Application::~Application() {
  Stage::Get().SendQuit();
  // What the scenes gather for the store goes with them.
  platform_.Save();
  engine_.reset();
  platform_.Flush();
}

void Application::Step(float seconds) {
  engine_->Step(seconds);
  // Beneath a full-screen card the game is in the background, where reminders show when they fall due.
  if (engine_->away()) platform_.services().notifications->DeliverDue();
  platform_.EndFrame();
}

void Application::SetPaused(bool paused) {
  engine_->SetPaused(paused);
  platform_.Save();
}

void Application::Idle() {
  platform_.services().notifications->DeliverDue();
  platform_.EndFrame();
}

}  // namespace pg
