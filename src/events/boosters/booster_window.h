#pragma once

#include "events/boosters/event_booster.h"
#include "events/windows/close_window_fruit_event.h"
#include "frame/kit/kit.h"

namespace pg::CommonEventLogic {

/// Shows what is left of a booster, and sells more of it.
class BoosterWindow : public Component {
 public:
  explicit BoosterWindow(EventBooster& booster);

 protected:
  void OnEnable() override { ChangeTimeImages(); }
  void Update() override;

 private:
  struct Panel {
    const BoosterOffer& offer;
    ui::GlossyButton& buyBtn;
  };

  void AddPanel(Object& parent, const BoosterOffer& offer, Vec2 at);
  void ChangeTimeImages();
  void CheckIsEnoughMoneyForBuying(const Panel& panel) const;
  void BuyForVideo(const BoosterOffer& offer, Button& buyBtn);
  void BuyForCrystals(const BoosterOffer& offer);

  EventBooster& booster_;
  CloseWindowFruitEvent& closeHook_;
  Button* closeBtn_;
  Label* timeText_;
  std::vector<Object*> timeImages_;
  std::vector<Panel> panels_;
  /// The balance that the buttons were last set by.
  int crystals_ = 0;
};

/// A booster's button on the event screen. While the booster runs, it shows the time left and plays an effect.
class BoosterButton : public Component {
 public:
  BoosterButton(EventBooster& booster, Object& window, ParticleSystem& effect);

 protected:
  void OnStart() override { ShowState(); }
  void Update() override;

 private:
  void ShowState();

  const EventBooster& booster_;
  ParticleSystem& effect_;
  Object& rays_;
  Object* badge_;
  Label* timeText_;
};

}  // namespace pg::CommonEventLogic
