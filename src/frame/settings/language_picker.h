#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "frame/localization/languages.h"

namespace pg {

/// The button of one language.
class LocalizationButtonController : public Component {
 public:
  explicit LocalizationButtonController(const Language& offered);

  void ChangeLanguage();
  void SetIconStatus(bool status);

  const Language& language;

 private:
  Image& languageIcon_;
};

/// Holds the buttons of all languages and marks the current one.
class LocalizationStatusController : public Component {
 public:
  explicit LocalizationStatusController(Object& mainSettingPanel);

  void SetStatusToBtns();
  void CloseLocalizationPanel();

 protected:
  void OnEnable() override { SetStatusToBtns(); }

 private:
  Object& mainSettingPanel_;
  std::vector<LocalizationButtonController*> languages_;
};

/// Shows the flag and the native name of the current language whenever its panel appears.
class MainSettingPanelController : public Component {
 public:
  MainSettingPanelController(Image& flag, Label& name) : currentLanguageImage_(flag), currentLanguageName_(name) {}

  /// Empty for an unknown language.
  static Sprite ReturnLanguageIcon(std::string_view language);
  static std::optional<std::string> ReturnLanguageName(std::string_view language);

 protected:
  void OnEnable() override;

 private:
  Image& currentLanguageImage_;
  Label& currentLanguageName_;
};

}  // namespace pg
