#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace pg {

/// An animation written as a pose for each moment.
struct Clip {
  /// The trigger that plays it.
  std::string name;
  float length = 1;
  /// Sets the pose for a fraction from 0 to 1 of the length. A clip that is cut short first gets its pose at 1.
  std::function<void(float t)> pose;
  bool loop = false;
  /// The clip that follows it.
  std::string next;
  /// Plays while this flag is set.
  std::string flag;
  /// Clips on different layers play side by side; on one layer a new clip replaces the old.
  int layer = 0;
  /// Plays whenever the animator is enabled with nothing else on its layer.
  bool autoplay = false;
};

/// Plays an object's clips by trigger and by flag.
///
///     animator.Add({.name = "Grow", .length = 0.4f, .pose = [&art](float t) { ... }, .next = "Idle"});
///     animator.Add({.name = "Idle", .length = 3, .pose = [&art](float t) { art.rotation = 2 * Wave(t); }, .loop =
///     true});
class Animator : public Component {
 public:
  Animator& Add(Clip clip);

  /// Plays the clip of that name from the fraction `from`, posing it at once.
  void Trigger(std::string_view name, float from = 0);
  void Stop(int layer = 0);
  bool IsPlaying(std::string_view name) const;

  void SetFlag(std::string_view name, bool value);
  bool Flag(std::string_view name) const { return Int(name) != 0; }
  void SetInt(std::string_view name, int value);
  int Int(std::string_view name) const;

  /// By the order in which the clips were added.
  float ClipLength(int index) const { return clips_.at(index).length; }
  float ClipLength(std::string_view name) const;

  /// Goes on while the time scale is 0.
  bool realTime = false;
  float speed = 1;

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  static constexpr int kNone = -1;
  struct Layer {
    int clip = kNone;
    float fraction = 0;
  };

  int IndexOf(std::string_view name) const;
  void Play(int index, float from);
  void Pose(int index, float t) const;

  std::vector<Clip> clips_;
  std::vector<Layer> layers_;
  std::map<std::string, int, std::less<>> parameters_;
};

}  // namespace pg
