#pragma once

#include <string>

#include "playtest/session.h"
#include "soak/screen.h"

/// What must hold in the running game. A check that fails throws a `PlayError`.
namespace pg::soak {

void CheckFaults();
/// No balance is negative, and no stored number is infinite or not a number.
void CheckBalances();
void CheckTexts(const Screen& screen);
/// For a scene that has been left alone for a moment: nothing hangs in the air, and each slot holds what it says it
/// holds.
void CheckAtRest();

/// The level of the flower in each of the garden's slots, boxed or not; empty while the garden is not standing.
std::string FlowersInGarden();
/// Returns as soon as the garden stands, before any new box can drop.
void LaunchIntoGarden(Session& session);

}  // namespace pg::soak
