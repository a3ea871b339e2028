#pragma once

#include "engine/core/quaternion.h"

/// A spring that does not depend on the frame rate: it moves in steps of one millisecond, and by
/// one second at most in a call.
namespace tl::MathTools {

/// The share of the way that is covered in `deltaTime`.
float SpringFactor(float strength, float deltaTime);

float SpringApproach(float from, float to, float strength, float deltaTime);
Vector2 SpringMove2(Vector2 from, Vector2 to, float strength, float deltaTime);
Vector3 SpringMove3(Vector3 from, Vector3 to, float strength, float deltaTime);
Quaternion SpringRotate(Quaternion from, Quaternion to, float strength, float deltaTime);

/// Damps the velocity, which is per sixtieth of a second, and gives the distance covered meanwhile.
Vector2 SpringDecay(Vector2& velocity, float strength, float deltaTime);
Vector3 SpringDecay(Vector3& velocity, float strength, float deltaTime);

}  // namespace tl::MathTools
