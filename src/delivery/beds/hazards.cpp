/*
 * Lets weeds and bugs appear by chance, with the chances taken from the current level. Each
 * suitable bed gets a roll of its own, so one round can strike several beds or none.
 */
#include "delivery/beds/hazards.h"

#include "delivery/data/level_loader.h"

namespace pg::FlowerDelivery {
namespace {

constexpr float kRollPeriod = 8;
constexpr int kPercent = 100;

// Zero needs its own test: a roll of 0 would otherwise satisfy the comparison and strike.
bool Strikes(int possibility) { return possibility != 0 && possibility >= Random::Game().Int(0, kPercent + 1); }

}  // namespace

void HazardSpawner::OnStart() {
  Roll();
  Every(kRollPeriod, kRollPeriod, [this] { Roll(); });
}

void HazardSpawner::Roll() {
  SpawnWeed();
  SpawnBugs();
}

void HazardSpawner::SpawnWeed() {
  for (FieldPotController* bed : fields_.fields) {
    // The bed is tested first, so a random number is drawn only for beds that can take a weed.
    if (bed->IsFree() && Strikes(CurrentLevel().weedPossibility)) bed->SpawnWeed();
  }
}

void HazardSpawner::SpawnBugs() {
  for (FieldPotController* bed : fields_.fields) {
    // Plants that already have bugs are passed over, so their arrival does not start again.
    if (bed->isBusy() && !bed->CheckBuggedFlower() && Strikes(CurrentLevel().bugPossibility)) bed->SpawnBug();
  }
}

}  // namespace pg::FlowerDelivery
