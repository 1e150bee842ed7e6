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
#include "engine/ui/UiDump.h"
#include "engine/prefs/FilePrefsBackend.h"
#include "engine/sdk/SimulatedSdks.h"
#include "engine/prefs/PreferenceStore.h"

#include <fstream>

namespace app {

namespace {
// The start scene named by content/settings.json.
std::string StartSceneFromSettings(std::string& error) {
    std::string scene = engine::Settings::GetString("startScene");
    if (scene.empty()) error = "settings.json: \"startScene\" must name a scene";
    return scene;
}
} // namespace

Game::Game(Options options) : options_(std::move(options)), dumpPending_(!options_.dumpUi.empty()) {
    engine::ContentRoot::Set(options_.contentDir.empty() ? std::string(MS_CONTENT_DIR) : options_.contentDir);
    std::string dataDir = options_.dataDir.empty() ? DefaultDataDir() : options_.dataDir;
    engine::PlayerPrefs::Install(std::make_shared<engine::PreferenceStore>(std::make_unique<engine::FilePrefsBackend>(
        dataDir, [](const std::string& error) { engine::Log::Error("saved game: " + error); })));
    RegisterAllTypes();
    std::string tweenError;
    if (!engine::Tweens::ApplySettings(engine::Settings::Root(), tweenError)) engine::Log::Error("settings.json: " + tweenError);
    world_ = std::make_unique<engine::World>();
    world_->SetSceneLoader(LoadGameScene);

    sdks_ = std::make_unique<engine::sdk::SimulatedSdks>(engine::sdk::SdkHost::ForWorld(*world_), SdkSettings(options_.headless));
    sdks_->InstallInto(*world_);
    SaveEveryFrame(*world_);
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
    DumpUiIfDue();
}

void Game::DumpUiIfDue() {
    if (!dumpPending_ || world_->time().unscaledTime < engine::TicksFromSeconds(*options_.screenshotAt)) return;
    dumpPending_ = false;
    std::ofstream out(options_.dumpUi, std::ios::binary | std::ios::trunc);
    out << engine::DumpUi(*world_);
    out.close();
    if (!out) {
        engine::Log::Error("--dump-ui: cannot write " + options_.dumpUi);
        dumpOk_ = false;
    } else {
        engine::Log::Info("interface dump written to " + options_.dumpUi);
    }
    // The run ends at the dump, unless a screenshot of the same frame is still to be taken.
    if (options_.screenshot.empty()) world_->RequestQuit();
}

void Game::Shutdown() {
    if (dumpPending_) engine::Log::Error("--dump-ui: the run ended before " + std::to_string(*options_.screenshotAt) + " s");
    if (!engine::PlayerPrefs::Store().Flush())
        engine::Log::Error("saving preferences failed: " + engine::PlayerPrefs::Store().LastError());
}

} // namespace app
