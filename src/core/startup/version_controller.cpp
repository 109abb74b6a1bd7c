/*
 * Compares the stored version with this build's to announce news, and asks the analytics
 * controller whether the build is outdated. Either finding only sets a flag; ShowDueWindows turns
 * flags into windows once the scene has them. It runs after each check and again whenever a scene
 * loads, so the checks need not wait for the right scene.
 */
#include "core/startup/version_controller.h"

#include "core/constants_values.h"
#include "core/saver.h"
#include "core/startup/internet_connection_controller.h"
#include "core/startup/notice_window.h"
#include "frame/kit/kit.h"
#include "platform/build_settings.h"
#include "services/analytics/game_analytics_controller.h"

namespace pg {

void VersionController::OnEnable() {
  Listen(GameAnalyticsController::versionIsLoaded, &VersionController::SpawnUpdateWindow);
  Listen(Scenes::Get().loaded, &VersionController::ShowDueWindows);
}

void VersionController::OnStart() {
  // A first run stores the present version, so a new player is not shown the news.
  if (!Saver::HasKey(ConstantsValues::versionKey))
    Saver::SetString(ConstantsValues::versionKey, BuildSettings::kAppVersion);
  version_ = Saver::GetString(ConstantsValues::versionKey);
  ShowChangesWindow();
  SpawnUpdateWindow();
}

void VersionController::ShowChangesWindow() {
  // Any difference counts, an older build included. OnStart must have filled version_ first, or
  // the empty text would pass for an update.
  if (version_ == BuildSettings::kAppVersion) return;
  version_ = BuildSettings::kAppVersion;
  Saver::SetString(ConstantsValues::versionKey, version_);
  changesDue_ = true;
  ShowDueWindows();
}

void VersionController::SpawnUpdateWindow() {
  const GameAnalyticsController* remote = GameAnalyticsController::instance;
  // The versions may arrive before or after OnStart, so both moments lead here; until they are
  // there, no update is due.
  updateDue_ = remote && remote->versionsInstance && !remote->CheckRemoteVersions();
  ShowDueWindows();
}

void VersionController::ShowDueWindows() {
  const UIManagerSystem* scene = UIManagerSystem::instance;
  if (!scene) return;
  // The window is tested before the exchange, so a flag is cleared only when its window is really
  // shown.
  if (scene->newsWindow && std::exchange(changesDue_, false)) scene->newsWindow->Show();
  if (scene->updateWindow && std::exchange(updateDue_, false)) scene->updateWindow->Show();
}

UpdateWindowController::UpdateWindowController() {
  const NoticeWindow window = MakeNoticeWindow(object(), {.rank = NoticeRank::Update,
                                                          .tone = ui::Tone::Green,
                                                          .titleKey = "update_title",
                                                          .picture = "services/update",
                                                          .textKey = "update_text",
                                                          .buttonKey = "update_button",
                                                          .buttonName = "updateBtn"});
  // ShowDueWindows finds the window through this field, so the UI manager must exist before this
  // component is made.
  UIManagerSystem::instance->updateWindow = object();
  window.button->clicked.Connect(this, &UpdateWindowController::OpenMarket);
}

void UpdateWindowController::OpenMarket() {
  OpenStorePage();
  // Hides even when there is no network; the no-connection notice is then up instead.
  object().Hide();
}

}  // namespace pg
