#include "Game.h"

#include "DemoComponents.h"

#include "engine/character/CharacterTypes.h"
#include "engine/content/ContentRoot.h"
#include "engine/content/SceneFile.h"
#include "engine/content/Settings.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/frontend/FramePacer.h"
#include "engine/frontend/Frontend.h"
#include "engine/input/InputScript.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/nav/NavTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderComponents.h"
#include "engine/sight/SightTypes.h"
#include "engine/spline/SplineTypes.h"
#include "engine/tween/Tween.h"
#include "game/GameTypes.h"
#include "engine/ui/PlayerInput.h"
#include "engine/ui/UiTypes.h"
#include "engine/prefs/DataFolderLock.h"
#include "engine/prefs/FilePrefsBackend.h"
#include "engine/sdk/SimulatedSdks.h"
#include "engine/prefs/PreferenceStore.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

namespace app {

namespace {
void RegisterAllTypes() {
    RegisterGameTypes();
    RegisterDemoTypes();
}

std::string SecondsText(engine::Ticks ticks) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", engine::SecondsFromTicks(ticks));
    return text;
}

// The start scene named by content/settings.json.
std::string StartSceneFromSettings(std::string& error) {
    std::string scene = engine::Settings::GetString("startScene");
    if (scene.empty()) error = "settings.json: \"startScene\" must name a scene";
    return scene;
}
} // namespace

Game::Game(Options options) : options_(std::move(options)) {
    engine::ContentRoot::Set(options_.contentDir.empty() ? std::string(MS_CONTENT_DIR) : options_.contentDir);
    std::string dataDir = options_.dataDir.empty() ? DefaultDataDir() : options_.dataDir;
    folderLock_ = std::make_unique<engine::DataFolderLock>(dataDir);
    if (DataFolderInUse()) {
        engine::Log::Error(folderLock_->Error() + "; close that game first, or give this one another --data-dir");
    } else {
        // Without a lock (the path is a file, say) the game still runs; its saves say what fails.
        if (folderLock_->state() == engine::DataFolderLock::State::Failed)
            engine::Log::Warning("saved game: " + folderLock_->Error());
        auto store = std::make_shared<engine::PreferenceStore>(std::make_unique<engine::FilePrefsBackend>(
            dataDir, [](const std::string& error) { engine::Log::Error("saved game: " + error); }));
        store->OnSaveStateChange([](bool failing, const std::string& error) {
            if (failing) engine::Log::Error("saving preferences failed: " + error + "; the game goes on and tries again");
            else engine::Log::Info("saving preferences works again");
        });
        engine::PlayerPrefs::Install(std::move(store));
    }
    RegisterAllTypes();
    std::string tweenError;
    if (!engine::Tweens::ApplySettings(engine::Settings::Root(), tweenError)) engine::Log::Error("settings.json: " + tweenError);
    world_ = std::make_unique<engine::World>();
    world_->SetSceneLoader(engine::LoadSceneFile);

    // Full-screen ad cards and consent dialogs close by themselves when nobody can press them.
    engine::sdk::SimulationSettings sdkSettings;
    sdkSettings.cardCountdown = engine::TicksFromSeconds(engine::Settings::GetNumber("sdk/cardCountdownSeconds", 5));
    if (options_.headless) {
        sdkSettings.autoCloseCardsAfter = engine::TicksFromSeconds(engine::Settings::GetNumber("sdk/headlessCloseCardsAfterSeconds", 6));
        sdkSettings.autoAnswerDialogsAfter = engine::TicksFromSeconds(engine::Settings::GetNumber("sdk/headlessAnswerDialogsAfterSeconds", 1));
    }
    sdks_ = std::make_unique<engine::sdk::SimulatedSdks>(engine::sdk::SdkHost::ForWorld(*world_), sdkSettings);
    sdks_->InstallInto(*world_);
    // Every frame that changed a preference ends with it on disk; the store tells of failures.
    world_->AddPhaseHook(engine::FramePhase::EndOfFrame, [] {
        if (engine::PlayerPrefs::Store().IsDirty()) engine::PlayerPrefs::Store().Flush();
    });
    world_->onApplicationPause.Add([](bool paused) {
        if (paused) engine::PlayerPrefs::Store().Flush();
    });
}

Game::~Game() = default;

bool Game::LoadInputScript() {
    if (options_.inputScript.empty()) return true;
    std::string error;
    auto script = engine::InputScript::Load(options_.inputScript, error);
    if (!script) {
        engine::Log::Error(error);
        return false;
    }
    script_ = std::make_unique<engine::InputScriptPlayer>(*world_, std::move(*script));
    return true;
}

bool Game::Start() {
    std::string error;
    startScene_ = options_.scene.empty() ? StartSceneFromSettings(error) : options_.scene;
    if (startScene_.empty()) {
        engine::Log::Error(error);
        return false;
    }
    return world_->LoadSceneNow(startScene_);
}

HeadlessPace HeadlessPace::RealTime() {
    return {[] {
                using namespace std::chrono;
                return duration<double>(steady_clock::now().time_since_epoch()).count();
            },
            [](double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }};
}

void Game::RunHeadless(const HeadlessPace* pace) {
    engine::World& w = *world_;
    const engine::Ticks limit = options_.seconds ? engine::TicksFromSeconds(*options_.seconds) : -1;
    engine::FramePacer pacer;
    while (!w.quitRequested() && (limit < 0 || w.time().unscaledTime < limit)) {
        int fps = w.time().targetFrameRate > 0 ? w.time().targetFrameRate : 60;
        Step(engine::TicksPerFrame(fps));
        if (engine::PlayerInput::Of(w).pausedByHand() && (!script_ || script_->finished())) {
            engine::Log::Warning("paused by F9 with no input left to resume the game; ending the run");
            break;
        }
        if (pace) {
            pacer.SetTargetFrameRate(fps);
            const double wait = pacer.WaitAfterFrame(pace->now());
            if (wait > 0.0) pace->wait(wait);
        }
    }
}

WindowRun Game::RunWindow() {
    std::string error;
    auto frontend = engine::Frontend::Open(engine::WindowConfig{}, error);
    if (!frontend) {
        engine::Log::Error("no window: " + error);
        return WindowRun::NoWindow;
    }
    engine::FrontendRun run;
    run.stopAfter = options_.seconds;
    run.screenshotPath = options_.screenshot;
    run.screenshotAt = options_.screenshotAt;
    run.fixedStep = !options_.screenshot.empty() || script_;
    run.step = [this](engine::Ticks realStep) { Step(realStep); };
    run.sdkScreen = &sdks_->screen();
    switch (frontend->Run(*world_, run)) {
    case engine::FrontendResult::ScreenshotWritten: return WindowRun::Done;
    case engine::FrontendResult::ScreenshotFailed: return WindowRun::ScreenshotFailed;
    case engine::FrontendResult::Quit:
    case engine::FrontendResult::TimeUp: break;
    }
    if (options_.screenshot.empty()) return WindowRun::Done;
    // Asked for a picture and ended without one: that is a failed run, not a finished one.
    engine::Log::Error("no screenshot: the run ended at " + SecondsText(world_->time().unscaledTime) + " s, before --at " +
                       SecondsText(engine::TicksFromSeconds(*options_.screenshotAt)) + " s");
    return WindowRun::ScreenshotFailed;
}

void Game::Step(engine::Ticks realStep) {
    sdks_->Advance(realStep);
    if (script_) script_->Advance(realStep);
    world_->Step(realStep);
}

bool Game::DataFolderInUse() const { return folderLock_->state() == engine::DataFolderLock::State::InUse; }

bool Game::Shutdown() {
    if (engine::PlayerPrefs::Store().Flush()) return true;
    engine::Log::Error("the last save failed, so what changed since the last good save is lost: " +
                       engine::PlayerPrefs::Store().LastError());
    return false;
}

} // namespace app
