/*
 * Checks that a data folder has one holder at a time, both within a process and between two. Each
 * test works in a temporary folder of its own. The lock is taken by constructing the object, which
 * reports Held, InUse or Failed through its state, and is let go when the object is destroyed or
 * its process ends.
 */
#include "engine/prefs/DataFolderLock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using engine::DataFolderLock;
using State = DataFolderLock::State;

class DataFolderLockTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "ms-lock-XXXXXX").string();
        // mkdtemp replaces the X characters in the buffer itself, so pattern holds the real folder
        // name afterwards.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(root_); }

    std::string root_;
};

TEST_F(DataFolderLockTest, OneHolderAtATimeAndTheFolderIsFreeOnceItLetsGo) {
    const std::string folder = root_ + "/saves/new"; // made on the way
    {
        DataFolderLock first(folder);
        ASSERT_EQ(first.state(), State::Held) << first.Error();
        EXPECT_TRUE(std::filesystem::is_directory(folder));
        // The same process asks again and is still refused, so the lock belongs to the object and
        // not to the process.
        DataFolderLock second(folder);
        EXPECT_EQ(second.state(), State::InUse);
        EXPECT_EQ(second.Error(), "another game is using the data folder " + folder);
    }
    // Both earlier objects are gone with their scope, so nothing holds the folder now.
    DataFolderLock again(folder);
    EXPECT_EQ(again.state(), State::Held) << again.Error();
}

TEST_F(DataFolderLockTest, AFileInTheFolderPlaceCannotBeLocked) {
    std::ofstream(root_ + "/file") << "not a folder";
    DataFolderLock lock(root_ + "/file");
    EXPECT_EQ(lock.state(), State::Failed);
    EXPECT_NE(lock.Error().find("cannot open the data folder " + root_ + "/file"), std::string::npos) << lock.Error();
}

// Two processes on one folder: the second is refused while the first runs, and takes the
// folder once the first has ended, whether it quit or was killed.
TEST_F(DataFolderLockTest, ASecondProcessIsRefusedUntilTheFirstEnds) {
    for (bool kill : {false, true}) {
        SCOPED_TRACE(kill ? "the first is killed" : "the first quits");
        // One pipe tells the parent that the child has tried the lock; the other tells the child
        // when to quit.
        int toParent[2];
        int toChild[2];
        ASSERT_EQ(::pipe(toParent), 0);
        ASSERT_EQ(::pipe(toChild), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child closes the ends it does not use. If it kept its copy of toChild[1], its own
        // read could never see the end of the pipe when the parent is gone.
        if (child == 0) {
            ::close(toParent[0]);
            ::close(toChild[1]);
            DataFolderLock lock(root_);
            const char held = lock.state() == State::Held ? 'y' : 'n';
            // _exit skips destructors and the test framework's own shutdown, so in both rounds the
            // folder is freed by the process ending, not by the lock's destructor.
            if (::write(toParent[1], &held, 1) != 1) ::_exit(2);
            char go = 0;
            (void)::read(toChild[0], &go, 1); // until the parent says so, or is gone
            ::_exit(0);
        }
        ::close(toParent[1]);
        ::close(toChild[0]);
        char held = 0;
        // Blocks until the child has answered, so the attempt below cannot come before the
        // child's.
        ASSERT_EQ(::read(toParent[0], &held, 1), 1);
        ASSERT_EQ(held, 'y');

        DataFolderLock refused(root_);
        EXPECT_EQ(refused.state(), State::InUse);

        if (kill) ::kill(child, SIGKILL);
        else EXPECT_EQ(::write(toChild[1], "g", 1), 1);
        int status = 0;
        // The process must have ended before the folder is tried again, or the last check would
        // race with it.
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        if (kill) EXPECT_TRUE(WIFSIGNALED(status)) << status;
        else EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        ::close(toParent[0]);
        ::close(toChild[1]);

        // Destroyed at the end of the round, which leaves the folder free for the next child.
        DataFolderLock taken(root_);
        EXPECT_EQ(taken.state(), State::Held) << taken.Error();
    }
}

} // namespace
