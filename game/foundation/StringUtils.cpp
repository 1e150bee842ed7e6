#include "game/foundation/StringUtils.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/platform/Culture.h"
#include "engine/platform/Random.h"

namespace {

// The components of a span of time, each truncated toward zero as the whole span is.
struct Span {
    explicit Span(double seconds) {
        const double millis = std::round(seconds * 1000.0);
        // Beyond about 292 million years the milliseconds no longer fit; such a span reads as 0.
        total = std::isfinite(millis) && std::fabs(millis) < 9.2e18 ? static_cast<std::int64_t>(millis) : 0;
    }
    std::int64_t Days() const { return total / 86'400'000; }
    std::int64_t Hours() const { return total / 3'600'000 % 24; }
    std::int64_t Minutes() const { return total / 60'000 % 60; }
    std::int64_t Seconds() const { return total / 1000 % 60; }
    std::int64_t Milliseconds() const { return total % 1000; }

    std::int64_t total = 0; // milliseconds
};

// A number padded with zeros to `width` digits, a negative one led by "-".
std::string Padded(std::int64_t value, int width) {
    char digits[32];
    std::snprintf(digits, sizeof digits, "%0*lld", width, static_cast<long long>(std::llabs(value)));
    return (value < 0 ? "-" : "") + std::string(digits);
}

std::string Joined(std::initializer_list<std::string> parts) {
    std::string out;
    for (const std::string& part : parts) {
        if (!out.empty()) out += ':';
        out += part;
    }
    return out;
}

} // namespace

std::string StringUtils::FormatCurrency(std::int64_t gold) { return engine::Culture::Current().FormatGrouped(gold); }

std::string StringUtils::ConvertSecondTo_M_S(int second) {
    const Span span(second);
    return Joined({Padded(span.Minutes(), 2), Padded(span.Seconds(), 2)});
}

std::string StringUtils::ConvertSecondTo_D_H_M_S(float second) {
    const Span span(second);
    return Joined({Padded(span.Days(), 2), Padded(span.Hours(), 2), Padded(span.Minutes(), 2), Padded(span.Seconds(), 2)});
}

std::string StringUtils::ConvertSecondTo_H_M_S(int second) {
    const Span span(second);
    return Joined({Padded(span.Hours(), 2), Padded(span.Minutes(), 2), Padded(span.Seconds(), 2)});
}

std::string StringUtils::ConvertSecondTo_M_S_MS(float second) {
    const Span span(second);
    return Joined({Padded(span.Minutes(), 2), Padded(span.Seconds(), 2), Padded(span.Milliseconds(), 3)});
}

std::string StringUtils::ConvertSecondTo_M_Single(float second) { return std::to_string(Span(second).Minutes()); }

std::string StringUtils::ConvertSecondTo_S(float second) { return Padded(Span(second).Seconds(), 2); }

std::string StringUtils::ConvertSecondTo_M(float second) { return Padded(Span(second).Minutes(), 2); }

std::string StringUtils::GenerateUniqueId() {
    static constexpr char kHex[] = "0123456789abcdef";
    engine::Random& random = engine::Random::Shared();
    std::uint64_t halves[2] = {random.NextBits(), random.NextBits()};
    // A version-4 identifier: the 13th hex digit is 4 and the 17th carries the variant.
    halves[0] = (halves[0] & ~(0xFULL << 12)) | (0x4ULL << 12);
    halves[1] = (halves[1] & ~(0x3ULL << 62)) | (0x2ULL << 62);
    std::string digits;
    for (std::uint64_t half : halves)
        for (int shift = 60; shift >= 0; shift -= 4) digits += kHex[(half >> shift) & 0xF];
    return digits.substr(0, 15);
}
