#pragma once

#include "engine/engine.h"

namespace pg {

class GiftProgressController;

/// Shows what a new level has brought. The reward is already credited; closing only flies it to its counter.
class NewLevelWindow : public Component {
 public:
  NewLevelWindow();

  void SpawnNewLevelWindow(int level);
  /// Fills the hidden window with what the given level will show, so that its pictures and texts are made ahead.
  void PrepareFor(int level);
  /// Closes the window, whether by a button or by the back key.
  void OkBtnListener();

 private:
  void BuildGains(Object& panel);
  /// Shows a card for each thing that the level has opened; false if there is none.
  bool ShowGains(int level);
  void ShowReward(int level, bool besideGains);

  Image* flowerIcon_ = nullptr;
  Label* levelEarnedText_ = nullptr;
  GiftProgressController* giftProgress_ = nullptr;
  Object* mechanicsPanel_ = nullptr;
  Object* mergePanel_ = nullptr;
  Object* incomePanel_ = nullptr;
  Object* badgePanel_ = nullptr;
  Object* mechanicPanel_ = nullptr;
  Object* reward_ = nullptr;
};

}  // namespace pg
