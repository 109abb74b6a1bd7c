/*
 * Plays at most one clip on each layer, referring to clips by their index in the order added.
 * Trigger, flags and autoplay all lead to Play, which first brings the layer's old clip to its
 * final pose. Update advances the fractions and lets a finished clip hand over to its next. Flags
 * are integers in the same map as the other parameters.
 */
#include "engine/motion/animator.h"

#include <fmt/format.h>

#include "engine/base/time.h"
#include "engine/log.h"

namespace pg {

Animator& Animator::Add(Clip clip) {
  if (std::ssize(layers_) <= clip.layer) layers_.resize(clip.layer + 1);
  clips_.push_back(std::move(clip));
  // Gives an autoplay clip added late its start. Occupied layers are skipped, so nothing that
  // plays is restarted.
  if (running()) OnEnable();
  return *this;
}

void Animator::Trigger(std::string_view name, float from) {
  if (const int index = IndexOf(name); index != kNone) Play(index, from);
}

void Animator::Stop(int layer) {
  if (layer >= std::ssize(layers_)) return;
  // The layer is emptied before the last pose is set, so by then the clip no longer counts as
  // playing on it.
  if (const int playing = std::exchange(layers_[layer].clip, kNone); playing != kNone) Pose(playing, 1);
}

bool Animator::IsPlaying(std::string_view name) const {
  return std::ranges::any_of(
      layers_, [&](const Layer& layer) { return layer.clip != kNone && clips_[layer.clip].name == name; });
}

void Animator::SetFlag(std::string_view name, bool value) {
  // Setting a flag to the value it has returns here, so its clip does not start over.
  if (Flag(name) == value) return;
  SetInt(name, value);
  for (int i = 0; i < std::ssize(clips_); ++i) {
    if (clips_[i].flag != name) continue;
    if (value) {
      Play(i, 0);
    } else if (layers_[clips_[i].layer].clip == i) {
      Stop(clips_[i].layer);
      // The layer is free now, so an autoplay clip such as an idle one can take it back.
      OnEnable();
    }
  }
}

void Animator::SetInt(std::string_view name, int value) { parameters_[std::string(name)] = value; }

int Animator::Int(std::string_view name) const {
  const auto parameter = parameters_.find(name);
  return parameter == parameters_.end() ? 0 : parameter->second;
}

float Animator::ClipLength(std::string_view name) const {
  const int index = IndexOf(name);
  return index == kNone ? 0 : ClipLength(index);
}

void Animator::OnEnable() {
  for (int i = 0; i < std::ssize(clips_); ++i) {
    if (clips_[i].autoplay && layers_[clips_[i].layer].clip == kNone) Play(i, 0);
  }
}

void Animator::Update() {
  const float seconds = speed * (realTime ? Time::realDelta() : Time::delta());
  for (int i = 0; i < std::ssize(layers_); ++i) {
    Layer& layer = layers_[i];
    if (layer.clip == kNone) continue;
    const Clip& clip = clips_[layer.clip];
    // A clip without length gets a whole step and so ends at its first update, unless it loops.
    layer.fraction += clip.length > 0 ? seconds / clip.length : 1;
    // Keeps only the fraction, so 0.95 plus 0.1 goes on at 0.05 and the loop does not run into the
    // end below.
    if (clip.loop) layer.fraction -= std::floor(layer.fraction);
    if (layer.fraction < 1) {
      Pose(layer.clip, layer.fraction);
      continue;
    }
    // Sets the exact pose at 1 before the next clip starts from 0; time beyond the end is not
    // carried over.
    Stop(i);
    if (!clip.next.empty()) Trigger(clip.next);
  }
}

int Animator::IndexOf(std::string_view name) const {
  // Of several clips with one name, the first added is found.
  const auto clip = std::ranges::find(clips_, name, &Clip::name);
  if (clip != clips_.end()) return static_cast<int>(clip - clips_.begin());
  ReportFault(fmt::format("{} has no clip \"{}\"", object().Path(), name));
  return kNone;
}

void Animator::Play(int index, float from) {
  Stop(clips_[index].layer);
  layers_[clips_[index].layer] = {index, from};
  Pose(index, from);
}

void Animator::Pose(int index, float t) const {
  if (clips_[index].pose) clips_[index].pose(t);
}

}  // namespace pg
