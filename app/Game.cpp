/*
 * Builds a playable world from the options and drives it frame by frame, with or without a window.
 * The constructor sets up content, saves, types, world and SDKs in that order, since later steps
 * read what earlier ones put in place. Both run loops go through Step, so scripted input, the SDK
 * clock and the interface dump work the same in each. Shutdown comes after the run and makes the
 * last save.
 */
#include "Game.h"

#include "GameSetup.h"
#include "game/GameTypes.h"

#include "engine/content/ContentRoot.h"
#include "engine/content/SceneFile.h"
#include "engine/content/Settings.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/frontend/FramePacer.h"
#include "engine/frontend/Frontend.h"
#include "engine/input/InputScript.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PlayerInput.h"
#include "engine/ui/UiDump.h"
#include "engine/prefs/DataFolderLock.h"
#include "engine/prefs/FilePrefsBackend.h"
#include "engine/sdk/SimulatedSdks.h"
#include "engine/prefs/PreferenceStore.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <thread>

namespace app {

namespace {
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

// The dump flag reads options_, not the parameter, which has been moved from by then. This relies
// on options_ being declared before dumpPending_.
Game::Game(Options options) : options_(std::move(options)), dumpPending_(!options_.dumpUi.empty()) {
    // Must come before the first Settings call below, because the settings file lives in the
    // content folder.
    engine::ContentRoot::Set(options_.contentDir.empty() ? std::string(MS_CONTENT_DIR) : options_.contentDir);
    std::string dataDir = options_.dataDir.empty() ? DefaultDataDir() : options_.dataDir;
    // The lock is tried before a store is opened on the folder. If another game holds it, no store
    // is installed here, yet construction still finishes, so the caller has to ask DataFolderInUse
    // before running.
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
    RegisterGameTypes();
    std::string tweenError;
    if (!engine::Tweens::ApplySettings(engine::Settings::Root(), tweenError)) engine::Log::Error("settings.json: " + tweenError);
    world_ = std::make_unique<engine::World>();
    world_->SetSceneLoader(LoadGameScene);

    sdks_ = std::make_unique<engine::sdk::SimulatedSdks>(engine::sdk::SdkHost::ForWorld(*world_), SdkSettings(options_.headless));
    sdks_->InstallInto(*world_);
    // The hooks added here flush PlayerPrefs::Store(), the store installed above.
    SaveEveryFrame(*world_);
}

// Defined here because the unique_ptr members need complete types, which the header only
// forward-declares. Members go in reverse order of declaration, so the script player and the SDKs
// are gone before the world they were given.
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

// A --scene name wins over the settings. The error text is filled only on the settings path, the
// one that can leave the name empty here.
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
    // A steady clock does not jump when the system time is changed. Its starting point is
    // arbitrary, so only differences between readings mean something.
    return {[] {
                using namespace std::chrono;
                return duration<double>(steady_clock::now().time_since_epoch()).count();
            },
            [](double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }};
}

void Game::RunHeadless(const HeadlessPace* pace) {
    engine::World& w = *world_;
    // Minus one means no limit. --seconds 0 gives 0, which still counts as a limit.
    const engine::Ticks limit = options_.seconds ? engine::TicksFromSeconds(*options_.seconds) : -1;
    engine::FramePacer pacer;
    while (!w.quitRequested() && (limit < 0 || w.time().unscaledTime < limit)) {
        // Read again for each frame, so a target rate changed during play takes effect at the next
        // step; zero or less falls back to 60.
        int fps = w.time().targetFrameRate > 0 ? w.time().targetFrameRate : 60;
        Step(engine::TicksPerFrame(fps));
        // A script that still has input may resume the game, so the run goes on until the script
        // has finished. Without this exit a paused run with no --seconds could loop forever.
        if (engine::PlayerInput::Of(w).pausedByHand() && (!script_ || script_->finished())) {
            engine::Log::Warning("paused by F9 with no input left to resume the game; ending the run");
            break;
        }
        // The pacer gets the clock reading after the frame's work and answers with the time left
        // to wait. Without a pace the next frame starts at once.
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
    // Pictures and scripted input ask for fixed steps, so that what has happened by a given game
    // time does not hang on the machine's speed.
    run.fixedStep = !options_.screenshot.empty() || script_;
    run.step = [this](engine::Ticks realStep) { Step(realStep); };
    run.sdkScreen = &sdks_->screen();
    switch (frontend->Run(*world_, run)) {
    case engine::FrontendResult::ScreenshotWritten: return WindowRun::Done;
    case engine::FrontendResult::ScreenshotFailed: return WindowRun::ScreenshotFailed;
    case engine::FrontendResult::Quit:
    case engine::FrontendResult::TimeUp: break;
    }
    // Reached when the run quit or its time was up. With --seconds 3 and --at 5, no picture can
    // have been taken, so the run counts as failed. Reading screenshotAt below is valid because
    // ParseOptions refuses --screenshot without --at.
    if (options_.screenshot.empty()) return WindowRun::Done;
    // Asked for a picture and ended without one: that is a failed run, not a finished one.
    engine::Log::Error("no screenshot: the run ended at " + SecondsText(world_->time().unscaledTime) + " s, before --at " +
                       SecondsText(engine::TicksFromSeconds(*options_.screenshotAt)) + " s");
    return WindowRun::ScreenshotFailed;
}

// The script goes before the world so its input is there for the frame about to run. The dump goes
// last and so shows the finished frame.
void Game::Step(engine::Ticks realStep) {
    sdks_->Advance(realStep);
    if (script_) script_->Advance(realStep);
    world_->Step(realStep);
    DumpUiIfDue();
}

void Game::DumpUiIfDue() {
    // The pending flag is tested first, since screenshotAt may be empty when no dump was asked
    // for. With --at 2 the dump is made after the first frame whose unscaled time is 2 s or more.
    if (!dumpPending_ || world_->time().unscaledTime < engine::TicksFromSeconds(*options_.screenshotAt)) return;
    // Cleared before writing, so a failed write is not tried again on the next frame; dumpOk_
    // remembers the failure.
    dumpPending_ = false;
    std::ofstream out(options_.dumpUi, std::ios::binary | std::ios::trunc);
    out << engine::DumpUi(*world_);
    // Closing flushes the buffer, so a write error that shows up only then is still caught by the
    // test below.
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

// A lock that merely failed does not count as in use: that run goes on with a warning.
bool Game::DataFolderInUse() const { return folderLock_->state() == engine::DataFolderLock::State::InUse; }

bool Game::Shutdown() {
    // Still pending here means that no frame reached --at. The flag stays set, so dumpWritten()
    // also reports the failure afterwards.
    if (dumpPending_) engine::Log::Error("--dump-ui: the run ended before " + std::to_string(*options_.screenshotAt) + " s");
    if (engine::PlayerPrefs::Store().Flush()) return true;
    engine::Log::Error("the last save failed, so what changed since the last good save is lost: " +
                       engine::PlayerPrefs::Store().LastError());
    return false;
}

} // namespace app
