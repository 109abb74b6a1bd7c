/*
 * Runs the game on a simulated clock and plays it through the engine's input. Each action needs a
 * running game, hands its input over and then calls `Step`, which moves the clock, lets the
 * writers finish and runs a frame. A frame may end the game, so code that steps in a loop must
 * expect `game_` to be empty afterwards. Targets are resolved against the stage's current
 * placements, topmost first, and are checked for reach before a press. The options, clock and data
 * folder belong to the session and outlive each launch, which is what lets a restart find its
 * saves.
 */
#include "playtest/session.h"

#include <charconv>
#include <ranges>
#include <thread>

#include "engine/desktop/offscreen.h"
#include "frame/loading/scene_names.h"
#include "platform/services/outside_services.h"

namespace pg {
namespace {

constexpr int kFinger = 0;
constexpr int kMostScrollDrags = 100;
/// The garden's flowers arrive within this many frames of the scene.
constexpr int kSettleFrames = 4;
constexpr float kShotScale = 0.625f;
/// An object smaller than this is still popping up.
constexpr float kSmallestSeen = 0.25f;

// The trailing `%c` catches leftovers: "100,200" fills two fields and is a point, "100,200x" fills
// three and is not, and a path such as "beds/3" fills none. Adding `kCanvas.min` turns an offset
// from the top left into engine coordinates.
std::optional<Vec2> ParsePoint(std::string_view text) {
  Vec2 point;
  char rest = 0;
  if (std::sscanf(std::string(text).c_str(), "%f,%f%c", &point.x, &point.y, &rest) != 2) return std::nullopt;
  return point + kCanvas.min;
}

// A step is a name or a child index counted from 0, so "2" means the third child or one named "2".
// The whole step has to be a number, hence the check of `end`. The object must have a parent,
// which `PathEndsWith` makes sure of first.
bool IsStep(const Object& object, std::string_view step) {
  if (object.name == step) return true;
  std::size_t index = 0;
  const auto [end, error] = std::from_chars(step.begin(), step.end(), index);
  const auto& siblings = object.parent()->children();
  return error == std::errc() && end == step.end() && index < siblings.size() && siblings[index] == &object;
}

bool PathEndsWith(const Object& object, std::string_view path) {
  const std::size_t slash = path.rfind('/');
  // Without a slash, `slash + 1` wraps from `npos` to 0 and the whole path is the step. An object
  // without a parent never matches.
  if (!object.parent() || !IsStep(object, path.substr(slash + 1))) return false;
  if (slash == path.npos) return true;
  // A window's panel may be left out, as in "NewLevelWindow/okBtn".
  const Object& parent = *object.parent();
  const std::string_view rest = path.substr(0, slash);
  return PathEndsWith(parent, rest) || (parent.name == "panel" && PathEndsWith(*parent.parent(), rest));
}

// The smaller axis decides, and `abs` lets a mirrored object, whose scale is negative, count as
// grown.
bool HasGrown(const Object& object) {
  const Vec2 scale = object.CanvasTransform().scale;
  return std::min(std::abs(scale.x), std::abs(scale.y)) >= kSmallestSeen;
}

// The banner strip extends the canvas at its far vertical edge, so points inside it count too.
bool IsOnScreen(Vec2 point) {
  return Rect{kCanvas.min, kCanvas.max + Vec2{0, Engine::Get().bannerStrip}}.Contains(point);
}

/// Names that siblings share are given as child indexes.
std::string UniquePath(const Object& object) {
  const auto& siblings = object.parent()->children();
  const bool shared = std::ranges::count(siblings, object.name, &Object::name) > 1;
  // The second of three siblings named "slot" becomes "1", a step that `IsStep` accepts, so the
  // result can be used as a target again. The topmost object is left out of the path.
  const std::string step =
      shared ? std::to_string(std::ranges::find(siblings, &object) - siblings.begin()) : object.name;
  return object.parent()->parent() ? UniquePath(*object.parent()) + '/' + step : step;
}

}  // namespace

Session::Session(SessionOptions options) : options_(std::move(options)) {
  // A reference, so that the changes below stay in `options_` and reach every later launch.
  PlatformOptions& platform = options_.platform;
  if (platform.dataFolder.empty()) {
    std::string pattern = std::filesystem::temp_directory_path() / "petalgrove-XXXXXX";
    if (!mkdtemp(pattern.data())) throw PlayError("cannot make a temporary folder");
    // `mkdtemp` has replaced the X's in `pattern` by now. `temporaryFolder_` is set here alone, so
    // a folder that the caller chose is never deleted by the destructor.
    platform.dataFolder = temporaryFolder_ = pattern;
    if (platform.culture.empty()) platform.culture = "en-US";
    if (platform.language.empty()) platform.language = "English";
  }
  platform.clock = clock_;
  platform.files.sync = false;
  // The callback holds this session's address and is valid only while the session lives there.
  platform.openLink = [this](const std::string& url) { openedLinks_.push_back(url); };
  if (!outside().showNotification) outside().showNotification = [](const Notification&) {};
}

Session::~Session() {
  // Quitting may still write to the folder, so it comes before the removal. The error code keeps
  // `remove_all` from throwing out of a destructor.
  Quit();
  std::error_code ignored;
  if (!temporaryFolder_.empty()) std::filesystem::remove_all(temporaryFolder_, ignored);
}

void Session::RequireRunning() const {
  if (!game_) throw PlayError("the game is not running");
}

Application& Session::game() {
  RequireRunning();
  return *game_;
}

void Session::Launch() {
  if (game_) throw PlayError("the game is already running");
  // Each launch takes the next seed: with a first seed of 1, a restart runs with 2. Runs differ
  // from each other, yet the whole session can be repeated.
  game_.emplace(options_.platform, EngineOptions{.seed = options_.seed++});
}

void Session::Start() {
  Launch();
  const bool arrived = WaitUntil([] {
    // A start this slow is waiting for a server, which answers in real time.
    constexpr double kUsualStart = 3;
    // Past that point each check sleeps for as long as the last frame took on the simulated clock.
    // Otherwise the 30 simulated seconds could run out before a real answer arrives.
    if (Time::realNow() > kUsualStart) std::this_thread::sleep_for(std::chrono::duration<float>(Time::realDelta()));
    return Scenes::Get().activeName() == SceneNames::kGame;
  });
  if (!arrived) throw PlayError("the garden did not appear");
  for (int i = 0; i < kSettleFrames; ++i) Step();
}

void Session::Quit() {
  if (!game_) return;
  std::optional<std::string> unsaved = game_->Quit();
  // The first failure is kept; later quits do not replace it.
  if (!unsavedQuit_) unsavedQuit_ = std::move(unsaved);
  game_.reset();
}

void Session::Kill() {
  namespace fs = std::filesystem;
  RequireRunning();
  // What the game handed its writer by the end of its last frame is written within moments.
  Platform::Get().WaitForWriters();
  // Quitting saves, so it runs on the folders while copies of them keep what a kill would leave.
  std::vector<fs::path> folders{options_.platform.dataFolder};
  // If both settings name the same folder, it is handled once.
  if (const fs::path& cloud = options_.platform.cloudFolder; !cloud.empty() && cloud != folders[0]) {
    folders.push_back(cloud);
  }
  // The suffix is added to the folder's own name, as in "data.killed", which makes the copy a
  // sibling that a rename can put back.
  const auto copyOf = [](fs::path folder) { return folder += ".killed"; };
  for (const fs::path& folder : folders) {
    // A copy left from an earlier run would make `fs::copy` fail on files that exist already.
    fs::remove_all(copyOf(folder));
    if (fs::exists(folder)) fs::copy(folder, copyOf(folder), fs::copy_options::recursive);
  }
  // What a quit could not save, a kill would not have saved either.
  const std::optional<std::string> unsaved = unsavedQuit_;
  Quit();
  unsavedQuit_ = unsaved;
  for (const fs::path& folder : folders) {
    // Everything the quit wrote goes away with the folder. A folder that did not exist before the
    // kill does not exist after it.
    fs::remove_all(folder);
    if (fs::exists(copyOf(folder))) fs::rename(copyOf(folder), folder);
  }
}

void Session::Restart() {
  Quit();
  Start();
}

void Session::Resume() {
  // Unpausing comes first, because `Step` only idles a paused game.
  game().SetPaused(false);
  Step();
}

void Session::SetFocused(bool focused) {
  RequireRunning();
  Engine::Get().SetFocused(focused);
  Step();
}

void Session::Back() {
  RequireRunning();
  Input::Get().PressBack();
  Step();
}

void Session::Step() {
  // The clock moves before the game runs, so the frame sees the new time. It also moves when no
  // game is running.
  clock_->Advance(options_.step);
  if (!game_) return;
  // What the writers were handed is written, and answered, by the next frame, as on an idle disk, however busy the
  // machine: a frame here takes no time on the clock.
  Platform::Get().WaitForWriters();
  if (Engine::Get().paused()) return game_->Idle();
  game_->Step(options_.step);
  // A quit that the game asks for is carried out after its frame has returned, as `Quit` destroys
  // the application.
  if (Engine::Get().quitRequested()) Quit();
}

void Session::Sleep(double seconds) {
  clock_->Sleep(seconds);
  Step();
}

void Session::Wait(double seconds) {
  // Time is rounded to whole frames: with a step of 0.25, 0.3 s is one frame and 0.1 s is none.
  for (long frames = std::lround(seconds / options_.step); frames > 0; --frames) {
    Step();
  }
}

bool Session::WaitUntil(const std::function<bool()>& condition, double seconds) {
  // The condition is tested before the first frame and again after the last. With a step of 0.25,
  // 30 s allow 120 frames and 121 tests; 0 s still gives one test.
  for (long frames = std::lround(seconds / options_.step); !condition(); --frames) {
    if (frames <= 0) return false;
    Step();
  }
  return true;
}

void Session::Until(std::string_view target, double seconds) {
  // Any match that has grown will do, not just the topmost. `Matches` throws if the game ends
  // meanwhile, so the wait does not run on without it.
  const auto seen = [&] { return std::ranges::any_of(Matches(target), [](Object* each) { return HasGrown(*each); }); };
  if (!WaitUntil(seen, seconds)) throw PlayError(fmt::format("{} did not appear within {} s", target, seconds));
}

void Session::Tap(Vec2 point) {
  RequireRunning();
  // Press and release are both handed over before the same frame.
  Input::Get().FingerDown(kFinger, point);
  Input::Get().FingerUp(kFinger, point);
  Step();
}

void Session::Drag(Vec2 from, Vec2 to, double seconds) {
  RequireRunning();
  // A coarse step takes fewer frames, so that a drag lasts about as long.
  const int frames = std::max(1, static_cast<int>(std::lround(seconds / options_.step)));
  Input::Get().FingerDown(kFinger, from);
  for (int frame = 1; frame <= frames && game_; ++frame) {
    Input::Get().FingerMove(kFinger, Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    Step();
  }
  // A frame of the drag may have quit the game, leaving no input to release.
  if (game_) Input::Get().FingerUp(kFinger, to);
  Step();
}

void Session::ScrollTo(std::string_view target) {
  const Handle<Object> item = Find(target);
  const Handle<ScrollView> list = item ? item->GetInParents<ScrollView>() : nullptr;
  if (!list) throw PlayError(fmt::format("{} is not in a visible list", target));
  // The handle is tested each time because the item may vanish while the list moves; the loop then
  // ends in the error below.
  for (int drags = 0; drags < kMostScrollDrags && item; ++drags) {
    const Rect view = list->object().CanvasBounds();
    const Vec2 middle = item->CanvasBounds().center();
    // The item's centre has to lie inside the view with 10 pixels to spare on each side.
    if (Rect::Around(view.center(), view.size() - Vec2::All(20)).Contains(middle)) return;
    const Vec2 reach = view.size() * 0.45f, gap = view.center() - middle;
    // One drag covers at most 45% of the view either way, which keeps the finger inside the list.
    // In a view 400 high, an item 500 away from the middle moves the finger by 180, and the next
    // round measures again.
    const Vec2 end = view.center() + Vec2{std::clamp(gap.x, -reach.x, reach.x), std::clamp(gap.y, -reach.y, reach.y)};
    Input::Get().FingerDown(kFinger, view.center());
    Input::Get().FingerMove(kFinger, end);
    Wait(0.5);  // Held still, so that the list does not glide on.
    Input::Get().FingerUp(kFinger, end);
    Wait(0.3);
  }
  throw PlayError(fmt::format("{} cannot be scrolled into view", target));
}

void Session::Fingers(int count) {
  RequireRunning();
  // The finger that taps is part of `count`: 3 leaves two resting, and 0 and 1 leave none.
  Input::Get().restingFingers = std::max(count - 1, 0);
}

std::vector<Object*> Session::Matches(std::string_view path) const {
  RequireRunning();
  std::vector<Placement> placements;
  Stage::Get().Place(placements);
  std::vector<Object*> matches;
  // Placements come in drawing order, so reversing them puts the topmost match first.
  for (const Placement& placement : placements | std::views::reverse) {
    if (PathEndsWith(*placement.object, path)) matches.push_back(const_cast<Object*>(placement.object));
  }
  return matches;
}

Object* Session::Find(std::string_view path) const {
  const auto matches = Matches(path);
  return matches.empty() ? nullptr : matches.front();
}

std::optional<std::string> Session::WhyNotTappable(const Object& object) const {
  const Vec2 point = object.CanvasBounds().center();
  if (Engine::Get().paused()) return "out of reach while the game is paused";
  if (!object.visible() || !HasGrown(object)) return "hidden";
  if (!IsOnScreen(point)) return "off the canvas";
  const Touchable* touched = Input::Get().TouchableAt(point);
  if (!touched) return "not something that takes a touch";
  const bool partOfIt = touched->object().IsWithin(object);
  // A touch that lands on the object or something inside it is fine. If it lands on a parent, that
  // is fine only for an object with no touchable of its own, such as a button's icon; a button
  // whose touch goes to its parent is covered.
  if (!partOfIt && (object.Get<Touchable>() || !object.IsWithin(touched->object()))) {
    return "covered by " + touched->object().Path();
  }
  if (!touched->interactable) return "disabled";
  return std::nullopt;
}

// Nothing is said here about taking a touch, so this also serves for the end of a drag.
Vec2 Session::PointOf(std::string_view target) const {
  RequireRunning();
  std::optional<Vec2> point = ParsePoint(target);
  if (const Object* object = point ? nullptr : Find(target)) point = object->CanvasBounds().center();
  if (!point) throw PlayError(fmt::format("{} is hidden or not there", target));
  if (!IsOnScreen(*point)) throw PlayError(fmt::format("{} is off the canvas", target));
  return *point;
}

Vec2 Session::PointToPress(std::string_view target) const {
  const auto matches = ParsePoint(target) ? std::vector<Object*>() : Matches(target);
  // Either a point, which is taken as it is, or a path without a match, for which `PointOf`
  // throws.
  if (matches.empty()) return PointOf(target);
  const auto tappable = std::ranges::find_if(matches, [this](Object* each) { return !WhyNotTappable(*each); });
  // If no match can be pressed, the topmost is passed on so that the error gives its reason.
  return PointToPress(tappable == matches.end() ? *matches.front() : **tappable);
}

Vec2 Session::PointToPress(const Object& object) const {
  if (const auto reason = WhyNotTappable(object)) throw PlayError(fmt::format("{} is {}", object.Path(), *reason));
  return object.CanvasBounds().center();
}

std::string Session::TextOf(std::string_view target) const {
  if (const Object* object = Find(target)) {
    for (const Label* label : object->GetAllInChildren<Label>()) {
      if (label->running()) return label->PlainText();
    }
  }
  throw PlayError(fmt::format("{} shows no text", target));
}

std::string Session::See() const {
  if (!game_) return "the game is not running\n";
  std::vector<Placement> placements;
  Stage::Get().Place(placements);
  std::string texts, tappable;
  for (const Placement& placement : placements) {
    const Object& object = *placement.object;
    // Skips objects whose centre is clipped away, such as list rows scrolled out of view.
    if (!placement.clip.Contains(placement.transform.Apply(object.rect().center()))) continue;
    if (const Label* label = object.Get<Label>(); label && !label->text.empty() && placement.alpha > 0) {
      std::string text = label->PlainText();
      // Keeps each text on one line of the report.
      std::ranges::replace(text, '\n', ' ');
      texts += fmt::format("text {} \"{}\"\n", UniquePath(object), text);
    }
    const Touchable* touchable = object.Get<Touchable>();
    const bool reacts =
        touchable && (touchable->clicked.connected() || touchable->pressed.connected() || touchable->draggable());
    if (reacts && !WhyNotTappable(object)) tappable += fmt::format("tap {}\n", UniquePath(object));
  }
  return fmt::format("scene {}\n{}{}", Scenes::Get().activeName(), texts, tappable);
}

void Session::Shot(const std::string& file) {
  RequireRunning();
  const Vec2 size = (kCanvasSize + Vec2{0, Engine::Get().bannerStrip}) * kShotScale;
  // Height is rounded up so that a partial last row is kept: 631.25 becomes 632.
  Offscreen screen(static_cast<int>(size.x), static_cast<int>(std::ceil(size.y)));
  screen.Draw();
  if (!screen.SavePng(file)) throw PlayError(fmt::format("cannot write {}", file));
}

void Session::WithPreferences(const std::function<void(Preferences&)>& use) {
  if (game_) return use(Platform::Get().preferences());
  // With no game running, a platform is opened on the same options for the length of the call. The
  // flush writes the changes before it closes, so the next launch can read them.
  Platform stopped(options_.platform);
  use(stopped.preferences());
  stopped.Flush();
}

}  // namespace pg
