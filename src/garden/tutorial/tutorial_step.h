#pragma once

#include "engine/graphics/image.h"
#include "frame/kit/tutorial.h"

namespace pg {

/// What one tutorial step shows: a caption, and a hand that shows what to do.
class TutorialStep : public Component {
 public:
  /// Adds a hidden step.
  static Object& Add(Object& parent, std::string name, std::string_view captionKey);

  explicit TutorialStep(std::string_view captionKey);

  /// Darkens everything but `target` and taps on it. The step goes when the target is hidden.
  void Spotlight(Object& target);
  /// Has the step take all touches and show nothing, or the reverse.
  void SetWaiting(bool waiting);

  /// Runs every frame that the step is shown, to keep the hand on things that move.
  std::function<void(ui::Hand&)> aim;

 protected:
  void OnEnable() override { Update(); }
  void Update() override;

 private:
  void PlaceSpotlight(const Rect& lit);
  /// Beside the spotlight, where it hides none of the texts and buttons beneath it if it can.
  void PlaceCaption(const Rect& lit);
  /// Makes the caption as tall as its words need, and returns its size.
  Vec2 FitCaption();

  Object& blocker_;
  Image& dark_;
  Object& pointer_;
  Object& caption_;
  ui::Hand& hand_;
  Handle<Object> target_;
  Rect lit_;
};

}  // namespace pg
