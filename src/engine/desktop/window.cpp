/*
 * Opens an SDL window and runs a game in it until the engine is asked to quit. Each pass of the
 * loop first handles the queued events, then either sleeps, while the engine is paused, or steps
 * the game, draws a frame and presents it. Mouse and finger positions are both brought to shares
 * of the window, then to output pixels, then to canvas coordinates through the renderer's view of
 * the last frame. A failure to open surfaces as a `std::runtime_error` from the constructor.
 */
#include "engine/desktop/window.h"

#include <chrono>
#include <csignal>
#include <stdexcept>

#include "engine/desktop/renderer.h"
#include "engine/engine.h"

namespace pg {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr float kShareOfScreen = 0.9f;
constexpr Vec2 kSmallestWindow{180, 320};
constexpr int kIconSize = 128;
// The mouse takes the same input calls as a finger, under this id.
constexpr int kMouseFinger = -1;
/// A stall, such as a drag of the window, counts for no more than this.
constexpr float kLongestFrame = 0.25f;
/// The pace where the display does not set one by making the window wait.
constexpr std::chrono::microseconds kShortestFrame{16'000};
constexpr std::chrono::milliseconds kPausedPoll{100};
// Ten polls of 100 ms make `idle` run about once a second while paused.
constexpr int kPollsPerIdle = 10;

/// SDL turns SIGINT and SIGTERM into a quit; a closed terminal is one too.
volatile std::sig_atomic_t hungUp = 0;

// A signal handler may do very little safely, so it sets a flag that `Run` reads on its next pass.
void OnHangUp(int /*signal*/) { hungUp = 1; }

[[noreturn]] void FailToOpen(std::string_view reason) {
  throw std::runtime_error(fmt::format("cannot open a window: {}", reason));
}

struct Video {
  Video() {
    // Otherwise SDL would also report each touch as a mouse event, and one tap would arrive under
    // two finger ids.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Left to choose, SDL would fall back to a driver that shows nothing.
    if (!SDL_getenv("SDL_VIDEODRIVER")) {
      if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) FailToOpen("there is no display");
      // SDL tries the drivers in the order listed. The hint must be set before `SDL_Init`, which
      // picks the driver.
      SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) FailToOpen(SDL_GetError());
    // Cleared before the handler is installed, so a hang-up from an earlier window does not end
    // this one and a new one is not lost.
    hungUp = 0;
    std::signal(SIGHUP, OnHangUp);
  }
  ~Video() {
    std::signal(SIGHUP, SIG_DFL);
    SDL_Quit();
  }
};

SDL_Window* Open(const std::string& title, std::optional<Vec2> size) {
  SDL_Rect screen{0, 0, 1920, 1080};
  SDL_GetDisplayUsableBounds(0, &screen);
  // Without a given size the window keeps the canvas's proportions: on a usable height of 1080 it
  // is 972 high. If the bounds cannot be read, `screen` keeps the values it starts with.
  const Vec2 wanted = size.value_or(kCanvasSize * (kShareOfScreen * static_cast<float>(screen.h) / kCanvasSize.y));
  SDL_Window* window =
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(wanted.x),
                       static_cast<int>(wanted.y), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) FailToOpen(SDL_GetError());
  SDL_SetWindowMinimumSize(window, static_cast<int>(kSmallestWindow.x), static_cast<int>(kSmallestWindow.y));
  return window;
}

SDL_Renderer* OpenRenderer(SDL_Window* window) {
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) FailToOpen(SDL_GetError());
  return renderer;
}

}  // namespace

class DesktopWindow::Impl {
 public:
  Impl(const std::string& title, std::optional<Vec2> size) : window_(Open(title, size), SDL_DestroyWindow) {}

  // The surface borrows the pixels of `icon` rather than copying them, so the bitmap has to
  // outlive it. SDL keeps its own copy for the window, which is why the surface can be freed at
  // once.
  void SetIcon(const Sprite& sprite) {
    Bitmap icon = RasterizeSprite(sprite, kIconSize, kIconSize);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height, 32,
                                                              icon.width * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_SetWindowIcon(window_.get(), surface);
    SDL_FreeSurface(surface);
  }

  void Run(const Game& game) {
    const Engine& engine = Engine::Get();
    auto lastFrame = SteadyClock::now();
    for (int polls = 1; !engine.quitRequested();) {
      for (SDL_Event event; SDL_PollEvent(&event);) Handle(event, game);
      if (hungUp) Engine::Get().RequestQuit();
      if (engine.paused()) {
        std::this_thread::sleep_for(kPausedPoll);
        if (polls++ % kPollsPerIdle == 0) game.idle();
        // Keeps the time spent paused out of the first step afterwards.
        lastFrame = SteadyClock::now();
        continue;
      }
      const auto now = SteadyClock::now();
      // After a stall of 2 s the game is stepped by 0.25 s, and the rest of the time is dropped.
      game.step(std::min(std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count(), kLongestFrame));
      renderer_.DrawFrame();
      SDL_RenderPresent(sdl_.get());
      // Counted from the start of the frame: after 5 ms of work it sleeps about 11 ms, and if
      // presenting already waited longer than 16 ms it returns at once.
      std::this_thread::sleep_until(now + kShortestFrame);
    }
  }

 private:
  /// From a share of the window's width and height.
  Vec2 ToCanvas(Vec2 share) const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(sdl_.get(), &width, &height);
    return renderer_.ToCanvas(share * Vec2{width, height});
  }

  // Mouse positions come in window units, which differ from output pixels on a high-density
  // display. At x = 100 in a window 400 wide the share is 0.25, which is pixel 200 of an output
  // 800 wide.
  Vec2 MouseToCanvas(int x, int y) const {
    int width = 1, height = 1;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return ToCanvas({static_cast<double>(x) / width, static_cast<double>(y) / height});
  }

  void Handle(const SDL_Event& event, const Game& game) {
    Input& input = Input::Get();
    // Both refer into the event's union, so each may be read only in the cases of its own type.
    const SDL_TouchFingerEvent& touch = event.tfinger;
    const SDL_MouseButtonEvent& mouse = event.button;
    switch (event.type) {
      case SDL_QUIT: return Engine::Get().RequestQuit();
      case SDL_WINDOWEVENT: return HandleWindowChange(event.window.event, game);
      case SDL_RENDER_DEVICE_RESET: return renderer_.Reset();
      case SDL_KEYDOWN:
        // Holding the key down counts as one press.
        if (event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat) input.PressBack();
        return;
      case SDL_MOUSEBUTTONDOWN:
        if (mouse.button == SDL_BUTTON_LEFT) input.FingerDown(kMouseFinger, MouseToCanvas(mouse.x, mouse.y));
        return;
      case SDL_MOUSEBUTTONUP:
        if (mouse.button == SDL_BUTTON_LEFT) input.FingerUp(kMouseFinger, MouseToCanvas(mouse.x, mouse.y));
        return;
      case SDL_MOUSEMOTION: return input.FingerMove(kMouseFinger, MouseToCanvas(event.motion.x, event.motion.y));
      case SDL_MOUSEWHEEL: {
        int x = 0, y = 0;
        SDL_GetMouseState(&x, &y);
        const Touchable* under = input.TouchableAt(MouseToCanvas(x, y));
        if (ScrollView* list = under ? under->object().GetInParents<ScrollView>() : nullptr;
            list && list->interactable) {
          // A positive wheel value lowers the offset: from 200, one notch asks for 70. Touchpads
          // send fractions, so half a notch moves 65.
          list->ScrollTo(list->offset() - kWheelStep * event.wheel.preciseY);
        }
        return;
      }
      // SDL gives finger positions as shares of the window already, so they skip `MouseToCanvas`.
      case SDL_FINGERDOWN: return input.FingerDown(static_cast<int>(touch.fingerId), ToCanvas({touch.x, touch.y}));
      case SDL_FINGERMOTION: return input.FingerMove(static_cast<int>(touch.fingerId), ToCanvas({touch.x, touch.y}));
      case SDL_FINGERUP: return input.FingerUp(static_cast<int>(touch.fingerId), ToCanvas({touch.x, touch.y}));
    }
  }

  static void HandleWindowChange(int change, const Game& game) {
    switch (change) {
      case SDL_WINDOWEVENT_MINIMIZED:
      case SDL_WINDOWEVENT_HIDDEN: return game.setPaused(true);
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED:
      case SDL_WINDOWEVENT_SHOWN: return game.setPaused(false);
      // Losing focus does not call `setPaused`, since the window may still be in view.
      case SDL_WINDOWEVENT_FOCUS_LOST: return Engine::Get().SetFocused(false);
      case SDL_WINDOWEVENT_FOCUS_GAINED: return Engine::Get().SetFocused(true);
    }
  }

  /// Canvas pixels that a list moves for one notch of the mouse wheel.
  static constexpr float kWheelStep = 130;

  // The order of these members matters: each needs the ones above it, and they are destroyed from
  // the last up. Textures go before the SDL renderer, that before the window, and `SDL_Quit` comes
  // last.
  Video video_;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_;
  std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> sdl_{OpenRenderer(window_.get()), SDL_DestroyRenderer};
  Renderer renderer_{sdl_.get()};
};

DesktopWindow::DesktopWindow(const std::string& title, std::optional<Vec2> size)
    : impl_(std::make_unique<Impl>(title, size)) {}

// Defined here because destroying `impl_` needs the complete `Impl`.
DesktopWindow::~DesktopWindow() = default;

void DesktopWindow::SetIcon(const Sprite& icon) { impl_->SetIcon(icon); }

void DesktopWindow::Run(const Game& game) { impl_->Run(game); }

}  // namespace pg
