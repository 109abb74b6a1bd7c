/*
 * Keeps a table of sounds with one voice each and plays them by name. The constructor reads the
 * two saved switches, fills the table from the music and effect lists, creates the voices and then
 * sets their gains. Later calls look a row up by name and pass the command to its voice, while a
 * changed switch goes through ChangeSoundVolume to all voices and is then saved.
 */
#include "frame/audio_manager.h"

#include <algorithm>

#include "core/constants_values.h"
#include "core/saver.h"
#include "engine/log.h"

namespace pg {

namespace {

using namespace ConstantsValues;

// Names listed here loop and obey the music switch; those in kEffects play once and obey the sound
// switch. A name in neither list gets no voice.
constexpr const char* kMusic[] = {musicKey, deliveryMusic};
constexpr const char* kEffects[] = {
    offlineProfitSound, coinsFlySound,     flowerNewSound,    openBoxSound,     mergeSound,       flowerPutSound,
    flowerTakeSound,    deleteWindowSound, deleteFlowerSound, levelUpSound,     balloonSound,     wheelOfFortuneSound,
    claimRewardSound,   buttonClickSound,  buySound,          crystalFlySound,  coinDropSound,    customerAppears,
    plantFlower,        growFlower,        paintPot,          putFlowerOnTable, starAppears,      failWindow,
    wrongStep,          dollarFlySound,    buyInventorySound, rakeSound,        wateringCanSound, weedAppears,
    spraySound,         bugsAppears,       bugsDie,           putPotSound};

}  // namespace

AudioManager::AudioManager()
    : onSoundVolume(!AudioSaver::CheckIfSoundSavingsExist() || AudioSaver::LoadSoundVolume()),
      onMusicVolume(!AudioSaver::CheckIsMusicSavingsExist() || AudioSaver::LoadMusicVolume()) {
  for (const char* name : kMusic) sounds.push_back({.name = name, .loop = true});
  for (const char* name : kEffects) sounds.push_back({.name = name});
  for (Sound& sound : sounds) sound.source = std::make_unique<Voice>(std::string(sound.name), sound.loop, sound.pitch);
  // Has to come after the voices exist, since it sets the gain on each of them.
  ChangeSoundVolume();
}

void AudioManager::Play(std::string_view name) {
  if (const Sound* sound = FindOrLog(name)) sound->source->Play();
}

// Unknown names are ignored silently here and in Pause, while Play and CheckPlayingSound log them.
void AudioManager::Stop(std::string_view name) {
  if (const Sound* sound = Find(name)) sound->source->Stop();
}

void AudioManager::Pause(std::string_view name) {
  if (const Sound* sound = Find(name)) sound->source->Pause();
}

bool AudioManager::CheckPlayingSound(std::string_view name) {
  const Sound* sound = FindOrLog(name);
  return sound && sound->source->playing();
}

void AudioManager::ChangeSoundVolume() {
  // Only the gain changes. No voice is stopped or started, so a muted sound can still count as
  // playing.
  for (const Sound& sound : sounds) sound.source->SetGain((sound.loop ? onMusicVolume : onSoundVolume) ? 1 : 0);
}

void AudioManager::SetMusicOn(bool on) {
  // Stored first because ChangeSoundVolume reads it.
  onMusicVolume = on;
  ChangeSoundVolume();
  AudioSaver::SaveMusicVolume(on);
}

void AudioManager::SetSoundOn(bool on) {
  onSoundVolume = on;
  ChangeSoundVolume();
  AudioSaver::SaveSoundVolume(on);
}

// The pointer leads into the vector, so adding rows while someone holds one could leave it
// dangling.
const Sound* AudioManager::Find(std::string_view name) const {
  const auto sound = std::ranges::find(sounds, name, &Sound::name);
  return sound == sounds.end() ? nullptr : &*sound;
}

const Sound* AudioManager::FindOrLog(std::string_view name) const {
  const Sound* sound = Find(name);
  if (!sound) Log("s == null");
  return sound;
}

void PlaySound(std::string_view name) {
  // Before a manager exists the call does nothing, so callers need no check of their own.
  if (AudioManager::instance) AudioManager::instance->Play(name);
}

void ButtonClickAudio::PlayButtonClick() { PlaySound(buttonClickSound); }

}  // namespace pg
