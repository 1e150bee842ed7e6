/*
 * Opens the default font once per test and checks measuring, wrapping and drawing against each
 * other. Expected sizes come from the rasterizer's own measurements, not from fixed pixel numbers,
 * so they follow the font's metrics. Drawn images are judged by scanning their pixels for ink,
 * with a few pixels of slack for glyph shapes.
 */
#include "engine/frontend/TextRasterizer.h"

#include <gtest/gtest.h>

namespace {

using engine::LineAlign;
using engine::TextRasterizer;

class TextRasterizerTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        text = TextRasterizer::Open(TextRasterizer::kDefaultFont, error);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests may use the
        // pointer without checking it.
        ASSERT_TRUE(text) << error;
    }
    std::unique_ptr<TextRasterizer> text;
};

TEST_F(TextRasterizerTest, WordsWrapAtSpacesToTheWidth) {
    // A width of 0 turns wrapping off, so this is the size of the whole text on one line.
    const glm::vec2 one = text->Measure("one two three four", 20, 0.0f);
    EXPECT_EQ(one.y, static_cast<float>(text->LineHeight(20)));

    // At 60% of the full width the text cannot fit on one line, but two are enough.
    const float wrap = one.x * 0.6f;
    const engine::TextLayout layout = text->Layout("one two three four", 20, wrap);
    ASSERT_EQ(layout.lines.size(), 2u);
    for (const auto& line : layout.lines) EXPECT_LE(line.width, wrap);
    EXPECT_EQ(layout.size.y, 2 * layout.lineHeight);

    // A word longer than the width keeps its own line rather than being lost or cut.
    const engine::TextLayout longWord = text->Layout("a extraordinarily b", 20, 30.0f);
    // The three lines are "a", the long word and "b"; the middle one is allowed to exceed the
    // limit of 30.
    ASSERT_EQ(longWord.lines.size(), 3u);
    EXPECT_GT(longWord.lines[1].width, 30);

    // The empty line between the two newlines counts, which makes four.
    EXPECT_EQ(text->Layout("first\nsecond\n\nfourth", 20, 0.0f).lines.size(), 4u);
}

TEST_F(TextRasterizerTest, TagsTakeNoRoomAndDrawInTheirColour) {
    EXPECT_EQ(text->Measure("Gold <color=#ff0000>42</color>", 30, 0.0f), text->Measure("Gold 42", 30, 0.0f));

    const engine::RgbaImage image = text->Render("WW<color=#ff0000>WW</color>", 30, 0.0f, glm::vec4(1.0f), LineAlign::Left);
    int white = 0, red = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const glm::u8vec4 p = image.At(x, y);
            // Faint pixels at the edges of glyphs are skipped, as their colour says little.
            if (p.a < 200) continue;
            const bool isRed = p.r > 200 && p.g < 60 && p.b < 60;
            const bool isWhite = p.r > 200 && p.g > 200 && p.b > 200;
            // Red only on the right half, white only on the left.
            if (isRed) {
                EXPECT_GT(x, image.width / 2 - 4) << x;
            }
            if (isWhite) {
                EXPECT_LT(x, image.width / 2 + 4) << x;
            }
            red += isRed;
            white += isWhite;
        }
    }
    // Without these totals an image with no ink at all would pass the checks in the loop.
    EXPECT_GT(red, 50);
    EXPECT_GT(white, 50);
}

TEST_F(TextRasterizerTest, LinesAlignInsideTheLabel) {
    // Finds the leftmost column with ink in a band of rows. A band without ink gives the image
    // width, which the left-aligned check below would reject.
    auto firstInk = [](const engine::RgbaImage& image, int row0, int rows) {
        int first = image.width;
        for (int y = row0; y < row0 + rows; ++y)
            for (int x = 0; x < image.width; ++x)
                if (image.At(x, y).a > 128) first = std::min(first, x);
        return first;
    };
    const int line = text->LineHeight(24);
    const char* label = "a much longer first line\nshort";
    const auto left = text->Render(label, 24, 0.0f, glm::vec4(1.0f), LineAlign::Left);
    const auto centre = text->Render(label, 24, 0.0f, glm::vec4(1.0f), LineAlign::Centre);
    const auto right = text->Render(label, 24, 0.0f, glm::vec4(1.0f), LineAlign::Right);
    // The band starting at row `line` is the second line, the short one; the long first line fills
    // the width and would look alike in all three images.
    EXPECT_LT(firstInk(left, line, line), 5);
    // The centred line must start halfway between the other two: starts of 0 and 100 would call
    // for 50, give or take 3.
    EXPECT_NEAR(firstInk(centre, line, line), (firstInk(right, line, line) + firstInk(left, line, line)) / 2, 3);
    EXPECT_GT(firstInk(right, line, line), left.width / 2);
}

TEST_F(TextRasterizerTest, OutOfRangeSizesAndEmptyTextsStillDraw) {
    for (int size : {-5, 0, 1, 100000}) {
        const engine::RgbaImage image = text->Render("x", size, 0.0f, glm::vec4(1.0f), LineAlign::Left);
        EXPECT_FALSE(image.empty()) << size;
        // Size 100000 stays under this bound only if the size is limited before drawing.
        EXPECT_LE(image.height, 2 * text->LineHeight(TextRasterizer::kMaxSize)) << size;
    }
    EXPECT_EQ(text->Measure("", 20, 0.0f).x, 0.0f);
    // Empty text has no width, yet rendering it must still yield an image with pixels.
    EXPECT_FALSE(text->Render("", 20, 0.0f, glm::vec4(1.0f), LineAlign::Left).empty());
}

TEST(TextRasterizerOpen, AMissingFontIsNamed) {
    std::string error;
    EXPECT_FALSE(TextRasterizer::Open("/no/such/font.ttf", error));
    EXPECT_NE(error.find("/no/such/font.ttf"), std::string::npos) << error;
}

} // namespace
