#pragma once

namespace engine {

// A critically damped approach of `current` to `target` over about `smoothTime` seconds,
// `velocity` carrying its state between calls; at most `maxSpeed` units per second (pass
// infinity for no limit). It never overshoots the target.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float dt);
// The same for angles in degrees, the shorter way round.
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed, float dt);
// The signed difference target - current in degrees, within (-180, 180].
float DeltaAngle(float current, float target);

} // namespace engine
