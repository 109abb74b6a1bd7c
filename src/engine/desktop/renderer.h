#pragma once

#include <vector>

#include "engine/desktop/texture_cache.h"
#include "engine/graphics/painter.h"

namespace pg {

/// Draws the stage with an SDL renderer, letterboxed into its output.
class Renderer final : private Painter {
 public:
  explicit Renderer(SDL_Renderer* renderer);

  void DrawFrame();
  /// From a pixel of the last frame's output.
  Vec2 ToCanvas(Vec2 pixel) const { return view_.Undo(pixel); }
  /// For when the graphics device has lost its textures.
  void Reset() { textures_.Clear(); }
  /// What the textures kept take.
  std::size_t TextureBytes() const { return textures_.Bytes(); }

 private:
  struct Command {
    /// Null for a plain rectangle.
    TextureCache::Entry* entry;
    Rect rect;
    /// To output pixels.
    Transform transform;
    Rect clip;
    Paint paint;
  };

  void DrawSprite(const Sprite& sprite, const Rect& rect, const Placement& placement, const Paint& paint) override;
  void DrawLabel(const Label& label, const Placement& placement) override;
  void FillRect(const Rect& rect, const Placement& placement, Color color) override;
  Rect Screen() const override { return screen_; }
  bool Rehearsing() const override { return rehearsing_; }

  void WarmUp();
  void FitView();
  /// What shows of the screen to what the placement draws, in canvas coordinates.
  Rect Visible(const Placement& placement) const;
  float RasterScale(const Placement& placement) const;
  void Record(TextureCache::Entry* entry, const Rect& rect, const Placement& placement, Paint paint);
  void Execute(const Command& command);
  void CopyStraight(const Command& command, const TextureCache::Entry& entry);
  void CopySector(const Command& command, const TextureCache::Entry& entry);

  SDL_Renderer* sdl_;
  TextureCache textures_;
  Transform view_;
  Rect screen_;
  Rect clip_;
  int texturesAhead_ = 0;
  /// Drawing a hidden object that is kept ready, which makes its textures and shows nothing.
  bool rehearsing_ = false;
  int uploadsAhead_ = 0;
  std::vector<Placement> placements_;
  std::vector<Placement> keptReady_;
  std::vector<Command> commands_;
};

}  // namespace pg
