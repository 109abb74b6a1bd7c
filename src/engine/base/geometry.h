#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace pg {

inline constexpr float kPi = std::numbers::pi_v<float>;

/// A point or a size in canvas pixels: origin in the middle of the canvas, x right, y down.
struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2() = default;
  template <class X, class Y>
  requires std::is_arithmetic_v<X> && std::is_arithmetic_v<Y>
  constexpr Vec2(X xValue, Y yValue) : x(static_cast<float>(xValue)), y(static_cast<float>(yValue)) {}

  static constexpr Vec2 All(float value) { return {value, value}; }
  float length() const { return std::hypot(x, y); }
  /// Turned clockwise on screen.
  Vec2 Rotated(float degrees) const {
    if (degrees == 0) return *this;
    const float sine = std::sin(degrees * kPi / 180), cosine = std::cos(degrees * kPi / 180);
    return {x * cosine - y * sine, x * sine + y * cosine};
  }

  friend constexpr bool operator==(Vec2, Vec2) = default;
  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
  friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
  friend constexpr Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
  friend constexpr Vec2 operator/(Vec2 a, float k) { return {a.x / k, a.y / k}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
};

/// An upright rectangle.
struct Rect {
  Vec2 min;
  Vec2 max;

  static constexpr Rect Around(Vec2 center, Vec2 size) { return {center - size / 2, center + size / 2}; }
  constexpr Vec2 size() const { return max - min; }
  constexpr Vec2 center() const { return (min + max) / 2; }
  constexpr bool empty() const { return max.x <= min.x || max.y <= min.y; }
  /// 0 when empty, as an intersection that is no overlap is.
  constexpr float area() const { return empty() ? 0 : size().x * size().y; }
  constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
  constexpr Rect Intersection(const Rect& other) const {
    return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
            {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
  }
  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// Red, green, blue and opacity, each 0 to 1.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    return {static_cast<float>(rgb >> 16 & 255) / 255, static_cast<float>(rgb >> 8 & 255) / 255,
            static_cast<float>(rgb & 255) / 255, alpha};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  friend constexpr bool operator==(const Color&, const Color&) = default;
};

constexpr float Lerp(float from, float to, float t) { return from + (to - from) * t; }
constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) { return from + (to - from) * t; }
constexpr Color Lerp(Color from, Color to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

/// Maps an object's own coordinates to its parent's or to the canvas: scale, then rotation, then offset.
struct Transform {
  Vec2 origin;
  Vec2 scale{1, 1};
  float rotation = 0;

  Vec2 Apply(Vec2 local) const { return origin + (local * scale).Rotated(rotation); }
  Vec2 Undo(Vec2 point) const {
    const Vec2 turned = (point - origin).Rotated(-rotation);
    return {scale.x == 0 ? 0 : turned.x / scale.x, scale.y == 0 ? 0 : turned.y / scale.y};
  }
  Transform Then(const Transform& child) const {
    const bool mirrored = scale.x * scale.y < 0;
    return {Apply(child.origin), scale * child.scale, rotation + (mirrored ? -child.rotation : child.rotation)};
  }
  /// The upright rectangle around the transformed one.
  Rect Bounds(const Rect& local) const {
    const Vec2 half = local.size() * scale / 2;
    const Vec2 a = half.Rotated(rotation), b = Vec2{half.x, -half.y}.Rotated(rotation);
    const Vec2 reach{std::max(std::abs(a.x), std::abs(b.x)), std::max(std::abs(a.y), std::abs(b.y))};
    return Rect::Around(Apply(local.center()), reach * 2);
  }
};

inline constexpr Vec2 kCanvasSize{1080, 1920};
inline constexpr Rect kCanvas = Rect::Around({}, kCanvasSize);
inline constexpr float kPixelsPerUnit = 45;

/// A position or offset in world units (y up) as canvas pixels.
constexpr Vec2 FromWorldUnits(float x, float y) { return {x * kPixelsPerUnit, -y * kPixelsPerUnit}; }

/// The bands of the drawing order. An object's order is added to its parent's; equal orders draw in tree order.
namespace Order {
inline constexpr int kWorld = 0;
inline constexpr int kHud = 10'000;
inline constexpr int kWindows = 20'000;
inline constexpr int kOverlay = 30'000;
inline constexpr int kLoading = 40'000;
/// From here up, objects may reach into the strip below the canvas.
inline constexpr int kBanner = 50'000;
/// Full-screen adverts, which cover the banner's strip and the letterbox too: the whole screen.
inline constexpr int kAds = 60'000;
}  // namespace Order

}  // namespace pg
