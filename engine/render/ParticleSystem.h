#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ticks.h"

#include <glm/glm.hpp>
#include <vector>

namespace engine {

// One live particle, in world space.
struct Particle {
    glm::vec3 position;
    float size;
    glm::vec4 colour;
};

// A burst effect: every `duration` seconds of game time (once, unless it loops) it throws out
// `burstCount` particles from its object, spread over a cone around its up axis, that fly at
// `speed`, fall with `gravity` and fade out over `lifetime`. The particles are a pure function
// of the time since Play, so the effect is deterministic and costs nothing between draws.
class ParticleSystem : public Component {
public:
    bool playOnAwake = true;  // plays whenever it is enabled
    bool loop = false;
    float duration = 1.0f;    // seconds between bursts
    int burstCount = 12;
    float lifetime = 0.8f;
    float speed = 3.0f;
    float spread = 60.0f;     // cone half-angle in degrees; 180 throws in every direction
    float gravity = 0.0f;
    float size = 0.15f;
    glm::vec4 colour{1.0f};

    // Starts the effect (and those of active descendants, when asked). An effect that is
    // already playing goes on undisturbed; an inactive one ignores the call.
    void Play(bool withChildren = true);
    // Stops it at once and clears its particles.
    void Stop(bool withChildren = true);
    // Playing from Play until its last particle has faded (for ever while looping).
    bool isPlaying() const;

    // Appends the live particles of this moment.
    void GatherParticles(std::vector<Particle>& out) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    void PlayOne();
    void StopOne();
    Ticks Age() const;

    bool playing_ = false;
    Ticks startTime_ = 0;  // scaled game time of the Play
};

} // namespace engine
