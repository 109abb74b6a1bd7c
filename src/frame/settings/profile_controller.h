#pragma once

#include "engine/graphics/image.h"
#include "engine/graphics/label.h"

namespace pg {

/// The player's picture, level, offline earnings and reset bonus, worked out each time the page is shown.
class ProfileController : public Component {
 public:
  ProfileController();

 protected:
  void OnEnable() override;

 private:
  void BuildPlayer();
  void BuildEarnings();
  void BuildResetBonus();
  void ShowPlayer(int level);
  void ShowEarnings(int level);
  void ShowResetBonus();

  Label* playerName_ = nullptr;
  Image* playerIcon_ = nullptr;
  Label* playerLevel_ = nullptr;
  Label* offlineEarningPerSec_ = nullptr;
  Label* offlineMaxEarning_ = nullptr;
  Object* nextLevelOfflineIncome_ = nullptr;
  Label* nextLevelOfflineEarningPerSec_ = nullptr;
  Label* nextLevelOfflineMaxEarning_ = nullptr;
  /// Fills the page when there are no figures for the next level.
  Object* logo_ = nullptr;
  Object* defaultResetPanel_ = nullptr;
  Object* activeResetPanel_ = nullptr;
  Label* currentResetIncomeBonusText_ = nullptr;
  Label* futureResetIncomeBonusText_ = nullptr;
};

}  // namespace pg
