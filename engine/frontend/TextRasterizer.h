#pragma once

#include "engine/frontend/RgbaImage.h"
#include "engine/frontend/RichText.h"

#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace engine {

enum class LineAlign { Left, Centre, Right };

// One piece of a laid-out label: a run's text on one line, at x pixels from the line's start.
struct LaidOutPiece {
    std::string text;
    TextRun style;
    int x = 0;
    int width = 0;
};

struct LaidOutLine {
    std::vector<LaidOutPiece> pieces;
    int width = 0;
};

struct TextLayout {
    std::vector<LaidOutLine> lines;
    int lineHeight = 0;
    glm::ivec2 size{0};  // widest line, lines x line height
};

// Lays out and draws labels with one TrueType font, on the CPU (no window needed): colour
// tags become colours, words wrap at spaces to a width, "\n" breaks a line.
class TextRasterizer {
public:
    // The rasterizer, or none with the reason in error (no font file, no TrueType).
    static std::unique_ptr<TextRasterizer> Open(const std::string& fontFile, std::string& error);
    ~TextRasterizer();
    TextRasterizer(const TextRasterizer&) = delete;
    TextRasterizer& operator=(const TextRasterizer&) = delete;

    // wrapWidth 0 or less: no wrapping.
    TextLayout Layout(std::string_view text, int fontSize, float wrapWidth, glm::vec4 baseColour = glm::vec4(1.0f));
    glm::vec2 Measure(std::string_view text, int fontSize, float wrapWidth);
    // Pixels from one line to the next at a size.
    int LineHeight(int fontSize);
    // The label drawn on a transparent picture as large as its layout, each line aligned.
    RgbaImage Render(std::string_view text, int fontSize, float wrapWidth, glm::vec4 baseColour, LineAlign align);

    static constexpr int kMinSize = 1;
    static constexpr int kMaxSize = 256;
    static constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

private:
    TextRasterizer() = default;
    TTF_Font* Font(int size);
    int Width(TTF_Font* font, const TextRun& style, const std::string& text);

    std::string file_;
    std::map<int, TTF_Font*> fonts_;
};

} // namespace engine
