#pragma once

// The widgets that scenes and windows are built from. Each function adds a named child to `parent`, centred on `at`.
//
//     GiftWindow::GiftWindow() {
//       const ui::Window window = ui::MakeWindow(object(), {.title = titleKey, .size = {900, 900}});
//       ui::Rays(window.panel, {0, -100});
//       ui::Picture(window.panel, "gift", "ui/crystal", {0, -100}, {240, 240});
//       amount_ = &ui::Text(window.panel, "amount", "+5", {0, 100}, {600, 80}, ui::kAmount);
//       ui::TextButton(window.panel, "okBtn", okKey, {0, 290}).clicked.Connect(this, &GiftWindow::Take);
//     }
//
//     ui::AddWindow<GiftWindow>(skeleton.windows, "GiftWindow").object().Show();

#include "engine/engine.h"
#include "frame/audio_manager.h"
#include "frame/kit/buttons.h"
#include "frame/kit/effects.h"
#include "frame/kit/look.h"
#include "frame/kit/pictures.h"
#include "frame/kit/scene_skeleton.h"
#include "frame/kit/tabs.h"
#include "frame/kit/text.h"
#include "frame/kit/tutorial.h"
#include "frame/kit/widgets.h"
#include "frame/kit/window.h"
#include "frame/localization/localization_manager.h"
#include "frame/windows/close_windows_controller.h"
#include "frame/windows/touch_controller.h"
#include "frame/windows/window_spawn_animation.h"
