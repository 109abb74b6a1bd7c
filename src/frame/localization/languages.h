#pragma once

#include <array>
#include <string_view>

namespace pg {

/// One of the languages that the game speaks.
struct Language {
  /// The English name, which is also the stored choice and the name of its table.
  std::string_view name;
  std::string_view nativeName;
  std::string_view flag;
  /// The native name is shown in capitals.
  bool upperCased = false;
};

inline constexpr std::string_view kEnglish = "English";
inline constexpr std::string_view kRussian = "Russian";
inline constexpr std::string_view kArabic = "Arabic";

inline constexpr std::array<Language, 17> kLanguages{{
    {"Russian", "Русский", "ui/flags/russian", true},
    {"German", "Deuts\u0441h", "ui/flags/german", true},
    {"Spanish", "Español", "ui/flags/spanish", true},
    {"English", "English", "ui/flags/english", true},
    {"French", "français", "ui/flags/french", true},
    {"Korean", "한국어", "ui/flags/korean"},
    {"Japanese", "日本語", "ui/flags/japanese"},
    {"Turkish", "TÜRKÇE", "ui/flags/turkish"},
    {"Thai", "ภาษาไทย", "ui/flags/thai"},
    {"Indonesian", "Bahasa Indonesia", "ui/flags/indonesian", true},
    {"Arabic", "العربية", "ui/flags/arabic"},
    {"Portuguese", "Português", "ui/flags/portuguese", true},
    {"Italian", "Italiano", "ui/flags/italian", true},
    {"Dutch", "Nederlandse", "ui/flags/dutch", true},
    {"Polish", "POLSKI", "ui/flags/polish"},
    {"Vietnamese", "TIẾNG VIỆT", "ui/flags/vietnamese"},
    {"Swedish", "SVENSKA", "ui/flags/swedish"},
}};

constexpr const Language* FindLanguage(std::string_view name) {
  for (const Language& language : kLanguages) {
    if (language.name == name) return &language;
  }
  return nullptr;
}

}  // namespace pg
