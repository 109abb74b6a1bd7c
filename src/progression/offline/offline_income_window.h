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
  void GetOfflineIncome() { Pay(absencesShown_, 1); }
  /// The window shows, and pays, the absences it was opened with. Those that came since are for it to take in, unless
  /// a video is under way for what it shows: the time spent watching is an absence of its own, offered afterwards.
  bool OutOfDate() const;

 protected:
  void OnEnable() override;
  void OnDisable() override { videoUnderWay_ = false; }

 private:
  void ShowADSForIncreasingIncome();
  void GetIncomeAndIncreaseItWithAds(int absences);
  void Pay(int absences, int factor);

  int absencesShown_ = 0;
  bool videoUnderWay_ = false;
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
};

/// Lets a scene show the offline income, which otherwise waits for one that can.
void AddOfflineIncomeWindow(Object& scripts, Object& windows);

}  // namespace pg
