#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/signal.h"
#include "engine/graphics/label.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/object.h"

namespace pg {

struct FontsSettingsHolder;

/// The values of a text's placeholders {0}, {1} and so on.
using TextParams = std::vector<std::string>;

/// The text of a key in the current language, with its placeholders filled and its line breaks in place.
std::string Localized(std::string_view key, const TextParams& params = {});
/// Does the same to a text that has been looked up already.
std::string FormatText(std::string_view text, const TextParams& params = {});

/// Holds the current language and its texts. Creating it picks the stored language, or else the device's; until then
/// the language is English.
class LocalizationManager : public Singleton<LocalizationManager> {
 public:
  static constexpr std::string_view LocalizationPath = "Localization/";
  static constexpr std::string_view kStoredLanguageKey = "localization";
  static constexpr std::string_view kEmptyText = "[EMPTY]";

  /// The new table is in place when this is sent.
  static inline Signal<> OnChangeLocalization;

  LocalizationManager();
  /// The instance, which is created if there is none.
  static LocalizationManager& I();

  /// The name of the current language.
  static const std::string& Localization();
  /// Reads the language's table and stores the choice. A language without a table becomes English.
  static void ChangeLocalization(std::string_view language);
  static void LoadDefault();
  static void SetLocalization(std::string_view localize);
  static std::string LocalizationFilePath();
  /// The language of the game that suits the device best.
  static std::string CheckCurrentLocalization();
  /// The stored choice, or else the language that suits the device.
  static std::string GetLocalization();

  /// The text as the table has it; an error text for a key that it lacks.
  static std::string GetTextByKey(std::string_view key);
  static std::string GetTextByKeyWithLocalize(std::string_view key, std::string_view localize, bool needDefaultValue);
  static std::string GetDefaultLanguageTextByKey(std::string_view key);
  static std::string ErrorText(std::string_view key);
  static std::vector<std::string> GetLocalizations();
  /// The keys of the current language's file, read anew.
  static std::optional<std::vector<std::string>> GetLocalizationKeys();

  /// The current language's picture of that name, or else the English one; empty if there is neither.
  static Sprite GetSprite(std::string_view nameFile);
  static Sprite GetSpriteByName(std::string_view nameFile, std::string_view localize);
  /// The bytes of the current language's sound file of that name, or else of the English one.
  static std::optional<std::string> GetAudioClip(std::string_view nameFile);

  /// Title case by the rules of the current language, which the texts are written in.
  static std::string UppercaseFirst(std::string_view s);

  /// Gives the label the current language's font, spacing, direction and alignment.
  static void SetSuitableFont(Label& component);
  static void SetAlignmentAndLineInterval(Label& component, const FontsSettingsHolder& fontSettings);
  static void SetDefaultFont(Label& component);
  static void ChangeFontAndSetText(Label& component, std::string text);
  /// The label goes on showing the key through language changes, until it is given another text.
  static void ChangeFontAndSetText(Label& component, std::string_view localizationKey, std::string firstParam,
                                   std::string secondParam = {});
};

}  // namespace pg
