#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/signal.h"
#include "platform/date_time.h"
#include "platform/preferences.h"

/// The key-value store with the game's encodings. A value that does not parse or is not finite counts as missing, so
/// read with a default or test the optional result rather than asking HasKey first.
namespace pg::Saver {

/// While the result lives, changes may wait a moment to be written. Only for what runs steadily with play (the income,
/// the time that boosters use up, the minutes played, the time of leaving), of which a kill costs a moment's worth;
/// whatever is granted is written in its frame.
Preferences::MayWait MayWait();
/// Asked for what changes with every frame of play (the time of leaving, the boosters' time, the minutes played) as
/// the store is about to be written, at least once in 0.6 s: a kill costs a moment of it, and a frame nothing.
Signal<>& Gather();

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);

/// Marks that something has happened; only the presence of the key counts.
void SetFlag(std::string_view key);

void SetData(std::string_view key, int value);
int GetData(std::string_view key, int defaultValue = 0);

void SetFloatData(std::string_view key, float value);
float GetFloatData(std::string_view key, float defaultValue = 0);

void SetString(std::string_view key, std::string_view value);
std::string GetString(std::string_view key, std::string_view defaultValue = {});

/// An infinite value is stored as the largest finite one, and one that is no number leaves the key as it was.
void SetDouble(std::string_view key, double value);
/// Raises a stored balance whose own counter is not loaded.
void AddDouble(std::string_view key, double amount);
double GetDouble(std::string_view key, double defaultValue = 0);
std::optional<double> FindDouble(std::string_view key);

/// The text that reads back as the same double, in the device's culture.
std::string DoubleToString(double target);
/// Takes a point or a comma; 0 for a text that is no number.
double StringToDouble(std::string_view target);

/// An exact instant, read back in the device's present time zone.
void SetOfflineIncomeData(std::string_view key, DateTime date);
std::optional<DateTime> GetOfflineIncomeData(std::string_view key);
/// The instant from which a wait counts. One that lies ahead, because the clock has been put back since, is stored
/// as now: a wait restarts at most once, however far the clock went back. Schedules that a clock may stretch, and
/// the spans that pay for time away, read the instant as it is.
std::optional<DateTime> GetPastDate(std::string_view key);

/// A day, as the device's culture writes it; read back at midnight, whichever culture wrote it, and then stored again
/// as this device writes it. A day after today, because the clock has been put back since, is stored and read as
/// today, so that nothing waits for a day to come twice; so is a day that no culture reads, so that nothing is paid
/// twice. An empty text is no day.
void SetTheLastDailyQuestData(std::string_view key, DateTime date);
std::optional<DateTime> GetTheLastDailyQuestData(std::string_view key);

}  // namespace pg::Saver

/// The player's two sound switches, stored as 1 for on and 0 for off.
namespace pg::AudioSaver {

inline constexpr auto soundVolumeKey = "soundVolume";
inline constexpr auto musicVolumeKey = "musicVolume";

bool CheckIfSoundSavingsExist();
bool LoadSoundVolume();
void SaveSoundVolume(int value);

bool CheckIsMusicSavingsExist();
bool LoadMusicVolume();
void SaveMusicVolume(int value);

}  // namespace pg::AudioSaver
