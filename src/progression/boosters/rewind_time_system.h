#pragma once

#include "engine/ui/button.h"

namespace pg {

/// What a span of the garden's income is worth, by the balance table alone.
namespace RewindTimeSystem {

double CountRewindTimeMinutes(int minutes);
inline double CountRewindTime(int hours) { return CountRewindTimeMinutes(hours * 60); }
/// The coins a second that stand in while no flower is potted.
double CountRewindTimeFromFlowerbeds();

}  // namespace RewindTimeSystem

/// Greys the rewind button on its object while no pot earns anything.
class RewindBtnController : public Singleton<RewindBtnController> {
 public:
  RewindBtnController() : rewindBtn_(*object().Get<Button>()) {}

  void CheckExistedFlowerInFlowerPotsForRewindTime();
  void MakeRewindBtnInteractableOrNot(bool value);

 protected:
  void OnStart() override { CheckExistedFlowerInFlowerPotsForRewindTime(); }

 private:
  Button& rewindBtn_;
};

}  // namespace pg
