#pragma once

#include <cstdint>
#include <map>

#include "soak/hands.h"
#include "soak/starts.h"

namespace pg::soak {

/// How many actions were played on each scene and window.
using Coverage = std::map<std::string, long>;

/// A stretch of random play from one starting save, on two devices that share a cloud folder. The seed decides all of
/// it: the save, the devices' settings, the player's actions and the game's own chances.
class Round {
 public:
  /// With `narrate`, every action is printed.
  Round(std::uint64_t seed, Coverage& coverage, bool narrate);

  /// Plays at least this many actions and then finds its way back to the garden. Throws when a check fails.
  void Play(long actions);

  const Start& start() const { return start_; }
  const long& actionsPlayed() const { return actionsPlayed_; }
  Session& session() { return session_; }

 private:
  void SetUpDevices();
  void Act(const std::function<void()>& action);
  void ListWindows();
  void ActAtRandom();
  void FindWayOut();
  void Say(const std::string& line) const;

  void PlayWell();
  void Rest();
  void LookAway();
  void WatchVideo();
  void LoseSavings();
  void Back();
  void Interrupt();
  void MoveClock();
  void ChangeConditions();
  void Restart();
  void Die();
  void Launch();

  const Start& start_;
  Coverage& coverage_;
  Random random_;
  const bool poor_ = random_.Chance(0.5f);
  /// How many more changes the disk takes before it fails; nothing while it is sound.
  std::optional<int> diskLife_;
  Session session_;
  Hands hands_;
  Screen screen_;
  std::filesystem::path otherDevice_;
  long actionsPlayed_ = 0;
};

}  // namespace pg::soak
