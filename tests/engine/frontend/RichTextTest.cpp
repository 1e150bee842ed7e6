/*
 * Feeds markup strings to the parser and compares the styled runs that come back. Well-formed tags
 * must vanish into run colours and flags, while malformed ones must survive as text. Colour values
 * are also parsed on their own, since the tags accept both names and hex forms.
 */
#include "engine/frontend/RichText.h"

#include <gtest/gtest.h>

namespace engine {
// GoogleTest finds this printer by argument-dependent lookup, so it has to live in the namespace
// of TextRun.
void PrintTo(const TextRun& run, std::ostream* os) {
    *os << '"' << run.text << "\" (" << run.colour.r << ' ' << run.colour.g << ' ' << run.colour.b << ' ' << run.colour.a
        << (run.bold ? " bold" : "") << (run.italic ? " italic" : "") << ')';
}
} // namespace engine

namespace {

using engine::ParseColour;
using engine::ParseRichText;
using engine::TextRun;

const glm::vec4 kWhite{1.0f};
const glm::vec4 kRed{1, 0, 0, 1};
const glm::vec4 kGreen{0, 1, 0, 1};

TEST(RichText, ColourTagsBecomeRunsAndNest) {
    struct Case {
        const char* text;
        std::vector<TextRun> runs;
    };
    // Unnamed flags in a run default to not bold and not italic. The alpha pair 80 is hexadecimal
    // for 128, hence 128/255. The size tag is dropped without splitting the text, so "big" and "
    // small" come back as one run.
    const Case cases[] = {
        {"plain", {{"plain", kWhite}}},
        {"a <color=#ff0000>red</color> b", {{"a ", kWhite}, {"red", kRed}, {" b", kWhite}}},
        {"<color=#FF0000>r<color=#00ff00>g</color>r</color>", {{"r", kRed}, {"g", kGreen}, {"r", kRed}}},
        {"<color=red>x</color>", {{"x", kRed}}},
        {"<color=\"#f00\">x</color>", {{"x", kRed}}},
        {"<color=#ff000080>x</color>", {{"x", {1, 0, 0, 128.0f / 255.0f}}}},
        {"<b>bold <i>both</i></b>", {{"bold ", kWhite, true, false}, {"both", kWhite, true, true}}},
        {"<size=40>big</size> small", {{"big small", kWhite}}},
        // An unclosed colour keeps going to the end, as it would in any markup.
        {"<color=#ff0000>open", {{"open", kRed}}},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseRichText(c.text, kWhite), c.runs) << c.text;
}

TEST(RichText, WhatIsNotAWellFormedTagIsDrawnAsWritten) {
    const char* verbatim[] = {
        "1 < 2 and 3 > 2", "<color=#zzzzzz>x", "<colour=red>x", "stray </color> close", "<size=big>x</size>",
        "<<b>", "a <", "<>",
    };
    for (const char* text : verbatim) {
        // Runs are joined because the text matters here, not where the parser splits it.
        std::string joined;
        for (const TextRun& run : ParseRichText(text, kWhite)) joined += run.text;
        // Only the well-formed tags inside are taken out.
        if (std::string(text) == "<<b>") EXPECT_EQ(joined, "<");
        else if (std::string(text) == "<size=big>x</size>") EXPECT_EQ(joined, "<size=big>x</size>");
        else EXPECT_EQ(joined, text);
    }
}

TEST(RichText, Colours) {
    EXPECT_EQ(ParseColour("#fff"), glm::vec4(1.0f));
    EXPECT_EQ(ParseColour("#00FF00"), kGreen);
    EXPECT_EQ(ParseColour("Red"), kRed);
    // The hex forms refused here have 0, 2, 4 and 7 digits, or a digit outside 0-f; 3, 6 and 8
    // digits are accepted elsewhere in these tests.
    for (const char* bad : {"", "#", "#ff", "#ff00", "#ff00000", "#gg0000", "crimsonish"}) EXPECT_FALSE(ParseColour(bad)) << bad;
}

} // namespace
