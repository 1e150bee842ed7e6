/*
 * Tests reading and writing records as JSON text, and loading such text from files under the
 * content root. Writing gives compact text in declared field order. Reading returns a result that
 * holds an optional record, an error for text that cannot be used at all, and warnings for single
 * values that did not fit. Most tests feed literal text through this result and compare whole
 * records, so a field that was wrongly changed shows up as well. The last fixture builds a
 * temporary content root and checks which paths may be read from it.
 */
#include "engine/content/ContentRoot.h"
#include "game/foundation/JsonUtils.h"

#include <climits>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "game/data/ZubConfig.h"

namespace {

using MonsterType = GameEnum::MonsterType;

// Reads text that must give a record with neither error nor warning. The checks are EXPECT because
// GoogleTest's ASSERT macros need a function returning void. For the same reason a failed read
// falls back to a default T, so the caller's comparison fails instead of an empty optional being
// dereferenced.
template <class T>
T ReadClean(std::string_view text) {
    auto result = JsonUtils::ParserDataFromJsonString<T>(text);
    EXPECT_TRUE(result.Clean()) << result.error << (result.warnings.empty() ? "" : result.warnings.front());
    EXPECT_TRUE(result.record);
    return result.record.value_or(T{});
}

// A record with a text field, for the escaping rules the saved record never needs.
struct Note {
    std::string Text;
    int Count = 0;
    std::vector<MonsterType> Monsters;
    // Each entry pairs a JSON key with a member pointer, and the order of the entries is the order
    // in which the fields are written.
    static constexpr auto JsonFields() {
        return std::tuple{JsonField{"Text", &Note::Text}, JsonField{"Count", &Note::Count}, JsonField{"Monsters", &Note::Monsters}};
    }
    bool operator==(const Note&) const = default;
};

// A record as full as play makes it, with extreme values.
ZubConfig BusyRecord() {
    ZubConfig config;
    // INT_MAX and INT_MIN are the ends of the accepted integer range, so both have to survive a
    // round trip.
    config.GameData = GameData{1, INT_MAX, 0, 3, true, std::vector<Leaderboard>{{0, 12, 300}, {7, INT_MIN, -1}}};
    config.SkinData = SkinData{19, std::vector<SkinOwner>{{0, 0, true}, {3, 1, false}}};
    config.DailyRewardData = DailyRewardData{8, std::vector<DailyRewardOwner>{{1, true}, {8, true}}};
    config.AnimalData = AnimalData{3, std::vector<int>{0, 3, 3}};
    // The second lesson has no list at all, which is different from an empty list and has to come
    // back as nullopt.
    config.MonsterData = MonsterData{std::vector<MonsterLesson>{{2, std::vector<MonsterLessonPassed>{{0, 5, 100, true}, {4, 1, 7, true}}}, {5, std::nullopt}}};
    config.LessonData = LessonData{4, 7};
    // The value 12 has no member name, so this row covers the form that is written as a number
    // inside a string.
    config.SkinMonsterData = SkinMonsterData{std::vector<SkinMonsterOwner>{
        {MonsterType::ZombiePig, 2, true, true}, {MonsterType::None, 0, false, false}, {static_cast<MonsterType>(12), 1, false, false}}};
    config.ChallengeData = ChallengeData{ChallengeOwnerOne{0, 600, std::vector<int>{1, 2}, false}, std::nullopt, ChallengeOwnerThree{}};
    config.IsFirst = true;
    return config;
}

TEST(JsonUtils, WritesCompactFieldsInDeclaredOrder) {
    // A list that is present but empty is written as [], while an absent one is written as null,
    // so the two stay distinct when read back.
    EXPECT_EQ(JsonUtils::ExportDataString(AnimalData{0, std::vector<int>{0, 3}}), R"({"EquipId":0,"Owners":[0,3]})");
    EXPECT_EQ(JsonUtils::ExportDataString(AnimalData{0, std::vector<int>{}}), R"({"EquipId":0,"Owners":[]})");
    EXPECT_EQ(JsonUtils::ExportDataString(AnimalData{-7, std::nullopt}), R"({"EquipId":-7,"Owners":null})");

    ZubConfig root;
    root.SkinData = SkinData{};
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // It shows that a default sub-record is written out field by field, while an absent one
    // becomes null.
    EXPECT_EQ(JsonUtils::ExportDataString(root).rfind(R"({"GameData":null,"SkinData":{"EquipId":0,"Owners":null},)", 0), 0u);
    EXPECT_EQ(JsonUtils::ExportDataString(ZubConfig{}),
              R"({"GameData":null,"SkinData":null,"DailyRewardData":null,"AnimalData":null,"MonsterData":null,)"
              R"("LessonData":null,"SkinMonsterData":null,"ChallengeData":null,"IsFirst":false,"IsSecond":false})");
}

TEST(JsonUtils, WritesEnumerationsByMemberName) {
    struct Case {
        MonsterType type;
        const char* written;
    };
    const Case cases[] = {
        {static_cast<MonsterType>(6), R"("ZombiePig")"},
        {MonsterType::Zombie, R"("Zombie")"},
        {MonsterType::None, R"("None")"},
        {static_cast<MonsterType>(12), R"("12")"}, // no member name: the number inside the string
        {static_cast<MonsterType>(-5), R"("-5")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written);
        const std::string text = JsonUtils::ExportDataString(SkinMonsterOwner{c.type, 1, false, false});
        EXPECT_EQ(text, std::string(R"({"MonsterType":)") + c.written + R"(,"NumberWatchAds":1,"IsClaim":false,"IsEquip":false})");
        // Reading the text back closes the loop: names and numbers in strings, even ones outside
        // the enumeration such as 12 and -5, return the same value.
        EXPECT_EQ(ReadClean<SkinMonsterOwner>(text).MonsterType, c.type);
    }
}

TEST(JsonUtils, AbsentKeysKeepTheirDefaults) {
    ZubConfig expected;
    expected.IsFirst = true;
    EXPECT_EQ(ReadClean<ZubConfig>(R"({"IsFirst":true})"), expected);
    EXPECT_EQ(ReadClean<ZubConfig>("{}"), ZubConfig{});
    // Money is the second field of GameData, so the 5 lands there and the other fields keep their
    // defaults, with the list left as nullopt.
    EXPECT_EQ(ReadClean<GameData>(R"({"Money":5})"), (GameData{0, 5, 0, 0, false, std::nullopt}));
}

TEST(JsonUtils, EmptyTextAndNullGiveNoRecordAndNoError) {
    // These texts count as "nothing saved": the read is clean but gives no record, so callers have
    // to test the record as well as the error. Text made up of spaces alone is different and is an
    // error in the next test.
    for (const char* text : {"", "null", " null\n"}) {
        SCOPED_TRACE(text);
        auto result = JsonUtils::ParserDataFromJsonString<ZubConfig>(text);
        EXPECT_TRUE(result.Clean());
        EXPECT_FALSE(result.record);
    }
}

TEST(JsonUtils, UnreadableTextIsAnErrorValueNeverAThrow) {
    struct Case {
        const char* name;
        std::string text;
        const char* mentions;
    };
    // The failures fall into three groups: text that does not parse, valid JSON whose top is not a
    // record, and nesting past the limit. The byte c3 opens a two-byte UTF-8 sequence that 28
    // cannot continue, and 1e400 is beyond the largest double, about 1.8e308. The 10,000-level
    // texts are well-formed, so it is their depth that gets them refused.
    const Case cases[] = {
        {"truncated", R"({"GameData":{"Money":5,"Lead)", "not valid JSON"},
        {"not JSON", "Money=5", "not valid JSON"},
        {"trailing text", R"({"IsFirst":true} x)", "not valid JSON"},
        {"only white space", "  ", "not valid JSON"},
        {"a list at the top", "[]", "expected a record at the top"},
        {"a number at the top", "5", "expected a record at the top"},
        {"a text at the top", R"("x")", "expected a record at the top"},
        {"10,000 nested lists", std::string(10000, '[') + std::string(10000, ']'), "nesting deeper than 64"},
        {"10,000 nested records", [] {
             std::string text;
             for (int i = 0; i < 10000; ++i) text += R"({"a":)";
             return text + "1" + std::string(10000, '}');
         }(), "nesting deeper than 64"},
        {"invalid UTF-8", "{\"x\":\"\xc3\x28\"}", "not valid JSON"},
        {"a number beyond any double", R"({"Money":1e400})", "not valid JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared outside the macro so that the result can still be examined after the no-throw
        // check.
        JsonReadResult<ZubConfig> result;
        EXPECT_NO_THROW(result = JsonUtils::ParserDataFromJsonString<ZubConfig>(c.text));
        EXPECT_FALSE(result.record);
        EXPECT_NE(result.error.find(c.mentions), std::string::npos) << result.error;
    }
    // Nesting within the limit is read (inside an unknown key, so ignored).
    const std::string deepButFine = R"({"x":)" + std::string(60, '[') + std::string(60, ']') + "}";
    EXPECT_TRUE(JsonUtils::ParserDataFromJsonString<ZubConfig>(deepButFine).Clean());
}

// The reader takes what the writer writes and more; whatever does not fit its field keeps
// the field's default, and an unknown enumeration name drops the row that holds it.
TEST(JsonUtils, LenientReadingKeepsDefaultsAndReportsEachProblem) {
    struct Case {
        const char* name;
        const char* text;
        ZubConfig expected;
        const char* warning; // empty when the text is clean
    };
    // Each of these three helpers builds a config with one sub-record set and the rest absent, so
    // the comparison also proves that nothing else was filled in.
    auto skins = [](std::vector<SkinMonsterOwner> owners) {
        ZubConfig config;
        config.SkinMonsterData = SkinMonsterData{std::move(owners)};
        return config;
    };
    auto game = [](GameData data) {
        ZubConfig config;
        config.GameData = data;
        return config;
    };
    auto pets = [](std::vector<int> owners) {
        ZubConfig config;
        config.AnimalData = AnimalData{0, std::move(owners)};
        return config;
    };
    const SkinMonsterOwner zombie{MonsterType::Zombie, 0, false, false};
    // An unknown name drops its whole row, but a value of the wrong type only resets the field:
    // the row with true keeps NumberWatchAds 2 and gets the default Creeper. 2147483648 is INT_MAX
    // + 1 and leaves Money at 0 while Radar is still read. 3.0 and 1e2 are whole numbers and give
    // 3 and 100, but 1.5 is refused. A sub-record of the wrong type stays absent, whereas a wrong
    // list leaves its parent record in place with the list unset.
    const Case cases[] = {
        {"enum by name", R"({"SkinMonsterData":{"Owners":[{"MonsterType":"Zombie"}]}})", skins({zombie}), ""},
        {"enum as a number in a string", R"({"SkinMonsterData":{"Owners":[{"MonsterType":"5"}]}})", skins({zombie}), ""},
        {"enum as a plain number", R"({"SkinMonsterData":{"Owners":[{"MonsterType":5}]}})", skins({zombie}), ""},
        {"unknown enum name drops its row only",
         R"({"SkinMonsterData":{"Owners":[{"MonsterType":"Dragon","IsClaim":true},{"MonsterType":"Zombie"}]}})", skins({zombie}),
         "SkinMonsterData.Owners[0].MonsterType: unknown name \"Dragon\""},
        {"enum of the wrong type", R"({"SkinMonsterData":{"Owners":[{"MonsterType":true,"NumberWatchAds":2}]}})",
         skins({{MonsterType::Creeper, 2, false, false}}), "SkinMonsterData.Owners[0].MonsterType: expected a name or a 32-bit integer, found true"},
        {"integer too large", R"({"GameData":{"Money":2147483648,"Radar":1}})", game({0, 0, 1, 0, false, std::nullopt}),
         "GameData.Money: expected a 32-bit integer, found 2147483648"},
        {"integer too small", R"({"GameData":{"Money":-2147483649}})", game({}), "GameData.Money: expected a 32-bit integer"},
        {"huge unsigned", R"({"GameData":{"Money":18446744073709551615}})", game({}), "GameData.Money"},
        {"range limits", R"({"GameData":{"Money":2147483647,"Radar":-2147483648}})", game({0, INT_MAX, INT_MIN, 0, false, std::nullopt}), ""},
        {"fraction", R"({"GameData":{"Money":1.5}})", game({}), "GameData.Money: expected a 32-bit integer, found 1.5"},
        {"whole number written with a fraction", R"({"GameData":{"Money":3.0,"Radar":1e2}})", game({0, 3, 100, 0, false, std::nullopt}), ""},
        {"integer as text", R"({"GameData":{"Money":"12"}})", game({}), "GameData.Money: expected a 32-bit integer, found \"12\""},
        {"null integer", R"({"GameData":{"Money":null}})", game({}), "GameData.Money"},
        {"boolean as a number", R"({"IsFirst":1})", ZubConfig{}, "IsFirst: expected true or false, found 1"},
        {"sub-record of the wrong type", R"({"GameData":[1]})", ZubConfig{}, "GameData: expected a record, found [1]"},
        {"list of the wrong type", R"({"AnimalData":{"Owners":{"0":1}}})", [] {
             ZubConfig config;
             config.AnimalData = AnimalData{};
             return config;
         }(), "AnimalData.Owners: expected a list"},
        {"null and wrong list items", R"({"AnimalData":{"Owners":[0,null,"x",2.5,4]}})", pets({0, 4}), "AnimalData.Owners[1]: null row dropped"},
        {"null record rows", R"({"SkinMonsterData":{"Owners":[null,{"MonsterType":"Zombie"}]}})", skins({zombie}), "Owners[0]: null row dropped"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto result = JsonUtils::ParserDataFromJsonString<ZubConfig>(c.text);
        // Ok holds even when there are warnings, which is why it is used here in place of Clean.
        // The ASSERTs guard the dereference that follows.
        ASSERT_TRUE(result.Ok()) << result.error;
        ASSERT_TRUE(result.record);
        EXPECT_EQ(*result.record, c.expected);
        if (std::string_view(c.warning).empty()) {
            EXPECT_TRUE(result.warnings.empty()) << result.warnings.front();
        } else {
            ASSERT_FALSE(result.warnings.empty());
            // Only the first warning is matched, and as a substring, so a case may give just the
            // path or the start of the message. The list [0,null,"x",2.5,4] has three bad items,
            // but the check looks at index 1 alone.
            EXPECT_NE(result.warnings.front().find(c.warning), std::string::npos) << result.warnings.front();
        }
    }
}

TEST(JsonUtils, WarningsAreCapped) {
    std::string text = R"({"AnimalData":{"Owners":[)";
    // The comma goes before each item but the first, which gives a valid list of 1000 strings
    // where integers are expected.
    for (int i = 0; i < 1000; ++i) text += i ? ",\"x\"" : "\"x\"";
    text += "]}}";
    auto result = JsonUtils::ParserDataFromJsonString<ZubConfig>(text);
    ASSERT_TRUE(result.record);
    EXPECT_TRUE(result.record->AnimalData->Owners->empty());
    // The extra entry is the closing summary, which counts the problems that were not listed.
    EXPECT_EQ(result.warnings.size(), json_detail::ReadContext::MaxWarnings + 1);
    // The count is larger than the 1000 items because one bad item can raise more than one
    // problem.
    EXPECT_EQ(result.warnings.back(), "and 1936 more problems");
}

TEST(JsonUtils, WriteReadWriteGivesTheSameText) {
    const ZubConfig records[] = {ZubConfig{}, BusyRecord()};
    for (const ZubConfig& record : records) {
        const std::string first = JsonUtils::ExportDataString(record);
        const ZubConfig read = ReadClean<ZubConfig>(first);
        // The first check compares values and the second compares text. Together they catch a
        // field that is lost on reading as well as one that is written differently the second
        // time.
        EXPECT_EQ(read, record);
        EXPECT_EQ(JsonUtils::ExportDataString(read), first);
    }
    // Mixes characters that JSON must escape (quote, backslash and control characters) with a
    // two-byte UTF-8 letter. The space after \x07 matters, since a C++ hex escape takes in every
    // hex digit that follows it.
    const Note note{"quote \" backslash \\ tab \t newline \n bell \x07 unicode \xc3\xa9", -3, {MonsterType::Slime, MonsterType::Steve}};
    const std::string written = JsonUtils::ExportDataString(note);
    // A raw newline in the output would mean that the one in the text was not escaped, as compact
    // output has no line breaks of its own.
    EXPECT_EQ(written.find('\n'), std::string::npos);
    EXPECT_EQ(ReadClean<Note>(written), note);
    EXPECT_EQ(JsonUtils::ExportDataString(ReadClean<Note>(written)), written);
}

TEST(JsonUtils, KeyOrderWhiteSpaceAndUnknownKeysReadTheSame) {
    const std::string compact = R"({"EquipId":4,"Owners":[{"Id":3,"NumberWatchAds":1,"IsClaim":false}]})";
    // The variants change key order, white space, unknown keys at both record levels and a
    // repeated key. Writing each one back has to give the compact text, so none of these
    // differences reaches the record.
    const char* variants[] = {
        R"({"Owners":[{"IsClaim":false,"NumberWatchAds":1,"Id":3}],"EquipId":4})",
        "{\n  \"EquipId\" : 4 ,\n\t\"Owners\" : [ { \"Id\" : 3 , \"NumberWatchAds\" : 1 , \"IsClaim\" : false } ]\r\n}\n",
        R"({"Version":2,"EquipId":4,"Extra":{"deep":[1,{"x":null}]},"Owners":[{"Id":3,"Colour":"red","NumberWatchAds":1,"IsClaim":false}]})",
        R"({"EquipId":1,"EquipId":4,"Owners":[{"Id":3,"NumberWatchAds":1,"IsClaim":false}]})", // a repeated key keeps its last value
    };
    for (const char* text : variants) {
        SCOPED_TRACE(text);
        EXPECT_EQ(JsonUtils::ExportDataString(ReadClean<SkinData>(text)), compact);
    }
}

class JsonTextResources : public ::testing::Test {
protected:
    void SetUp() override {
        root = std::filesystem::temp_directory_path() / ("json_resources_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
        std::filesystem::create_directories(root / "data");
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete on disk before a test reads it.
        std::ofstream(root / "data" / "skins.json") << R"({"EquipId":2,"Owners":[]})";
        // This file sits beside the root, not in it. It really exists, so the escaping paths below
        // are refused for their form and not because nothing is there.
        std::ofstream(root.parent_path() / "outside.json") << "secret";
        // The content root is global state, so the earlier value is kept here and put back in
        // TearDown for the tests that run afterwards.
        previous = engine::ContentRoot::Get();
        engine::ContentRoot::Set(root);
    }
    void TearDown() override {
        engine::ContentRoot::Set(previous);
        std::filesystem::remove_all(root);
        // Removing the root does not reach this file, because it lies one level above.
        std::filesystem::remove(root.parent_path() / "outside.json");
    }
    std::filesystem::path root;
    std::filesystem::path previous;
};

TEST_F(JsonTextResources, ReadsResourcesUnderTheContentRootOnly) {
    EXPECT_EQ(JsonUtils::ParserContentDataToText("data/skins.json").text, R"({"EquipId":2,"Owners":[]})");
    EXPECT_EQ(JsonUtils::ParserDataFromTxtFile<SkinData>("data/skins.json").record, (SkinData{2, std::vector<SkinOwner>{}}));

    struct Case {
        std::string path;
        const char* error;
    };
    // The second path starts inside data but climbs back out, so ".." is refused wherever it
    // appears. The last one names a directory that exists, and it fails like a missing file
    // because it has no text to read.
    const Case cases[] = {
        {"../outside.json", "may not contain \"..\""},
        {"data/../../outside.json", "may not contain \"..\""},
        {(root.parent_path() / "outside.json").string(), "must be relative"},
        {"", "empty content path"},
        {"data/missing.json", "cannot read"},
        {"data", "cannot read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const TextResource resource = JsonUtils::ParserContentDataToText(c.path);
        EXPECT_TRUE(resource.text.empty());
        EXPECT_NE(resource.error.find(c.error), std::string::npos) << resource.error;
        // The typed reader has to pass on the file error unchanged. Otherwise the empty text would
        // look like a clean read with no record.
        EXPECT_EQ(JsonUtils::ParserDataFromTxtFile<SkinData>(c.path).error, resource.error);
    }
}

} // namespace
