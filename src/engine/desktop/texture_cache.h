#pragma once

#include <SDL.h>

#include <future>
#include <memory>
#include <unordered_map>

#include "engine/base/worker_pool.h"
#include "engine/graphics/bitmap.h"

namespace pg {

/// Keeps the textures of the sprites and labels drawn lately. Sprites are rasterised side by side on other threads, and
/// so are the labels that are made ahead of being shown.
class TextureCache {
 public:
  struct Entry {
    std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> texture{nullptr, SDL_DestroyTexture};
    int width = 0;
    int height = 0;
    /// Every pixel is solid, so it can be copied without blending.
    bool opaque = false;
    /// A sprite's pixels while they are being made.
    std::future<Bitmap> pending;
    /// A label's, when it is made ahead; `rect` is set with them.
    std::future<TextBitmap> pendingText;
    /// Where a label's pixels lie in its coordinates.
    Rect rect;
    /// The part of a sprite that its pixels show, as shares of its width and height.
    Rect part = kWholePicture;
    std::int64_t usedInFrame = 0;

    /// What its pixels take of memory.
    std::size_t bytes() const { return std::size_t{4} * width * height; }
  };

  static constexpr Rect kWholePicture{{0, 0}, {1, 1}};

  explicit TextureCache(SDL_Renderer* renderer);

  // An entry stays valid until `EndFrame`.
  /// `shown` is the part that shows, as shares of the sprite's width and height: a large picture is made only as far as
  /// that reaches, and the entry's `part` tells how far. `ahead` when it is not shown yet, so that its pixels come
  /// after those that are.
  Entry& ForSprite(const Sprite& sprite, Vec2 size, float scale, bool grayscale, const Rect& shown = kWholePicture,
                   bool ahead = false);
  Entry& ForLabel(const Label& label, float scale);
  /// Whether `ForLabel` would find its texture ready.
  bool Holds(const Label& label, float scale) const;
  /// Turns finished pixels into a texture. False when they are not finished and `wait` is false.
  bool Finish(Entry& entry, bool wait);
  /// A finished texture of the same picture at another size, or of more of it, to stand in while the entry's pixels are
  /// being made.
  Entry* StandIn(const Entry& entry);

  /// Starts making a label's texture on another thread, unless it is made or being made; it is kept as if drawn.
  /// Returns the entry while its pixels are ready but not yet a texture.
  Entry* PrepareLabel(const Label& label, float scale);

  /// Drops the textures that have gone unused the longest once they take more than `budgetBytes`.
  void EndFrame(std::size_t budgetBytes);
  void Clear();
  /// What the textures kept take.
  std::size_t Bytes() const;

 private:
  struct SpriteKey {
    std::size_t id;
    int width, height;
    bool grayscale;
    PixelRect part;
    bool operator==(const SpriteKey&) const = default;
  };
  struct SpriteEntry : Entry {
    SpriteKey key;
    /// A nine-slice keeps its borders only at the size it was made for.
    bool stretches = true;
  };
  struct SpriteKeyHash {
    std::size_t operator()(const SpriteKey& key) const {
      return key.id + key.width * 8191u + key.height + key.part.left * 127u + key.part.top * 31u;
    }
  };
  /// What a label showed when it was last drawn, and the key of its texture.
  struct LabelShown {
    std::string text;
    TextStyle style;
    Color color;
    Rect box;
    float scale = 0;
    std::string key;
    std::int64_t usedInFrame = 0;

    bool Shows(const Label& label, float atScale) const;
  };

  std::future<Bitmap> Rasterize(const Sprite& sprite, const SpriteKey& key, float scale, bool ahead);
  void Upload(Entry& entry, const Bitmap& bitmap);
  /// The texture of what the label shows, and whether it is new.
  std::pair<Entry*, bool> TextOf(const Label& label, float scale);

  SDL_Renderer* renderer_;
  std::unordered_map<SpriteKey, SpriteEntry, SpriteKeyHash> sprites_;
  /// The address is only a key: what it holds is checked against the label before each use.
  std::unordered_map<const Label*, LabelShown> labels_;
  /// Labels of the same content share a texture, such as the amounts that a pot earns again and again.
  std::unordered_map<std::string, Entry> texts_;
  std::int64_t frame_ = 0;
  bool grown_ = false;
  WorkerPool workers_;
};

}  // namespace pg
