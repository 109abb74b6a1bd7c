#pragma once

#include <array>
#include <string_view>

#include "platform/culture.h"

namespace pg {

/// One of the languages that the game speaks.
struct Language {
  /// The English name, which is also the stored choice and the name of its table.
  std::string_view name;
  /// The culture whose rules case the language's texts, whatever the device's culture is.
  std::string_view culture;
  std::string_view nativeName;
  std::string_view flag;
  /// The native name is shown in capitals.
  bool upperCased = false;
};

inline constexpr std::string_view kEnglish = "English";
inline constexpr std::string_view kRussian = "Russian";
inline constexpr std::string_view kArabic = "Arabic";

inline constexpr std::array<Language, 17> kLanguages{{
    {"Russian", "ru", "Русский", "ui/flags/russian", true},
    {"German", "de", "Deuts\u0441h", "ui/flags/german", true},
    {"Spanish", "es", "Español", "ui/flags/spanish", true},
    {"English", "en", "English", "ui/flags/english", true},
    {"French", "fr", "français", "ui/flags/french", true},
    {"Korean", "ko", "한국어", "ui/flags/korean"},
    {"Japanese", "ja", "日本語", "ui/flags/japanese"},
    {"Turkish", "tr", "TÜRKÇE", "ui/flags/turkish"},
    {"Thai", "th", "ภาษาไทย", "ui/flags/thai"},
    {"Indonesian", "id", "Bahasa Indonesia", "ui/flags/indonesian", true},
    {"Arabic", "ar", "العربية", "ui/flags/arabic"},
    {"Portuguese", "pt", "Português", "ui/flags/portuguese", true},
    {"Italian", "it", "Italiano", "ui/flags/italian", true},
    {"Dutch", "nl", "Nederlandse", "ui/flags/dutch", true},
    {"Polish", "pl", "POLSKI", "ui/flags/polish"},
    {"Vietnamese", "vi", "TIẾNG VIỆT", "ui/flags/vietnamese"},
    {"Swedish", "sv", "SVENSKA", "ui/flags/swedish"},
}};

constexpr const Language* FindLanguage(std::string_view name) {
  for (const Language& language : kLanguages) {
    if (language.name == name) return &language;
  }
  return nullptr;
}

/// The rules that case a text of the named language, English ones for a name that is not known. The device's culture
/// has no say: a Turkish device writes a dotted capital I, which an English text does not have.
inline Culture CultureOf(std::string_view language) {
  const Language* known = FindLanguage(language);
  return Culture(known ? known->culture : "en");
}

}  // namespace pg
