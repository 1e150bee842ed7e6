#include "GameSetup.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/character/CharacterTypes.h"
#include "engine/content/SceneFile.h"
#include "engine/content/Settings.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/nav/NavTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderComponents.h"
#include "engine/sight/SightTypes.h"
#include "engine/spline/SplineTypes.h"
#include "engine/ui/UiTypes.h"
#include "game/foundation/FoundationTypes.h"
#include "game/gameplay/avatar/AvatarTypes.h"
#include "game/gameplay/flow/FlowTypes.h"
#include "game/services/ServicesTypes.h"
#include "game/ui/popups/PopupTypes.h"

namespace app {

void RegisterAllTypes() {
    engine::RegisterAnimTypes();
    engine::RegisterAudioTypes();
    engine::RegisterPhysicsTypes();
    engine::RegisterCharacterTypes();
    engine::RegisterNavTypes();
    engine::RegisterSightTypes();
    engine::RegisterSplineTypes();
    engine::RegisterRenderTypes();
    engine::RegisterUiTypes();
    RegisterFoundationTypes();  // after audio: the sound service's clip fields read the audio manifest
    RegisterServicesTypes();
    RegisterAvatarTypes();
    RegisterFlowTypes();
    RegisterPopupTypes();
}

bool LoadGameScene(engine::World& world, engine::Scene& scene, const std::string& name, std::string& error) {
    if (!engine::LoadSceneFile(world, scene, name, error)) return false;
    engine::Log::Info("scene " + name + " loaded");
    return true;
}

void SaveEveryFrame(engine::World& world) {
    world.AddPhaseHook(engine::FramePhase::EndOfFrame, [] {
        if (engine::PlayerPrefs::Store().IsDirty() && !engine::PlayerPrefs::Store().Flush())
            engine::Log::Error("saving preferences failed: " + engine::PlayerPrefs::Store().LastError());
    });
    world.onApplicationPause.Add([](bool paused) {
        if (paused) engine::PlayerPrefs::Store().Flush();
    });
}

engine::sdk::SimulationSettings SdkSettings(bool headless) {
    engine::sdk::SimulationSettings settings;
    settings.cardCountdown = engine::TicksFromSeconds(engine::Settings::GetNumber("sdk/cardCountdownSeconds", 5));
    if (headless) {
        settings.autoCloseCardsAfter = engine::TicksFromSeconds(engine::Settings::GetNumber("sdk/headlessCloseCardsAfterSeconds", 6));
        settings.autoAnswerDialogsAfter = engine::TicksFromSeconds(engine::Settings::GetNumber("sdk/headlessAnswerDialogsAfterSeconds", 1));
    }
    return settings;
}

} // namespace app
