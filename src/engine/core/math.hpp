// Space is left-handed: x right, y up, z away from the viewer. Angles are in degrees.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

// Default-constructed vectors are zero; quaternions and matrices are the identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

// The screen that game code sees, whatever the window's size. Its origin is bottom left.
inline constexpr float kScreenWidth = 720;
inline constexpr float kScreenHeight = 1280;
inline constexpr Vec2 kScreenSize{kScreenWidth, kScreenHeight};

// Unlike std::clamp this is defined when low > high: low wins.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
  return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }
constexpr float Sign(float value) { return value < 0 ? -1.f : 1.f; }

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}
constexpr float Lerp(float from, float to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
inline Vec3 Lerp(Vec3 from, Vec3 to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
// Where `value` lies between the ends, in 0..1; 0 when the ends are equal.
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}
float SmoothStep(float from, float to, float t);

float MoveTowards(float from, float to, float maxStep);
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
// A critically damped approach that takes about `smoothTime`; `velocity` carries over between calls.
float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime);
Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime);

float Repeat(float value, float length);    // wraps into 0..length
float PingPong(float value, float length);  // bounces between 0 and length
float DeltaAngle(float from, float to);     // the shortest turn, in -180..180
float LerpAngle(float from, float to, float t);
bool Approximately(float a, float b);

// These saturate, and give 0 for NaN, so they are safe on any stored number.
int RoundToInt(double value);  // half to even
int FloorToInt(double value);
int CeilToInt(double value);
int TruncateToInt(double value);
int SaturatingAdd(int a, int b);

template <glm::length_t N>
float Length(const glm::vec<N, float>& v) {
  return glm::length(v);
}
template <glm::length_t N>
float SqrLength(const glm::vec<N, float>& v) {
  return glm::dot(v, v);
}
template <glm::length_t N>
float Distance(const glm::vec<N, float>& a, const glm::vec<N, float>& b) {
  return glm::length(a - b);
}
// A zero vector stays zero.
template <glm::length_t N>
glm::vec<N, float> Normalized(const glm::vec<N, float>& v) {
  const float length = glm::length(v);
  return length > 1e-5f ? v / length : glm::vec<N, float>(0);
}
template <glm::length_t N>
glm::vec<N, float> ClampLength(const glm::vec<N, float>& v, float maxLength) {
  return SqrLength(v) > maxLength * maxLength ? Normalized(v) * maxLength : v;
}
bool IsFinite(Vec3 v);
float Angle(Vec3 a, Vec3 b);            // 0..180
float SignedAngle(Vec2 from, Vec2 to);  // -180..180, counter-clockwise positive
Vec2 Rotated(Vec2 v, float degrees);    // counter-clockwise

// Turns about z, then x, then y.
Quat Euler(float x, float y, float z);
inline Quat Euler(Vec3 angles) { return Euler(angles.x, angles.y, angles.z); }
Vec3 ToEuler(Quat rotation);  // each in 0..360
Quat AngleAxis(float degrees, Vec3 axis);
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat FromToRotation(Vec3 from, Vec3 to);
Quat Slerp(Quat from, Quat to, float t);
float Angle(Quat a, Quat b);
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

// Smooth noise in about 0..1.
float PerlinNoise(float x, float y);

// (x, y) is the bottom left corner.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  static Rect FromCorners(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
  static Rect Around(Vec2 center, Vec2 size) { return FromCorners(center - size / 2.f, center + size / 2.f); }
  Vec2 Min() const { return {x, y}; }
  Vec2 Max() const { return {x + width, y + height}; }
  Vec2 Size() const { return {width, height}; }
  Vec2 Center() const { return {x + width / 2, y + height / 2}; }
  bool IsEmpty() const { return width <= 0 || height <= 0; }
  bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  Rect Intersection(const Rect& o) const { return FromCorners(glm::max(Min(), o.Min()), glm::min(Max(), o.Max())); }
  bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
  bool operator==(const Rect&) const = default;
};

// An axis-aligned box.
struct Bounds {
  Vec3 min, max;

  Vec3 Center() const { return (min + max) / 2.f; }
  Vec3 Size() const { return max - min; }
  Vec3 Extents() const { return Size() / 2.f; }
  bool Contains(Vec3 p) const { return glm::clamp(p, min, max) == p; }
  void Include(Vec3 p) {
    min = glm::min(min, p);
    max = glm::max(max, p);
  }
};

struct Ray {
  Vec3 origin;
  Vec3 direction = kForward;  // of length 1

  Vec3 At(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
