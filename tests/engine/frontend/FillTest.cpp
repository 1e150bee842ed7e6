/*
 * Checks the triangles that FillTriangles makes for a partly filled image, taken as the unit
 * square with y pointing up. The triangles come as a flat list, three points each, so both helpers
 * step by three. One helper sums areas to test how much is filled, the other looks points up to
 * test which part is.
 */
#include "engine/frontend/UiRenderer.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using engine::FillShape;
using engine::FillTriangles;
using Method = FillShape::Method;

// Half the cross product of two edges, taken absolute so that winding does not matter. Overlapping
// triangles count twice, and an empty list gives 0.
float Area(const std::vector<glm::vec2>& t) {
    float area = 0.0f;
    for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
        const glm::vec2 a = t[i + 1] - t[i], b = t[i + 2] - t[i];
        area += std::abs(a.x * b.y - a.y * b.x) * 0.5f;
    }
    return area;
}

// A point is inside when it lies on the same side of all three edges, in either winding. Points on
// an edge count as covered.
bool Covers(const std::vector<glm::vec2>& t, glm::vec2 p) {
    auto side = [](glm::vec2 a, glm::vec2 b, glm::vec2 q) { return (b.x - a.x) * (q.y - a.y) - (b.y - a.y) * (q.x - a.x); };
    for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
        const float d1 = side(t[i], t[i + 1], p), d2 = side(t[i + 1], t[i + 2], p), d3 = side(t[i + 2], t[i], p);
        if ((d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0)) return true;
    }
    return false;
}

TEST(Fill, ShowsItsFractionOfTheImage) {
    for (Method method : {Method::Horizontal, Method::Vertical, Method::Radial360}) {
        for (int origin = 0; origin < 4; ++origin) {
            // At 0.125 from the top, the ray reaches a corner: the triangle is 0.5 * 0.5 / 2 =
            // 0.125.
            for (float amount : {0.125f, 0.25f, 0.5f, 0.75f, 1.0f}) {
                for (bool clockwise : {true, false}) {
                    // Linear fills have two origins, so 2 and 3 repeat 0 and 1.
                    const auto triangles = FillTriangles({method, origin % (method == Method::Radial360 ? 4 : 2), clockwise, amount});
                    // A square's radial sweep takes area in proportion at every eighth of a turn.
                    EXPECT_NEAR(Area(triangles), amount, 1e-4f) << static_cast<int>(method) << " " << origin << " " << amount;
                }
            }
        }
    }
}

TEST(Fill, StartsAtItsOriginAndTurnsItsWay) {
    struct Case {
        FillShape fill;
        glm::vec2 inside, outside;
    };
    // Horizontal 0.3 spans x from 0 to 0.3 at origin 0, and from 0.7 to 1 at origin 1. Radial
    // origins 0 to 3 are bottom, right, top and left.
    const Case cases[] = {
        {{Method::Horizontal, 0, true, 0.3f}, {0.1f, 0.5f}, {0.5f, 0.5f}},
        {{Method::Horizontal, 1, true, 0.3f}, {0.9f, 0.5f}, {0.5f, 0.5f}},
        {{Method::Vertical, 0, true, 0.3f}, {0.5f, 0.1f}, {0.5f, 0.5f}},
        {{Method::Vertical, 1, true, 0.3f}, {0.5f, 0.9f}, {0.5f, 0.5f}},
        // From the top, a clockwise quarter is the upper right; anticlockwise the upper left.
        {{Method::Radial360, 2, true, 0.25f}, {0.75f, 0.75f}, {0.25f, 0.75f}},
        {{Method::Radial360, 2, false, 0.25f}, {0.25f, 0.75f}, {0.75f, 0.75f}},
        // From the bottom, clockwise heads left first.
        {{Method::Radial360, 0, true, 0.25f}, {0.25f, 0.25f}, {0.75f, 0.25f}},
        {{Method::Radial360, 1, true, 0.5f}, {0.5f, 0.1f}, {0.5f, 0.9f}},
        {{Method::Radial360, 3, true, 0.5f}, {0.5f, 0.9f}, {0.5f, 0.1f}},
    };
    for (const Case& c : cases) {
        const auto t = FillTriangles(c.fill);
        EXPECT_TRUE(Covers(t, c.inside)) << static_cast<int>(c.fill.method) << " origin " << c.fill.origin;
        EXPECT_FALSE(Covers(t, c.outside)) << static_cast<int>(c.fill.method) << " origin " << c.fill.origin;
    }
}

TEST(Fill, AmountsOutsideZeroToOneAreClamped) {
    EXPECT_TRUE(FillTriangles({Method::Radial360, 0, true, 0.0f}).empty());
    EXPECT_TRUE(FillTriangles({Method::Radial360, 0, true, -1.0f}).empty());
    // NaN fails every ordered comparison, so it needs its own check beside the negative amount.
    EXPECT_TRUE(FillTriangles({Method::Radial360, 0, true, std::nanf("")}).empty());
    EXPECT_NEAR(Area(FillTriangles({Method::Radial360, 0, true, 7.0f})), 1.0f, 1e-4f);
    EXPECT_NEAR(Area(FillTriangles({Method::Horizontal, 0, true, 7.0f})), 1.0f, 1e-4f);
}

} // namespace
