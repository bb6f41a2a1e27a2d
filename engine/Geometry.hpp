#pragma once

#include <cmath>

namespace tovalune {

/// A point or a distance. On the screen the unit is the design unit and y runs upwards.
struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }

  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator-(Vec2 v) { return {-v.x, -v.y}; }
  friend constexpr Vec2 operator*(Vec2 v, float k) { return {v.x * k, v.y * k}; }
  friend constexpr Vec2 operator*(float k, Vec2 v) { return v * k; }
  friend constexpr Vec2 operator/(Vec2 v, float k) { return {v.x / k, v.y / k}; }
  friend constexpr bool operator==(Vec2, Vec2) = default;
};

inline float length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
inline float distance(Vec2 a, Vec2 b) { return length(b - a); }
constexpr Vec2 midpoint(Vec2 a, Vec2 b) { return (a + b) / 2; }
constexpr Vec2 lerp(Vec2 a, Vec2 b, float t) { return a * (1 - t) + b * t; }

struct Size {
  float width = 0;
  float height = 0;

  friend constexpr bool operator==(Size, Size) = default;
};

/// An upright box, given by its lowest corner and its size.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  static constexpr Rect around(Vec2 centre, Size size) {
    return {centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height};
  }

  constexpr float left() const { return x; }
  constexpr float right() const { return x + width; }
  constexpr float bottom() const { return y; }
  constexpr float top() const { return y + height; }
  constexpr Vec2 centre() const { return {x + width / 2, y + height / 2}; }
  constexpr Size size() const { return {width, height}; }

  /// All four edges count as inside.
  constexpr bool contains(Vec2 p) const {
    return left() <= p.x && p.x <= right() && bottom() <= p.y && p.y <= top();
  }

  constexpr bool intersects(const Rect& other) const {
    return left() <= other.right() && other.left() <= right() && bottom() <= other.top() &&
           other.bottom() <= top();
  }

  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// A block of whole pixels, counted from the top left corner of an image or a window.
struct PixelRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  constexpr bool empty() const { return width <= 0 || height <= 0; }
  constexpr Size size() const { return {static_cast<float>(width), static_cast<float>(height)}; }
  constexpr PixelRect grownBy(int margin) const {
    return {left - margin, top - margin, width + 2 * margin, height + 2 * margin};
  }

  friend constexpr bool operator==(const PixelRect&, const PixelRect&) = default;
};

/// The pixels that lie in both blocks; empty if there are none.
PixelRect overlap(const PixelRect& a, const PixelRect& b);

/// The smallest block that holds both. An empty block adds nothing.
PixelRect enclosing(const PixelRect& a, const PixelRect& b);

/// An affine map of the plane: (x, y) goes to xAxis * x + yAxis * y + origin.
struct Transform {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  constexpr Vec2 operator()(Vec2 p) const { return xAxis * p.x + yAxis * p.y + origin; }

  /// The smallest upright box that holds the mapped box.
  Rect bounds(const Rect& box) const;

  /// The inverse of a map that squashes the plane flat yields points that lie in no box.
  Transform inverse() const;

  /// The map that applies `inner` first.
  friend constexpr Transform operator*(const Transform& outer, const Transform& inner) {
    const Transform linear{outer.xAxis, outer.yAxis, {}};
    return {linear(inner.xAxis), linear(inner.yAxis), outer(inner.origin)};
  }
};

}  // namespace tovalune
