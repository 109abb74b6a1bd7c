#pragma once

#include <vector>

#include "frame/kit/kit.h"

namespace pg {

/// One day of the streak, with the income a second that it brings.
class DayPanel : public Component {
 public:
  explicit DayPanel(int day);
  void Show(int currentDay, double incomePerSecond);

 private:
  int day_;
  Image& card_;
  Label& incomeText_;
  Object& check_;
};

/// Offers the income of the time away, as it is or tripled for a video.
class OfflineIncomeWindow : public Component {
 public:
  OfflineIncomeWindow();

  /// Shows all that is untaken.
  void SpawnOfflineIncomeWindow();
  void GetOfflineIncome() { Pay(1); }

 protected:
  void OnEnable() override;

 private:
  void ShowADSForIncreasingIncome();
  void GetIncomeAndIncreaseItWithAds();
  void Pay(int factor);

  Label* offlineIncomeText_ = nullptr;
  Label* x2IncomeText_ = nullptr;
  Button* x2Btn_ = nullptr;
  std::vector<DayPanel*> dayPanels_;
};

/// Opens its scene's offline window when there is income to take.
class OfflineIncomeSceneController : public Component {
 public:
  explicit OfflineIncomeSceneController(OfflineIncomeWindow& window) : offlineWindow_(window) {}

 protected:
  void Update() override;

 private:
  OfflineIncomeWindow& offlineWindow_;
  int absencesShown_ = 0;
};

/// Lets a scene show the offline income, which otherwise waits for one that can.
void AddOfflineIncomeWindow(Object& scripts, Object& windows);

}  // namespace pg
