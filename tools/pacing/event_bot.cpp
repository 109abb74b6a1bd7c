/*
 * Reads the board, pot and tutorial from the loaded scene, picks one move and sends it as a tap or
 * drag, turn after turn until a level or a time limit is reached. Player keeps no plan between
 * turns: each choice comes afresh from the scene, so a drag that did not land costs one turn. Its
 * members look up scene objects as it is built, so Enter must run before PlayToLevel.
 */
#include "pacing/event_bot.h"

#include "events/board/bed_grid.h"
#include "events/economy/buy_fruit_panel.h"
#include "events/scene_switch.h"
#include "playtest/event_setup.h"

namespace pg {
namespace {

using namespace CommonEventLogic;
using Slot = StorageController;

constexpr double kSecondsPerAction = 1;
constexpr double kSecondsPerHour = 3600;
constexpr double kShortestHours = 3;
constexpr double kLongestHours = 8;
constexpr float kCoarseStep = 0.25f;

/// Chooses and makes one move at a time.
class Player {
 public:
  Player(Session& session, const Event& event) : session_(session), event_(event) {}

  void Act() {
    const double began = Time::now();
    if (UIManagerSystem::instance->CheckIfAnyOfWindowIsActive()) {
      CloseWindow();
    } else if (tutorial_.step() == EventTutorial::Step::Income) {
      Tap(pot_.object());
    } else if (!MoveSomething()) {
      BuyOrTapPot();
    }
    // Only the rest of the second is waited out: a drag that took 0.4 s leaves 0.6 s.
    session_.Wait(kSecondsPerAction - (Time::now() - began));
  }

 private:
  void Tap(const Object& object) { session_.Tap(object.CanvasPosition()); }

  bool Drag(const Slot& from, const Slot& to) {
    session_.Drag(from.containedPanel().CanvasPosition(), to.containedPanel().CanvasPosition());
    return true;
  }

  void BuyOrTapPot() {
    if (ShouldBuy()) {
      Tap(buyPanel_.buyNutsBtn.object());
    } else if (pot_.ItemInPlay()) {
      Tap(pot_.object());
    }
  }

  void CloseWindow() {
    const Object* okBtn = session_.Find("NewFruitWindow/panel/okBtn");
    if (okBtn && !session_.WhyNotTappable(*okBtn)) session_.Tap(*okBtn);
  }

  std::vector<Slot*> BedsWhere(const std::function<bool(const Slot&)>& test) const {
    std::vector<Slot*> found = beds_;
    std::erase_if(found, [&](const Slot* bed) { return !test(*bed); });
    return found;
  }

  std::vector<Slot*> FreeBeds() const { return BedsWhere(std::not_fn(&Slot::IsBusy)); }

  bool ShouldBuy() const {
    const bool allowed = tutorial_.step() == EventTutorial::Step::Buy || event_.tutorialCompleted();
    // Asking for two free beds leaves one over for Gather and PotTheBest, which need an empty bed
    // to move things to.
    return allowed && buyPanel_.CanAfford() && FreeBeds().size() > 1;
  }

  bool MoveSomething() {
    const BoardRules& rules = event_.rules.board;
    if (tutorial_.step() == EventTutorial::Step::Merge)
      return Drag(*beds_[rules.tutorialBed], *beds_[rules.tutorialTarget]);
    if (!tutorial_.AllowsPot()) return false;
    for (int level = 1; level <= event_.topLevel(); ++level) {
      std::vector<Slot*> alike = BedsWhere([level](const Slot& bed) { return bed.LevelInPlay() == level; });
      // The pot comes last on purpose. In a timed event two beds and the pot at one level merge
      // bed with bed, while a single bed and the pot drag the pot's item onto the bed.
      if (pot_.LevelInPlay() == level) alike.push_back(&pot_);
      if (rules.kind == BoardKind::Timed && alike.size() >= 2) return Drag(*alike[1], *alike[0]);
      if (rules.kind == BoardKind::Grid && alike.size() >= 3 && Gather(alike)) return true;
    }
    return PotTheBest();
  }

  /// Brings one of the items next to the one that is closest to having the other two around it.
  bool Gather(const std::vector<Slot*>& alike) {
    // An anchor that lacks one neighbour needs a single drag, so those are sought before any that
    // lack two.
    for (const int wanted : {1, 2}) {
      for (const Slot* anchor : alike) {
        if (anchor->IsPot()) continue;
        std::vector<Slot*> places, away = alike;
        std::erase(away, anchor);
        for (const int bed : TouchingBeds(std::ranges::find(beds_, anchor) - beds_.begin())) {
          if (!beds_[bed]->IsBusy()) places.push_back(beds_[bed]);
          std::erase(away, beds_[bed]);
        }
        // The items already together, anchor included, are `alike` less `away`: four alike with
        // two away give 3 - 4 + 2 = 1 missing. Since `alike` has at least three, 1 or 2 missing
        // means that `away` is not empty.
        const int missing = 3 - std::ssize(alike) + std::ssize(away);
        if (missing == wanted && std::ssize(places) >= missing) return Drag(*away.front(), *places.front());
      }
    }
    // No anchor had the room, so an item goes to a random bed to change the layout; a fixed choice
    // could shuttle it for ever.
    return !FreeBeds().empty() && Drag(*alike.front(), *random_.Pick(FreeBeds()));
  }

  bool PotTheBest() {
    const Slot* best = board_.BiggestItemBed();
    if (!best || best->LevelInPlay() <= pot_.LevelInPlay()) return false;
    if (!pot_.IsBusy()) return Drag(*best, pot_);
    // A swap takes two turns: this one empties the pot onto a bed, and a later one finds it free
    // for the best item.
    return pot_.ItemInPlay() && !FreeBeds().empty() && Drag(pot_, *FreeBeds().front());
  }

  Session& session_;
  const Event& event_;
  // `beds_` and `pot_` below read `board_` as they are initialised, so it must stay declared
  // before them.
  const EventBoard& board_ = *FindInScene<EventBoard>();
  const EventTutorial& tutorial_ = *FindInScene<EventTutorial>();
  const BuyFruitPanel& buyPanel_ = *FindInScene<BuyFruitPanel>();
  const std::vector<Slot*>& beds_ = board_.beds();
  Slot& pot_ = *board_.pots().front();
  Random random_;
};

}  // namespace

void EventBot::Enter() {
  OpenEvent(kind_);
  EnterEvent(RulesOf(kind_));
  session_.Until("buyNutsBtn");
  session_.Wait(1);
}

bool EventBot::PlayToLevel(int level, double hours) {
  const Event& event = Event::Of(kind_);
  Player player(session_, event);
  const double start = Time::now();
  levelTimes_.clear();
  while (true) {
    const double played = Time::now() - start;
    // Levels gained since the last turn get the present time and earlier entries stay: a jump from
    // 2 to 4 at 90 s adds 90 twice.
    levelTimes_.resize(event.topLevel(), played);
    if (event.topLevel() >= level) return true;
    if (played > hours * kSecondsPerHour) return false;
    player.Act();
  }
}

bool ReportEventPacing(std::string_view name, std::uint64_t seed, std::ostream& output) {
  bool onPace = true;
  for (const EventKind kind : kEventCycle) {
    if (!name.empty() && EventNamed(name).kind != kind) continue;
    Session session({.seed = seed, .step = kCoarseStep});
    session.Start();
    EventBot bot(session, kind);
    bot.Enter();
    const bool finished = bot.PlayToLevel(Event::kMaxLevel, kLongestHours);
    // After a run that gave up, this is when the last level was reached, not the time limit.
    const double hours = bot.levelTimes().back() / kSecondsPerHour;
    output << fmt::format("{}: level {} after {:.1f} h; minutes to each level:", RulesOf(kind).name,
                          bot.levelTimes().size(), hours);
    for (const double seconds : bot.levelTimes()) output << fmt::format(" {:.0f}", seconds / 60);
    output << std::endl;
    onPace = onPace && finished && hours >= kShortestHours;
  }
  return onPace;
}

}  // namespace pg
