#pragma once

#include <string_view>

// Object tags that contact and trigger handlers compare against.
struct Tags {
    static constexpr std::string_view Player = "Player";
    static constexpr std::string_view SafeZone = "SafeZone";
    static constexpr std::string_view Enemy = "Enemy";
    static constexpr std::string_view Finish = "Finish";
    static constexpr std::string_view SquidHuman = "SquidHuman";
};
