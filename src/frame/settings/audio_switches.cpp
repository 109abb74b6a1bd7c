/*
 * Builds a music row and a sound row, passes each toggle's change on to AudioManager and then
 * refreshes the state labels. The rows are made in the initialiser list because Row holds
 * references, which must be bound at once. AudioManager::instance has to exist before
 * construction, since the starting positions are read from it.
 */
#include "frame/settings/audio_switches.h"

#include "frame/kit/kit.h"

namespace pg {

namespace {

constexpr float kRowHeight = 170;
// The distance between row centres, which sit at -91 and 91. With cards 170 high this leaves a gap
// of 12.
constexpr float kRowPitch = 182;

}  // namespace

AudioSwitches::AudioSwitches(float width)
    : musicVolume_(AddRow("musicVolume", "ui/music", "settings_music", {0, -kRowPitch / 2}, width,
                          AudioManager::instance->onMusicVolume)),
      soundVolume_(AddRow("soundVolume", "ui/sound", "settings_sound", {0, kRowPitch / 2}, width,
                          AudioManager::instance->onSoundVolume)) {
  musicVolume_.toggle.changed.Connect(this, &AudioSwitches::ChangeMusicSliderValue);
  soundVolume_.toggle.changed.Connect(this, &AudioSwitches::ChangeSoundSliderValue);
  CheckIfMusicTurnOn();
}

void AudioSwitches::ChangeMusicSliderValue(bool on) {
  AudioManager::instance->SetMusicOn(on);
  CheckIfMusicTurnOn();
}

void AudioSwitches::ChangeSoundSliderValue(bool on) {
  AudioManager::instance->SetSoundOn(on);
  CheckIfMusicTurnOn();
}

AudioSwitches::Row AudioSwitches::AddRow(std::string name, std::string_view icon, std::string_view key, Vec2 at,
                                         float width, bool on) {
  ui::Card(object(), "card", at, {width, kRowHeight});
  const float left = -width / 2, right = width / 2, y = at.y - 7;
  ui::Picture(object(), "icon", icon, {left + 90, y});
  // The title stays beside its icon in right-to-left languages too.
  ui::SetKey(ui::Text(object(), "title", "", {-105, y}, {width - 530, 110}, ui::kHeading.Sized(44).Left()), key);
  // This label has to be made before the return statement, which moves name into the switch and
  // leaves nothing dependable to build "State" names from.
  Label& state = ui::Text(object(), name + "State", "", {right - 300, y}, {150, 90}, ui::kNote.Sized(36));
  return {ui::Switch(object(), std::move(name), {right - 125, y}, on), state};
}

void AudioSwitches::CheckIfMusicTurnOn() {
  // The list copies the rows, but a Row is a pair of references, so the labels written are the
  // ones on screen. Both are refreshed whichever switch changed.
  for (const Row& row : {musicVolume_, soundVolume_}) ui::SetKey(row.state, row.toggle.isOn() ? "on" : "off");
}

}  // namespace pg
