#include "engine/desktop/texture_cache.h"

#include <map>

namespace pg {
namespace {

constexpr unsigned kMostWorkers = 4;
constexpr int kLargestTexture = 4096;
constexpr int kLabelFrames = 120;

template <class T>
bool IsReady(const std::future<T>& future) {
  return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

int Pixels(float length) { return std::clamp(static_cast<int>(std::lround(length)), 1, kLargestTexture); }

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer)
    : renderer_(renderer), workers_(std::clamp(std::thread::hardware_concurrency(), 1u, kMostWorkers)) {}

TextureCache::Entry& TextureCache::ForSprite(const Sprite& sprite, Vec2 size, float scale, bool grayscale, bool ahead) {
  const SpriteKey key{sprite.id(), Pixels(size.x * scale), Pixels(size.y * scale), grayscale};
  const auto [slot, added] = sprites_.try_emplace(key);
  SpriteEntry& entry = slot->second;
  if (added) {
    entry.key = key;
    entry.stretches = !sprite.slices();
    entry.width = key.width;
    entry.height = key.height;
    entry.pending =
        workers_.Submit([=] { return RasterizeSprite(sprite, key.width, key.height, scale, grayscale); }, ahead);
    grown_ = true;
  }
  entry.usedInFrame = frame_;
  return entry;
}

bool TextureCache::LabelEntry::Shows(const Label& label, float atScale) const {
  return scale == atScale && text == label.text && color == label.color.WithAlpha(1) && box == label.object().rect() &&
         style == label.style;
}

bool TextureCache::Holds(const Label& label, float scale) const {
  const auto entry = labels_.find(&label);
  return entry != labels_.end() && entry->second.Shows(label, scale) &&
         (!entry->second.pendingText.valid() || IsReady(entry->second.pendingText));
}

TextureCache::Entry& TextureCache::ForLabel(const Label& label, float scale) {
  LabelEntry& entry = labels_[&label];
  const Color color = label.color.WithAlpha(1);
  const Rect box = label.object().rect();
  if (!entry.Shows(label, scale)) {
    std::tie(entry.text, entry.style, entry.color, entry.box, entry.scale) =
        std::tie(label.text, label.style, color, box, scale);
    entry.pendingText = {};
    const TextBitmap drawn = RasterizeText(label.text, label.style, color, box, scale);
    entry.rect = drawn.rect;
    grown_ |= !entry.texture;
    Upload(entry, drawn.bitmap);
  } else if (entry.pendingText.valid()) {
    Finish(entry, true);
  }
  entry.usedInFrame = frame_;
  return entry;
}

TextureCache::Entry* TextureCache::PrepareLabel(const Label& label, float scale) {
  LabelEntry& entry = labels_[&label];
  entry.usedInFrame = frame_;
  if (!entry.Shows(label, scale)) {
    const Color color = label.color.WithAlpha(1);
    const Rect box = label.object().rect();
    std::tie(entry.text, entry.style, entry.color, entry.box, entry.scale) =
        std::tie(label.text, label.style, color, box, scale);
    entry.pendingText = workers_.Submit([text = label.text, style = label.style, color, box,
                                         scale] { return RasterizeText(text, style, color, box, scale); },
                                        true);
    grown_ = true;
    return nullptr;
  }
  return entry.pendingText.valid() && IsReady(entry.pendingText) ? &entry : nullptr;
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
        (!best || other.width > best->width)) {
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
    const auto count = [&](const auto& slot) {
      bytesByLastUse[slot.second.usedInFrame] += std::size_t{4} * slot.second.width * slot.second.height;
    };
    std::ranges::for_each(sprites_, count);
    std::ranges::for_each(labels_, count);

    std::int64_t oldestKept = frame_;
    std::size_t total = 0;
    for (const auto& [frame, bytes] : bytesByLastUse) {
      if ((total += bytes) > budgetBytes) break;
      oldestKept = frame;
    }
    const auto stale = [&](const auto& slot) { return slot.second.usedInFrame < oldestKept; };
    std::erase_if(sprites_, stale);
    std::erase_if(labels_, stale);
  }
  // A label's texture is of no use once the label is gone, and is quick to make again.
  if (++frame_ % kLabelFrames == 0) {
    std::erase_if(labels_, [this](const auto& slot) { return slot.second.usedInFrame < frame_ - kLabelFrames; });
  }
}

void TextureCache::Clear() {
  sprites_.clear();
  labels_.clear();
}

}  // namespace pg
