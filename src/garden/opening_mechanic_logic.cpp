#include "garden/opening_mechanic_logic.h"

#include "frame/kit/pictures.h"
#include "garden/market/quick_buy.h"
#include "progression/level/level_controller.h"
#include "progression/level/level_up_reward_controller.h"

namespace pg {
namespace {

constexpr float kClosedAlpha = 0.5f;
constexpr Color kClosedTint = Color::Hex(0xEAE2D6);

}  // namespace

OpeningMechanicLogic::OpeningMechanicLogic(const GardenHud& hud) {
  AddGate(*hud.marketBtn, LevelUpRewardController::levelForOpeningMarket);
  AddGate(*hud.wofBtn, LevelUpRewardController::levelForOpeningWOF);
  AddGate(*hud.accelerationBtn, LevelUpRewardController::levelForOpeningAcceleration);
  AddGate(*hud.questsBtn, LevelUpRewardController::levelForOpeningQuests);
  AddGate(*hud.rewindTimeBtn, LevelUpRewardController::levelForOpeningRewindTime);
}

void OpeningMechanicLogic::AddGate(Object& button, int level) {
  // Beside the button rather than on it, so that it does not fade with it.
  Object& lock =
      ui::Picture(*button.parent(), button.name + "Lock", "ui/lock", button.position + button.size() * 0.3f, {58, 58})
          .object();
  gates_.push_back({button, level, lock});
}

void OpeningMechanicLogic::OpenNewMechanic() {
  Log(fmt::format("{} resetCount", ResetCount()));
  for (const Gate& gate : gates_) {
    const bool open = LevelController::HasOpened(gate.level);
    // An open button is left to its feature, which may have its own reason to disable it.
    if (gate.lock.active()) BlockUnblockMechanicByParameter(open, gate.button);
    gate.lock.SetActive(!open);
  }
  QuickBuy::instance->UpdateBtnStatus();
}

void OpeningMechanicLogic::BlockUnblockMechanicByParameter(bool isOpened, Object& button) {
  button.Get<Touchable>()->interactable = isOpened;
  // Only what is on the button fades; a see-through plate would look muddy on the scenery.
  Image& plate = *button.Get<Image>();
  plate.grayscale = !isOpened;
  plate.color = isOpened ? Color() : kClosedTint;
  for (Object* part : button.children()) part->alpha = isOpened ? 1 : kClosedAlpha;
}

}  // namespace pg
