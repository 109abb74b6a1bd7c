/*
 * Lets the player choose among kLanguages and shows the current choice on the main settings panel.
 * A click on a language button changes the language, then goes up to LocalizationStatusController,
 * which marks the buttons again and swaps its panel for the main one. MainSettingPanelController
 * reads the language as that panel appears, so the buttons never have to notify it.
 */
#include "frame/settings/language_picker.h"

#include "frame/kit/kit.h"
#include "platform/platform.h"

namespace pg {

namespace {

// Two columns and one gap make 410 + 6 + 410 = 826, the page width used by the settings window.
constexpr Vec2 kLanguageSize{410, 124};
constexpr int kColumns = 2;
constexpr float kSpacing = 6;

}  // namespace

LocalizationButtonController::LocalizationButtonController(const Language& offered)
    : language(offered), languageIcon_(object().Add<Image>(ui::CardSprite(false))) {
  ui::Picture(object(), "flag", language.flag, {-142, -8}, {90, 66});
  // The name is dereferenced unchecked, so FindLanguage must know each language that is offered a
  // button.
  ui::Text(object(), "name", *MainSettingPanelController::ReturnLanguageName(language.name), {52, -8}, {276, 84},
           ui::kBody.Sized(36));
  object().Add<Button>().clicked.Connect(this, &LocalizationButtonController::ChangeLanguage);
}

void LocalizationButtonController::ChangeLanguage() {
  ButtonClickAudio::PlayButtonClick();
  LocalizationManager::ChangeLocalization(language.name);
  // The button must sit somewhere beneath a LocalizationStatusController. The language is changed
  // before this point because SetStatusToBtns compares the buttons with the current one.
  auto& picker = *object().GetInParents<LocalizationStatusController>();
  picker.SetStatusToBtns();
  picker.CloseLocalizationPanel();
}

// languageIcon_ is the card behind the flag and the name, not the flag itself. Marking a language
// swaps that card.
void LocalizationButtonController::SetIconStatus(bool status) { languageIcon_.sprite = ui::CardSprite(status); }

LocalizationStatusController::LocalizationStatusController(Object& mainSettingPanel)
    : mainSettingPanel_(mainSettingPanel) {
  for (const Language& language : kLanguages) {
    Object& button = object().AddChild(std::string(language.name), {}, kLanguageSize);
    languages_.push_back(&button.Add<LocalizationButtonController>(language));
  }
  ui::IconTextButton(object(), "backBtn", "ui/back", "settings_back", {}, kLanguageSize, ui::Tone::Orange)
      .clicked.Connect(this, &LocalizationStatusController::CloseLocalizationPanel);
  object().Add<Layout>(Axis::Horizontal, kSpacing, kColumns);
}

void LocalizationStatusController::SetStatusToBtns() {
  for (auto* button : languages_) button->SetIconStatus(button->language.name == LocalizationManager::Localization());
}

void LocalizationStatusController::CloseLocalizationPanel() {
  // This component sits on a child of the localization panel, so the parent is what has to be
  // hidden.
  object().parent()->Hide();
  mainSettingPanel_.Show();
}

Sprite MainSettingPanelController::ReturnLanguageIcon(std::string_view language) {
  const Language* known = FindLanguage(language);
  return known ? LoadSprite(known->flag) : Sprite();
}

std::optional<std::string> MainSettingPanelController::ReturnLanguageName(std::string_view language) {
  const Language* known = FindLanguage(language);
  if (!known) return std::nullopt;
  // Upper-casing goes through the culture of the named language, not of the one currently in use,
  // because the button list shows names of many languages side by side.
  return known->upperCased ? CultureOf(language).ToUpper(known->nativeName) : std::string(known->nativeName);
}

void MainSettingPanelController::OnEnable() {
  const std::string& language = LocalizationManager::Localization();
  currentLanguageImage_.sprite = ReturnLanguageIcon(language);
  LocalizationManager::ChangeFontAndSetText(currentLanguageName_, ReturnLanguageName(language).value_or(""));
}

}  // namespace pg
