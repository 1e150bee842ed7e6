#include "Game.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/FilePrefsBackend.h"
#include "engine/prefs/PreferenceStore.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// A headless game of the demo scene, saving into a fresh folder.
class GameTest : public ::testing::Test {
protected:
    GameTest() { engine::Log::SetConsoleEnabled(false); }
    ~GameTest() override {
        std::error_code ignored;
        std::filesystem::remove_all(dataDir_, ignored);
        std::filesystem::remove(script_, ignored);
    }

    app::Options Headless(double seconds) {
        app::Options o;
        o.headless = true;
        o.seconds = seconds;
        o.contentDir = MS_CONTENT_DIR;
        o.dataDir = dataDir_.string();
        return o;
    }
    std::string Script(const char* text) {
        std::ofstream(script_) << text;
        return script_.string();
    }

private:
    const std::string run_ = std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                             std::to_string(::getpid());
    const std::filesystem::path dataDir_ = std::filesystem::path(::testing::TempDir()) / ("game-" + run_);
    const std::filesystem::path script_ = std::filesystem::path(::testing::TempDir()) / ("game-script-" + run_ + ".txt");
};

// A fallback from the window is a player's run: it keeps to real time, frame by frame.
TEST_F(GameTest, APacedHeadlessRunKeepsToRealTime) {
    app::Game game(Headless(1.0));
    ASSERT_TRUE(game.Start());
    double now = 0.0, waited = 0.0;
    int waits = 0;
    const app::HeadlessPace pace{[&] { return now; },
                                 [&](double seconds) {
                                     now += seconds;
                                     waited += seconds;
                                     ++waits;
                                 }};
    game.RunHeadless(&pace);
    EXPECT_EQ(game.world().time().frameCount, 60);
    EXPECT_EQ(waits, 60) << "a wait after every frame";
    EXPECT_NEAR(waited, 1.0, 1e-9) << "one second of game time took one second";
}

TEST_F(GameTest, AnUnpacedHeadlessRunNeverWaits) {
    app::Game game(Headless(1.0));
    ASSERT_TRUE(game.Start());
    game.RunHeadless();
    EXPECT_EQ(game.world().time().frameCount, 60);
}

// A script that pauses by F9 and never resumes would leave the run stepping a paused game
// forever: it ends, and says why.
TEST_F(GameTest, AHeadlessRunPausedByHandWithNothingToResumeItEnds) {
    app::Options o = Headless(5.0);
    o.inputScript = Script("0.5 key down F9\n0.55 key up F9\n");
    app::Game game(o);
    ASSERT_TRUE(game.LoadInputScript());
    ASSERT_TRUE(game.Start());
    engine::LogCapture log;
    game.RunHeadless();
    EXPECT_TRUE(game.world().applicationPaused());
    EXPECT_EQ(game.world().time().frameCount, 29) << "the frame due at 0.5 s is the first not run";
    EXPECT_TRUE(log.Contains("paused (F9 resumes)"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "paused by F9 with no input left to resume the game"));
}

// Saving into a file that stands where the data folder should be fails every frame that has
// something to save: the game says so once and goes on. Once the folder can be made, the
// retry at quit saves, and the game says so once more.
TEST_F(GameTest, AFailingSaveIsToldOnceAndRetriedAtQuit) {
    app::Options o = Headless(1.0);
    std::ofstream(o.dataDir) << "not a folder";
    engine::LogCapture log;
    {
        app::Game game(o);
        ASSERT_FALSE(game.DataFolderInUse());
        ASSERT_TRUE(game.Start());
        for (int frame = 0; frame < 30; ++frame) {
            engine::PlayerPrefs::SetInt("frame", frame);
            game.Step(engine::TicksPerFrame(60));
        }
        const auto failures = [&] {
            int count = 0;
            for (const auto& text : log.Texts(engine::LogLevel::Error)) count += text.find("saving preferences failed") == 0;
            return count;
        };
        EXPECT_EQ(failures(), 1);
        EXPECT_FALSE(log.Contains("saving preferences works again"));
        std::filesystem::remove(o.dataDir);
        EXPECT_TRUE(game.Shutdown());
        EXPECT_EQ(failures(), 1);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "saving preferences works again"));
    }
    engine::PreferenceStore saved(std::make_unique<engine::FilePrefsBackend>(o.dataDir));
    EXPECT_EQ(saved.GetInt("frame", -1), 29);
    std::filesystem::remove_all(o.dataDir);
}

} // namespace
