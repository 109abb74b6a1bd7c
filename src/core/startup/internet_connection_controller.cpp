/*
 * Asks the web service whether the network can be reached and, if not, puts up one window that
 * says so. OpenStorePage passes through the same check before it hands a URL to the platform. The
 * window's singleton instance is the shared state that keeps a second one from being added.
 * GetHtmlFromUri makes no such check; its failed requests end in an empty text.
 */
#include "core/startup/internet_connection_controller.h"

#include "core/startup/notice_window.h"
#include "frame/kit/kit.h"
#include "platform/platform.h"
#include "platform/services/outside_services.h"

namespace pg {
namespace {

constexpr std::chrono::milliseconds kPageTimeout{2000};
constexpr int kPageCharacters = 80;

// Counts UTF-8 characters, not bytes: a byte of the form 10xxxxxx continues a character and is
// passed over, so the cut never splits one. With a count of 2, "aéb" stops at the b and gives
// "aé"; a shorter text comes back whole.
std::string FirstCharacters(const std::string& text, int count) {
  const auto beginsCharacter = [](char byte) { return (byte & 0xC0) != 0x80; };
  const auto end = std::ranges::find_if(text, [&](char byte) { return beginsCharacter(byte) && count-- == 0; });
  return {text.begin(), end};
}

}  // namespace

bool InternetConnectionController::CheckInternetConnection() { return OutsideServices::Get().web.IsReachable(); }

bool InternetConnectionController::CheckInternetConnectionAndSpawnWindow() {
  if (CheckInternetConnection()) return true;
  SpawnNoInternetWindow();
  return false;
}

void InternetConnectionController::SpawnNoInternetWindow() {
  if (NoInternetConnectionWindow::instance) return;
  Object& parent = UIManagerSystem::instance ? UIManagerSystem::instance->windowsParent : Stage::Get().root();
  ui::AddWindow<NoInternetConnectionWindow>(parent, "NoInternetConnectionWindow").object().Show();
}

Task<std::string> InternetConnectionController::GetHtmlFromUri(std::string address) {
  const TaskSource<std::string> page;
  // The callback holds its own copy of the source, as the reply may come after this function has
  // returned.
  OutsideServices::Get().web.Get(this, std::move(address), kPageTimeout, [page](const HttpReply& reply) {
    page.Complete(reply.Succeeded() ? FirstCharacters(reply.body, kPageCharacters) : "");
  });
  return page.task();
}

NoInternetConnectionWindow::NoInternetConnectionWindow() {
  const NoticeWindow window = MakeNoticeWindow(object(), {.rank = NoticeRank::NoConnection,
                                                          .tone = ui::Tone::Blue,
                                                          .titleKey = "no_connection_title",
                                                          .picture = "services/no_connection",
                                                          .textKey = "no_connection_text",
                                                          .buttonKey = "notice_ok",
                                                          .closeButton = false});
  window.button->Silent().clicked.Connect(this, &NoInternetConnectionWindow::CloseCanvas);
  window.back->waitsForTutorial = false;
  // With no close button, the back action and the notice's button are the ways out, and both end
  // in CloseCanvas.
  window.back->action = [this] { CloseCanvas(); };
}

void NoInternetConnectionWindow::CloseCanvas() {
  ButtonClickAudio::PlayButtonClick();
  // Hiding would not do: SpawnNoInternetWindow adds nothing while an instance exists.
  Destroy(object());
}

bool OpenStorePage() {
  if (!InternetConnectionController::CheckInternetConnectionAndSpawnWindow()) return false;
  Platform::Get().OpenUrl(
      fmt::format("{}/store/apps/details?id={}", BuildSettings::kStoreHost, BuildSettings::kAppIdentifier));
  return true;
}

}  // namespace pg
