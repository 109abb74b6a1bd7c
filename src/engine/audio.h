#pragma once

#include <memory>
#include <string>

#include "engine/base/signal.h"

namespace pg {

/// The sound device. Without one, voices still keep time; they are only not heard.
class Mixer {
 public:
  explicit Mixer(bool openDevice);
  ~Mixer();
  static Mixer& Get();

  bool audible() const { return device_ != nullptr; }
  /// Silences the device and lets its thread sleep; its voices go on from where they were as it resumes.
  void SetPaused(bool paused);
  /// Silenced: the game is not heard, even where there is a device to hear it on.
  bool paused() const { return paused_; }

  /// A voice has started, with its clip's name.
  Signal<const std::string&> played;

 private:
  struct Device;
  std::unique_ptr<Device> device_;
  bool paused_ = false;
};

/// Plays one clip, the 16-bit PCM file sounds/NAME.wav beside the program. A missing clip is reported as a fault.
class Voice {
 public:
  explicit Voice(std::string clipName, bool loop = false, float pitch = 1);
  ~Voice();
  Voice(const Voice&) = delete;

  /// From the beginning, also when it is playing; after `Pause`, from where it stood.
  void Play();
  void Stop();
  void Pause();
  bool playing() const;
  float gain() const { return gain_; }
  void SetGain(float gain);

 private:
  void Load();

  std::string clipName_;
  bool loop_;
  float pitch_;
  float gain_ = 1;
  bool loaded_ = false;
  double length_ = 0;
  enum class State { Stopped, Playing, Paused } state_ = State::Stopped;
  /// When it started on the real clock; while paused, how far it had got.
  double mark_ = 0;
  unsigned source_ = 0;
  unsigned buffer_ = 0;
};

}  // namespace pg
