#pragma once

#include <string>

#include "engine/graphics/label.h"
#include "engine/scene/object.h"

namespace pg {

/// The garden's settings and the player's profile, behind two tabs.
class SettingsWindow : public Component {
 public:
  SettingsWindow();

  static std::string FeedbackMailLink();

 protected:
  void OnEnable() override;

 private:
  void BuildMainPanel();
  void RateBtnListener();
  void SupportListener();
  void SignInBtnListener();
  void ShowNews();
  void ChangeSignInBtnStatus(bool signedIn);

  Object* mainSettingPanel_;
  Object* localizationPanel_;
  Label* signInLabel_ = nullptr;
};

/// Adds the settings window, which `settingsBtn` opens, and the news window.
void AddSettingsWindows(Object& windowsParent, Object& settingsBtn);

}  // namespace pg
