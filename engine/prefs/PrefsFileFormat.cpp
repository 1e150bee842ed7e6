/*
 * Turns preference entries into the text of a file and back. EncodePrefs writes header, count and
 * entries, then a CRC over all of that. DecodePrefs checks the header and version first, then the
 * checksum, and only then parses the entries, through a Reader that consumes the text from the
 * front. Both sides share the magic, the checksum tag and the version constant, so a change to the
 * layout has to be made in both.
 */
#include "engine/prefs/PrefsFileFormat.h"

#include <array>
#include <bit>
#include <charconv>
#include <climits>

namespace engine {

namespace {

constexpr std::string_view kMagic = "ms-prefs ";
constexpr std::string_view kChecksumTag = "crc32 ";
// Tag, eight hex digits and the newline: 6 + 8 + 1 = 15 bytes. The fixed length lets DecodePrefs
// find the line by counting back from the end.
constexpr std::size_t kChecksumLine = kChecksumTag.size() + 8 + 1;

std::array<std::uint32_t, 256> MakeCrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        // One step for each bit, lowest first, with the polynomial in its bit-reversed form. For i
        // = 128 seven steps only shift, down to 1, and the eighth gives 0xEDB88320.
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}

void AppendHex32(std::string& out, std::uint32_t value) {
    static constexpr char kDigits[] = "0123456789abcdef";
    // Highest digit first and always eight of them, leading zeros included, as TakeHex32 expects:
    // the bits of 1.0f come out as 3f800000.
    for (int shift = 28; shift >= 0; shift -= 4) out += kDigits[(value >> shift) & 0xF];
}

void AppendBytes(std::string& out, std::string_view bytes) {
    // The length counts bytes, so nothing needs escaping: "a b" becomes "3:a b", and a newline or
    // colon inside is plain data.
    out += std::to_string(bytes.size());
    out += ':';
    out += bytes;
}

// Reads the file front to back; every Take gives false on anything unexpected.
class Reader {
public:
    // Holds only a view, so the text must outlive the reader.
    explicit Reader(std::string_view text) : text_(text) {}

    bool AtEnd() const { return text_.empty(); }

    bool Take(std::string_view literal) {
        // substr stops at the end of the text, so a remainder shorter than the literal compares
        // unequal and nothing is consumed.
        if (text_.substr(0, literal.size()) != literal) return false;
        text_.remove_prefix(literal.size());
        return true;
    }

    bool TakeChar(char& c) {
        if (text_.empty()) return false;
        c = text_.front();
        text_.remove_prefix(1);
        return true;
    }

    // Plain decimal digits, with a leading '-' only where allowed; no spaces or '+'.
    template <class Int>
    bool TakeDecimal(Int& value) {
        const char* first = text_.data();
        const char* last = first + text_.size();
        // The empty check comes first because *first may not be read at the end. A '-' passes here
        // for any type, but from_chars refuses it for an unsigned one, so lengths and counts can't
        // be negative.
        if (first == last || (*first != '-' && (*first < '0' || *first > '9'))) return false;
        const auto [end, error] = std::from_chars(first, last, value);
        // Also catches a number too big for the type, such as 2147483648 for a 32-bit int.
        if (error != std::errc()) return false;
        text_.remove_prefix(static_cast<std::size_t>(end - first));
        return true;
    }

    bool TakeHex32(std::uint32_t& value) {
        if (text_.size() < 8) return false;
        value = 0;
        for (int i = 0; i < 8; ++i) {
            const char c = text_[static_cast<std::size_t>(i)];
            int digit;
            // Lower case only, matching what AppendHex32 writes.
            if (c >= '0' && c <= '9') digit = c - '0';
            else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
            else return false;
            value = (value << 4) | static_cast<std::uint32_t>(digit);
        }
        text_.remove_prefix(8);
        return true;
    }

    // "<length>:<bytes>"
    bool TakeBytes(std::string& bytes) {
        std::size_t length = 0;
        // Compared after the colon is consumed, so the length is measured against the bytes really
        // left. Without the check substr would quietly return a shorter string.
        if (!TakeDecimal(length) || !Take(":") || length > text_.size()) return false;
        bytes.assign(text_.substr(0, length));
        text_.remove_prefix(length);
        return true;
    }

private:
    std::string_view text_;
};

} // namespace

std::uint32_t Crc32(std::string_view bytes) {
    static const std::array<std::uint32_t, 256> table = MakeCrcTable();
    std::uint32_t crc = 0xFFFFFFFFu;
    // The bytes are read as unsigned, since a negative char would be sign-extended. Empty input
    // gives 0, as the start value and the final XOR cancel out.
    for (unsigned char byte : bytes) crc = table[(crc ^ byte) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

std::string EncodePrefs(const PrefEntries& entries) {
    std::string out;
    out += kMagic;
    out += std::to_string(kPrefsFormatVersion);
    out += '\n';
    out += std::to_string(entries.size());
    out += '\n';
    // The map iterates in key order, so equal entries give identical bytes. A single int 5 under
    // "a" makes the line "i 1:a 5".
    for (const auto& [key, value] : entries) {
        if (const int* i = std::get_if<int>(&value)) {
            out += "i ";
            AppendBytes(out, key);
            out += ' ';
            out += std::to_string(*i);
        } else if (const float* f = std::get_if<float>(&value)) {
            out += "f ";
            AppendBytes(out, key);
            out += ' ';
            AppendHex32(out, std::bit_cast<std::uint32_t>(*f));
        } else {
            out += "s ";
            AppendBytes(out, key);
            out += ' ';
            AppendBytes(out, std::get<std::string>(value));
        }
        out += '\n';
    }
    // Taken before the tag is appended, so it covers everything up to and including the newline of
    // the last entry.
    const std::uint32_t crc = Crc32(out);
    out += kChecksumTag;
    AppendHex32(out, crc);
    out += '\n';
    return out;
}

bool DecodePrefs(std::string_view file, PrefEntries& entries, std::string& error) {
    // Entries are added as they are parsed, so after a false return the map may hold the first
    // few. Use it only when the result is true.
    entries.clear();
    Reader header(file);
    int version = 0;
    if (!header.Take(kMagic) || !header.TakeDecimal(version) || !header.Take("\n")) {
        error = file.empty() ? "the file is empty" : "not a preference file (bad header)";
        return false;
    }
    // Tested before the checksum, so a file of another version is reported as such even if its
    // ending differs.
    if (version != kPrefsFormatVersion) {
        error = "unsupported format version " + std::to_string(version) + " (this build reads version " +
                std::to_string(kPrefsFormatVersion) + ")";
        return false;
    }

    // The checksum line closes the file; without it the file was cut short.
    Reader trailer(file.size() >= kChecksumLine ? file.substr(file.size() - kChecksumLine) : std::string_view{});
    std::uint32_t stored = 0;
    if (!trailer.Take(kChecksumTag) || !trailer.TakeHex32(stored) || !trailer.Take("\n")) {
        error = "truncated (no checksum line at the end)";
        return false;
    }
    // Can't underflow: the trailer only matched if the file has at least kChecksumLine bytes.
    const std::string_view body = file.substr(0, file.size() - kChecksumLine);
    if (Crc32(body) != stored) {
        error = "checksum mismatch";
        return false;
    }

    // Starts again on the body alone, so no entry can run into the checksum line. The header has
    // already been checked, hence the ignored results.
    Reader reader(body);
    (void)reader.Take(kMagic);
    (void)reader.TakeDecimal(version);
    (void)reader.Take("\n");
    std::size_t count = 0;
    if (!reader.TakeDecimal(count) || !reader.Take("\n")) {
        error = "bad entry count";
        return false;
    }
    // The count is just a loop bound and reserves nothing. One too high fails as a bad entry when
    // the text runs out; one too low leaves bytes for the AtEnd check below.
    for (std::size_t n = 0; n < count; ++n) {
        char type = 0;
        std::string key;
        PrefValue value;
        bool ok = reader.TakeChar(type) && reader.Take(" ") && reader.TakeBytes(key) && reader.Take(" ");
        if (ok && type == 'i') {
            int i = 0;
            ok = reader.TakeDecimal(i);
            value = i;
        } else if (ok && type == 'f') {
            std::uint32_t bits = 0;
            ok = reader.TakeHex32(bits);
            value = std::bit_cast<float>(bits);
        } else if (ok && type == 's') {
            std::string s;
            ok = reader.TakeBytes(s);
            value = std::move(s);
        } else {
            ok = false;
        }
        if (!ok || !reader.Take("\n")) {
            error = "bad entry " + std::to_string(n + 1) + " of " + std::to_string(count);
            return false;
        }
        // emplace keeps the first entry and reports false for a repeated key, which refuses the
        // file rather than picking a winner.
        if (!entries.emplace(std::move(key), std::move(value)).second) {
            error = "entry " + std::to_string(n + 1) + " repeats a key";
            return false;
        }
    }
    if (!reader.AtEnd()) {
        error = "unexpected bytes after the last entry";
        return false;
    }
    return true;
}

} // namespace engine
