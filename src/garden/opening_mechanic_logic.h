#pragma once

#include "garden/garden_scene.h"

namespace pg {

/// Keeps the HUD's feature buttons greyed out until the player's level opens them.
class OpeningMechanicLogic : public Singleton<OpeningMechanicLogic> {
 public:
  explicit OpeningMechanicLogic(const GardenHud& hud);

  void OpenNewMechanic();
  static void BlockUnblockMechanicByParameter(bool isOpened, Object& button);

 protected:
  void OnStart() override { OpenNewMechanic(); }

 private:
  struct Gate {
    Object& button;
    int level;
    Object& lock;
  };

  void AddGate(Object& button, int level);

  std::vector<Gate> gates_;
};

}  // namespace pg
