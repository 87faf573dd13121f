/*
 * Computes vector sums, distances and view directions by value, so no input is changed.
 */
#include "helpers/vectors.h"

#include <cmath>

Vector3 AddVectors(const Vector3& a, const Vector3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }

Vector3 MultiplyVector(const Vector3& vector, float factor) {
  return {vector.x * factor, vector.y * factor, vector.z * factor};
}

float GetDistance(const Vector3& a, const Vector3& b) {
  // Squares are taken in double, where a large float difference cannot overflow.
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  const double dz = b.z - a.z;
  return static_cast<float>(std::sqrt(dx * dx + dy * dy + dz * dz));
}

Vector3 RotationToDirection(const Vector3& rotation) {
  constexpr float radiansPerDegree = 0.0174532924f;
  const float heading = rotation.z * radiansPerDegree;
  const float pitch = rotation.x * radiansPerDegree;
  // Pitch shortens the horizontal part: at pitch 60 and heading 0 it is 0.5, giving about (0, 0.5,
  // 0.87).
  const float horizontal = std::abs(std::cos(pitch));
  return {-std::sin(heading) * horizontal, std::cos(heading) * horizontal, std::sin(pitch)};
}

Vector3 growBox(const Vector3& size, float amount) { return AddVectors(size, {amount, amount, amount}); }
