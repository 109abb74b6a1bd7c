#include "core/saver.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include <fmt/format.h>

#include "engine/log.h"
#include "frame/localization/languages.h"
#include "platform/platform.h"

namespace pg::Saver {
namespace {

constexpr int kShortDigits = 15;
constexpr int kExactDigits = 17;

Preferences& Store() { return Platform::Get().preferences(); }

std::optional<double> ParseStoredDouble(std::string text) {
  if (text.empty()) return 0;
  std::ranges::replace(text, ',', '.');
  return ParseInvariantNumber(text);
}

/// The device wrote the day in its culture of the time, which may have been another. The cultures of the game's
/// languages are the likeliest after the present one.
std::optional<DateTime> ReadDay(std::string_view text) {
  std::vector<std::string_view> likely{CurrentCulture().name()};
  for (const Language& language : kLanguages) likely.push_back(language.culture);
  if (auto day = FindLongDate(text, likely)) return day;
  // A day that this culture once wrote and a newer ICU writes otherwise.
  return CurrentCulture().ParseLongDate(text);
}

}  // namespace

Preferences::MayWait MayWait() { return Preferences::MayWait(Store()); }
Signal<>& Gather() { return Store().gather; }

bool HasKey(std::string_view key) { return Store().HasKey(key); }
void DeleteKey(std::string_view key) { Store().DeleteKey(key); }
void SetFlag(std::string_view key) { SetData(key, 1); }

void SetData(std::string_view key, int value) { Store().SetInt(key, value); }
int GetData(std::string_view key, int defaultValue) { return Store().GetInt(key, defaultValue); }

void SetFloatData(std::string_view key, float value) { Store().SetFloat(key, value); }

float GetFloatData(std::string_view key, float defaultValue) {
  const float value = Store().GetFloat(key, defaultValue);
  return std::isfinite(value) ? value : defaultValue;
}

void SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }

std::string GetString(std::string_view key, std::string_view defaultValue) {
  return Store().GetString(key, defaultValue);
}

void SetDouble(std::string_view key, double value) {
  constexpr double kLargest = std::numeric_limits<double>::max();
  if (!std::isnan(value)) SetString(key, DoubleToString(std::clamp(value, -kLargest, kLargest)));
}

void AddDouble(std::string_view key, double amount) { SetDouble(key, GetDouble(key) + amount); }

double GetDouble(std::string_view key, double defaultValue) { return FindDouble(key).value_or(defaultValue); }

std::optional<double> FindDouble(std::string_view key) {
  const auto* text = std::get_if<std::string>(Store().Find(key));
  return text ? ParseStoredDouble(*text) : std::nullopt;
}

std::string DoubleToString(double target) {
  const std::string text = CurrentCulture().FormatGeneral(target, kShortDigits);
  return ParseStoredDouble(text) == target ? text : CurrentCulture().FormatGeneral(target, kExactDigits);
}

double StringToDouble(std::string_view target) { return ParseStoredDouble(std::string(target)).value_or(0); }

void SetOfflineIncomeData(std::string_view key, DateTime date) {
  // A local time is stored as its universal ticks, marked as local.
  if (date.kind() >= DateTime::Kind::Local) date = DateTime(date.ToUniversalTime().Ticks(), DateTime::Kind::Local);
  SetString(key, std::to_string(static_cast<int64_t>(date.Pack())));
}

std::optional<DateTime> GetOfflineIncomeData(std::string_view key) {
  const auto number = ParseInteger(GetString(key));
  const auto date = number ? DateTime::Unpack(static_cast<uint64_t>(*number)) : std::nullopt;
  if (!date || date->kind() == DateTime::Kind::Unspecified) return date;
  return DateTime(date->Ticks(), DateTime::Kind::Utc).ToLocalTime();
}

std::optional<DateTime> GetPastDate(std::string_view key) {
  std::optional<DateTime> date = GetOfflineIncomeData(key);
  if (date && MoveBackToNow(*date)) SetOfflineIncomeData(key, *date);
  return date;
}

void SetTheLastDailyQuestData(std::string_view key, DateTime date) {
  SetString(key, CurrentCulture().FormatLongDate(date));
}

std::optional<DateTime> GetTheLastDailyQuestData(std::string_view key) {
  const std::string text = GetString(key);
  if (text.empty()) return std::nullopt;
  std::optional<DateTime> day = ReadDay(text);
  if (!day) {
    // Whatever the day was, taking it for today pays nothing twice; at worst a day's rewards come a day late.
    Log(fmt::format("No culture reads the day \"{}\" of {}; it counts as today", text, key));
    day = DateTime::Now();
  }
  if (MoveBackToNow(*day)) day = day->Date();
  // Once read, the day is written as this device writes it, so the search is made once.
  if (CurrentCulture().FormatLongDate(*day) != text) SetTheLastDailyQuestData(key, *day);
  return day->Date();
}

}  // namespace pg::Saver

namespace pg::AudioSaver {

bool CheckIfSoundSavingsExist() { return Saver::HasKey(soundVolumeKey); }
void SaveSoundVolume(int value) { Saver::SetData(soundVolumeKey, value); }

bool LoadSoundVolume() {
  Log("LoadSoundVolume");
  return Saver::GetData(soundVolumeKey) == 1;
}

bool CheckIsMusicSavingsExist() { return Saver::HasKey(musicVolumeKey); }
void SaveMusicVolume(int value) { Saver::SetData(musicVolumeKey, value); }
bool LoadMusicVolume() { return Saver::GetData(musicVolumeKey) == 1; }

}  // namespace pg::AudioSaver
