/*
 * Parses JSON with a depth limit, writes JSON strings and integers, and reads integers with exact
 * range checks. ParseBounded runs the parser, whose events BoundedBuilder turns into a document
 * one value at a time. The integer readers return nothing instead of a rounded or clamped value.
 * ReadContext gathers problems, each prefixed with its place in the document, until TakeWarnings
 * hands them over. ParserContentDataToText stands apart and only loads text.
 */
#include "game/foundation/JsonUtils.h"

#include "engine/content/ContentRoot.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <system_error>

namespace json_detail {

namespace {

// Builds the document from parser events, refusing nesting deeper than the limit. The
// parser itself keeps no recursion on the call stack, so a refused text costs nothing more.
class BoundedBuilder {
public:
    BoundedBuilder(Dom& root, int maxDepth) : root_(root), maxDepth_(static_cast<std::size_t>(maxDepth)) {}

    // A handler's result tells the parser whether to go on; Put never gives null, so storing a
    // value always continues.
    bool null() { return Put(nullptr) != nullptr; }
    bool boolean(bool value) { return Put(value) != nullptr; }
    bool number_integer(Dom::number_integer_t value) { return Put(value) != nullptr; }
    bool number_unsigned(Dom::number_unsigned_t value) { return Put(value) != nullptr; }
    bool number_float(Dom::number_float_t value, const std::string&) { return Put(value) != nullptr; }
    bool string(Dom::string_t& value) { return Put(std::move(value)) != nullptr; }
    bool binary(Dom::binary_t&) { return Fail("binary values are not JSON text"); }

    bool start_object(std::size_t) { return Open(Dom::value_t::object); }
    bool start_array(std::size_t) { return Open(Dom::value_t::array); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool key(Dom::string_t& name) {
        // Kept until the value arrives; Put uses it before a nested object can overwrite it.
        key_ = std::move(name);
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const Dom::exception& e) { return Fail(e.what()); }

    const std::string& Error() const { return error_; }

private:
    // Places a value in the innermost open container, or makes it the root when none is open, and
    // returns its final address so that Open can keep it.
    Dom* Put(Dom value) {
        if (open_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        Dom& parent = *open_.back();
        if (parent.is_array()) {
            auto& items = parent.get_ref<Dom::array_t&>();
            items.push_back(std::move(value));
            return &items.back();
        }
        // A repeated key keeps its last value.
        Dom& slot = parent.get_ref<Dom::object_t&>()[key_];
        slot = std::move(value);
        return &slot;
    }
    bool Open(Dom::value_t type) {
        // Checked before the push: with a limit of 2, [[1]] is accepted and the third bracket of
        // [[[1]]] is refused.
        if (open_.size() >= maxDepth_) return Fail("nesting deeper than " + std::to_string(maxDepth_) + " levels");
        open_.push_back(Put(Dom(type)));
        return true;
    }
    bool Close() {
        open_.pop_back();
        return true;
    }
    bool Fail(std::string message) {
        error_ = std::move(message);
        return false;
    }

    Dom& root_;
    std::size_t maxDepth_;
    // Containers still open, outermost first. The pointers stay valid because only the last one
    // receives values, so an array never grows while one of its items is open.
    std::vector<Dom*> open_;
    std::string key_;
    std::string error_;
};

} // namespace

bool ParseBounded(std::string_view text, int maxDepth, Dom& out, std::string& error) {
    BoundedBuilder builder(out, maxDepth);
    bool parsed = false;
    try {
        parsed = Dom::sax_parse(text.begin(), text.end(), &builder);
    } catch (const std::exception& e) {
        error = std::string("not valid JSON: ") + e.what();
        return false;
    }
    if (!parsed) {
        error = "not valid JSON: " + (builder.Error().empty() ? std::string("parse stopped") : builder.Error());
        // Drops what was built before the error, so no half-read document is left.
        out = nullptr;
    }
    return parsed;
}

void WriteString(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        default:
            if (byte < 0x20) {
                out += "\\u00";
                out += kHex[byte >> 4];
                out += kHex[byte & 0xF];
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

void WriteInt(std::string& out, std::int64_t value) {
    // The longest value, the 64-bit minimum, takes 20 characters, so the buffer is always large
    // enough.
    char digits[24];
    auto [end, ec] = std::to_chars(std::begin(digits), std::end(digits), value);
    out.append(digits, end);
}

std::optional<int> AsInt32(const Dom& value) {
    constexpr auto kMin = std::numeric_limits<int>::min();
    constexpr auto kMax = std::numeric_limits<int>::max();
    // Unsigned comes first because the library's is_number_integer is also true for unsigned
    // values.
    if (value.is_number_unsigned()) {
        const auto number = value.get<Dom::number_unsigned_t>();
        if (number <= static_cast<Dom::number_unsigned_t>(kMax)) return static_cast<int>(number);
        return std::nullopt;
    }
    if (value.is_number_integer()) {
        const auto number = value.get<Dom::number_integer_t>();
        if (number >= kMin && number <= kMax) return static_cast<int>(number);
        return std::nullopt;
    }
    if (value.is_number_float()) {
        const double number = value.get<double>();
        // 3.0 gives 3 and 3.5 gives nothing. The range test must precede the cast, which is
        // undefined for values an int cannot hold.
        if (std::isfinite(number) && number == std::trunc(number) && number >= kMin && number <= kMax) return static_cast<int>(number);
    }
    return std::nullopt;
}

std::optional<int> ParseInt32(std::string_view digits) {
    int number = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // from_chars stops at the first character it cannot use, so the end test catches "12a"; "-7"
    // passes and "+7" does not.
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return number;
}

std::string Describe(const Dom& value) {
    constexpr std::size_t kShown = 40;
    // The replace handler keeps dump from throwing on invalid UTF-8.
    std::string text = value.dump(-1, ' ', false, Dom::error_handler_t::replace);
    if (text.size() > kShown) text = text.substr(0, kShown) + "...";
    return text;
}

void ReadContext::Warn(std::string_view problem) {
    // Past the limit problems are only counted, so a badly broken document cannot pile up
    // messages.
    if (warnings_.size() >= MaxWarnings) {
        ++suppressed_;
        return;
    }
    std::string line;
    // The segments items, 2, id give "items[2].id: "; an empty path gives no prefix.
    for (const Segment& segment : path_) {
        if (segment.isIndex) {
            line += '[';
            line += std::to_string(segment.index);
            line += ']';
        } else {
            if (!line.empty()) line += '.';
            line += segment.name;
        }
    }
    line += line.empty() ? "" : ": ";
    line += problem;
    warnings_.push_back(std::move(line));
}

std::vector<std::string> ReadContext::TakeWarnings() {
    // The summary is added on top of MaxWarnings, so the list can be one line longer than the
    // limit.
    if (suppressed_ > 0) warnings_.push_back("and " + std::to_string(suppressed_) + " more problems");
    suppressed_ = 0;
    return std::move(warnings_);
}

} // namespace json_detail

TextResource JsonUtils::ParserContentDataToText(std::string_view resourcePath) {
    TextResource result;
    // When ReadText gives nothing, text keeps its default value.
    if (auto text = engine::ContentRoot::ReadText(resourcePath, result.error)) result.text = std::move(*text);
    return result;
}
