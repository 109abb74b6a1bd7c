#include "core/startup/version_controller.h"

#include "core/constants_values.h"
#include "core/saver.h"
#include "core/startup/internet_connection_controller.h"
#include "core/startup/notice_window.h"
#include "frame/kit/kit.h"
#include "platform/build_settings.h"
#include "services/analytics/game_analytics_controller.h"

namespace pg {
namespace {

Object& AddChangesWindow(Object& windowsParent) {
  const BuildScope building;
  const NoticeWindow window =
      MakeNoticeWindow(windowsParent.AddChild("ChangesWindow"), {.rank = NoticeRank::Changes,
                                                                 .tone = ui::Tone::Purple,
                                                                 .titleKey = "changes_title",
                                                                 .picture = "services/changes",
                                                                 .textKey = "changes_text",
                                                                 .buttonKey = "changes_button"});
  ui::SetKey(window.text, "changes_text", {BuildSettings::kAppVersion});
  ui::Sparkles(window.picture, {}, {640, 300});
  window.button->clicked.Connect(&window.root, &Object::Hide);
  return window.root;
}

}  // namespace

void VersionController::AddWindows(Object& windowsParent) {
  changesWindow_ = AddChangesWindow(windowsParent);
  updateWindow_ = ui::AddWindow<UpdateWindowController>(windowsParent, "UpdateWindow").object();
  if (UIManagerSystem::instance) UIManagerSystem::instance->updateWindow = updateWindow_;
  ShowDueWindows();
}

void VersionController::OnEnable() {
  Listen(GameAnalyticsController::versionIsLoaded, &VersionController::SpawnUpdateWindow);
}

void VersionController::OnStart() {
  if (!Saver::HasKey(ConstantsValues::versionKey))
    Saver::SetString(ConstantsValues::versionKey, BuildSettings::kAppVersion);
  version_ = Saver::GetString(ConstantsValues::versionKey);
  ShowChangesWindow();
  SpawnUpdateWindow();
}

void VersionController::ShowChangesWindow() {
  if (version_ == BuildSettings::kAppVersion) return;
  version_ = BuildSettings::kAppVersion;
  Saver::SetString(ConstantsValues::versionKey, version_);
  changesDue_ = true;
  ShowDueWindows();
}

void VersionController::SpawnUpdateWindow() {
  const GameAnalyticsController* remote = GameAnalyticsController::instance;
  updateDue_ = remote && remote->versionsInstance && !remote->CheckRemoteVersions();
  ShowDueWindows();
}

void VersionController::ShowDueWindows() {
  if (changesWindow_ && std::exchange(changesDue_, false)) changesWindow_->Show();
  if (updateWindow_ && std::exchange(updateDue_, false)) updateWindow_->Show();
}

UpdateWindowController::UpdateWindowController() {
  const NoticeWindow window = MakeNoticeWindow(object(), {.rank = NoticeRank::Update,
                                                          .tone = ui::Tone::Green,
                                                          .titleKey = "update_title",
                                                          .picture = "services/update",
                                                          .textKey = "update_text",
                                                          .buttonKey = "update_button",
                                                          .buttonName = "updateBtn"});
  window.button->clicked.Connect(this, &UpdateWindowController::OpenMarket);
}

void UpdateWindowController::OpenMarket() {
  OpenStorePage();
  object().Hide();
}

}  // namespace pg
