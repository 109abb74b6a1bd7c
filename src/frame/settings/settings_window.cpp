/*
 * Builds the settings window with a settings page and a profile page behind tabs, and handles its
 * buttons. The settings page itself swaps between a main panel and a language list, of which one
 * is meant to be visible. Both panels are created before their contents, since the language list
 * needs a reference to the main panel in order to return to it. The sign-in label is refreshed on
 * opening and by the sign-in signal. AddSettingsWindows ties the window to its opening button and
 * registers the news window that ShowNews opens.
 */
#include "frame/settings/settings_window.h"

#include "core/constants_values.h"
#include "core/startup/internet_connection_controller.h"
#include "frame/kit/kit.h"
#include "frame/settings/audio_switches.h"
#include "frame/settings/language_picker.h"
#include "frame/settings/news_window.h"
#include "frame/settings/profile_controller.h"
#include "platform/platform.h"
#include "services/games_service_controller.h"
#include "services/rate_us.h"

namespace pg {

namespace {

constexpr float kPageWidth = 826;
// Both pages use the same place, because the tabs show them in turn.
constexpr Vec2 kPageAt{0, 105};
// Two buttons and the grid's gap of 14 make 406 + 14 + 406 = 826, which is kPageWidth.
constexpr Vec2 kActionSize{406, 150};

bool Online() { return InternetConnectionController::CheckInternetConnectionAndSpawnWindow(); }

}  // namespace

SettingsWindow::SettingsWindow() {
  const ui::Window window = ui::MakeWindow(object(), {.title = "settings_title", .size = {980, 1560}, .at = {0, 20}});
  Object& settings = window.panel.AddChild("settings", kPageAt);
  Object& profile = window.panel.AddChild("profile", kPageAt).Add<ProfileController>().object();
  ui::TabBar(window.panel, {0, -585}, kPageWidth,
             {{"settingsTab", "settings_tab", settings}, {"profileTab", "profile_tab", profile}});

  mainSettingPanel_ = &settings.AddChild("mainSettingPanel");
  localizationPanel_ = &settings.AddChild("localizationPanel");
  // The list goes on a child of localizationPanel_, not on the panel itself, because closing it
  // hides the parent of its object.
  localizationPanel_->AddChild("languages", {0, -22}).Add<LocalizationStatusController>(*mainSettingPanel_);
  BuildMainPanel();
  // Connected after BuildMainPanel, which sets signInLabel_. The listener dereferences that label
  // without a check.
  GamesServiceController::successfulSignIn.Connect(this, &SettingsWindow::ChangeSignInBtnStatus);
}

void SettingsWindow::BuildMainPanel() {
  Object& panel = *mainSettingPanel_;
  panel.AddChild("switches", {0, -425}).Add<AudioSwitches>(kPageWidth);

  // The switch cards are centred at -425 - 91 and -425 + 91, so the lower one ends at -334 + 85 =
  // -249. This card starts at -152 - 85 = -237, which repeats the gap of 12 between the switches.
  Button& languageBtn = ui::PictureButton(panel, "languageBtn", ui::CardSprite(false), {0, -152}, {kPageWidth, 170});
  Object& card = languageBtn.object();
  Image& flag = ui::Picture(card, "flag", {}, {-323, -7}, {108, 80});
  ui::SetKey(ui::Text(card, "title", "", {-105, -7}, {296, 110}, ui::kHeading.Sized(44).Left()), "settings_language");
  Label& name = ui::Text(card, "currentLanguageName", "", {180, -7}, {270, 100}, ui::kNote.Sized(36));
  ui::Picture(card, "arrow", "ui/arrow", {352, -7}, {64, 64});
  panel.Add<MainSettingPanelController>(flag, name);
  // The way back is LocalizationStatusController::CloseLocalizationPanel, which does the reverse.
  // Showing the main panel again also refreshes the flag and the name placed here.
  languageBtn.clicked.Connect(this, [this] {
    mainSettingPanel_->Hide();
    localizationPanel_->Show();
  });

  Object& actions = ui::Grid(panel, "actions", {0, 120}, 2, 14);
  // Returns the label so that a caller can keep it. The sign-in button needs this, as its text
  // changes later.
  const auto action = [&](std::string buttonName, const char* icon, std::string_view key, ui::Tone tone,
                          void (SettingsWindow::*listener)()) -> Label& {
    ui::GlossyButton& button = ui::IconTextButton(actions, std::move(buttonName), icon, key, {}, kActionSize, tone);
    button.clicked.Connect(this, listener);
    button.label.style.size = 42;
    return button.label;
  };
  action("rateUsBtn", "ui/star", "settings_rate", ui::Tone::Green, &SettingsWindow::RateBtnListener);
  action("supportBtn", "ui/mail", "settings_feedback", ui::Tone::Blue, &SettingsWindow::SupportListener);
  action("newsBtn", "ui/news", "settings_news", ui::Tone::Orange, &SettingsWindow::ShowNews);
  signInLabel_ = &action("signInBtn", "ui/player", "login", ui::Tone::Purple, &SettingsWindow::SignInBtnListener);

  ui::Picture(panel, "logo", "ui/logo", {0, 415}, {360, 255});
  ui::LocalizedText(panel, "version", "settings_version", {0, 565}, {600, 50}, ui::kNote, {BuildSettings::kAppVersion});
}

void SettingsWindow::OnEnable() {
  ChangeSignInBtnStatus(GamesServiceController::instance->CheckIfUserLogged());
  // The window reopens on the main panel even if it was closed while the language list was open.
  localizationPanel_->Hide();
  mainSettingPanel_->Show();
}

std::string SettingsWindow::FeedbackMailLink() {
  return fmt::format("mailto:{}?subject=Petalgrove Feedback v.{}&body=", ConstantsValues::emailSupport,
                     BuildSettings::kAppVersion);
}

void SettingsWindow::RateBtnListener() {
  RateGame();
  object().Hide();
}

void SettingsWindow::SupportListener() {
  // Without a connection no mail link is opened, but the window is hidden all the same.
  if (Online()) Platform::Get().OpenUrl(FeedbackMailLink());
  object().Hide();
}

void SettingsWindow::SignInBtnListener() {
  GamesServiceController& games = *GamesServiceController::instance;
  // The label is not touched here. A sign-in updates it through successfulSignIn, and after a
  // sign-out OnEnable corrects it at the next opening.
  if (Online()) games.CheckIfUserLogged() ? games.SignOut() : games.SignIn();
  object().Hide();
}

void SettingsWindow::ShowNews() {
  object().Hide();
  // Relies on AddSettingsWindows having stored the news window.
  UIManagerSystem::instance->newsWindow->Show();
}

void SettingsWindow::ChangeSignInBtnStatus(bool signedIn) { ui::SetKey(*signInLabel_, signedIn ? "logout" : "login"); }

// UIManagerSystem::instance must be set before this call, as it is dereferenced to store the news
// window.
void AddSettingsWindows(Object& windowsParent, Object& settingsBtn) {
  settingsBtn.Add<TouchController>(ui::AddWindow<SettingsWindow>(windowsParent, "SettingsWindow").object());
  UIManagerSystem::instance->newsWindow = ui::AddWindow<NewsWindowController>(windowsParent, "NewsWindow").object();
}

}  // namespace pg
