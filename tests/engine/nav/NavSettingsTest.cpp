// The navigation mesh's settings as content/settings.json gives them.

#include "engine/nav/NavMesh.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>

namespace {

using engine::NavMeshSettings;
using nlohmann::json;

TEST(NavSettings, TheGivenMembersChangeAndTheOthersStay) {
    NavMeshSettings settings;
    std::string error;
    // Covers the edges of what is accepted: a climb of zero, and a mask with all 32 bits set,
    // which is larger than a signed int can hold and comes out as -1.
    ASSERT_TRUE(settings.Read(json::parse(R"({"agentRadius": 0.35, "maxClimb": 0, "cellSize": 0.25, "layerMask": 4294967295})"), error))
        << error;
    EXPECT_FLOAT_EQ(settings.agentRadius, 0.35f);
    EXPECT_FLOAT_EQ(settings.maxClimb, 0.0f) << "no step at all is allowed";
    EXPECT_FLOAT_EQ(settings.cellSize, 0.25f);
    EXPECT_EQ(settings.layerMask, -1) << "every layer";
    // Compared with a fresh object, so the check still holds when the default height is changed.
    EXPECT_FLOAT_EQ(settings.agentHeight, NavMeshSettings{}.agentHeight);
    EXPECT_TRUE(settings.Read(json::object(), error)) << "nothing given, nothing changed";
}

struct BadCase {
    const char* name;
    const char* text;
    // Looked for anywhere in the error text, so a case may give the whole message or just the
    // member's path.
    const char* named;  // what the error must say
};

class BadNavSettings : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadNavSettings, AreRefusedWholeWithTheMemberNamed) {
    NavMeshSettings settings;
    // Differs from the 0.3 that some cases give as a good member ahead of the bad one. Were
    // members stored as they are read, the radius would end up as 0.3.
    settings.agentRadius = 0.4f;
    std::string error;
    EXPECT_FALSE(settings.Read(json::parse(GetParam().text), error));
    EXPECT_NE(error.find(GetParam().named), std::string::npos) << error;
    EXPECT_FLOAT_EQ(settings.agentRadius, 0.4f) << "a refused object changes nothing, not even its good members";
}

// The names use letters and underscores alone, since they are passed on unchanged as test names
// and GoogleTest accepts no spaces there.
INSTANTIATE_TEST_SUITE_P(
    Values, BadNavSettings,
    ::testing::Values(BadCase{"not_an_object", R"([0.5])", "\"navigation\" must be an object"},
                      BadCase{"zero_radius", R"({"agentRadius": 0.3, "cellSize": 0})", "\"navigation/cellSize\" must be a number from 0.05 to 5"},
                      BadCase{"negative_radius", R"({"agentRadius": -0.5})", "\"navigation/agentRadius\" must be a number above 0"},
                      BadCase{"text_for_a_number", R"({"agentRadius": 0.3, "maxClimb": "high"})", "\"navigation/maxClimb\""},
                      BadCase{"upright_slope", R"({"maxSlope": 90})", "\"navigation/maxSlope\" must be a number from 0 to 89"},
                      BadCase{"misspelt_member", R"({"agentRaduis": 0.3})", "\"navigation/agentRaduis\" is not a navigation setting"},
                      BadCase{"fractional_mask", R"({"layerMask": 1.5})", "\"navigation/layerMask\" must be a whole number"}),
    [](const ::testing::TestParamInfo<BadCase>& info) { return std::string(info.param.name); });

} // namespace
