#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ZubGame {

// Form fields and query pairs, in the order they were added; a key appears once.
using HTTPFields = std::vector<std::pair<std::string, std::string>>;

class HTTPData {
public:
    // Key i maps to value i; arrays of different lengths give no fields. A repeated key
    // keeps its first place and takes the later value.
    static HTTPFields CreateData(std::span<const std::string> keys, std::span<const std::string> values);
    // "?" and the pairs joined by "&", each key and value percent-encoded as a query
    // component, so a space, '&' or '=' inside a value never splits a pair.
    static std::string GenerateURL(const HTTPFields& data);
    // Every byte outside the unreserved characters (letters, digits, "-._~") as %XX.
    static std::string EscapeDataString(std::string_view text);
};

} // namespace ZubGame
