#include "Game.h"

#include "GameSetup.h"

#include "engine/content/ContentRoot.h"
#include "engine/content/SceneFile.h"
#include "engine/content/Settings.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/frontend/Frontend.h"
#include "engine/input/InputScript.h"
#include "engine/tween/Tween.h"
#include "engine/prefs/FilePrefsBackend.h"
#include "engine/sdk/SimulatedSdks.h"
#include "engine/prefs/PreferenceStore.h"

namespace app {

namespace {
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
    engine::PlayerPrefs::Install(std::make_shared<engine::PreferenceStore>(std::make_unique<engine::FilePrefsBackend>(
        dataDir, [](const std::string& error) { engine::Log::Error("saved game: " + error); })));
    RegisterAllTypes();
    std::string tweenError;
    if (!engine::Tweens::ApplySettings(engine::Settings::Root(), tweenError)) engine::Log::Error("settings.json: " + tweenError);
    world_ = std::make_unique<engine::World>();
    world_->SetSceneLoader(LoadGameScene);

    // Full-screen ad cards and consent dialogs close by themselves when nobody can press them.
    engine::sdk::SimulationSettings sdkSettings;
    sdkSettings.cardCountdown = engine::TicksFromSeconds(engine::Settings::GetNumber("sdk/cardCountdownSeconds", 5));
    if (options_.headless) {
        sdkSettings.autoCloseCardsAfter = engine::TicksFromSeconds(engine::Settings::GetNumber("sdk/headlessCloseCardsAfterSeconds", 6));
        sdkSettings.autoAnswerDialogsAfter = engine::TicksFromSeconds(engine::Settings::GetNumber("sdk/headlessAnswerDialogsAfterSeconds", 1));
    }
    sdks_ = std::make_unique<engine::sdk::SimulatedSdks>(engine::sdk::SdkHost::ForWorld(*world_), sdkSettings);
    sdks_->InstallInto(*world_);
    // Every frame that changed a preference ends with it on disk.
    world_->AddPhaseHook(engine::FramePhase::EndOfFrame, [] {
        if (engine::PlayerPrefs::Store().IsDirty() && !engine::PlayerPrefs::Store().Flush())
            engine::Log::Error("saving preferences failed: " + engine::PlayerPrefs::Store().LastError());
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

void Game::RunHeadless() {
    engine::World& w = *world_;
    const engine::Ticks limit = options_.seconds ? engine::TicksFromSeconds(*options_.seconds) : -1;
    while (!w.quitRequested() && (limit < 0 || w.time().unscaledTime < limit)) {
        int fps = w.time().targetFrameRate > 0 ? w.time().targetFrameRate : 60;
        Step(engine::TicksPerFrame(fps));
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
    return frontend->Run(*world_, run) == engine::FrontendResult::ScreenshotFailed ? WindowRun::ScreenshotFailed
                                                                                   : WindowRun::Done;
}

void Game::Step(engine::Ticks realStep) {
    sdks_->Advance(realStep);
    if (script_ && !world_->applicationPaused()) script_->ApplyDue(world_->time().unscaledTime + realStep);
    world_->Step(realStep);
}

void Game::Shutdown() {
    if (!engine::PlayerPrefs::Store().Flush())
        engine::Log::Error("saving preferences failed: " + engine::PlayerPrefs::Store().LastError());
}

} // namespace app
