#pragma once

#include <string>
#include <string_view>

#include "engine/graphics/image.h"
#include "frame/localization/localization_manager.h"

namespace pg {

/// Shows the text of a key on a label, through every language change, until the label is given another text.
class TextLocalization : public Component {
 public:
  explicit TextLocalization(Label& label);
  /// The label's component, which is added if it has none.
  static TextLocalization& Of(Label& label);

  const std::string& Key() const { return key_; }
  void SetKey(std::string_view key, TextParams paramsForReplace = {});

  /// A key without a text shows in English instead of as a red error.
  bool useDefaultLanguage = false;

 private:
  void Localize();

  Label& label_;
  std::string key_;
  TextParams paramsForReplace_;
  std::string shown_;
};

/// Shows the current language's version of the picture on its object, if there is one.
class ImageLocalization : public Component {
 protected:
  void OnStart() override;

 private:
  void Localize();

  std::string name_;
};

namespace ChangeLocalizationExample {
/// Switches from English to Russian and from any other language to English, for trying a screen in both.
void ChangeLocalization();
}  // namespace ChangeLocalizationExample

}  // namespace pg
