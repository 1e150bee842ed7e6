/*
 * Turns marked-up text into styled runs in one pass from left to right. The main loop hands each
 * bracketed body to apply, which either updates the current style and the list of open tags or
 * refuses, and then the '<' is copied as plain text. Text gathers in current until flush moves it
 * into the run list, so a flush has to come before a change of style.
 */
#include "engine/frontend/RichText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace engine {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    // Taken as unsigned char because tolower is undefined for negative values, which bytes of
    // UTF-8 text can be.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

enum class Tag { Colour, Bold, Italic, Size };

struct OpenTag {
    Tag tag;
    glm::vec4 colour;  // the colour before a colour tag opened
};

} // namespace

std::optional<glm::vec4> ParseColour(std::string_view text) {
    if (!text.empty() && text.front() == '#') {
        std::string_view hex = text.substr(1);
        std::array<int, 8> d{};
        // Digits past the eighth are not read; the switch on the length then refuses the text.
        for (std::size_t i = 0; i < hex.size() && i < d.size(); ++i)
            if ((d[i] = HexDigit(hex[i])) < 0) return std::nullopt;
        auto byte = [&](int hi, int lo) { return static_cast<float>(hi * 16 + lo) / 255.0f; };
        switch (hex.size()) {
        // A short digit stands for both halves of its byte: in "#f80" the 8 becomes 0x88, 136 /
        // 255 or about 0.53.
        case 3: return glm::vec4(byte(d[0], d[0]), byte(d[1], d[1]), byte(d[2], d[2]), 1.0f);
        case 6: return glm::vec4(byte(d[0], d[1]), byte(d[2], d[3]), byte(d[4], d[5]), 1.0f);
        case 8: return glm::vec4(byte(d[0], d[1]), byte(d[2], d[3]), byte(d[4], d[5]), byte(d[6], d[7]));
        default: return std::nullopt;
        }
    }
    static const std::pair<std::string_view, glm::vec4> kNames[] = {
        {"black", {0, 0, 0, 1}},           {"white", {1, 1, 1, 1}},          {"red", {1, 0, 0, 1}},
        {"green", {0, 0.5f, 0, 1}},        {"lime", {0, 1, 0, 1}},           {"blue", {0, 0, 1, 1}},
        {"yellow", {1, 0.92f, 0.016f, 1}}, {"cyan", {0, 1, 1, 1}},           {"magenta", {1, 0, 1, 1}},
        {"orange", {1, 0.65f, 0, 1}},      {"grey", {0.5f, 0.5f, 0.5f, 1}},  {"gray", {0.5f, 0.5f, 0.5f, 1}},
        {"purple", {0.5f, 0, 0.5f, 1}},    {"brown", {0.65f, 0.16f, 0.16f, 1}},
    };
    // Empty text also ends up here and matches no name.
    const std::string name = Lower(text);
    for (const auto& [n, c] : kNames)
        if (n == name) return c;
    return std::nullopt;
}

std::vector<TextRun> ParseRichText(std::string_view text, glm::vec4 baseColour) {
    std::vector<TextRun> runs;
    std::vector<OpenTag> open;
    TextRun current{{}, baseColour, false, false};
    auto flush = [&] {
        if (current.text.empty()) return;
        TextRun* last = runs.empty() ? nullptr : &runs.back();
        // Joins text to the previous run when the style is equal, so "a<b></b>c" gives one run,
        // "ac".
        if (last && last->colour == current.colour && last->bold == current.bold && last->italic == current.italic)
            last->text += current.text;
        else
            runs.push_back(current);
        current.text.clear();
    };
    // Applies one tag body ("color=#fff", "/b"); false when it is not a tag we know.
    auto apply = [&](std::string_view body) {
        const std::string lower = Lower(body);
        if (lower == "b" || lower == "i") {
            flush();
            open.push_back({lower == "b" ? Tag::Bold : Tag::Italic, current.colour});
            (lower == "b" ? current.bold : current.italic) = true;
            return true;
        }
        if (lower.rfind("color=", 0) == 0 || lower.rfind("size=", 0) == 0) {
            const bool colour = lower[0] == 'c';
            std::string_view value = body.substr(colour ? 6 : 5);
            // The length check keeps a lone quote from counting as both the opening and the
            // closing one.
            if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
                value = value.substr(1, value.size() - 2);
            if (colour) {
                auto c = ParseColour(value);
                // Refused before flush and before anything is pushed, so a bad tag leaves the
                // state untouched and is drawn as written.
                if (!c) return false;
                flush();
                open.push_back({Tag::Colour, current.colour});
                current.colour = *c;
            } else {
                if (value.empty() || !std::all_of(value.begin(), value.end(), [](char ch) { return std::isdigit(static_cast<unsigned char>(ch)); }))
                    return false;
                // No flush, as the style stays the same; the entry only lets a later </size> find
                // its partner.
                open.push_back({Tag::Size, current.colour});
            }
            return true;
        }
        if (lower == "/color" || lower == "/b" || lower == "/i" || lower == "/size") {
            const Tag want = lower == "/color" ? Tag::Colour : lower == "/b" ? Tag::Bold : lower == "/i" ? Tag::Italic : Tag::Size;
            // Searches from the newest tag back, so a closing tag ends the innermost open one of
            // its kind even when tags overlap.
            auto it = std::find_if(open.rbegin(), open.rend(), [&](const OpenTag& t) { return t.tag == want; });
            if (it == open.rend()) return false;
            flush();
            if (want == Tag::Colour) current.colour = it->colour;
            // Turns the reverse iterator into a forward one to the same element; only that tag
            // goes, and others opened after it stay open.
            open.erase(std::next(it).base());
            // Worked out afresh from what is still open: in "<b><b>x</b>y</b>" the y stays bold.
            current.bold = std::any_of(open.begin(), open.end(), [](const OpenTag& t) { return t.tag == Tag::Bold; });
            current.italic = std::any_of(open.begin(), open.end(), [](const OpenTag& t) { return t.tag == Tag::Italic; });
            return true;
        }
        return false;
    };

    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            const std::size_t close = text.find('>', i + 1);
            // A '<' before the next '>' means this one opens no tag: in "1 < 2 <b>x</b>" the first
            // is copied and <b> is still recognised.
            const std::size_t nextOpen = text.find('<', i + 1);
            if (close != std::string_view::npos && (nextOpen == std::string_view::npos || close < nextOpen) &&
                apply(text.substr(i + 1, close - i - 1))) {
                i = close + 1;
                continue;
            }
        }
        current.text.push_back(text[i++]);
    }
    // Text after the last tag is still in current; tags left open simply last to the end.
    flush();
    return runs;
}

} // namespace engine
