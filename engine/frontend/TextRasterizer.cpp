/*
 * Breaks rich text into lines of styled pieces and paints them into an RGBA picture with SDL_ttf.
 * Layout cuts parsed runs into tokens, measures them and fixes their positions; Measure keeps only
 * the resulting size, while Render runs Layout and blends its pieces pixel by pixel. Fonts are
 * opened on demand, one handle per size, and kept until the rasterizer is destroyed. A handle's
 * bold and italic state is shared, so it is set anew before measuring or drawing.
 */
#include "engine/frontend/TextRasterizer.h"

#include <SDL_ttf.h>
#include <algorithm>
#include <cmath>

namespace engine {

namespace {

int StyleBits(const TextRun& run) { return (run.bold ? TTF_STYLE_BOLD : 0) | (run.italic ? TTF_STYLE_ITALIC : 0); }

// Words with their following spaces, and line breaks as their own tokens.
std::vector<std::string> Tokens(const std::string& text) {
    std::vector<std::string> out;
    std::string word;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n') {
            if (!word.empty()) out.push_back(std::move(word));
            word.clear();
            out.emplace_back("\n");
        } else {
            word.push_back(c);
            // A word is closed only at the last of its spaces, so "a  b\nc" gives "a  ", "b", "\n"
            // and "c".
            if (c == ' ' && (i + 1 >= text.size() || text[i + 1] != ' ')) {
                out.push_back(std::move(word));
                word.clear();
            }
        }
    }
    if (!word.empty()) out.push_back(std::move(word));
    return out;
}

} // namespace

std::unique_ptr<TextRasterizer> TextRasterizer::Open(const std::string& fontFile, std::string& error) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        error = std::string("cannot start TrueType text: ") + TTF_GetError();
        return nullptr;
    }
    std::unique_ptr<TextRasterizer> r(new TextRasterizer());
    r->file_ = fontFile;
    // Opening one size up front shows that the file is a usable font, so a bad path fails here and
    // not at the first label. The handle stays cached for later use.
    if (!r->Font(16)) {
        error = "cannot open the font \"" + fontFile + "\": " + TTF_GetError();
        return nullptr;
    }
    return r;
}

TextRasterizer::~TextRasterizer() {
    for (auto& [size, font] : fonts_)
        if (font) TTF_CloseFont(font);
}

TTF_Font* TextRasterizer::Font(int size) {
    // Clamping comes before the lookup, so sizes 300 and 256 share one handle.
    size = std::clamp(size, kMinSize, kMaxSize);
    auto it = fonts_.find(size);
    if (it != fonts_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(file_.c_str(), size);
    // A failed open is not stored, so the next call for that size tries again.
    if (font) fonts_.emplace(size, font);
    return font;
}

int TextRasterizer::Width(TTF_Font* font, const TextRun& style, const std::string& text) {
    // Bold and italic can change the advance of glyphs, so measuring with the style left by an
    // earlier call would give a wrong width.
    TTF_SetFontStyle(font, StyleBits(style));
    int w = 0, h = 0;
    TTF_SizeUTF8(font, text.c_str(), &w, &h);
    return w;
}

TextLayout TextRasterizer::Layout(std::string_view text, int fontSize, float wrapWidth, glm::vec4 baseColour) {
    TextLayout layout;
    TTF_Font* font = Font(fontSize);
    // Without a font the layout has no lines and size zero, which Render turns into a blank
    // picture.
    if (!font) return layout;
    layout.lineHeight = TTF_FontLineSkip(font);
    // One line exists from the start, so back() below is valid and an empty text still takes one
    // line's height.
    layout.lines.emplace_back();
    const int wrap = wrapWidth > 0.0f ? static_cast<int>(std::floor(wrapWidth)) : 0;
    auto newLine = [&] { layout.lines.emplace_back(); };
    for (const TextRun& run : ParseRichText(text, baseColour)) {
        for (std::string& token : Tokens(run.text)) {
            if (token == "\n") {
                newLine();
                continue;
            }
            LaidOutLine* line = &layout.lines.back();
            // Trailing spaces do not count against the wrap width.
            std::string trimmed = token;
            while (!trimmed.empty() && trimmed.back() == ' ') trimmed.pop_back();
            const int trimmedWidth = trimmed.empty() ? 0 : Width(font, run, trimmed);
            // With a wrap of 100 and a line at 70, a word 28 wide plus a 7 pixel space still fits,
            // as 98 is compared and not 105. A line without pieces takes its first token whatever
            // the width, so a word wider than the wrap overflows on its own line and leaves no
            // blank line before it.
            if (wrap > 0 && !line->pieces.empty() && line->width + trimmedWidth > wrap) {
                newLine();
                line = &layout.lines.back();
            }
            const int width = Width(font, run, token);
            // The text is left blank so that it cannot make two otherwise equal styles differ.
            const TextRun style{"", run.colour, run.bold, run.italic};
            // Pieces of one run on one line join up, so they are drawn (and kerned) together.
            if (!line->pieces.empty() && line->pieces.back().style == style) {
                LaidOutPiece& last = line->pieces.back();
                last.text += token;
                // The joined text is measured afresh, because kerning across the join can make it
                // differ from the sum of both widths.
                last.width = Width(font, run, last.text);
                line->width = last.x + last.width;
            } else {
                line->pieces.push_back({token, style, line->width, width});
                line->width += width;
            }
        }
    }
    for (LaidOutLine& line : layout.lines) {
        // A line's trailing spaces take no room when it is aligned.
        if (!line.pieces.empty()) {
            LaidOutPiece& last = line.pieces.back();
            std::string trimmed = last.text;
            while (!trimmed.empty() && trimmed.back() == ' ') trimmed.pop_back();
            if (trimmed.size() != last.text.size()) {
                // A last piece at x 40 that shrinks from 30 to 24 without its spaces gives a line
                // width of 64. Its text keeps the spaces; only the widths change.
                last.width = trimmed.empty() ? 0 : Width(font, last.style, trimmed);
                line.width = last.x + last.width;
            }
        }
        layout.size.x = std::max(layout.size.x, line.width);
    }
    layout.size.y = layout.lineHeight * static_cast<int>(layout.lines.size());
    return layout;
}

glm::vec2 TextRasterizer::Measure(std::string_view text, int fontSize, float wrapWidth) {
    return glm::vec2(Layout(text, fontSize, wrapWidth).size);
}

int TextRasterizer::LineHeight(int fontSize) {
    TTF_Font* font = Font(fontSize);
    return font ? TTF_FontLineSkip(font) : 0;
}

RgbaImage TextRasterizer::Render(std::string_view text, int fontSize, float wrapWidth, glm::vec4 baseColour, LineAlign align) {
    const TextLayout layout = Layout(text, fontSize, wrapWidth, baseColour);
    // At least one pixel each way, so an empty label still gives a picture that can be uploaded.
    RgbaImage image(std::max(layout.size.x, 1), std::max(layout.size.y, 1));
    TTF_Font* font = Font(fontSize);
    if (!font) return image;
    int top = 0;
    for (const LaidOutLine& line : layout.lines) {
        // In a layout 100 wide, a line of 60 starts at 0, 20 or 40 for left, centre or right.
        const int offset = align == LineAlign::Left ? 0 : align == LineAlign::Centre ? (layout.size.x - line.width) / 2 : layout.size.x - line.width;
        for (const LaidOutPiece& piece : line.pieces) {
            if (piece.text.find_first_not_of(' ') == std::string::npos) continue;
            TTF_SetFontStyle(font, StyleBits(piece.style));
            // The glyphs are drawn white because only their alpha is read, as coverage; the run's
            // colour is applied below.
            SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, piece.text.c_str(), SDL_Color{255, 255, 255, 255});
            if (!glyphs) continue;
            // This format puts the bytes in the order R, G, B, A on any platform, so alpha is at x
            // * 4 + 3. Rows are stepped by pitch, as they may be padded.
            SDL_Surface* rgba = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(glyphs);
            if (!rgba) continue;
            const glm::u8vec4 colour(glm::round(glm::clamp(piece.style.colour, 0.0f, 1.0f) * 255.0f));
            for (int y = 0; y < rgba->h; ++y) {
                const int ty = top + y;
                if (ty < 0 || ty >= image.height) continue;
                const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
                for (int x = 0; x < rgba->w; ++x) {
                    const int tx = offset + piece.x + x;
                    // The surface can be wider than the line, for instance by the trailing spaces
                    // Layout left out of the width, so pixels beyond the picture are dropped.
                    if (tx < 0 || tx >= image.width) continue;
                    const int coverage = row[x * 4 + 3] * colour.a / 255;
                    if (coverage == 0) continue;
                    const glm::u8vec4 dst = image.At(tx, ty);
                    // Transparent pixels take the run's colour, so filtered edges never darken.
                    if (dst.a == 0) {
                        image.Set(tx, ty, {colour.r, colour.g, colour.b, static_cast<std::uint8_t>(coverage)});
                        continue;
                    }
                    // Blends over earlier pieces with colours not premultiplied: coverage 128 over
                    // alpha 128 gives 128 + 63 = 191, and each channel's weighted sum is divided
                    // by that alpha again. Without the division, overlapping edges would turn
                    // dark.
                    const int outA = coverage + dst.a * (255 - coverage) / 255;
                    auto mix = [&](int s, int d) { return static_cast<std::uint8_t>((s * coverage + d * dst.a * (255 - coverage) / 255) / std::max(outA, 1)); };
                    image.Set(tx, ty, {mix(colour.r, dst.r), mix(colour.g, dst.g), mix(colour.b, dst.b), static_cast<std::uint8_t>(outA)});
                }
            }
            SDL_FreeSurface(rgba);
        }
        top += layout.lineHeight;
    }
    return image;
}

} // namespace engine
