#pragma once

#include "tests/engine/physics/PhysicsKit.h"
#include "tests/game/foundation/SoundScene.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/character/CharacterMovement.h"
#include "engine/core/Ticks.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/platform/Random.h"
#include "engine/sight/SightDetectSystem.h"
#include "engine/sight/SightTypes.h"
#include "engine/spline/SplineTypes.h"
#include "game/gameplay/avatar/AvatarTypes.h"
#include "game/gameplay/avatar/PlayerCallback.h"
#include "game/gameplay/avatar/SteveController.h"
#include "game/gameplay/enemies/EnemyTypes.h"
#include "game/gameplay/enemies/Enemy_Police.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace test {

// Walks the pupil's motor at a set velocity every frame, as its walking character would.
class Walker final : public engine::Component {
public:
    glm::vec3 velocity{0.0f};
    void OnUpdate() override {
        if (auto* motor = gameObject().GetComponent<engine::CharacterMovement>())
            motor->Move(velocity, static_cast<float>(engine::SecondsFromTicks(world().time().deltaTime)));
    }
};

// A world for the watching enemies: the sound service of SoundScene, a floor, a seeded shared
// random generator, a recorder of the on-screen controls the guards show and hide, and
// builders for a bare pupil (a third-person body tagged "Player" with its motor) and sight
// detectors.
class WatchScene : public SoundScene {
protected:
    static constexpr std::uint64_t kSeed = 14;

    WatchScene() {
        engine::RegisterAnimTypes();
        engine::RegisterPhysicsTypes();
        engine::RegisterNavTypes();
        engine::RegisterSightTypes();
        engine::RegisterSplineTypes();
        RegisterAvatarTypes();
        RegisterEnemyTypes();
        engine::Random::Install(random);
        Enemy_Police::ShowController = [this](bool shown) { controls.push_back(shown); };
        Floor(world);
    }
    ~WatchScene() override {
        Enemy_Police::ShowController = nullptr;
        engine::Random::Install(nullptr);
    }

    void Frames(int n) { world.StepFrames(n); }
    void Seconds(double s) { world.StepFrames(static_cast<int>(std::lround(s * 60.0))); }
    double Now() const { return engine::SecondsFromTicks(world.time().time); }

    // The pupil standing at `at`; its body is what sight detectors see.
    SteveController& Pupil(glm::vec3 at) {
        engine::GameObject& root = world.CreateObject("Steve");
        engine::GameObject& rig = world.CreateObject("ThirdPerson", &root);
        engine::GameObject& body = world.CreateObject("Body", &rig);
        body.SetTag("Player");
        body.transform().SetPosition(at);
        body.AddComponent<engine::CharacterController>();
        auto& motor = body.AddComponent<engine::CharacterMovement>();
        body.AddComponent<engine::Rigidbody>().isKinematic = true;
        walker = &body.AddComponent<Walker>();
        steve = &root.AddComponent<SteveController>();
        steve->ThirdPerson = &rig;
        steve->ThirdPersonBody = &body.transform();
        steve->TPSMovement = &motor;
        return *steve;
    }
    void Walk(glm::vec3 v) { walker->velocity = v; }
    engine::Transform& PupilBody() { return *steve->ThirdPersonBody.Get(); }

    // A detector on its own object at `at`, looking along `forward` (or its parent's facing).
    Zorvath::Framework::SightDetectSystem& Eye(std::string name, engine::GameObject* parent, glm::vec3 at,
                                               float range = 20.0f, float halfAngle = 60.0f) {
        engine::GameObject& o = world.CreateObject(std::move(name), parent);
        o.transform().SetLocalPosition(at);
        auto& sight = o.AddComponent<Zorvath::Framework::SightDetectSystem>();
        sight.range = range;
        sight.halfAngle = halfAngle;
        sight.lineOfSight = false;
        return sight;
    }

    // Run, Attack, Die and Idle, as the enemies' animators have them.
    static engine::AnimatorController Poses() {
        return engine::AnimatorControllers::Parse(
            R"({"states": [{"name": "Idle", "length": 1, "loop": true}, {"name": "Run", "length": 0.8, "loop": true},
                           {"name": "Attack", "length": 0.5, "loop": true}, {"name": "Die", "length": 1}]})",
            "test_poses");
    }

    // Game-time seconds at which each clip of that name started.
    std::vector<double> HeardAt(const std::string& clip) {
        std::vector<double> at;
        for (const engine::VoiceStart& v : Backend().heard())
            if (v.clip.name() == clip) at.push_back(v.time);
        return at;
    }

    std::shared_ptr<engine::Random> random = std::make_shared<engine::Random>(kSeed);
    engine::LogCapture logged;
    std::vector<bool> controls;  // every show (true) and hide (false) of the on-screen controls
    SteveController* steve = nullptr;
    Walker* walker = nullptr;
};

} // namespace test
