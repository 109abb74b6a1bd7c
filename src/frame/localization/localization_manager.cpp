/*
 * Looks up and formats the game's texts, and finds its pictures and sounds, in the current
 * language. ChangeLocalization replaces that language: it reads the table, stores the choice and
 * emits OnChangeLocalization, upon which labels refit their font. Localized takes a text from
 * GetTextByKey through the table to FormatText. The language and both tables are file-level state
 * shared by the static methods, so lookups work before an instance exists and then use English.
 * The label methods pass their work on to FontPresetController and TextLocalization.
 */
#include "frame/localization/localization_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "core/saver.h"
#include "engine/engine.h"
#include "frame/localization/font_controller.h"
#include "frame/localization/languages.h"
#include "frame/localization/localization_table.h"
#include "frame/localization/text_localization.h"
#include "platform/platform.h"

namespace pg {

namespace {

using LazyTable = Static<std::optional<LocalizationTable>>;

Static<std::string> currentLanguage{std::string(kEnglish)};
LazyTable currentTable;
LazyTable englishTable;

const LocalizationTable& OrEnglish(LazyTable& table) {
  // The English table is read at the first need and kept. If it cannot be read, an empty table
  // takes its place, so later lookups find nothing and do not try the file again.
  if (!*table) table = LocalizationTable::Read(kEnglish).value_or(LocalizationTable());
  return **table;
}

/// The bytes of the first character of a text that is not empty.
std::size_t FirstCharacterLength(std::string_view text) {
  // In UTF-8 the later bytes of a character have the form 10xxxxxx: for "é", which is C3 A9, the
  // search stops after A9 and the length is 2.
  const auto continues = [](char byte) { return (byte & 0xC0) == 0x80; };
  return std::find_if_not(text.begin() + 1, text.end(), continues) - text.begin();
}

}  // namespace

std::string FormatText(std::string_view text, const TextParams& params) {
  std::string result;
  while (!text.empty()) {
    if (text.starts_with("\\n")) {
      result += '\n';
      text.remove_prefix(2);
      continue;
    }
    if (const std::size_t close = text[0] == '{' ? text.find('}') : text.npos; close != text.npos) {
      std::size_t index = 0;
      const auto [end, error] = std::from_chars(&text[1], &text[close], index);
      // All that stands between the braces must be a number with a value to match. With two params
      // "{1}" is replaced, while "{2}", "{}" and "{1a}" are copied as they stand.
      if (error == std::errc() && end == &text[close] && index < params.size()) {
        // The value is formatted without params, so its line breaks are resolved but a "{0}"
        // inside it stays, and the recursion ends there.
        result += FormatText(params[index]);
        text.remove_prefix(close + 1);
        continue;
      }
    }
    result += text[0];
    text.remove_prefix(1);
  }
  return result;
}

std::string Localized(std::string_view key, const TextParams& params) {
  return FormatText(LocalizationManager::GetTextByKey(key), params);
}

LocalizationManager::LocalizationManager() { ChangeLocalization(GetLocalization()); }

LocalizationManager& LocalizationManager::I() { return AddPersistent<LocalizationManager>("LocalizationManager"); }

const std::string& LocalizationManager::Localization() { return currentLanguage; }

void LocalizationManager::ChangeLocalization(std::string_view language) {
  const std::string name(language);
  Log(name + " _localization");
  // The stored name becomes part of a path, so only a known one is looked for.
  auto table = FindLanguage(name) ? LocalizationTable::Read(name) : std::nullopt;
  // English is exempt, or LoadDefault would call back here without end when the English table is
  // missing; currentTable is then left empty for OrEnglish to fill.
  if (!table && name != kEnglish) return LoadDefault();

  currentLanguage = name;
  currentTable = std::move(table);
  SetLocalization(name);
  // Sent last, since the labels' listeners read Localization() to pick their font.
  OnChangeLocalization.Emit();
}

void LocalizationManager::LoadDefault() { ChangeLocalization(kEnglish); }

void LocalizationManager::SetLocalization(std::string_view localize) { Saver::SetString(kStoredLanguageKey, localize); }

std::string LocalizationManager::LocalizationFilePath() { return std::string(LocalizationPath) + Localization(); }

std::string LocalizationManager::CheckCurrentLocalization() {
  const std::string& system = Platform::Get().SystemLanguage();
  if (FindLanguage(system)) return system;
  return std::string(system == "Ukrainian" || system == "Belarusian" ? kRussian : kEnglish);
}

std::string LocalizationManager::GetLocalization() {
  return Saver::GetString(kStoredLanguageKey, CheckCurrentLocalization());
}

std::string LocalizationManager::GetTextByKey(std::string_view key) {
  return GetTextByKeyWithLocalize(key, Localization(), false);
}

std::string LocalizationManager::GetTextByKeyWithLocalize(std::string_view key, std::string_view localize,
                                                          bool needDefaultValue) {
  if (key.empty() || localize.empty()) return std::string(kEmptyText);
  const std::string* text = OrEnglish(needDefaultValue ? englishTable : currentTable).Find(key);
  if (text) return *text;
  // A key that English has but the current language lacks gives the error text without a report.
  if (!OrEnglish(englishTable).Find(key)) ReportFault(fmt::format("there is no text for the key \"{}\"", key));
  return ErrorText(key);
}

std::string LocalizationManager::GetDefaultLanguageTextByKey(std::string_view key) {
  return GetTextByKeyWithLocalize(key, kEnglish, true);
}

std::string LocalizationManager::ErrorText(std::string_view key) { return fmt::format("[ERROR KEY {}]", key); }

std::vector<std::string> LocalizationManager::GetLocalizations() { return OrEnglish(currentTable).keys(); }

std::optional<std::vector<std::string>> LocalizationManager::GetLocalizationKeys() {
  const auto table = LocalizationTable::Read(Localization());
  if (!table) return std::nullopt;
  return table->keys();
}

Sprite LocalizationManager::GetSprite(std::string_view nameFile) { return GetSpriteByName(nameFile, Localization()); }

Sprite LocalizationManager::GetSpriteByName(std::string_view nameFile, std::string_view localize) {
  if (nameFile.empty() || localize.empty()) return {};
  const Sprite own = FindSprite(fmt::format("{}Images/{}/{}", LocalizationPath, Localization(), nameFile));
  return own ? own : FindSprite(fmt::format("{}English/Images/{}", LocalizationPath, nameFile));
}

std::optional<std::string> LocalizationManager::GetAudioClip(std::string_view nameFile) {
  // The two folders nest differently: for Thai, Audio/Thai/ is tried first and then
  // English/Audio/.
  const auto own = ReadResource(fmt::format("{}Audio/{}/{}", LocalizationPath, Localization(), nameFile));
  return own ? own : ReadResource(fmt::format("{}English/Audio/{}", LocalizationPath, nameFile));
}

std::string LocalizationManager::UppercaseFirst(std::string_view s) {
  const Culture culture = CultureOf(Localization());
  // Lowering everything first drops capitals inside a word, and only a space starts a new one:
  // "NEW year-end" becomes "New Year-end".
  const std::string lower = culture.ToLower(s);
  std::string result;
  for (std::string_view rest = lower; !rest.empty();) {
    const std::string_view character = rest.substr(0, FirstCharacterLength(rest));
    result += result.empty() || result.back() == ' ' ? culture.ToUpper(character) : std::string(character);
    rest.remove_prefix(character.size());
  }
  return result;
}

void LocalizationManager::SetSuitableFont(Label& component) {
  SetAlignmentAndLineInterval(component, FontController::Get().ReturnFontDataByParameter(Localization()));
}

void LocalizationManager::SetAlignmentAndLineInterval(Label& component, const FontsSettingsHolder& fontSettings) {
  FontPresetController::Of(component).Apply(fontSettings, Localization() == kArabic);
}

void LocalizationManager::SetDefaultFont(Label& component) {
  // Of may add the controller, which listens for language changes, so the next change replaces
  // this default font with the language's own.
  FontPresetController::Of(component).ApplyDefault(FontController::Get().defaultFont);
}

void LocalizationManager::ChangeFontAndSetText(Label& component, std::string text) {
  SetSuitableFont(component);
  component.text = std::move(text);
}

// A call with two arguments picks the overload above and shows its string as it stands; a key
// needs firstParam, even an empty one.
void LocalizationManager::ChangeFontAndSetText(Label& component, std::string_view localizationKey,
                                               std::string firstParam, std::string secondParam) {
  TextLocalization::Of(component).SetKey(localizationKey, {std::move(firstParam), std::move(secondParam)});
}

}  // namespace pg
