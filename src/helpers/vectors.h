#pragma once

#include "host/types.h"

Vector3 AddVectors(const Vector3& a, const Vector3& b);
Vector3 MultiplyVector(const Vector3& vector, float factor);
float GetDistance(const Vector3& a, const Vector3& b);

// The unit direction of a rotation in degrees (x pitch, z heading).
Vector3 RotationToDirection(const Vector3& rotation);

// The same amount added along each axis.
Vector3 growBox(const Vector3& size, float amount);
