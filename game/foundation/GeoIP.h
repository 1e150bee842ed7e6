/*
 * Plain text records, each field empty until filled, with no behaviour of their own.
 */
#pragma once

#include <string>

namespace ZubGame {

struct GeoIP {
    std::string country;
    std::string countryCode;
};

struct Country {
    std::string name;
};

} // namespace ZubGame
