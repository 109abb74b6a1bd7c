#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio.h"
#include "engine/scene/object.h"

namespace pg {

/// A row of the sound table, with the one voice that plays it.
struct Sound {
  std::string_view name;
  float pitch = 1;
  /// A looped sound counts as music.
  bool loop = false;
  std::unique_ptr<Voice> source;
};

/// Plays every sound of the game by name, under the player's music and sound switches.
class AudioManager : public Singleton<AudioManager> {
 public:
  AudioManager();

  /// A sound that is still playing starts again.
  void Play(std::string_view name);
  void Stop(std::string_view name);
  void Pause(std::string_view name);
  bool CheckPlayingSound(std::string_view name);
  /// Applies the two switches to every voice.
  void ChangeSoundVolume();

  /// Set a switch, apply it and store it.
  void SetMusicOn(bool on);
  void SetSoundOn(bool on);

  const Sound* Find(std::string_view name) const;

  std::vector<Sound> sounds;
  bool onSoundVolume;
  bool onMusicVolume;

 private:
  const Sound* FindOrLog(std::string_view name) const;
};

/// Plays through the audio manager, if there is one.
void PlaySound(std::string_view name);

namespace ButtonClickAudio {
void PlayButtonClick();
}

}  // namespace pg
