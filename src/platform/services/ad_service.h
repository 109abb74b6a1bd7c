#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pg {

enum class AdKind { Banner, Interstitial, Rewarded };
enum class AdReport { Loaded, FailedToLoad, Opened, EarnedReward, Closed };

/// One ad. A full-screen one is used up by showing it; destroying a banner takes it off the screen.
class Ad {
 public:
  virtual ~Ad() = default;

  virtual void Load() = 0;
  virtual bool IsLoaded() const = 0;
  /// A banner goes to the bottom of the screen, and appears there as soon as it has loaded.
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

/// Draws the game's own ads, for a provider that brings none.
class AdCards {
 public:
  virtual ~AdCards() = default;

  /// False while another card fills the screen. A card covers the banner as well, which comes back when it closes. With
  /// `away`, the game beneath is in the background until then; otherwise it goes on beneath the card.
  virtual bool ShowFullScreen(AdKind kind, bool away, std::function<void(bool watchedOut)> closed) = 0;
  /// Makes room for a banner, or gives it back.
  virtual void ReserveBannerStrip(bool reserved) = 0;
  virtual void ShowBanner(std::function<void()> tapped) = 0;
  virtual void HideBanner() = 0;
};

/// Supplies the ads. It is called on the main thread, but an ad's reports come on a thread of the service's own.
class AdService {
 public:
  struct Settings {
    /// The game is in the background while a full-screen ad shows, and comes back when it closes.
    bool pauseInBackground = false;
    std::vector<std::string> testDevices;
    /// It has to outlive every ad.
    AdCards* cards = nullptr;
  };
  using Listener = std::function<void(AdReport)>;

  virtual ~AdService() = default;

  /// `done` runs on the main thread.
  virtual void Initialize(Settings settings, std::function<void()> done) = 0;
  virtual std::unique_ptr<Ad> Create(AdKind kind, std::string_view unitId, Listener listener) = 0;
  virtual void EndFrame() {}
};

}  // namespace pg
