// Writes the input script of one whole road through the executable: the game is built as the
// executable builds it (headless, a fresh data folder), a scripted player walks lesson 2 with the
// Creeper along its route, falls once into a kill zone, respawns through the died popup and
// reaches the finish; every input it gives (the stick, the jump key, each tap by name) is written
// with the time the executable's script clock reads when it applies it. The run then waits on
// the score card until the given time, taps it, waits on the win card three seconds and presses
// Next, so the executable's dumps can be taken at fixed times.
//
//   road_script OUT_SCRIPT DATA_DIR TOUCH_AT_SECONDS

#include "RouteCourse.h"
#include "RoutePlayer.h"

#include "Game.h"

#include "engine/core/Log.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputService.h"
#include "engine/sdk/SimulatedSdks.h"
#include "engine/ui/UiService.h"
#include "game/services/ads/AdsCapping.h"
#include "game/services/ads/AdsManager.h"
#include "game/ui/hud/UI_BeforeFinish.h"

#include <cstdarg>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace {

class Recorder {
public:
    Recorder(const std::string& dataDir) : game_(Headless(dataDir)) {
        if (!game_.Start()) throw std::runtime_error("the game did not start");
        clock_ = std::make_unique<engine::InputScriptPlayer>(game_.world(), engine::InputScript{});
    }

    engine::World& world() { return game_.world(); }
    double Now() { return engine::SecondsFromTicks(world().time().unscaledTime); }

    // One frame as the executable runs it; what the player did before it is written with the
    // time the script clock reads once it has moved on for this frame.
    void Frame() {
        const int fps = world().time().targetFrameRate > 0 ? world().time().targetFrameRate : 60;
        const engine::Ticks step = engine::TicksPerFrame(fps);
        game_.sdks().Advance(step);
        clock_->Advance(step);
        engine::InputService& input = engine::InputService::Of(world());
        const glm::vec2 stick = input.device().leftStick;
        if (stick != stick_) pending_.push_back(Format("stick left %.9g %.9g", stick.x, stick.y)), stick_ = stick;
        game_.world().Step(step);
        // A key pressed between frames reads as down only within the frame it went into.
        if (input.GetKeyDown(engine::Key::Space)) pending_.push_back("key down Space"), pending_.push_back("key up Space");
        for (const std::string& line : pending_) script_ << Format("%.12f ", engine::SecondsFromTicks(clock_->clock())) << line << "\n";
        pending_.clear();
    }
    bool Until(const std::function<bool()>& done, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) Frame();
        return done();
    }
    void Tap(const std::string& name) {
        const engine::PointerResult result = world().Service<engine::UiService>().Click(name);
        if (result != engine::PointerResult::Done)
            throw std::runtime_error("tap on " + name + ": " + std::string(engine::ToString(result)));
        pending_.push_back("click \"" + name + "\"");
    }
    bool Active(const std::string& name) {
        engine::GameObject* o = world().Service<engine::UiService>().Find(name);
        return o && o->activeInHierarchy();
    }
    play::RoutePlayer::Outcome Walk(const play::Route& route, std::size_t from, const play::RoutePlayer::Check& stop, double limit) {
        play::RoutePlayer player(world(), [this] { Frame(); });
        return player.Walk(route, limit, {}, stop, from);
    }
    // Sits through an ad until `done`, closing the native end card once its button shows.
    bool ThroughAds(const std::function<bool()>& done, double seconds) {
        const auto over = [&] { return done() && !AdsManager::IsAdShowing && !Active("NativeAdEndCard/Content"); };
        for (int i = 0; i < static_cast<int>(seconds * 60) && !over(); ++i) {
            if (Active("NativeAdEndCard/Close")) Tap("NativeAdEndCard/Close");
            Frame();
        }
        return over();
    }
    std::string Script() const { return script_.str(); }

private:
    static app::Options Headless(const std::string& dataDir) {
        app::Options o;
        o.headless = true;
        o.dataDir = dataDir;
        return o;
    }
    static std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2))) {
        char buffer[128];
        va_list args;
        va_start(args, format);
        std::vsnprintf(buffer, sizeof buffer, format, args);
        va_end(args);
        return buffer;
    }

    app::Game game_;
    std::unique_ptr<engine::InputScriptPlayer> clock_;
    std::vector<std::string> pending_;
    glm::vec2 stick_{0.0f};
    std::ostringstream script_;
};

void Require(bool ok, const std::string& what) {
    if (!ok) throw std::runtime_error(what);
}


void Record(Recorder& r, double touchAt) {
    Require(r.Until([&] { return r.world().activeSceneName() == "MenuScene"; }, 20), "the menu never opened");
    r.Until([] { return false; }, 2.0 / 60);
    r.Tap("PopupChooseLesson/Panel/LessonSlot.1");
    Require(r.Until([&] { return r.world().activeSceneName() == "GameScene"; }, 5), "the lesson never loaded");
    r.Until([] { return false; }, 6.0 / 60);
    const play::Route route = play::LoadRoute("Lesson_1_0");
    Require(!route.points.empty(), "no route of Lesson_1_0");

    // To the first checkpoint, then off the edge after it into the kill zone below.
    Item_CheckPoint* checkpoint = play::FirstCheckpoint(r.world(), route);
    Require(checkpoint != nullptr, "no checkpoint");
    Require(r.Walk(route, 0, [&] { return checkpoint->_isActive; }, 120).stopped, "the first checkpoint was never reached");
    const std::optional<glm::vec3> beyond = play::PitAfter(r.world(), *checkpoint);
    Require(beyond.has_value(), "no kill zone beyond the checkpoint");
    const glm::vec3 pit = *beyond;
    r.Walk(play::Route{"pit", {{pit}, {pit + glm::vec3(0, 0, 0.5f)}}}, 0, {}, 10);
    Require(r.Until([] { return SteveController::Instance()->IsDeath(); }, 4), "the fall did not kill");

    // The died popup, once it has opened and an interstitial is ready to show.
    Require(r.Until([&] { return r.Active("PopupDied/Panel"); }, 1), "no died popup");
    r.Until([] { return false; }, 0.3);
    r.Until([] { return AdsCapping::IsCanShowInter && AdsManager::Instance()->IsInterAvailable(); }, 40);
    r.Tap("Died.Respawn");
    Require(r.ThroughAds([] { return !SteveController::Instance()->IsDeath(); }, 30), "no revival");
    Require(r.Until([&] { return !r.Active("PopupDied/Panel"); }, 1), "the died popup stayed");

    // On from the route point nearest the checkpoint to the finish.
    const std::size_t from = play::NearestPoint(route, play::RoutePlayer(r.world(), {}).Position());
    Require(r.Walk(route, from, [] { return UI_BeforeFinish::Instance()->Panel->activeSelf(); }, 180).stopped,
            "the finish was never reached");
    Require(r.Until([&] { return r.Active("Score.Touch"); }, 5), "no touch control on the score card");
    Require(r.Now() < touchAt - 1.0, "the score card came too late for the fixed touch time");
    r.Until([&] { return r.Now() >= touchAt; }, touchAt);
    r.Tap("Score.Touch");
    r.Until([&] { return r.Now() >= touchAt + 3.0; }, 4);
    r.Tap("Win.Next");
    Require(r.ThroughAds([&] { return r.world().activeSceneName() == "GameScene"; }, 40), "Next did not load a level");
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: road_script OUT_SCRIPT DATA_DIR TOUCH_AT_SECONDS\n");
        return 2;
    }
    engine::Log::SetConsoleEnabled(false);
    std::filesystem::remove_all(argv[2]);
    try {
        Recorder recorder(argv[2]);
        Record(recorder, std::stod(argv[3]));
        std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
        out << "# The road of lesson 2 with the Creeper, written by road_script.\n" << recorder.Script();
        if (!out) throw std::runtime_error(std::string("cannot write ") + argv[1]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "road_script: %s\n", e.what());
        return 1;
    }
    return 0;
}
