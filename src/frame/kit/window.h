#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "frame/kit/buttons.h"
#include "frame/windows/android_back_btn.h"

namespace pg::ui {

struct WindowOptions {
  /// The key of the ribbon's text.
  std::string_view title;
  /// Keep what is inside 70 from the sides and the bottom, and 120 from the top.
  Vec2 size{920, 1100};
  Vec2 at;
  Tone tone = Tone::Red;
  /// Without it, a window with no title has no ribbon either.
  bool blankRibbon = false;
  bool closeButton = true;
  /// Without it the key does nothing here, unless a component on the window takes it.
  bool backKey = true;
  /// Asks for an interstitial when it closes and leaves no other window open.
  bool interstitial = false;
  /// Without it the window pops up at once over a background that is dark from the start.
  bool fadeBackground = true;
  /// Without it the panel is only a place to put things on.
  bool frame = true;
  /// From 0 to 2. A window lies above all of lower layers; within a layer the last one opened is on top.
  int layer = 0;
};

/// The parts of a window. The pointers are null for parts that it was made without.
struct Window {
  /// Show and hide this.
  Object& root;
  /// What goes in the window goes here.
  Object& panel;
  Label* title;
  GlossyButton* closeBtn;
  AndroidBackBtn* back;
};

/// Turns an object into a hidden window: a dark backdrop that takes every touch, a panel, a ribbon, a close button, the
/// opening animation and the back key. A window's component calls it on its own object, in its constructor.
Window MakeWindow(Object& root, const WindowOptions& options);

/// Adds a window that has no component of its own.
Window AddWindow(Object& parent, std::string name, const WindowOptions& options);

/// Adds a window whose component calls `MakeWindow`.
template <class T, class... Args>
T& AddWindow(Object& parent, std::string name, Args&&... arguments) {
  return parent.AddChild(std::move(name)).Add<T>(std::forward<Args>(arguments)...);
}

/// On something that comes and goes (a toast, flying icons): keeps it over the window that was topmost in `scene`
/// when it came, which is the one that raised it, while that window is open, and beneath every window otherwise. So it
/// lies beneath any window that opens after it.
class OverOpenWindows : public Component {
 public:
  explicit OverOpenWindows(const Object& scene);
  /// For something raised by a screen that is not a window, such as a cut-scene.
  void Over(const Object& screen);

 protected:
  void Update() override { Place(); }

 private:
  void Place();

  Handle<Object> over_;
};

/// The order that the object is drawn at, its own added to its ancestors'.
int DrawOrderOf(const Object& object);
/// The scene, or the persistent object, that the object lies within: its ancestor just beneath the stage's root.
const Object& SceneOf(const Object& object);
/// The topmost window open in `scene` that is drawn beneath `below`, or null; of two at one order, the later child.
const Object* TopmostWindow(const Object& scene, int below = std::numeric_limits<int>::max());

/// On every window; keeps the one opened last above the others of its layer. The windows that it opens over are not
/// drawn while it is open, so that only one ribbon and one close button show at a time.
class WindowStacking : public Component {
 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  int raisedBy_ = 0;
  std::vector<Handle<Object>> covered_;
};

}  // namespace pg::ui
