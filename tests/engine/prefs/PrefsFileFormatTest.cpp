/*
 * Pins down the text format of saved preferences: what is encoded must decode to the same bits,
 * and damaged, malformed or foreign input must be refused with a telling reason. Some tests start
 * from EncodePrefs output and alter it, while others write a body by hand and sum it with Crc32
 * themselves, so that decoding gets past the checksum to the grammar.
 */
#include "engine/prefs/PrefsFileFormat.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

namespace {

using engine::PrefEntries;

PrefEntries AwkwardEntries() {
    std::string everyByte;
    // Includes the zero byte and the line end, so a string has to be read by its length and not up
    // to some terminator.
    for (int b = 0; b < 256; ++b) everyByte += static_cast<char>(b);
    return {
        {"", std::string("empty key")},
        {"int max", std::numeric_limits<int>::max()},
        {"int min", std::numeric_limits<int>::min()},
        {"zero", 0},
        {"neg zero", -0.0f},
        {"nan", std::bit_cast<float>(0x7fc01234u)},
        {"inf", -std::numeric_limits<float>::infinity()},
        {"tiny", std::numeric_limits<float>::denorm_min()},
        {"third", 1.0f / 3.0f},
        {"every byte", everyByte},
        {"lines\nand \"quotes\"\n3:abc", std::string("crc32 00000000\n1 ms-prefs 1\n")},
        {"empty", std::string()},
        {"long", std::string(5000, 'x')},
    };
}

// Values compare by bits so NaN payloads and signed zeros count.
void ExpectSameEntries(const PrefEntries& actual, const PrefEntries& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (const auto& [key, value] : expected) {
        auto it = actual.find(key);
        ASSERT_NE(it, actual.end()) << key;
        // The variant index is compared first: std::get below would throw if a float had come back
        // as another type.
        ASSERT_EQ(it->second.index(), value.index()) << key;
        if (const float* f = std::get_if<float>(&value)) {
            EXPECT_EQ(std::bit_cast<std::uint32_t>(std::get<float>(it->second)), std::bit_cast<std::uint32_t>(*f)) << key;
        } else {
            EXPECT_EQ(it->second, value) << key;
        }
    }
}

TEST(PrefsFileFormat, AnyKeysStringsAndFloatsReadBackExactly) {
    const PrefEntries entries = AwkwardEntries();
    PrefEntries decoded;
    std::string error;
    ASSERT_TRUE(engine::DecodePrefs(engine::EncodePrefs(entries), decoded, error)) << error;
    ExpectSameEntries(decoded, entries);

    // The map still holds the entries decoded above, so this also shows that decoding replaces the
    // old contents instead of adding to them.
    ASSERT_TRUE(engine::DecodePrefs(engine::EncodePrefs({}), decoded, error)) << error;
    EXPECT_TRUE(decoded.empty());
}

TEST(PrefsFileFormat, EveryChangedByteAndEveryCutIsRefused) {
    const std::string file = engine::EncodePrefs({{"gold", 30000}, {"name", std::string("Zub\n")}, {"volume", 0.5f}});
    PrefEntries decoded;
    std::string error;
    for (std::size_t i = 0; i < file.size(); ++i) {
        // Flips the lowest or the highest bit. Either mask is non-zero, so the damaged byte always
        // differs from the original.
        for (unsigned char flip : {0x01, 0x80}) {
            std::string damaged = file;
            damaged[i] = static_cast<char>(damaged[i] ^ flip);
            EXPECT_FALSE(engine::DecodePrefs(damaged, decoded, error)) << "byte " << i;
        }
    }
    for (std::size_t length = 0; length < file.size(); ++length) {
        EXPECT_FALSE(engine::DecodePrefs(file.substr(0, length), decoded, error)) << "cut at " << length;
    }
    EXPECT_FALSE(engine::DecodePrefs(file + "\n", decoded, error));
}

// A body that passes its checksum but breaks the grammar must still be refused.
TEST(PrefsFileFormat, WellSummedButMalformedBodiesAreRefused) {
    struct Case {
        const char* body;
        const char* reason;
    };
    // The second line of a body is its entry count, and keys and strings carry their length in
    // front, as in 1:a. The first body therefore promises two entries but holds one, and 50:short
    // claims far more bytes than follow.
    const Case cases[] = {
        {"ms-prefs 1\n2\ni 1:a 5\n", "bad entry 2 of 2"},
        {"ms-prefs 1\n1\ni 1:a 99999999999\n", "bad entry 1 of 1"},
        {"ms-prefs 1\n1\nx 1:a 5\n", "bad entry 1 of 1"},
        {"ms-prefs 1\n1\ns 1:a 50:short\n", "bad entry 1 of 1"},
        {"ms-prefs 1\n1\nf 1:a 3F800000\n", "bad entry 1 of 1"},
        {"ms-prefs 1\n2\ni 1:a 5\ni 1:a 6\n", "repeats a key"},
        {"ms-prefs 1\n1\ni 1:a 5\ni 1:b 6\n", "unexpected bytes"},
        {"ms-prefs 1\n-1\n", "bad entry count"},
    };
    for (const auto& c : cases) {
        std::string file = c.body;
        // Summed before the crc32 line is appended, since the checksum covers only the bytes ahead
        // of that line.
        const std::uint32_t crc = engine::Crc32(file);
        // Eight hex digits and the terminating zero.
        char hex[9];
        std::snprintf(hex, sizeof hex, "%08x", crc);
        file += std::string("crc32 ") + hex + "\n";
        PrefEntries decoded;
        std::string error;
        EXPECT_FALSE(engine::DecodePrefs(file, decoded, error)) << c.body;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.body << " gave: " << error;
    }
}

TEST(PrefsFileFormat, OtherVersionsAndForeignFilesAreNamedAsSuch) {
    PrefEntries decoded;
    std::string error;
    std::string file = engine::EncodePrefs({{"a", 1}});
    // In the leading "ms-prefs 1" the version digit is at index 9. The checksum no longer fits
    // either, yet the error must speak of the version.
    file[9] = '2';
    EXPECT_FALSE(engine::DecodePrefs(file, decoded, error));
    EXPECT_NE(error.find("unsupported format version 2"), std::string::npos) << error;
    EXPECT_FALSE(engine::DecodePrefs("{\"gold\": 3}", decoded, error));
    EXPECT_NE(error.find("bad header"), std::string::npos) << error;
    EXPECT_FALSE(engine::DecodePrefs("", decoded, error));
    EXPECT_NE(error.find("empty"), std::string::npos) << error;
}

TEST(PrefsFileFormat, Crc32MatchesTheStandardCheckValue) { EXPECT_EQ(engine::Crc32("123456789"), 0xCBF43926u); }

} // namespace
