/*
 * Simulates burst effects without storing any particles: the running state is just a flag and a
 * start time, and each gather recomputes positions from the age. Enabling lists the effect in its
 * world's render service and may start it; disabling unlists and stops it. Play and Stop act on
 * one effect or on those found in its object's hierarchy.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/RenderService.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kGoldenAngle = 2.39996323f;  // radians
constexpr float kPi = 3.14159265f;

// Direction of particle i of n in a cone of the given half-angle around +Y: a Fibonacci
// spiral, turned a little for each burst so repeated bursts do not overlap exactly.
glm::vec3 Direction(int i, int n, float halfAngleDegrees, std::int64_t burst) {
    float cosMax = std::cos(std::clamp(halfAngleDegrees, 0.0f, 180.0f) * kPi / 180.0f);
    float u = (static_cast<float>(i) + 0.5f) / static_cast<float>(n);
    // Equal steps in y cover equal areas of a sphere, so the cone fills evenly. With 12 particles
    // and 60 degrees, y runs from about 0.98 for i = 0 to 0.52 for i = 11.
    float y = 1.0f - (1.0f - cosMax) * u;
    float r = std::sqrt(std::max(0.0f, 1.0f - y * y));
    float a = kGoldenAngle * static_cast<float>(i) + 0.7f * static_cast<float>(burst % 9);
    return {r * std::cos(a), y, r * std::sin(a)};
}
} // namespace

void ParticleSystem::OnEnable() {
    RenderService::Of(world()).particles_.push_back(this);
    if (playOnAwake) PlayOne();
}

void ParticleSystem::OnDisable() {
    std::erase(RenderService::Of(world()).particles_, this);
    StopOne();
}

void ParticleSystem::Play(bool withChildren) {
    if (!withChildren) {
        PlayOne();
        return;
    }
    std::vector<ParticleSystem*> all;
    gameObject().GetComponentsInChildren(all);
    for (ParticleSystem* p : all) p->PlayOne();
}

void ParticleSystem::Stop(bool withChildren) {
    if (!withChildren) {
        StopOne();
        return;
    }
    std::vector<ParticleSystem*> all;
    gameObject().GetComponentsInChildren(all, true);
    for (ParticleSystem* p : all) p->StopOne();
}

void ParticleSystem::PlayOne() {
    // playing_ stays set after a one-shot runs out, so the test asks isPlaying(), which lets a
    // finished effect start again.
    if (!isActiveAndEnabled() || isPlaying()) return;
    playing_ = true;
    startTime_ = world().time().time;
}

void ParticleSystem::StopOne() { playing_ = false; }

Ticks ParticleSystem::Age() const { return world().time().time - startTime_; }

bool ParticleSystem::isPlaying() const {
    if (!playing_) return false;
    if (loop) return true;
    return Age() < TicksFromSeconds(std::max(duration, 0.0f)) + TicksFromSeconds(std::max(lifetime, 0.0f));
}

void ParticleSystem::GatherParticles(std::vector<Particle>& out) const {
    if (!isPlaying() || burstCount <= 0 || lifetime <= 0.0f) return;
    const Ticks age = Age();
    const Ticks period = TicksFromSeconds(std::max(duration, 0.0f));
    const Ticks life = TicksFromSeconds(lifetime);
    // Bursts still alive: those fired within the last lifetime (only the first when not looping).
    std::int64_t last = loop && period > 0 ? age / period : 0;
    // With a burst every 1 s, a lifetime of 2.5 s and an age of 3.2 s, last is 3 and first is 0;
    // burst 0 is then 3.2 s old and is skipped below. A zero period cannot be divided by, so it
    // leaves burst 0 alone.
    std::int64_t first = loop && period > 0 ? std::max<std::int64_t>(0, (age - life) / period) : 0;
    const glm::mat4& toWorld = transform().localToWorldMatrix();
    for (std::int64_t burst = first; burst <= last; ++burst) {
        Ticks since = age - burst * period;
        if (since < 0 || since >= life) continue;
        float t = static_cast<float>(SecondsFromTicks(since));
        float fade = 1.0f - t / lifetime;
        for (int i = 0; i < burstCount; ++i) {
            // Worked out in the object's space and placed with its present matrix, so particles in
            // flight follow the object and gravity pulls along its own down axis.
            glm::vec3 local = Direction(i, burstCount, spread, burst) * (speed * t) + glm::vec3(0, -0.5f * gravity * t * t, 0);
            out.push_back({glm::vec3(toWorld * glm::vec4(local, 1.0f)), size, glm::vec4(glm::vec3(colour), colour.a * fade)});
        }
    }
}

} // namespace engine
