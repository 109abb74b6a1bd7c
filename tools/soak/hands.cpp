/*
 * Turns one look at the screen into random touches: a gesture is drawn by weight, its points are
 * chosen among the targets seen, and the touches go to the session or straight to the input. Each
 * choice draws from the shared `Random`, so adding or reordering draws changes what a seed
 * replays. The targets were seen before the gesture began and may be out of date after its first
 * frame. The game can quit in any frame, so longer gestures ask `running()` before they go on. The
 * press counts live as long as the `Hands` and steer it towards neglected buttons.
 */
#include "soak/hands.h"

#include <numeric>

namespace pg::soak {
namespace {

constexpr float kLeadWeight = 30;
/// Keeps the player at a board, which takes many more actions to try out than the shop or the way back.
constexpr float kDistractionWeight = 0.1f;
constexpr std::array kDistractions{"back", "home", "pause", "shop", "plus", "Banner", "Flowerbed", "FlowerPot"};
constexpr int kMostFingers = 4;

bool HoldsAny(const std::string& path, const auto& words) {
  return std::ranges::any_of(words, [&](std::string_view word) { return path.find(word) != path.npos; });
}

/// Pieces that show the same pictures are twins.
std::size_t LookOf(const Object& piece) {
  // A sum does not depend on the order of the images. Two different sets could add up to the same
  // number, which would merely suggest a fruitless drag.
  std::size_t look = 0;
  for (const Image* image : piece.GetAllInChildren<Image>()) {
    if (image->running()) look += image->sprite.id();
  }
  return look;
}

std::string Describe(Vec2 point) {
  const Touchable* touched = Input::Get().TouchableAt(point);
  const Vec2 fromCorner = point - kCanvas.min;
  return fmt::format("{:.0f},{:.0f} ({})", fromCorner.x, fromCorner.y, touched ? touched->object().Path() : "nothing");
}

}  // namespace

// Walks along the weights, taking each off a random part of their sum, and stops where the rest
// turns negative. With weights 12, 60 and 6, a draw of 50 leaves 38 and then -22, so the index is
// 1. A weight of 0 leaves the rest unchanged and is passed over. The last index needs no test, so
// rounding cannot lead past the end.
int ChooseByWeight(Random& random, const std::vector<float>& weights) {
  float left = random.Float(0, std::reduce(weights.begin(), weights.end()));
  int index = 0;
  while (index + 1 < std::ssize(weights) && (left -= weights[index]) >= 0) ++index;
  return index;
}

void Hands::Play(const Screen& screen) {
  const bool pieces = !screen.pieces.empty();
  // The weights are relative. With pieces and buttons on screen they add up to 102.7, so about 58%
  // of the gestures are drags. A weight of 0 also keeps the third gesture from picking out of an
  // empty list of pieces.
  const std::pair<float, std::function<void()>> gestures[] = {
      {screen.buttons.empty() ? 0
       : pieces               ? 12
                              : 30,
       [&] { TapButton(screen); }},
      {pieces                 ? 60
       : screen.lists.empty() ? 1
                              : 8,
       [&] { Drag(screen); }},
      {pieces ? 6 : 0, [&] { TapAt(random_.Pick(screen.pieces).point, random_.Int(1, 5)); }},
      {4, [&] { TapAt(AnyPoint(), 1); }},
      {6, [&] { Fumble(screen); }},
      {14, [&] { Wait(random_.Float(0.2f, 1.2f)); }},
      {0.7f, [&] { Wait(random_.Float(2, 15)); }},
  };
  std::vector<float> weights;
  for (const auto& [weight, gesture] : gestures) weights.push_back(weight);
  gestures[ChooseByWeight(random_, weights)].second();
}

void Hands::Wait(double seconds) {
  if (narrate) narrate(fmt::format("wait {:.2f}", seconds));
  session_.Wait(seconds);
}

Vec2 Hands::AnyPoint() {
  // The mouse also gets beyond the canvas.
  constexpr float kBeyond = 1.1f;
  return kCanvas.max * Vec2{random_.Float(-kBeyond, kBeyond), random_.Float(-kBeyond, kBeyond)};
}

/// The less a button has been pressed, the likelier it is.
Vec2 Hands::ChooseButton(const Screen& screen) {
  if (screen.buttons.empty()) return AnyPoint();
  std::vector<float> weights;
  for (const Screen::Target& button : screen.buttons) {
    // Distractions are sought in the button's own name, leads in its path from the first slash on,
    // so a lead can also name a parent. The later tests win: a lead outweighs a distraction, and
    // the close button's weight replaces both.
    const std::string path = button.object->Path();
    float appeal = HoldsAny(button.object->name, kDistractions) ? kDistractionWeight : 1;
    if (HoldsAny(path.substr(path.find('/')), leads_)) appeal = kLeadWeight;
    // Grows with the crowd, so that a full window still gets closed: among 16 buttons it weighs 4
    // against 1 for a plain one.
    if (button.object->name == "closeBtn") appeal = std::sqrt(static_cast<float>(screen.buttons.size()));
    // Three earlier presses halve the weight, as 1 / sqrt(1 + 3) is 0.5. Buttons with the same
    // path share one count.
    weights.push_back(appeal / std::sqrt(1.0f + static_cast<float>(presses_[path])));
  }
  const Screen::Target& button = screen.buttons[ChooseByWeight(random_, weights)];
  ++presses_[button.object->Path()];
  return button.point;
}

// Falls through from the most promising ends to the least. If hints, twins and drops are all
// there, a picked piece goes to a hint in 40% of cases, to a twin in 30%, to a drop in 27% and
// anywhere in 3%. Where one kind is missing, its share passes on to those after it.
Hands::Stroke Hands::ChooseStroke(const Screen& screen) {
  if (screen.pieces.empty() || random_.Chance(0.05f)) {
    return {screen.lists.empty() ? AnyPoint() : random_.Pick(screen.lists).point, AnyPoint()};
  }
  const Screen::Target piece = random_.Pick(screen.pieces);
  std::vector<Vec2> ends;
  if (random_.Chance(0.4f)) ends = screen.hints;
  if (ends.empty() && random_.Chance(0.5f)) {
    const std::size_t look = LookOf(*piece.object);
    for (const Screen::Target& other : screen.pieces) {
      if (other.object != piece.object && LookOf(*other.object) == look) ends.push_back(other.point);
    }
  }
  if (ends.empty() && random_.Chance(0.9f)) ends = screen.drops;
  return {piece.point, ends.empty() ? AnyPoint() : random_.Pick(ends)};
}

void Hands::TapAt(Vec2 point, int times) {
  if (narrate) narrate(fmt::format("tap {} x{}", Describe(point), times));
  for (int i = 0; i < times && session_.running(); ++i) session_.Tap(point);
}

void Hands::TapButton(const Screen& screen) {
  const Vec2 point = ChooseButton(screen);
  TapAt(point, random_.Chance(0.15f) ? random_.Int(2, 5) : 1);
}

void Hands::Drag(const Screen& screen, const std::function<void()>& midway) {
  // The session's own taps use finger 0.
  constexpr int kFinger = 1;
  Stroke stroke = ChooseStroke(screen);
  if (narrate) narrate(fmt::format("drag {} {}", Describe(stroke.from), Describe(stroke.to)));
  Input::Get().FingerDown(kFinger, stroke.from);
  // Down and halfway fall into the same frame; the piece is let go in a later one.
  Input::Get().FingerMove(kFinger, Lerp(stroke.from, stroke.to, 0.5f));
  session_.Step();
  if (session_.running() && random_.Chance(0.1f)) {
    // Some places to drop a piece appear only while it is held.
    session_.Wait(0.4);
    // If the game quit during the wait there is no screen to look at; the old drops then count as
    // nothing new, and the stroke keeps its end.
    const std::vector<Vec2> drops = session_.running() ? Screen::Look().drops : screen.drops;
    const auto isNew = [&](Vec2 drop) { return !std::ranges::count(screen.drops, drop); };
    if (const auto drop = std::ranges::find_if(drops, isNew); drop != drops.end()) stroke.to = *drop;
  }
  if (session_.running() && midway) midway();
  if (session_.running()) Input::Get().FingerUp(kFinger, stroke.to);
  session_.Step();
}

void Hands::Fumble(const Screen& screen) {
  struct Finger {
    int id;
    Stroke stroke;
    int step = 0;
  };
  std::vector<Finger> fingers;
  // The upper bound is exclusive, so two to four fingers take part, numbered from 1 up.
  for (int id = random_.Int(2, kMostFingers + 1); id > 0; --id) {
    const Vec2 button = ChooseButton(screen);
    const Stroke stroke = random_.Chance(0.5f) ? ChooseStroke(screen) : Stroke{button, button};
    if (narrate) narrate(fmt::format("finger {} {} {}", id, Describe(stroke.from), Describe(stroke.to)));
    fingers.push_back({id, stroke});
  }
  // Each turn moves one random finger a step on: down, halfway, up. Four fingers make twelve such
  // events, which at a 30% chance of a frame after each take about four frames in all.
  while (!fingers.empty() && session_.running()) {
    const auto finger = fingers.begin() + random_.Int(0, static_cast<int>(fingers.size()));
    // A copy, because lifting the finger erases the element that holds the stroke.
    const auto [from, to] = finger->stroke;
    switch (finger->step++) {
      case 0: Input::Get().FingerDown(finger->id, from); break;
      case 1: Input::Get().FingerMove(finger->id, Lerp(from, to, 0.5f)); break;
      default: Input::Get().FingerUp(finger->id, to); fingers.erase(finger);
    }
    if (random_.Chance(0.03f)) Input::Get().PressBack();
    // The last lift always gets its frame, so that the game handles it before the next look at the
    // screen.
    if (fingers.empty() || random_.Chance(0.3f)) session_.Step();
  }
}

}  // namespace pg::soak
