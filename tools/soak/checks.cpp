/*
 * Checks rules that the running game must keep and throws a `PlayError` at the first one broken.
 * Faults, balances and texts are checked separately from the slots, which `CheckAtRest` compares
 * with the objects standing in them and, for events, with the saved board. That check expects a
 * moment when nothing is being dragged. The functions read the game's global instances and do not
 * step it, except for `LaunchIntoGarden`, which runs frames until the garden has an open slot.
 */
#include "soak/checks.h"

#include <limits>

#include "core/constants_values.h"
#include "core/saver.h"
#include "events/board/event_board.h"
#include "frame/loading/scene_names.h"
#include "garden/board/slot_groups.h"
#include "garden/flower/flower_controller.h"
#include "garden/income/soft_currency.h"

namespace pg::soak {
namespace {

using namespace ConstantsValues;

constexpr std::array kBalanceKeys{totalSoftValueKey,   totalHardValueKey,     totalDollarValueKey, totalNutValueKey,
                                  totalPepperValueKey, totalMushroomValueKey, totalCarrotValueKey};

void CheckBalance(std::string_view name, double balance) {
  // The largest double is how an infinite amount is stored.
  if (!(balance >= 0 && balance < std::numeric_limits<double>::max())) {
    throw PlayError(fmt::format("{} is {}", name, balance));
  }
}

// Takes a copy, since it lowers the case in place.
bool LooksBroken(std::string text) {
  for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  // A byte with the high bit set belongs to a non-ASCII character and counts as a letter, which
  // also keeps negative values away from `isalpha`.
  const auto isLetter = [&](std::size_t at) { return at < text.size() && (text[at] & 0x80 || std::isalpha(text[at])); };
  const auto hasWord = [&](std::string_view word) {
    const std::size_t at = text.find(word);
    // The word must stand alone: "nan" in "banana" has letters around it and passes, while "Level:
    // NaN" is caught. For a word at the start, `at - 1` wraps to a huge index, which `isLetter`
    // turns down.
    return at != text.npos && !isLetter(at - 1) && !isLetter(at + word.size());
  };
  const auto hasNegativeNumber = [&] {
    const std::size_t at = text.find('-');
    // A minus is a sign at the start or right after a colon: "-5" and "Coins:-5" are caught, "1-2"
    // is not. Texts with a percent sign, such as "-20%", are let through.
    const bool isSign = at == 0 || (at != text.npos && text[at - 1] == ':');
    return isSign && std::isdigit(static_cast<unsigned char>(text[at + 1])) && text.find('%') == text.npos;
  };
  return hasWord("[error key") || hasWord("nan") || hasWord("inf") || hasWord("infinity") || hasWord("∞") ||
         text.find('{') != text.npos || hasNegativeNumber();
}

std::vector<const FlowerStorage*> GardenSlots() {
  // Outside the garden there are no slots. The pots' controller must exist whenever the beds' one
  // does.
  if (!FlowerbedsController::instance) return {};
  const auto& beds = FlowerbedsController::instance->flowersbedsArray;
  const auto& pots = FlowerPotsController::instance->flowersPotsArray;
  std::vector<const FlowerStorage*> slots(beds.begin(), beds.end());
  slots.insert(slots.end(), pots.begin(), pots.end());
  return slots;
}

void Require(bool holds, const Object& object, std::string_view otherwise) {
  if (!holds) throw PlayError(fmt::format("{} {}", object.Path(), otherwise));
}

void CheckGardenSlots() {
  for (const FlowerStorage* slot : GardenSlots()) {
    const OpeningStorage& state = slot->state;
    const auto flowers = slot->parentForFlowers.GetAllInChildren<FlowerController>();
    Require(state.isOpen || !state.isBusy, slot->object(), "is locked and not empty");
    // A boxed flower is not counted or compared.
    if (state.isBusy && state.isBox) continue;
    // `isBusy` converts to 0 or 1, so a busy slot holds exactly one flower and a free one none.
    Require(std::ssize(flowers) == state.isBusy, slot->object(), fmt::format("holds {} flowers", flowers.size()));
    for (const FlowerController* flower : flowers) {
      const Object& object = flower->object();
      Require(flower->currentLevel == state.currentFlowerLevelIn, object, "is not of its slot's level");
      // Positions are relative to the parent, so a flower at rest is at zero.
      Require(!flower->lifted() && object.position == Vec2{}, object, "hangs in the air");
      Require(object.Get<Touchable>()->interactable, object, "cannot be moved");
    }
  }
}

void CheckEventSlots(const CommonEventLogic::Event& event) {
  using namespace CommonEventLogic;
  // The board can be looked up only while the event's own scene is active.
  if (Scenes::Get().activeName() != event.rules.scene) return;
  const EventBoard& board = *FindInScene<EventBoard>();
  for (const FruitController* item : Scenes::Get().active()->GetAllInChildren<FruitController>()) {
    if (!item->inPlay()) continue;
    // If two items stood in one slot, the slot could name just one of them and the other would
    // fail here.
    Require(StorageController::Of(*item).ItemInPlay() == item, item->object(), "is unknown to its slot");
    Require(item->object().position == Vec2{}, item->object(), "hangs in the air");
  }
  const auto& saved = event.progress.board();
  // With no saved board, or while the event may not save, there is nothing that the slots have to
  // agree with.
  if (!saved || !event.MaySave()) return;
  const auto checkSaved = [](const auto& slots, const auto& states) {
    // Slots and saved states are matched by index, so `states` must be at least as long as
    // `slots`.
    for (std::size_t i = 0; i < slots.size(); ++i) {
      Require(slots[i]->State().level == states[i].level, slots[i]->object(), "is not as it is saved");
    }
  };
  checkSaved(board.beds(), saved->beds);
  checkSaved(board.pots(), saved->pots);
}

}  // namespace

void CheckFaults() {
  // The throw ends the loop, so the first fault is the one reported.
  for (const std::string& fault : TakeFaults()) throw PlayError(fault);
}

void CheckBalances() {
  const Preferences& store = Platform::Get().preferences();
  for (const char* key : kBalanceKeys) {
    const Preferences::Value* value = store.Find(key);
    // A balance that has not been stored yet is not an error.
    if (!value) continue;
    const int* whole = std::get_if<int>(value);
    // NaN as the default makes a fallback fail the check, where 0 would pass as a balance.
    CheckBalance(key, whole ? *whole : Saver::GetDouble(key, std::numeric_limits<double>::quiet_NaN()));
  }
  if (const SoftCurrency* coins = SoftCurrency::instance) {
    CheckBalance("the coin balance", coins->TotalSoftCurrencyValue());
    CheckBalance("the income", coins->SoftCurrencyPerSecondValue());
  }
  for (const auto& [key, value] : store.values()) {
    const float* real = std::get_if<float>(&value);
    // Other stored reals may be negative but must be finite.
    if (real && !std::isfinite(*real)) throw PlayError(fmt::format("{} is {}", key, *real));
  }
}

void CheckTexts(const Screen& screen) {
  for (const Label* label : screen.labels) {
    if (LooksBroken(label->text)) throw PlayError(fmt::format("{} reads \"{}\"", label->object().Path(), label->text));
  }
}

void CheckAtRest() {
  CheckGardenSlots();
  for (const auto kind : CommonEventLogic::kEventCycle) CheckEventSlots(CommonEventLogic::Event::Of(kind));
  Require(!Scenes::Get().active()->Find("itemInstance"), *Scenes::Get().active(), "has a dragged copy left over");
  // A time scale other than 1 is accepted in the delivery game alone.
  Require(Time::scale() == 1 || Scenes::Get().activeName() == SceneNames::kDeliveryGame, *Scenes::Get().active(),
          "stands still");
}

std::string FlowersInGarden() {
  std::string levels;
  bool standing = false;
  for (const FlowerStorage* slot : GardenSlots()) {
    const OpeningStorage& state = slot->state;
    // Beds come first, then pots, with 0 for a free slot: levels 3 and 1 around an empty slot give
    // "3 0 1 ".
    levels += fmt::format("{} ", state.isBusy ? state.currentFlowerLevelIn : 0);
    standing |= state.isOpen;
  }
  // The empty string means that no slot is open or there is no garden, which `LaunchIntoGarden`
  // uses as its sign to keep waiting.
  return standing ? levels : "";
}

void LaunchIntoGarden(Session& session) {
  session.Launch();
  // Returns at the first open slot, without the settling frames that `Session::Start` adds.
  if (!session.WaitUntil([] { return !FlowersInGarden().empty(); })) throw PlayError("the garden did not appear");
}

}  // namespace pg::soak
