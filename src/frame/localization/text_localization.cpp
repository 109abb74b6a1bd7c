/*
 * Keeps labels and pictures in step with the current language by reacting to
 * LocalizationManager::OnChangeLocalization. A label's component remembers its key, its parameters
 * and the string it last produced, so that a language change can rebuild the text. Pictures are
 * looked up by a bare file name, which is worked out once at start.
 */
#include "frame/localization/text_localization.h"

#include "frame/localization/languages.h"

namespace pg {

namespace {

constexpr Color kErrorColor{1, 0, 0, 1};

}  // namespace

TextLocalization::TextLocalization(Label& label) : label_(label) {
  LocalizationManager::OnChangeLocalization.Connect(this, [this] {
    // shown_ still holds the text of the previous language here. The comparison has to come before
    // Localize, which overwrites it.
    if (!key_.empty() && label_.text == shown_) Localize();
  });
}

TextLocalization& TextLocalization::Of(Label& label) {
  auto* localization = label.object().Get<TextLocalization>();
  return localization ? *localization : label.object().Add<TextLocalization>(label);
}

void TextLocalization::SetKey(std::string_view key, TextParams paramsForReplace) {
  key_ = key;
  paramsForReplace_ = std::move(paramsForReplace);
  Localize();
}

void TextLocalization::Localize() {
  shown_ = Localized(key_, paramsForReplace_);
  // A missing text is recognised by comparing the result with the error text that the manager
  // makes for the same key.
  if (key_.empty() || shown_ == LocalizationManager::ErrorText(key_)) {
    if (useDefaultLanguage) {
      shown_ = FormatText(LocalizationManager::GetDefaultLanguageTextByKey(key_));
    } else {
      label_.color = kErrorColor;
    }
  }
  LocalizationManager::ChangeFontAndSetText(label_, shown_);
}

void ImageLocalization::OnStart() {
  const std::string& path = object().Get<Image>()->sprite.name();
  // Drops the folders, so "ui/logo" becomes "logo". Without a slash rfind gives npos, which wraps
  // to 0 when 1 is added, and the whole name is kept.
  name_ = path.substr(path.rfind('/') + 1);
  Listen(LocalizationManager::OnChangeLocalization, &ImageLocalization::Localize);
  Localize();
}

void ImageLocalization::Localize() {
  // An empty sprite means there is no version for this language, and the picture already on show
  // stays.
  if (const Sprite sprite = LocalizationManager::GetSprite(name_)) object().Get<Image>()->sprite = sprite;
}

void ChangeLocalizationExample::ChangeLocalization() {
  LocalizationManager::ChangeLocalization(LocalizationManager::Localization() == kEnglish ? kRussian : kEnglish);
}

}  // namespace pg
