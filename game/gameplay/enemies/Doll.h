#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "game/foundation/MonoBase.h"

#include <vector>

namespace engine {
class AudioSource;
}
namespace Zorvath::Framework {
class SightDetectSystem;
}

// The singing doll of the squid-game lesson. A cycle (DollActive): every runner resumes
// (HideCallback), the song's pitch grows by a draw in [Pitchs[0], Pitchs[1]] (at most 1.8),
// the song plays for its length over that pitch with the doll's back turned, then the doll
// turns round in 0.2 s and switches its sight on. While it watches, every fixed step: the
// avatar in view dies if it moves; each runner in view is rolled once (frozen or killed).
// From the first step with anything in view the watch lasts 2 s; the doll then turns back in
// 0.5 s, switches its sight off and starts the next cycle. A watch that never sees anything
// never ends.
//
// The content gives the sight detector (on an object of its own, which the doll switches on
// and off), the audio source with a start pitch above 0, the song and at least two pitch
// bounds, neither negative (so the pitch stays above 0); without them the doll logs a content
// error and stays still.
class Doll : public Quillon::MonoBase {
public:
    static constexpr float MaxPitch = 1.8f;
    static constexpr float TurnTime = 0.2f;
    static constexpr float TurnBackTime = 0.5f;
    static constexpr float WatchTime = 2.0f;

    float TimeRotate = 0.0f;  // seconds of the current song
    std::vector<float> Pitchs;
    engine::Ref<Zorvath::Framework::SightDetectSystem> Sign;
    engine::Ref<engine::AudioSource> Source;
    engine::AudioClip Clip;
    engine::Event<> HideCallback;  // raised at the start of every cycle

    void OnStart() override;
    void OnFixedUpdate() override;

    void DollActive();
    // The level is over: the song is muted; the cycle goes on.
    void Finish();
    engine::Routine DollRotateRoutine();
    engine::Routine RemainCheckRoutine();

    bool IsCheckKill() const { return _isCheckKill; }
    bool IsRemainCheck() const { return _isRemainCheck; }

private:
    bool ContentHolds() const;
    void Watch();
    void SetSightActive(bool active) const;

    bool _isCheckKill = false;
    bool _isRemainCheck = false;
    bool _isReady = false;  // the content holds what a cycle needs
};
