/*
 * Turns dates and whole numbers into a culture's text and reads long dates back. The constructor
 * splits the long date pattern once into tokens, and both FormatLongDate and ParseLongDate walk
 * that same list, so a new kind of field needs a case in all three. While parsing, the Take
 * helpers eat matched text from the front of a shared view, and the first mismatch ends the whole
 * parse. The current culture is a single object that Install overwrites; nothing here locks it.
 */
#include "engine/platform/Culture.h"

#include <cctype>
#include <stdexcept>

namespace engine {

namespace {

const std::array<std::string, 12> kEnglishMonths = {"January", "February", "March",     "April",   "May",      "June",
                                                     "July",    "August",   "September", "October", "November", "December"};
const std::array<std::string, 7> kEnglishWeekdays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                     "Thursday", "Friday", "Saturday"};

bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (Lower(text[i]) != Lower(prefix[i])) return false;
    }
    return true;
}

// Consumes the longest name that starts the text; gives its index or -1.
template <std::size_t N>
int TakeName(std::string_view& text, const std::array<std::string, N>& names) {
    // The longest match wins so that a name which begins another cannot cut it short: given "Mar"
    // and "March", the text "March 5" loses five letters, not three. Names of equal length keep
    // the earlier index. Empty names are skipped because they would match any text.
    int best = -1;
    for (std::size_t i = 0; i < N; ++i) {
        if (!names[i].empty() && StartsWithIgnoringCase(text, names[i]) &&
            (best < 0 || names[i].size() > names[static_cast<std::size_t>(best)].size())) {
            best = static_cast<int>(i);
        }
    }
    if (best >= 0) text.remove_prefix(names[static_cast<std::size_t>(best)].size());
    return best;
}

// Consumes between minDigits and maxDigits decimal digits; gives the number or -1.
int TakeNumber(std::string_view& text, std::size_t minDigits, std::size_t maxDigits) {
    std::size_t count = 0;
    int value = 0;
    // The callers here ask for at most four digits, so value cannot overflow an int.
    while (count < text.size() && count < maxDigits && IsDigit(text[count])) {
        value = value * 10 + (text[count] - '0');
        ++count;
    }
    // A longer run of digits is refused, not split: with limits 1 and 2, "123" gives -1 instead of
    // 12 with a stray 3. On failure the text is left as it was.
    if (count < minDigits || (count < text.size() && IsDigit(text[count]))) return -1;
    text.remove_prefix(count);
    return value;
}

// Literal text matches exactly, except that a space matches any run of white space.
bool TakeLiteral(std::string_view& text, std::string_view literal) {
    // On a mismatch the part already matched stays consumed, so a caller must give up and not try
    // another reading of the same view.
    for (char expected : literal) {
        if (IsSpace(expected)) {
            if (text.empty() || !IsSpace(text.front())) return false;
            while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
        } else {
            if (text.empty() || text.front() != expected) return false;
            text.remove_prefix(1);
        }
    }
    return true;
}

std::string TwoDigits(int value) {
    std::string out = std::to_string(value);
    return out.size() < 2 ? "0" + out : out;
}

std::string FourDigits(int value) {
    std::string out = std::to_string(value);
    return out.size() < 4 ? std::string(4 - out.size(), '0') + out : out;
}


} // namespace

Culture::Culture(std::string name, std::string longDatePattern, std::array<std::string, 12> monthNames,
                 std::array<std::string, 7> weekdayNames, std::string groupSeparator)
    : name_(std::move(name)),
      longDatePattern_(std::move(longDatePattern)),
      monthNames_(std::move(monthNames)),
      weekdayNames_(std::move(weekdayNames)),
      groupSeparator_(std::move(groupSeparator)) {
    // This reads the member, not the parameter of nearly the same name, whose contents have
    // already been moved away.
    const std::string& p = longDatePattern_;
    for (std::size_t i = 0; i < p.size();) {
        const char c = p[i];
        if (c != 'd' && c != 'M' && c != 'y') {
            // Neighbouring literal characters gather in one token. "dddd, dd MMMM yyyy" becomes
            // seven tokens: weekday, ", ", day, " ", month name, " ", year.
            if (tokens_.empty() || tokens_.back().field != Field::Literal) tokens_.push_back({Field::Literal, {}});
            tokens_.back().literal += c;
            ++i;
            continue;
        }
        // The length of the run picks the field, and a length with no field, such as "ddd" or
        // "yy", throws. No Culture with a partly understood pattern can therefore exist.
        std::size_t run = 1;
        while (i + run < p.size() && p[i + run] == c) ++run;
        i += run;
        if (c == 'd' && run == 1) tokens_.push_back({Field::Day, {}});
        else if (c == 'd' && run == 2) tokens_.push_back({Field::DayTwoDigits, {}});
        else if (c == 'd' && run == 4) tokens_.push_back({Field::WeekdayName, {}});
        else if (c == 'M' && run == 1) tokens_.push_back({Field::Month, {}});
        else if (c == 'M' && run == 2) tokens_.push_back({Field::MonthTwoDigits, {}});
        else if (c == 'M' && run == 4) tokens_.push_back({Field::MonthName, {}});
        else if (c == 'y' && run == 4) tokens_.push_back({Field::Year, {}});
        else throw std::invalid_argument("culture " + name_ + ": unsupported field in long date pattern \"" + p + "\"");
    }
}

// The date must be valid: its month indexes the name table with no range check. The weekday is
// worked out from the date, so it cannot disagree with it.
std::string Culture::FormatLongDate(const Date& date) const {
    std::string out;
    for (const Token& token : tokens_) {
        switch (token.field) {
        case Field::Literal: out += token.literal; break;
        case Field::Day: out += std::to_string(date.day); break;
        case Field::DayTwoDigits: out += TwoDigits(date.day); break;
        case Field::WeekdayName: out += weekdayNames_[static_cast<std::size_t>(WeekdayOf(date))]; break;
        case Field::Month: out += std::to_string(date.month); break;
        case Field::MonthTwoDigits: out += TwoDigits(date.month); break;
        case Field::MonthName: out += monthNames_[static_cast<std::size_t>(date.month - 1)]; break;
        case Field::Year: out += FourDigits(date.year); break;
        }
    }
    return out;
}

std::optional<Date> Culture::ParseLongDate(std::string_view text) const {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);

    // Zero is neither a valid day nor a valid month, so a pattern that lacks either field fails
    // the IsValidDate check at the end.
    Date date{0, 0, 0};
    int weekday = -1;
    for (const Token& token : tokens_) {
        switch (token.field) {
        case Field::Literal:
            if (!TakeLiteral(text, token.literal)) return std::nullopt;
            break;
        case Field::Day:
        // Both day forms read one or two digits, so "5" and "05" are accepted whichever way the
        // culture writes them. A day of 0 or 31 April passes here and is caught at the end, once
        // month and year are known.
        case Field::DayTwoDigits:
            date.day = TakeNumber(text, 1, 2);
            if (date.day < 0) return std::nullopt;
            break;
        case Field::WeekdayName:
            weekday = TakeName(text, weekdayNames_);
            if (weekday < 0) return std::nullopt;
            break;
        case Field::Month:
        case Field::MonthTwoDigits:
            date.month = TakeNumber(text, 1, 2);
            if (date.month < 0) return std::nullopt;
            break;
        case Field::MonthName: {
            const int index = TakeName(text, monthNames_);
            if (index < 0) return std::nullopt;
            date.month = index + 1;
            break;
        }
        case Field::Year:
            date.year = TakeNumber(text, 4, 4);
            // This turns away both a failed read (-1) and the year "0000".
            if (date.year < 1) return std::nullopt;
            break;
        }
    }
    // Left-over text counts as a failure. The date must be proved valid before WeekdayOf is asked
    // about it.
    if (!text.empty() || !IsValidDate(date)) return std::nullopt;
    // "Friday, 01 January 1970" is refused, since that day was a Thursday. A pattern without a
    // weekday leaves -1 and skips the check.
    if (weekday >= 0 && static_cast<Weekday>(weekday) != WeekdayOf(date)) return std::nullopt;
    return date;
}

std::string Culture::FormatGrouped(std::int64_t value) const {
    // Work on the magnitude as unsigned so the most negative value has one too.
    const bool negative = value < 0;
    std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    const std::string digits = std::to_string(magnitude);
    std::string out = negative ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A separator goes in when the digits still to come make whole groups of three. For 30000
        // that is at i = 2 with three left, giving "30,000"; i > 0 keeps 100000 from starting with
        // one.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += groupSeparator_;
        out += digits[i];
    }
    return out;
}

const Culture& Culture::Invariant() {
    static const Culture culture("", "dddd, dd MMMM yyyy", kEnglishMonths, kEnglishWeekdays, ",");
    return culture;
}

const Culture& Culture::EnglishUnitedStates() {
    static const Culture culture("en-US", "dddd, MMMM d, yyyy", kEnglishMonths, kEnglishWeekdays, ",");
    return culture;
}

namespace {
Culture& Installed() {
    // This is a copy, so installing another culture leaves the invariant one untouched.
    static Culture culture = Culture::Invariant();
    return culture;
}
} // namespace

// The new culture is assigned into the same object, so references from Current() stay valid but
// show the new contents.
void Culture::Install(Culture culture) { Installed() = std::move(culture); }

const Culture& Culture::Current() { return Installed(); }

} // namespace engine
