#include "AvatarPlay.h"
#include "RoutePlayer.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"

#include <gtest/gtest-spi.h>

#include <algorithm>

namespace play {
namespace {

// The scripted player on a slab of its own, far from the lesson: it must turn the stick by the
// camera's heading in either view, jump where the route says and stand where it says.
class RoutePlayerTest : public AvatarPlay, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        AvatarPlay::SetUp();
        Enter(Entry{.view = GetParam()});
        Frames(3);  // after the lesson's root has put the pupil on its start point
        engine::GameObject& slab = world->CreateObject("TestSlab");
        slab.transform().SetPosition({503.0f, -50.5f, 3.0f});
        slab.AddComponent<engine::BoxCollider>().size = {20.0f, 1.0f, 20.0f};
        Steve().Rigid()->SetPosition({500.0f, -49.9f, 0.0f});
        Frames(30);
    }
};

TEST_P(RoutePlayerTest, WalksTheRouteWithTheStickAndJumpsWhereItSays) {
    const Route route = LoadRoute("RoutePlayerCourse");
    ASSERT_EQ(route.points.size(), 4u);
    RoutePlayer player(*world, [this] { Frame(); });
    float highest = -1e9f;
    double standing = 0.0;
    const RoutePlayer::Outcome out = player.Walk(route, 30.0, {}, [&] {
        const glm::vec3 at = player.Position();
        highest = std::max(highest, at.y);
        if (std::abs(at.x - 506.0f) < 0.45f && std::abs(at.z) < 0.45f && at.y < -49.9f) standing += 1.0 / 60.0;
        return false;
    });
    EXPECT_TRUE(out.arrived) << out.ToString();
    const glm::vec3 end = player.Position();
    EXPECT_NEAR(end.x, 500.0f, 0.6f);
    EXPECT_NEAR(end.z, 0.0f, 0.6f);
    EXPECT_GT(highest, -50.0f + 0.8f) << "the jump at the second point lifts the pupil off the slab";
    EXPECT_GE(standing, 0.9) << "it stands a second at the third point";
}

INSTANTIATE_TEST_SUITE_P(Views, RoutePlayerTest, ::testing::Values(0, 1));

TEST(RouteFiles, AMalformedRouteIsReportedWithItsFile) {
    // A route that does not exist reads as a failure naming the file; here it is expected.
    ::testing::TestPartResultArray failures;
    {
        ::testing::ScopedFakeTestPartResultReporter reporter(::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        EXPECT_TRUE(LoadRoute("NoSuchRoute").points.empty());
    }
    ASSERT_EQ(failures.size(), 1);
    EXPECT_NE(std::string(failures.GetTestPartResult(0).message()).find("NoSuchRoute.json"), std::string::npos);
}

} // namespace
} // namespace play
