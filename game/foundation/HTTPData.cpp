/*
 * Builds ordered key and value pairs and turns them into a query string. CreateData pairs up two
 * arrays, and GenerateURL joins such pairs, passing both halves through EscapeDataString so that
 * only the separators it adds itself remain as '&' and '='.
 */
#include "game/foundation/HTTPData.h"

#include <algorithm>

namespace ZubGame {

HTTPFields HTTPData::CreateData(std::span<const std::string> keys, std::span<const std::string> values) {
    HTTPFields data;
    if (keys.size() != values.size()) return data;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // Keys a, b, a with values 1, 2, 3 give a=3, b=2.
        auto it = std::find_if(data.begin(), data.end(), [&](const auto& pair) { return pair.first == keys[i]; });
        if (it != data.end())
            it->second = values[i];
        else
            data.emplace_back(keys[i], values[i]);
    }
    return data;
}

std::string HTTPData::EscapeDataString(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        // Unsigned, so that the shift below gives an index from 0 to 15; a space becomes %20.
        auto byte = static_cast<unsigned char>(ch);
        bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
                          byte == '-' || byte == '.' || byte == '_' || byte == '~';
        if (unreserved) {
            out += ch;
        } else {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0x0F];
        }
    }
    return out;
}

// The pairs q="a b" and n="1&2" give "?q=a%20b&n=1%262"; no pairs give "?" alone.
std::string HTTPData::GenerateURL(const HTTPFields& data) {
    std::string query = "?";
    bool first = true;
    for (const auto& [key, value] : data) {
        if (!first) query += '&';
        first = false;
        query += EscapeDataString(key);
        query += '=';
        query += EscapeDataString(value);
    }
    return query;
}

} // namespace ZubGame
