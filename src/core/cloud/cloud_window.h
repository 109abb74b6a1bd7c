#pragma once

#include "engine/engine.h"

namespace pg {

/// Sets the cloud copy beside the local progress. It stays until the player has picked one.
class CloudWindow : public Component {
 public:
  struct Progress {
    int level;
    double coins;
    int resetCount;
  };

  CloudWindow();
  void SpawnCloudWindow(const Progress& cloud, const Progress& local);

 private:
  struct Column {
    Label* maxLevelText;
    Label* coinsText;
    Label* resetBonusText;
    void Show(const Progress& progress) const;
  };

  static Column AddColumn(Object& card, std::string_view titleKey, std::string_view art);
  void LoadFromCloudBtnListener();
  void SaveLocalSavingBtnListener();

  Label* question_;
  Column cloud_;
  Column local_;
};

}  // namespace pg
