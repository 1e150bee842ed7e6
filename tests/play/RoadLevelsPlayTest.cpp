#include "RoadPlay.h"
#include "RoutePlayer.h"

#include "engine/render/RenderComponents.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/sight/SightDetectSystem.h"
#include "engine/spline/SplineFollower.h"
#include "game/data/LessonModels.h"
#include "game/gameplay/enemies/Enemy_Police.h"
#include "game/gameplay/items/Item_AreaDeath.h"
#include "game/gameplay/items/Item_CheckPoint.h"
#include "game/gameplay/items/Item_Coin.h"
#include "game/gameplay/items/Item_Finish.h"
#include "game/gameplay/items/Item_PrisonEscape_Finish.h"
#include "game/gameplay/items/Item_Skin.h"
#include "game/ui/hud/UI_BeforeFinish.h"
#include "game/ui/hud/UI_Gold.h"
#include "game/ui/hud/UI_Heart.h"
#include "game/ui/hud/UI_Hud.h"
#include "game/ui/popups/PopupBase.h"
#include "game/ui/popups/PopupDied.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using play::LoadRoute;
using play::Route;
using play::RoutePlayer;

struct Resource {
    int lesson;
    int monster;
    std::string Name() const { return "Lesson_" + std::to_string(lesson) + "_" + std::to_string(monster); }
    friend void PrintTo(const Resource& r, std::ostream* os) { *os << r.Name(); }
};

std::vector<Resource> AllResources() {
    std::vector<Resource> all;
    for (int lesson : {0, 1})
        for (int monster = 0; monster < 8; ++monster) all.push_back({lesson, monster});
    return all;
}

bool HasSkinPickup(int monster) { return monster == 1 || monster == 4 || monster == 6; }

// A course of lessons 0 and 1 entered through "GameScene" as the road enters it, with its
// route and what a look straight down finds under a point.
class Course : public play::RoadPlay {
protected:
    void Open(const Resource& r) {
        EnterRoad({.lesson = r.lesson, .monster = r.monster});
        route = LoadRoute(r.Name());
        ASSERT_GE(route.points.size(), 2u);
        ASSERT_EQ(log.Texts(engine::LogLevel::Error), play::Lines{}) << "the course loads whole";
        ASSERT_EQ(Lessons(), play::Lines{r.Name()});
    }

    struct Ground {
        float y = 0.0f;
        bool kills = false;  // an Item_AreaDeath
    };
    // The first solid thing straight below (x, from, z), other than the pupil.
    std::optional<Ground> Below(float x, float from, float z) const {
        engine::QueryFilter filter;
        filter.includeTriggers = false;
        filter.ignoreTree = &Steve().gameObject();
        engine::RaycastHit hit;
        if (!world->Service<engine::PhysicsWorld>().Raycast({x, from, z}, {0, -1, 0}, 200.0f, filter, hit)) return std::nullopt;
        return Ground{hit.point.y, hit.collider->gameObject().GetComponent<Item_AreaDeath>() != nullptr};
    }

    // Nothing solid between `from` and `from + to`, as a sight detector's line of sight asks.
    bool Clear(glm::vec3 from, glm::vec3 to) const {
        engine::QueryFilter filter;
        filter.includeTriggers = false;
        filter.ignoreTree = &Steve().gameObject();
        engine::RaycastHit hit;
        return !world->Service<engine::PhysicsWorld>().Raycast(from, to, glm::length(to), filter, hit);
    }

    // How far the pupil's body carries in a running jump that lands `rise` higher.
    float Reach(float rise) const {
        const engine::WalkingCharacter& c = *Steve().ThirdPersonCharacter;
        const float g = std::abs(world->Service<engine::PhysicsWorld>().gravity.y);
        const float v0 = std::sqrt(2.0f * g * c.jumpHeight);
        const float under = v0 * v0 - 2.0f * g * rise;
        return under < 0.0f ? 0.0f : c.maxWalkSpeed * (v0 + std::sqrt(under)) / g;
    }

    // Every amount of gold the course holds.
    int GoldOnTheCourse() const {
        int gold = 0;
        for (Item_Coin* coin : world->FindAll<Item_Coin>()) gold += coin->Amount;
        return gold;
    }

    template <class F>
    void AlongRoute(float step, F&& visit) const {
        for (std::size_t i = 0; i + 1 < route.points.size(); ++i) {
            const glm::vec3 a = route.points[i].at, b = route.points[i + 1].at;
            const int samples = std::max(1, static_cast<int>(glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z)) / step));
            for (int s = 0; s <= samples; ++s) visit(i, glm::mix(a, b, static_cast<float>(s) / samples));
        }
    }

    // The width of every gap the route jumps, in route order: how far a jump's way runs over a
    // kill zone.
    std::vector<float> Gaps() const {
        constexpr float step = 0.02f;
        std::vector<float> gaps;
        for (std::size_t i = 0; i + 1 < route.points.size(); ++i) {
            if (!route.points[i].jump) continue;
            const glm::vec3 a = route.points[i].at, b = route.points[i + 1].at;
            const glm::vec2 flat(b.x - a.x, b.z - a.z);
            const float length = glm::length(flat);
            float over = 0.0f;
            for (float t = 0.0f; t <= length; t += step) {
                const glm::vec2 at = glm::vec2(a.x, a.z) + flat * (t / length);
                const std::optional<Ground> g = Below(at.x, std::max(a.y, b.y) + 0.5f, at.y);
                if (g && g->kills) over += step;
            }
            gaps.push_back(over);
        }
        return gaps;
    }

    Route route;
};

// One of the 16 courses.
class RoadLevel : public Course, public ::testing::WithParamInterface<Resource> {
protected:
    void SetUp() override { Open(GetParam()); }
};

std::string Where(std::size_t segment, glm::vec3 p) {
    return "route segment " + std::to_string(segment) + " at (" + std::to_string(p.x) + ", " + std::to_string(p.z) + ")";
}

// The course as authored: where the route walks there is ground, where it jumps the far side is
// in reach with room to spare and a fall ends in a kill zone, and the checkpoints, the goal and
// (in the prison) the guards are where the route needs them.
TEST_P(RoadLevel, TheCourseHoldsItsRouteWithinJumpReach) {
    AlongRoute(0.1f, [&](std::size_t i, glm::vec3 p) {
        const std::optional<Ground> under = Below(p.x, p.y + 0.5f, p.z);
        ASSERT_TRUE(under) << "nothing below " << Where(i, p) << ": a fall there would never end";
        if (!route.points[i].jump) {
            EXPECT_FALSE(under->kills) << "the route walks over a gap without jumping, " << Where(i, p);
        }
    });
    // Off the route too: a fall over any side lands in a kill zone.
    for (const play::RoutePoint& point : route.points) {
        for (float side : {-8.0f, 8.0f}) {
            EXPECT_TRUE(Below(point.at.x + side, point.at.y + 0.5f, point.at.z)) << "beside " << point.at.z;
        }
    }

    const float jumpHeight = Steve().ThirdPersonCharacter->jumpHeight;
    int jumps = 0;
    for (std::size_t i = 0; i + 1 < route.points.size(); ++i) {
        if (!route.points[i].jump) continue;
        ++jumps;
        const glm::vec3 a = route.points[i].at, b = route.points[i + 1].at;
        const std::optional<Ground> from = Below(a.x, a.y + 0.5f, a.z), to = Below(b.x, b.y + 0.5f, b.z);
        ASSERT_TRUE(from && to && !from->kills && !to->kills) << "jump " << i << " takes off and lands on ground";
        const float rise = to->y - from->y;
        EXPECT_LE(rise, jumpHeight - 0.4f) << "jump " << i << " climbs too high";
        // The far edge: the first point on the way whose ground is the landing's.
        const glm::vec2 flat(b.x - a.x, b.z - a.z);
        const float length = glm::length(flat);
        float edge = length;
        bool overKillZone = false;
        for (float t = 0.0f; t <= length; t += 0.02f) {
            const glm::vec2 at = glm::vec2(a.x, a.z) + flat * (t / length);
            const std::optional<Ground> g = Below(at.x, std::max(a.y, b.y) + 0.5f, at.y);
            overKillZone = overKillZone || (g && g->kills);
            if (overKillZone && g && !g->kills && std::abs(g->y - to->y) < 0.05f) {
                edge = t;
                break;
            }
        }
        EXPECT_TRUE(overKillZone) << "jump " << i << " crosses a gap with a kill zone under it";
        // Taken off anywhere within the player's reach of the point, the body's far side clears the edge.
        const float needed = edge + RoutePlayer(*world, {}).radius + 0.35f + 0.4f;
        EXPECT_LE(needed, Reach(rise)) << "jump " << i << " of " << GetParam().Name() << ": edge " << edge << " m, rise " << rise;
    }
    EXPECT_GE(jumps, 6) << "a course of jumps and drops";

    const auto checkpoints = world->FindAll<Item_CheckPoint>();
    EXPECT_GE(checkpoints.size(), 2u);
    for (Item_CheckPoint* c : checkpoints) {
        ASSERT_NE(c->Point.Get(), nullptr);
        const engine::Aabb box = c->gameObject().GetComponent<engine::BoxCollider>()->bounds();
        bool crossed = false;
        AlongRoute(0.1f, [&](std::size_t, glm::vec3 p) {
            crossed = crossed || (p.x >= box.min.x && p.x <= box.max.x && p.z >= box.min.z && p.z <= box.max.z);
        });
        EXPECT_TRUE(crossed) << c->gameObject().name() << " lies on the route";
    }
    const bool prison = GetParam().lesson == 0;
    const std::size_t finishes = world->FindAll<Item_Finish>().size(), escapes = world->FindAll<Item_PrisonEscape_Finish>().size();
    EXPECT_EQ(finishes, prison ? 0u : 1u);
    EXPECT_EQ(escapes, prison ? 1u : 0u);
    const auto coins = world->FindAll<Item_Coin>();
    EXPECT_GE(coins.size(), 10u);
    int chests = 0;
    for (Item_Coin* coin : coins) {
        chests += coin->Type == GameEnum::CoinType::Chest;
        // What the radar booster reveals: an outline, switched off until it is used.
        const engine::Outline* outline = coin->gameObject().GetComponentInChildren<engine::Outline>(true);
        ASSERT_NE(outline, nullptr) << coin->gameObject().name();
        EXPECT_FALSE(outline->enabled()) << coin->gameObject().name();
    }
    EXPECT_EQ(chests, 1);
    EXPECT_EQ(world->FindAll<Item_Skin>().size(), HasSkinPickup(GetParam().monster) ? 1u : 0u);
}

// Every guard of the prison, anywhere on its patrol and facing either way, sees no point of the
// route past the walls: the pupil that keeps to it slips past, with room to spare for a body
// off its line.
TEST_P(RoadLevel, TheGuardsSightNeverReachesTheRoute) {
    const auto guards = world->FindAll<Enemy_Police>();
    if (GetParam().lesson != 0) {
        EXPECT_TRUE(guards.empty());
        return;
    }
    ASSERT_GE(guards.size(), 2u);
    for (Enemy_Police* guard : guards) {
        const engine::SplineFollower* follow = guard->Follow.Get();
        const Zorvath::Framework::SightDetectSystem* sight = guard->Sight.Get();
        ASSERT_TRUE(follow && sight && guard->Eye.Get()) << guard->gameObject().name();
        ASSERT_GE(follow->points.size(), 2u);
        EXPECT_TRUE(sight->lineOfSight);
        const glm::vec3 eye = sight->transform().localPosition();
        const float range = sight->range + 0.4f, cosine = std::cos(glm::radians(sight->halfAngle + 4.0f));
        const float length = follow->PathLength();
        for (float along = 0.0f; along <= length; along += 0.25f) {
            const glm::vec3 at = follow->PointAt(along);
            const glm::vec3 ahead = follow->PointAt(std::min(along + 0.1f, length)) - follow->PointAt(std::max(along - 0.1f, 0.0f));
            const glm::vec3 forward = glm::normalize(glm::vec3(ahead.x, 0.0f, ahead.z));
            for (float facing : {1.0f, -1.0f}) {
                const glm::vec3 f = forward * facing;
                const glm::vec3 from = at + glm::vec3(0, eye.y, 0) + f * eye.z;
                AlongRoute(0.25f, [&](std::size_t i, glm::vec3 p) {
                    const glm::vec3 to = p + glm::vec3(0, 0.9f, 0) - from;
                    const float d = glm::length(to);
                    EXPECT_FALSE(d <= range && glm::dot(to / d, f) >= cosine && Clear(from, to))
                        << guard->gameObject().name() << " at " << along << " m of its patrol sees " << Where(i, p);
                });
                if (HasFailure()) return;
            }
        }
    }
}

// The scripted player walks the route with the stick and the jump key, takes every coin and
// the chest without losing a heart, and the goal opens the interlude and then the score card
// (or first the skin offer, for the three monsters whose lessons carry the pickup).
TEST_P(RoadLevel, TheScriptedPlayerWinsTheLesson) {
    const int gold = GoldOnTheCourse();
    RoutePlayer player(*world, [this] { Frame(); });
    const RoutePlayer::Outcome out =
        player.Walk(route, 240.0, {}, [] { return UI_BeforeFinish::Instance()->IsShown(); });
    ASSERT_TRUE(out.stopped) << GetParam().Name() << ": " << out.ToString() << ", last at ("
                             << player.Position().x << ", " << player.Position().y << ", " << player.Position().z << ")";
    EXPECT_GE(out.reached + 2, route.points.size()) << "the goal is the route's end";
    EXPECT_EQ(UI_Heart::Instance()->GetTotalHeart(), 10);
    EXPECT_EQ(UI_Gold::Instance()->TotalGoldClaim(), gold) << "every coin and the chest on the way";
    Seconds(UI_BeforeFinish::Delay + 0.1);
    if (HasSkinPickup(GetParam().monster)) {
        EXPECT_TRUE(world->FindAll<Item_Skin>().empty()) << "the pickup on the way was taken";
        EXPECT_EQ(LessonModels::GetData().CurrentMonsterIndex, 0) << "the offer comes before the score";
    } else {
        EXPECT_EQ(LessonModels::GetData().CurrentMonsterIndex, 1) << "the score card recorded the pass";
    }
}

// Harder along the way: each monster's course jumps wider gaps on average than the one
// before, and within a course the last third's gaps are wider than the first third's.
TEST_F(Course, EachMonstersCourseIsHarderThanThePreviousAndWidensTowardsItsEnd) {
    for (int lesson : {0, 1}) {
        float previous = 0.0f;
        for (int monster = 0; monster < 8; ++monster) {
            if (monster > 0 || lesson > 0) Relaunch();
            Open({lesson, monster});
            const std::vector<float> gaps = Gaps();
            ASSERT_GE(gaps.size(), 6u);
            auto mean = [](auto from, auto to) {
                float sum = 0.0f;
                for (auto i = from; i != to; ++i) sum += *i;
                return sum / static_cast<float>(to - from);
            };
            const auto third = static_cast<std::ptrdiff_t>(gaps.size() / 3);
            const float all = mean(gaps.begin(), gaps.end());
            EXPECT_GT(mean(gaps.end() - third, gaps.end()), mean(gaps.begin(), gaps.begin() + third) + 0.2f)
                << Resource{lesson, monster}.Name() << " widens towards its end";
            EXPECT_GT(all, previous) << Resource{lesson, monster}.Name() << " is harder than the monster before";
            previous = all;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(LessonsZeroAndOne, RoadLevel, ::testing::ValuesIn(AllResources()),
                         [](const auto& info) { return info.param.Name(); });

// A careless escape: the pupil walks the route into the first yard and then straight down its
// middle, where the guard's sight takes it; the alarm hides the controls and 1.5 s later the
// pupil is dead, a heart gone and the died popup up. A second after the respawn the controls are back.
class PrisonYard : public play::RoadPlay {
protected:
    static bool ControlsShown() {
        const auto& controls = UI_Hud::Instance()->ControlList;
        return !controls.empty() && std::all_of(controls.begin(), controls.end(), [](const auto& c) { return c && c->activeInHierarchy(); });
    }
};

TEST_F(PrisonYard, WalkingIntoAGuardsSightLosesALife) {
    EnterRoad({.lesson = 0, .monster = 0});
    Route careless = LoadRoute("Lesson_0_0");
    ASSERT_GE(careless.points.size(), 4u);
    careless.points.resize(4);  // through the hall to the yard's doorway
    const float yard = careless.points.back().at.z;
    careless.points.push_back({{0.0f, 0.0f, yard + 3.0f}});
    careless.points.push_back({{0.0f, 0.0f, yard + 12.0f}});
    const auto guards = world->FindAll<Enemy_Police>();
    auto alarmed = [&] {
        for (Enemy_Police* g : guards)
            if (g->IsWaitReborn()) return true;
        return false;
    };
    RoutePlayer player(*world, [this] { Frame(); });
    const RoutePlayer::Outcome out = player.Walk(careless, 30.0, {}, alarmed);
    ASSERT_TRUE(out.stopped) << out.ToString();
    EXPECT_GE(out.reached, 4u) << "seen in the yard, not before";
    EXPECT_FALSE(Steve().IsDeath());
    Frame();
    EXPECT_FALSE(ControlsShown()) << "the alarm hides the on-screen controls";
    Seconds(Enemy_Police::DeathDelay + 0.1);
    EXPECT_TRUE(Steve().IsDeath());
    EXPECT_EQ(UI_Heart::Instance()->GetTotalHeart(), 9);
    Seconds(1.5);
    EXPECT_TRUE(PopupDied::Instance()->PopupBase->IsShow());
    ASSERT_EQ(Press("Died.Respawn"), engine::PointerResult::Done);
    // Revived, then through the interstitial that may still show and the end card after it
    // (game time stands still under both).
    for (int i = 0; i < 60 && Steve().IsDeath(); ++i) Frame();
    Frame();
    const auto playing = [&] { return !Steve().IsDeath() && !world->applicationPaused() && !Active(Find("NativeAdEndCard/Content")); };
    for (int i = 0; i < 40 * 60 && !playing(); ++i) {
        if (Active(Find("NativeAdEndCard/Close"))) Press("NativeAdEndCard/Close");
        Frame();
    }
    ASSERT_TRUE(playing());
    Seconds(0.9);
    EXPECT_FALSE(ControlsShown()) << "the guards wait a second after a revival";
    Seconds(0.2);
    EXPECT_TRUE(ControlsShown());
}

} // namespace
