#pragma once

#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

enum class RotateAxis { X = 0, Y = 1, Z = 2 };

template <>
struct engine::EnumNames<RotateAxis> {
    static std::span<const std::string_view> Names() {
        static constexpr std::string_view names[] = {"X", "Y", "Z"};
        return names;
    }
};

// Spins its object about one local axis by `speed` degrees a tick, a tick being 1/60 s of
// game time: the turn per second follows the frame rate (at most one tick a frame) and
// stops while game time is stopped.
class RotateItem : public engine::Component {
public:
    RotateAxis axis = RotateAxis::X;
    float speed = 0.0f;

    engine::Transform* trans = nullptr;
    glm::vec3 rotation{0.0f};  // the current local Euler angles, degrees

    void Play();
    // Turns to `angle` at once and goes on from there.
    void Play(glm::quat angle);
    void Stop();
    bool IsPlaying() const { return _isPlay; }

    void OnEnable() override;
    void OnStart() override;

private:
    engine::Routine UpdateRotate();

    bool _waitForSeconds = false;  // the tick wait exists once the first frame has begun
    bool _isPlay = false;
};
