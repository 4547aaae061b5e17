#pragma once

#include <cmath>

namespace engine {

struct Vec2 {
  float x = 0;
  float y = 0;

  friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
  friend bool operator==(Vec2 a, Vec2 b) = default;
};

struct Vec3 {
  float x = 0;
  float y = 0;
  float z = 0;

  friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
  friend bool operator==(Vec3 a, Vec3 b) = default;
  Vec2 xy() const { return {x, y}; }
};

// An RGBA colour with components in 0..1.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  friend bool operator==(Color a, Color b) = default;
};

// A 2D affine map: world = origin + ax * local.x + ay * local.y.
struct Affine2 {
  Vec2 origin;
  Vec2 ax{1, 0};
  Vec2 ay{0, 1};

  Vec2 Apply(Vec2 p) const { return origin + ax * p.x + ay * p.y; }
  Vec2 ApplyVector(Vec2 v) const { return ax * v.x + ay * v.y; }
  Affine2 Then(const Affine2& inner) const {
    return {Apply(inner.origin), ApplyVector(inner.ax), ApplyVector(inner.ay)};
  }
  // Inverse; a degenerate map (a zero scale) yields a map that sends
  // everything to a far-away point, so nothing is ever hit through it.
  bool Invert(Affine2& out) const;
};

inline bool Affine2::Invert(Affine2& out) const {
  const float det = ax.x * ay.y - ay.x * ax.y;
  if (std::fabs(det) < 1e-12f) return false;
  const float inv = 1.0f / det;
  out.ax = {ay.y * inv, -ax.y * inv};
  out.ay = {-ay.x * inv, ax.x * inv};
  out.origin = {0, 0};
  const Vec2 o = out.ApplyVector(origin);
  out.origin = {-o.x, -o.y};
  return true;
}

}  // namespace engine
