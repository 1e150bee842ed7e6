#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Text forms of time spans and gold amounts. A span's "part" is its component, not its
// total: the minutes part runs 0 to 59, so ConvertSecondTo_M_S drops whole hours.
// Fractional seconds are rounded to the nearest millisecond first; a value that is not
// finite reads as 0.
class StringUtils {
public:
    // A whole number with the current culture's group separator every three digits.
    static constexpr std::string_view Currency = "#,##0";

    // A gold amount in the Currency format.
    static std::string FormatCurrency(std::int64_t gold);

    static std::string ConvertSecondTo_M_S(int second);           // "{0:00}:{1:00}"
    static std::string ConvertSecondTo_D_H_M_S(float second);     // "{0:00}:{1:00}:{2:00}:{3:00}"
    static std::string ConvertSecondTo_H_M_S(int second);         // "{0:00}:{1:00}:{2:00}"
    static std::string ConvertSecondTo_M_S_MS(float second);      // "{0:00}:{1:00}:{2:000}"
    static std::string ConvertSecondTo_M_Single(float second);    // the minutes part, plain
    static std::string ConvertSecondTo_S(float second);           // "{0:00}"
    static std::string ConvertSecondTo_M(float second);           // "{0:00}"

    // 15 hex digits of a new random identifier.
    static std::string GenerateUniqueId();
};
