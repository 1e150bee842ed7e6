/*
 * Checks the command line parser from both sides. A table pairs argument lists with the error
 * expected, or with null where the line must be accepted, and one loop runs every row. A last good
 * line is then parsed to see that its values reach the right fields, which the table does not look
 * at.
 */
#include "Options.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    std::vector<std::string> args;
    // Need only be a part of the message, so a row may leave out wording it does not care about.
    const char* error;  // null: accepted
};

TEST(Options, BadFlagsAreRefusedWithTheReason) {
    // The limit on time is tested on both sides: 10000000 seconds is accepted and 10000000.5
    // refused. Negative numbers and "nan" must get the same refusal as plain text such as "abc".
    const Case cases[] = {
        {{"--headless", "--seconds", "5"}, nullptr},
        {{"--screenshot", "a.png", "--at", "2.5"}, nullptr},
        {{"--scene", "MenuScene", "--data-dir", "/tmp/x", "--content", "c", "--input", "i.txt"}, nullptr},
        {{"--bogus"}, "unknown flag \"--bogus\""},
        {{"--seconds"}, "--seconds needs a number of seconds"},
        {{"--seconds", "abc"}, "--seconds: \"abc\" is not a number of seconds"},
        {{"--seconds", "-1"}, "is not a number of seconds"},
        {{"--seconds", "nan"}, "is not a number of seconds"},
        {{"--seconds", "10000000"}, nullptr},
        {{"--seconds", "10000000.5"}, "--seconds: 10000000.5 seconds is more than the most a run can last (10000000)"},
        {{"--seconds", "1e300"}, "is more than the most a run can last"},
        {{"--screenshot", "a.png", "--at", "9.3e18"}, "--at: 9.3e18 seconds is more than the most"},
        {{"--scene", ""}, "--scene needs a scene name"},
        {{"--screenshot", "a.png"}, "--screenshot needs --at SECONDS"},
        {{"--at", "3"}, "--at is only used with --screenshot FILE"},
        {{"--headless", "--screenshot", "a.png", "--at", "1"}, "--screenshot needs a window"},
        {{"--headless", "--dump-ui", "ui.txt", "--at", "12"}, nullptr},
        {{"--dump-ui", "ui.txt", "--screenshot", "a.png", "--at", "1"}, nullptr},
        {{"--dump-ui", "ui.txt"}, "--dump-ui needs --at SECONDS"},
        {{"--dump-ui"}, "--dump-ui needs a file"},
        {{"--dump-ui", "", "--at", "1"}, "--dump-ui needs a file"},
    };
    for (const Case& c : cases) {
        std::string error;
        auto parsed = app::ParseOptions(c.args, error);
        // Names only the first flag, which many rows share; the error text printed with a failure
        // helps to tell them apart.
        SCOPED_TRACE(c.args.front());
        if (!c.error) {
            EXPECT_TRUE(parsed) << error;
        } else {
            EXPECT_FALSE(parsed);
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
        }
    }
    std::string error;
    auto o = app::ParseOptions({"--headless", "--seconds", "2.5", "--scene", "GameScene"}, error);
    // Stops the test here on a refusal, because the lines below dereference the result.
    ASSERT_TRUE(o);
    EXPECT_TRUE(o->headless);
    // An exact comparison works because 2.5 has an exact binary form.
    EXPECT_EQ(*o->seconds, 2.5);
    EXPECT_EQ(o->scene, "GameScene");
}

} // namespace
