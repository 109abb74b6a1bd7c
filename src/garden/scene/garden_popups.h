/*
 * Gives two toasts one fixed text key and number each, wherever they are shown.
 */
#pragma once

#include "frame/windows/spawn_popup.h"

namespace pg {

inline void ShowMaxFlowerPopup(Vec2 at = {}) { SpawnPopup::instance->SpawnPopupWithText("max_flower_popup", 4, at); }
inline void ShowNoSpacePopup() { SpawnPopup::instance->SpawnPopupWithText("popup_not_enough_space", 2); }

}  // namespace pg
