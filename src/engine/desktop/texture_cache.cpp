#include "engine/desktop/texture_cache.h"

#include <fmt/format.h>
#include <malloc.h>

#include <atomic>
#include <map>
#include <optional>

namespace pg {
namespace {

constexpr unsigned kMostWorkers = 4;
constexpr int kLargestTexture = 4096;
/// A picture may be larger than a texture can be when only part of it shows.
constexpr int kLargestPicture = 4 * kLargestTexture;
constexpr int kLabelFrames = 120;
/// Buffers from this size up are mapped on their own, and go back to the system as they are freed.
constexpr int kLeastMappedBytes = 1 << 20;
/// Below this many pixels a picture is made whole however little of it shows: it is soon made, and one that moves in
/// and out of sight is not made again and again.
constexpr std::int64_t kLeastPixelsInParts = std::int64_t{1} << 20;
/// The part made of a larger picture reaches to whole multiples of this many pixels, so that one that moves is made
/// again only now and then.
constexpr int kPartStep = 64;
/// Of a larger picture that shows more than this share, all is made.
constexpr double kMostPart = 0.75;
/// A picture of many more pixels than this is made in bands side by side, so that it is ready sooner.
constexpr std::int64_t kPixelsInBand = std::int64_t{1} << 18;

template <class T>
bool IsReady(const std::future<T>& future) {
  return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

/// What the label's texture shows, as the key under which labels that show the same share it.
std::string TextKey(const Label& label, float scale) {
  const TextStyle& style = label.style;
  const Color color = label.color.WithAlpha(1);
  const Rect box = label.object().rect();
  // The text comes last, so that no text can pass for another content.
  return fmt::format("{}|{} {} {} {} {} {} {} {} {} {} {} {} {} {}|{} {} {}|{} {} {} {}|{}|{}", style.font, style.size,
                     style.minSize, style.outline, style.outlineColor.r, style.outlineColor.g, style.outlineColor.b,
                     style.outlineColor.a, style.shadow, style.embolden, static_cast<int>(style.align),
                     static_cast<int>(style.verticalAlign), style.lineSpacing, style.rightToLeft, style.wrap, color.r,
                     color.g, color.b, box.min.x, box.min.y, box.max.x, box.max.y, scale, label.text);
}

int Pixels(float length, int most = kLargestTexture) {
  return std::clamp(static_cast<int>(std::lround(length)), 1, most);
}

/// The pixels to make of a picture `width` by `height` pixels of which the `shown` shares show, unless it is made
/// whole. A pixel more on each side is made, which the filtering at the edge of what shows reads.
std::optional<PixelRect> PartToMake(int width, int height, const Rect& shown) {
  if (std::int64_t{width} * height < kLeastPixelsInParts || shown.empty()) return std::nullopt;
  const auto from = [](float share, int pixels) {
    return std::max(0, static_cast<int>(std::floor(share * pixels)) - 1) / kPartStep * kPartStep;
  };
  const auto to = [](float share, int pixels) {
    return std::min(pixels, (static_cast<int>(std::ceil(share * pixels)) + kPartStep) / kPartStep * kPartStep);
  };
  const int left = from(shown.min.x, width), top = from(shown.min.y, height);
  const PixelRect part{left, top, Pixels(to(shown.max.x, width) - left), Pixels(to(shown.max.y, height) - top)};
  if (static_cast<double>(part.width) * part.height > kMostPart * width * height) return std::nullopt;
  return part;
}

Rect ShareOf(const PixelRect& part, int width, int height) {
  const Vec2 perPixel{1.0f / static_cast<float>(width), 1.0f / static_cast<float>(height)};
  const Vec2 from{static_cast<float>(part.left), static_cast<float>(part.top)};
  return {from * perPixel, (from + Vec2{static_cast<float>(part.width), static_cast<float>(part.height)}) * perPixel};
}

bool Covers(const Rect& outer, const Rect& inner) {
  return outer.min.x <= inner.min.x && outer.min.y <= inner.min.y && outer.max.x >= inner.max.x &&
         outer.max.y >= inner.max.y;
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer)
    : renderer_(renderer), workers_(std::clamp(std::thread::hardware_concurrency(), 1u, kMostWorkers)) {
  // The pixels of a picture come and go in buffers of megabytes. Left to itself, the allocator would serve each buffer
  // up to the largest freed so far from its heaps, where the memory stays with the process once the buffer is freed.
  mallopt(M_MMAP_THRESHOLD, kLeastMappedBytes);
}

TextureCache::Entry& TextureCache::ForSprite(const Sprite& sprite, Vec2 size, float scale, bool grayscale,
                                             const Rect& shown, bool ahead) {
  const int width = Pixels(size.x * scale, kLargestPicture), height = Pixels(size.y * scale, kLargestPicture);
  // A nine-slice's borders are where its edges are, so it is made whole.
  const std::optional<PixelRect> part = sprite.slices() ? std::nullopt : PartToMake(width, height, shown);
  // Made whole, it is made at a size that a texture can be.
  const SpriteKey key = part ? SpriteKey{sprite.id(), width, height, grayscale, *part}
                             : SpriteKey{sprite.id(), Pixels(width), Pixels(height), grayscale,
                                         PixelRect{0, 0, Pixels(width), Pixels(height)}};
  const auto [slot, added] = sprites_.try_emplace(key);
  SpriteEntry& entry = slot->second;
  if (added) {
    entry.key = key;
    entry.stretches = !sprite.slices();
    entry.width = key.part.width;
    entry.height = key.part.height;
    entry.part = ShareOf(key.part, key.width, key.height);
    entry.pending = Rasterize(sprite, key, scale, ahead);
    grown_ = true;
  }
  entry.usedInFrame = frame_;
  return entry;
}

std::future<Bitmap> TextureCache::Rasterize(const Sprite& sprite, const SpriteKey& key, float scale, bool ahead) {
  const PixelRect& part = key.part;
  const auto bands = static_cast<int>(
      std::clamp<std::int64_t>(std::int64_t{part.width} * part.height / kPixelsInBand, 1, kMostWorkers));
  if (bands == 1) {
    return workers_.Submit([=] { return RasterizeSprite(sprite, key.width, key.height, scale, key.grayscale, part); },
                           ahead);
  }
  struct Bands {
    std::vector<Bitmap> made;
    std::atomic<int> left;
    std::promise<Bitmap> stacked;
  };
  // The band made last stacks them all, so that no worker waits for another.
  auto shared = std::make_shared<Bands>(std::vector<Bitmap>(bands), bands);
  for (int band = 0; band < bands; ++band) {
    const int top = part.height * band / bands, bottom = part.height * (band + 1) / bands;
    const PixelRect rows{part.left, part.top + top, part.width, bottom - top};
    workers_.Submit(
        [=] {
          shared->made[band] = RasterizeSprite(sprite, key.width, key.height, scale, key.grayscale, rows);
          if (--shared->left == 0) shared->stacked.set_value(StackBands(shared->made));
        },
        ahead);
  }
  return shared->stacked.get_future();
}

bool TextureCache::LabelShown::Shows(const Label& label, float atScale) const {
  return scale == atScale && text == label.text && color == label.color.WithAlpha(1) && box == label.object().rect() &&
         style == label.style;
}

std::pair<TextureCache::Entry*, bool> TextureCache::TextOf(const Label& label, float scale) {
  LabelShown& shown = labels_[&label];
  shown.usedInFrame = frame_;
  if (!shown.Shows(label, scale)) {
    const Color color = label.color.WithAlpha(1);
    const Rect box = label.object().rect();
    std::tie(shown.text, shown.style, shown.color, shown.box, shown.scale) =
        std::tie(label.text, label.style, color, box, scale);
    shown.key = TextKey(label, scale);
  }
  const auto [slot, added] = texts_.try_emplace(shown.key);
  slot->second.usedInFrame = frame_;
  grown_ |= added;
  return {&slot->second, added};
}

bool TextureCache::Holds(const Label& label, float scale) const {
  // A label not drawn yet may show what another has made already, as a rising amount shows the one made ahead.
  const auto shown = labels_.find(&label);
  const bool known = shown != labels_.end() && shown->second.Shows(label, scale);
  const auto text = texts_.find(known ? shown->second.key : TextKey(label, scale));
  return text != texts_.end() && (!text->second.pendingText.valid() || IsReady(text->second.pendingText));
}

TextureCache::Entry& TextureCache::ForLabel(const Label& label, float scale) {
  const auto [entry, added] = TextOf(label, scale);
  if (added) {
    const TextBitmap drawn =
        RasterizeText(label.text, label.style, label.color.WithAlpha(1), label.object().rect(), scale);
    entry->rect = drawn.rect;
    Upload(*entry, drawn.bitmap);
  } else if (entry->pendingText.valid()) {
    Finish(*entry, true);
  }
  return *entry;
}

TextureCache::Entry* TextureCache::PrepareLabel(const Label& label, float scale) {
  const auto [entry, added] = TextOf(label, scale);
  if (added) {
    entry->pendingText =
        workers_.Submit([text = label.text, style = label.style, color = label.color.WithAlpha(1),
                         box = label.object().rect(), scale] { return RasterizeText(text, style, color, box, scale); },
                        true);
    return nullptr;
  }
  return entry->pendingText.valid() && IsReady(entry->pendingText) ? entry : nullptr;
}

bool TextureCache::Finish(Entry& entry, bool wait) {
  if (entry.pendingText.valid()) {
    if (!wait && !IsReady(entry.pendingText)) return false;
    const TextBitmap drawn = entry.pendingText.get();
    entry.rect = drawn.rect;
    Upload(entry, drawn.bitmap);
    return true;
  }
  if (!wait && !IsReady(entry.pending)) return false;
  Upload(entry, entry.pending.get());
  return true;
}

TextureCache::Entry* TextureCache::StandIn(const Entry& entry) {
  const auto& wanted = static_cast<const SpriteEntry&>(entry);
  if (!wanted.stretches) return nullptr;
  SpriteEntry* best = nullptr;
  for (auto& [key, other] : sprites_) {
    if (key.id == wanted.key.id && key.grayscale == wanted.key.grayscale && other.texture && !other.pending.valid() &&
        Covers(other.part, wanted.part) && (!best || key.width > best->key.width)) {
      best = &other;
    }
  }
  if (best) best->usedInFrame = frame_;
  return best;
}

void TextureCache::Upload(Entry& entry, const Bitmap& bitmap) {
  entry.width = bitmap.width;
  entry.height = bitmap.height;
  entry.opaque = std::ranges::all_of(bitmap.pixels, [](std::uint32_t pixel) { return pixel >> 24 == 255; });
  entry.texture.reset(
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height));
  SDL_UpdateTexture(entry.texture.get(), nullptr, bitmap.pixels.data(), bitmap.width * 4);
  SDL_SetTextureScaleMode(entry.texture.get(), SDL_ScaleModeLinear);
}

void TextureCache::EndFrame(std::size_t budgetBytes) {
  if (std::exchange(grown_, false)) {
    std::map<std::int64_t, std::size_t, std::greater<>> bytesByLastUse;
    const auto count = [&](const auto& slot) { bytesByLastUse[slot.second.usedInFrame] += slot.second.bytes(); };
    std::ranges::for_each(sprites_, count);
    std::ranges::for_each(texts_, count);

    std::int64_t oldestKept = frame_;
    std::size_t total = 0;
    for (const auto& [frame, bytes] : bytesByLastUse) {
      if ((total += bytes) > budgetBytes) break;
      oldestKept = frame;
    }
    const auto stale = [&](const auto& slot) { return slot.second.usedInFrame < oldestKept; };
    std::erase_if(sprites_, stale);
    std::erase_if(texts_, stale);
  }
  // A label's texture is of no use once no label shows it, and is quick to make again.
  if (++frame_ % kLabelFrames == 0) {
    const auto unused = [this](const auto& slot) { return slot.second.usedInFrame < frame_ - kLabelFrames; };
    std::erase_if(labels_, unused);
    std::erase_if(texts_, unused);
  }
}

std::size_t TextureCache::Bytes() const {
  std::size_t bytes = 0;
  const auto count = [&](const auto& slot) { bytes += slot.second.bytes(); };
  std::ranges::for_each(sprites_, count);
  std::ranges::for_each(texts_, count);
  return bytes;
}

void TextureCache::Clear() {
  sprites_.clear();
  labels_.clear();
  texts_.clear();
}

}  // namespace pg
