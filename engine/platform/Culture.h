#pragma once

#include "engine/platform/Date.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// How dates and numbers read in one language and region.
//
// A long date pattern is made of fields and literal text. Fields: "d" (day, no
// padding), "dd" (day, two digits), "dddd" (weekday name), "M", "MM" (month
// number), "MMMM" (month name), "yyyy" (four-digit year); any other character
// is literal.
class Culture {
public:
    Culture(std::string name, std::string longDatePattern, std::array<std::string, 12> monthNames,
            std::array<std::string, 7> weekdayNames, std::string groupSeparator);

    const std::string& Name() const { return name_; }
    const std::string& LongDatePattern() const { return longDatePattern_; }
    const std::string& GroupSeparator() const { return groupSeparator_; }

    std::string FormatLongDate(const Date& date) const;
    // Reads text in this culture's long date form. Names match in any letter case;
    // a weekday name must be one of the culture's and must agree with the date.
    // Gives none for anything else.
    std::optional<Date> ParseLongDate(std::string_view text) const;

    // A whole number with a group separator every three digits: 30000 -> "30,000".
    std::string FormatGrouped(std::int64_t value) const;

    // The culture-independent one: "dddd, dd MMMM yyyy", English names.
    static const Culture& Invariant();
    // English (United States): "dddd, MMMM d, yyyy".
    static const Culture& EnglishUnitedStates();

    // The process-wide current culture, kept as a copy. The invariant culture serves
    // until another is installed.
    static void Install(Culture culture);
    static const Culture& Current();

private:
    enum class Field { Literal, Day, DayTwoDigits, WeekdayName, Month, MonthTwoDigits, MonthName, Year };
    struct Token {
        Field field;
        std::string literal;
    };

    std::string name_;
    std::string longDatePattern_;
    std::array<std::string, 12> monthNames_;
    std::array<std::string, 7> weekdayNames_;
    std::string groupSeparator_;
    std::vector<Token> tokens_;
};

} // namespace engine
