#pragma once

#include "frame/kit/scene_skeleton.h"

namespace pg::FlowerDelivery {

/// What both of the mode's scenes need from outside it: the banner, the video's waiting window and offline income.
void AddSceneServices(const ui::SceneSkeleton& skeleton);

}  // namespace pg::FlowerDelivery
