#pragma once

#include "PlayFixture.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/character/CharacterMovement.h"
#include "engine/character/FollowCamera.h"
#include "engine/character/WalkingCharacter.h"
#include "engine/core/Transform.h"
#include "engine/input/InputService.h"
#include "game/data/GameModels.h"
#include "game/data/ZubSave.h"
#include "game/gameplay/avatar/SteveController.h"

#include <algorithm>

namespace play {

// A level of "GameScene" entered straight from a new player's first-run set-up, with the saved
// view and control scheme asked for, and the player's sticks at hand.
class AvatarPlay : public PlayTest {
protected:
    struct Entry {
        int lesson = 0;
        int monster = 0;
        int view = 0;     // "setting_camera"
        int control = 0;  // "setting_control"
        bool herobrine = false;
    };

    void Enter(Entry e) {
        ZubSave::Init();
        ZubSave::SetCameraView(e.view);
        ZubSave::SetControl(e.control);
        GameModels::CurrentLessonId = e.lesson;
        GameModels::CurrentMonsterIndex = e.monster;
        GameModels::IsHerobrine = e.herobrine;
        ASSERT_TRUE(Start("GameScene"));
        Frames(3);
    }
    void Enter() { Enter(Entry{}); }

    SteveController& Steve() const { return *SteveController::Instance(); }
    engine::InputDevice& Device() const { return engine::InputService::Of(*world).device(); }
    void StickLeft(float x, float y) const { Device().SetLeftStick({x, y}); }
    void StickRight(float x, float y) const { Device().SetRightStick({x, y}); }
    glm::vec3 BodyAt() const { return Steve().Body()->position(); }
    // The third-person figure's facing on its body, in degrees within (-180, 180].
    float FigureYaw() const {
        float y = Steve().Anim->transform().localEulerAngles().y;
        return y > 180.0f ? y - 360.0f : y;
    }
    bool Active(const engine::GameObject* o) const { return o && o->activeInHierarchy(); }

    // Game-time seconds of every footstep cue so far.
    std::vector<double> Footsteps() const {
        std::vector<double> at;
        for (const engine::VoiceStart& v : Voices("sfx_footstep")) at.push_back(v.time);
        return at;
    }
};

} // namespace play
