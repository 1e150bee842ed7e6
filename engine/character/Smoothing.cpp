/*
 * Moves a value or an angle towards a target step by step, with the caller keeping the velocity
 * between calls. The angle version becomes the plain one by restating the target near the current
 * angle.
 */
#include "engine/character/Smoothing.h"

#include <algorithm>
#include <cmath>

namespace engine {

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float dt) {
    // Written as a negated test so that a NaN dt returns here too; velocity stays as it was.
    if (!(dt > 0.0f)) return current;
    smoothTime = std::max(smoothTime, 1e-4f);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    // The spring's exact decay e^-x, by its usual rational fit.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float goal = target;
    float change = current - target;
    const float maxChange = maxSpeed * smoothTime;
    // Limits speed by pulling the target closer: maxSpeed 2 and smoothTime 0.5 allow a gap of 1.
    // The real target stays in goal for the check below.
    change = std::clamp(change, -maxChange, maxChange);
    target = current - change;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    if ((goal - current > 0.0f) == (output > goal)) {  // past the goal: stop on it
        output = goal;
        velocity = 0.0f;
    }
    return output;
}

float DeltaAngle(float current, float target) {
    // fmod keeps the sign: from 350 to 10 it gives -340, which becomes 20 below.
    float delta = std::fmod(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    if (delta <= -180.0f) delta += 360.0f;
    return delta;
}

// The result is not wrapped: going from 350 to 10 aims at 370.
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed, float dt) {
    return SmoothDamp(current, current + DeltaAngle(current, target), velocity, smoothTime, maxSpeed, dt);
}

} // namespace engine
