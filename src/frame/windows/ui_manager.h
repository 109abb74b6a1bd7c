#pragma once

#include <concepts>
#include <string>

#include "engine/scene/object.h"

namespace pg {

/// A panel that `UIManager` shows and hides by its type.
class BasePanel : public Component {};

/// A dialog that `UIManager` shows and hides by its type.
class BaseDialogWindow : public Component {};

/// A dialog with nothing but a frame and a close button.
class DialogWindowController : public BaseDialogWindow {
 public:
  DialogWindowController();
};

/// A registry of panels and dialogs, one of each type, under its own object.
class UIManager : public Singleton<UIManager> {
 public:
  /// Makes the one of its type, hidden.
  template <class T>
  requires std::derived_from<T, BasePanel> || std::derived_from<T, BaseDialogWindow> T& Register(std::string name) {
    Object& holder = object().AddChild(std::move(name));
    holder.Hide();
    return holder.Add<T>();
  }

  // These do nothing for a type that was not registered.
  template <class T>
  void Show() {
    if (T* shown = object().GetInChildren<T>()) shown->object().Show();
  }
  template <class T>
  void Hide() {
    if (T* hidden = object().GetInChildren<T>()) hidden->object().Hide();
  }
  template <class T>
  void Toggle() {
    if (T* toggled = object().GetInChildren<T>()) toggled->object().SetActive(!toggled->object().active());
  }
};

}  // namespace pg
