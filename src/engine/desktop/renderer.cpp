#include "engine/desktop/renderer.h"

#include "engine/engine.h"

namespace pg {
namespace {

constexpr SDL_Color kLetterbox{0x22, 0x33, 0x1A, 0xFF};
/// The textures kept may cover the canvas this many times.
constexpr float kCachedScreens = 12;
/// A sprite drawn this small or this faint is only beginning to appear, so the frame does not wait for its pixels.
constexpr float kBarelySeen = 0.2f;
/// How many textures a frame makes for things barely seen; a window's are thus spread over the start of its opening.
constexpr int kTexturesAheadPerFrame = 2;
/// Enlarged by more than this, a picture is rasterised again at a higher resolution.
constexpr float kMostStretch = 1.3f;

Uint8 Byte(float value) { return static_cast<Uint8>(std::clamp(value, 0.0f, 1.0f) * 255 + 0.5f); }

SDL_Rect WholePixels(const Rect& rect) {
  const int left = static_cast<int>(std::lround(rect.min.x)), top = static_cast<int>(std::lround(rect.min.y));
  return {left, top, static_cast<int>(std::lround(rect.max.x)) - left, static_cast<int>(std::lround(rect.max.y)) - top};
}

float Magnification(const Transform& transform) {
  return std::max(std::abs(transform.scale.x), std::abs(transform.scale.y));
}

bool IsBarelySeen(float alpha, float magnification) { return std::min(alpha, magnification) <= kBarelySeen; }

/// The share of a picture that a straight fill leaves, from 0 to 1 on each axis.
Rect FilledShare(const Paint& paint) {
  if (paint.fill >= 1) return {{0, 0}, {1, 1}};
  switch (paint.fillMode) {
    case FillMode::FromRight: return {{1 - paint.fill, 0}, {1, 1}};
    case FillMode::FromBottom: return {{0, 1 - paint.fill}, {1, 1}};
    case FillMode::FromTop: return {{0, 0}, {1, paint.fill}};
    default: return {{0, 0}, {paint.fill, 1}};
  }
}

/// The share of `rect` that lies within `visible`, which is in the coordinates that `transform` maps it to.
Rect ShareWithin(const Rect& rect, const Transform& transform, const Rect& visible) {
  // Turned, it is made whole: its bounds are not its shape.
  if (transform.rotation != 0) return TextureCache::kWholePicture;
  const Vec2 a = transform.Undo(visible.min), b = transform.Undo(visible.max);
  const Rect here =
      Rect{{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}}.Intersection(rect);
  const Vec2 perUnit{1 / rect.size().x, 1 / rect.size().y};
  return {(here.min - rect.min) * perUnit, (here.max - rect.min) * perUnit};
}

/// Where in `rect` the `share` of it lies.
Rect PartOf(const Rect& rect, const Rect& share) {
  return {rect.min + rect.size() * share.min, rect.min + rect.size() * share.max};
}

}  // namespace

Renderer::Renderer(SDL_Renderer* renderer) : sdl_(renderer), textures_(renderer) { WarmUp(); }

void Renderer::WarmUp() {
  // A graphics driver prepares each way of drawing when it is first asked for it, which may take a frame's time. Asking
  // for all of them now spares the frame that first shows a shade or a turned picture.
  std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> texture(
      SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 2, 2), SDL_DestroyTexture);
  const std::uint32_t pixels[4] = {0x80FFFFFF, 0x80FFFFFF, 0x80FFFFFF, 0x80FFFFFF};
  SDL_UpdateTexture(texture.get(), nullptr, pixels, 8);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  // Large enough to cover whole tiles of a renderer that draws in tiles, which are drawn another way than their edges.
  constexpr int kSize = 256;
  const SDL_Rect clip{0, 0, kSize, kSize};
  SDL_RenderSetClipRect(sdl_, &clip);
  const SDL_FRect target{0, 0, kSize, kSize};
  const SDL_Rect area{0, 0, kSize, kSize};
  for (const SDL_BlendMode mode : {SDL_BLENDMODE_NONE, SDL_BLENDMODE_BLEND}) {
    SDL_SetRenderDrawBlendMode(sdl_, mode);
    SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 0x80);
    SDL_RenderFillRect(sdl_, &area);
    SDL_SetTextureBlendMode(texture.get(), mode);
    for (const Uint8 mod : {Uint8{0xFF}, Uint8{0x80}}) {
      SDL_SetTextureColorMod(texture.get(), mod, mod, mod);
      SDL_SetTextureAlphaMod(texture.get(), mod);
      SDL_RenderCopyExF(sdl_, texture.get(), nullptr, &target, 0, nullptr, SDL_FLIP_NONE);
      SDL_RenderCopyExF(sdl_, texture.get(), nullptr, &target, 10, nullptr, SDL_FLIP_HORIZONTAL);
    }
  }
  const SDL_Vertex fan[] = {{{0, 0}, {255, 255, 255, 128}, {0, 0}},
                            {{kSize, 0}, {255, 255, 255, 128}, {1, 0}},
                            {{0, kSize}, {255, 255, 255, 128}, {0, 1}}};
  SDL_RenderGeometry(sdl_, texture.get(), fan, 3, nullptr, 0);
  SDL_RenderSetClipRect(sdl_, nullptr);
  SDL_RenderClear(sdl_);
  SDL_RenderFlush(sdl_);
}

void Renderer::DrawFrame() {
  FitView();
  Stage::Get().Place(placements_);
  // All is recorded before any is drawn, so that the sprites that are new this frame are rasterised side by side.
  commands_.clear();
  texturesAhead_ = 0;
  for (const Placement& placement : placements_) {
    for (const Graphic* graphic : placement.object->graphics()) {
      if (graphic->running()) graphic->Draw(*this, placement);
    }
  }
  // What is kept ready comes after, so that what shows now is made first. Its components do not run while it is
  // hidden, but their graphics draw all the same.
  Stage::Get().PlaceKeptReady(keptReady_);
  rehearsing_ = true;
  uploadsAhead_ = 0;
  for (const Placement& placement : keptReady_) {
    for (const Graphic* graphic : placement.object->graphics()) graphic->Draw(*this, placement);
  }
  rehearsing_ = false;

  SDL_RenderSetClipRect(sdl_, nullptr);
  clip_ = {};
  SDL_SetRenderDrawColor(sdl_, kLetterbox.r, kLetterbox.g, kLetterbox.b, kLetterbox.a);
  SDL_RenderClear(sdl_);
  for (const Command& command : commands_) Execute(command);
  SDL_RenderFlush(sdl_);

  const Vec2 pixels = kCanvasSize * view_.scale;
  textures_.EndFrame(static_cast<std::size_t>(kCachedScreens * pixels.x * pixels.y * 4));
}

void Renderer::FitView() {
  int width = 1, height = 1;
  SDL_GetRendererOutputSize(sdl_, &width, &height);
  const Vec2 output{std::max(width, 1), std::max(height, 1)};
  const Vec2 shown = kCanvasSize + Vec2{0, Engine::Get().bannerStrip};
  const float scale = std::min(output.x / shown.x, output.y / shown.y);
  if (scale != view_.scale.x) textures_.Clear();
  const Vec2 margin = (output - shown * scale) / 2;
  view_ = {Vec2{std::round(margin.x), std::round(margin.y)} + kCanvasSize * (scale / 2), Vec2::All(scale)};
  screen_ = {view_.Undo({}), view_.Undo(output)};
}

float Renderer::RasterScale(const Placement& placement) const {
  const float magnification = Magnification(placement.transform);
  return view_.scale.x * (magnification <= kMostStretch ? 1.0f : magnification <= 2 * kMostStretch ? 2.0f : 4.0f);
}

Rect Renderer::Visible(const Placement& placement) const {
  const Rect shown =
      placement.order >= Order::kAds ? screen_ : Rect{kCanvas.min, kCanvas.max + Vec2{0, Engine::Get().bannerStrip}};
  return placement.clip.Intersection(shown);
}

void Renderer::DrawSprite(const Sprite& sprite, const Rect& rect, const Placement& placement, const Paint& paint) {
  if (rect.empty()) return;
  // Only what shows of a large picture is made, as a picture that covers the screen whatever its shape is cut by it.
  // A part filled is the whole's share.
  const Rect shown =
      paint.fill < 1 ? TextureCache::kWholePicture : ShareWithin(rect, placement.transform, Visible(placement));
  const float scale = RasterScale(placement);
  if (rehearsing_) {
    TextureCache::Entry& entry = textures_.ForSprite(sprite, rect.size(), scale, paint.grayscale, shown, true);
    if (entry.pending.valid() && uploadsAhead_ < kTexturesAheadPerFrame && textures_.Finish(entry, false)) {
      ++uploadsAhead_;
    }
    return;
  }
  if (placement.transform.Bounds(rect).Intersection(placement.clip).empty()) return;
  Record(&textures_.ForSprite(sprite, rect.size(), scale, paint.grayscale, shown), rect, placement, paint);
}

void Renderer::DrawLabel(const Label& label, const Placement& placement) {
  if (rehearsing_) {
    TextureCache::Entry* finished = textures_.PrepareLabel(label, RasterScale(placement));
    if (finished && uploadsAhead_ < kTexturesAheadPerFrame && textures_.Finish(*finished, false)) ++uploadsAhead_;
    return;
  }
  // Text without a box has no known extent before it is laid out.
  const Rect box = label.object().rect();
  const Rect reach =
      Rect::Around(box.center(), box.empty() ? kCanvasSize * 2 : box.size() + Vec2::All(label.style.size));
  if (placement.alpha <= 0 || placement.transform.Bounds(reach).Intersection(placement.clip).empty()) return;
  const float scale = RasterScale(placement);
  if (IsBarelySeen(placement.alpha, Magnification(placement.transform)) && !textures_.Holds(label, scale) &&
      ++texturesAhead_ > kTexturesAheadPerFrame) {
    return;
  }
  TextureCache::Entry& entry = textures_.ForLabel(label, scale);
  Record(&entry, entry.rect, placement, {Color{}.WithAlpha(label.color.a)});
}

void Renderer::FillRect(const Rect& rect, const Placement& placement, Color color) {
  if (!rehearsing_) Record(nullptr, rect, placement, {color});
}

void Renderer::Record(TextureCache::Entry* entry, const Rect& rect, const Placement& placement, Paint paint) {
  paint.color.a *= placement.alpha;
  if (Byte(paint.color.a) == 0) return;
  const Rect clip = Visible(placement);
  if (clip.empty()) return;
  commands_.push_back({entry, rect, view_.Then(placement.transform), view_.Bounds(clip), paint});
}

void Renderer::Execute(const Command& command) {
  if (command.clip != clip_) {
    clip_ = command.clip;
    const SDL_Rect clip = WholePixels(clip_);
    SDL_RenderSetClipRect(sdl_, &clip);
  }
  const Color color = command.paint.color;
  if (!command.entry) {
    const SDL_Rect area = WholePixels(command.transform.Bounds(command.rect).Intersection(clip_));
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(sdl_, Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a));
    SDL_RenderFillRect(sdl_, &area);
    return;
  }

  TextureCache::Entry* entry = command.entry;
  if (entry->pending.valid()) {
    const bool canWait = IsBarelySeen(color.a, Magnification(command.transform) / view_.scale.x);
    if (canWait && ++texturesAhead_ > kTexturesAheadPerFrame) return;
    if (!textures_.Finish(*entry, false)) {
      // A picture that grows or shrinks shows its texture of another size until the new one is made.
      if (TextureCache::Entry* standIn = textures_.StandIn(*entry)) {
        entry = standIn;
      } else if (canWait || !textures_.Finish(*entry, true)) {
        return;
      }
    }
  }
  SDL_Texture* texture = entry->texture.get();
  const bool solid = entry->opaque && color.a >= 1 && command.transform.rotation == 0;
  SDL_SetTextureBlendMode(texture, solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetTextureColorMod(texture, Byte(color.r), Byte(color.g), Byte(color.b));
  SDL_SetTextureAlphaMod(texture, Byte(color.a));
  const FillMode mode = command.paint.fillMode;
  if (command.paint.fill < 1 && (mode == FillMode::Clockwise || mode == FillMode::Anticlockwise)) {
    CopySector(command, *entry);
  } else {
    CopyStraight(command, *entry);
  }
}

void Renderer::CopyStraight(const Command& command, const TextureCache::Entry& entry) {
  const Transform& transform = command.transform;
  const Rect rect = PartOf(command.rect, entry.part);
  const Vec2 pixels{entry.width, entry.height};
  const Rect share = FilledShare(command.paint);
  const SDL_Rect source = WholePixels({share.min * pixels, share.max * pixels});
  const Vec2 perPixel = rect.size() * Vec2{1 / pixels.x, 1 / pixels.y};
  const Vec2 size =
      Vec2{source.w, source.h} * perPixel * Vec2{std::abs(transform.scale.x), std::abs(transform.scale.y)};
  const Vec2 middle = rect.min + Vec2{source.x + source.w / 2.0f, source.y + source.h / 2.0f} * perPixel;
  const Vec2 corner = transform.Apply(middle) - size / 2;
  if (size.x < 1 || size.y < 1) return;

  SDL_FRect target{corner.x, corner.y, size.x, size.y};
  const int flip = (transform.scale.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (transform.scale.y < 0 ? SDL_FLIP_VERTICAL : 0);
  if (entry.part != TextureCache::kWholePicture) {
    // Where its pixels would lie in the whole picture, so that it shows the same as the whole would.
    const Vec2 wholePixels{std::round(pixels.x / entry.part.size().x), std::round(pixels.y / entry.part.size().y)};
    const Vec2 wholeSize = command.rect.size() * Vec2{std::abs(transform.scale.x), std::abs(transform.scale.y)};
    const Vec2 stretch = wholeSize - wholePixels;
    if (transform.rotation == 0 && std::abs(stretch.x) <= 0.51f && std::abs(stretch.y) <= 0.51f) {
      const Vec2 wholeCorner = transform.Apply(command.rect.center()) - wholeSize / 2;
      const Vec2 from = entry.part.min * wholePixels + Vec2{source.x, source.y};
      const Vec2 within{transform.scale.x < 0 ? wholePixels.x - from.x - source.w : from.x,
                        transform.scale.y < 0 ? wholePixels.y - from.y - source.h : from.y};
      target = {std::round(wholeCorner.x + stretch.x / 2) + std::round(within.x),
                std::round(wholeCorner.y + stretch.y / 2) + std::round(within.y), static_cast<float>(source.w),
                static_cast<float>(source.h)};
    }
  } else if (const Vec2 stretch = size - Vec2{source.w, source.h};
             transform.rotation == 0 && std::abs(stretch.x) <= 0.51f && std::abs(stretch.y) <= 0.51f) {
    // Pixel for pixel, text and outlines stay sharp.
    target = {std::round(corner.x + stretch.x / 2), std::round(corner.y + stretch.y / 2), static_cast<float>(source.w),
              static_cast<float>(source.h)};
  }
  SDL_RenderCopyExF(sdl_, entry.texture.get(), &source, &target, transform.rotation, nullptr,
                    static_cast<SDL_RendererFlip>(flip));
}

void Renderer::CopySector(const Command& command, const TextureCache::Entry& entry) {
  const Color color = command.paint.color;
  const auto vertex = [&](Vec2 share) {
    const Vec2 at = command.transform.Apply(command.rect.min + command.rect.size() * share);
    return SDL_Vertex{{at.x, at.y}, {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)}, {share.x, share.y}};
  };
  const float turn = command.paint.fillMode == FillMode::Clockwise ? 1 : -1;
  const auto rim = [&](float degrees) {
    const Vec2 ray = Vec2{0, -1}.Rotated(turn * degrees);
    return vertex(Vec2::All(0.5f) + ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y))));
  };
  // A fan whose steps meet the rectangle's corners.
  constexpr float kStep = 45;
  const float end = 360 * command.paint.fill;
  std::vector<SDL_Vertex> fan;
  for (float from = 0; from < end; from += kStep) {
    fan.insert(fan.end(), {vertex(Vec2::All(0.5f)), rim(from), rim(std::min(from + kStep, end))});
  }
  SDL_RenderGeometry(sdl_, entry.texture.get(), fan.data(), static_cast<int>(fan.size()), nullptr, 0);
}

}  // namespace pg
