/*
 * Checks the easing curves at their ends, at the middle and against each other. One table pairs
 * eases with their value at 0.5; the first test walks it row by row and the second reads it in
 * threes, so the order of the table matters as well as its contents.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

namespace {

using engine::Ease;

struct Row {
    Ease ease;
    float half;  // the well-known value of the curve at 0.5
};

// Linear stands alone, then each family takes three rows in the order In, Out, InOut. The symmetry
// test finds a curve's partners by their position, so a new family must keep that order.
const Row kRows[] = {
    {Ease::Linear, 0.5f},
    {Ease::InSine, 0.29289322f},    {Ease::OutSine, 0.70710678f},    {Ease::InOutSine, 0.5f},
    {Ease::InQuad, 0.25f},          {Ease::OutQuad, 0.75f},          {Ease::InOutQuad, 0.5f},
    {Ease::InCubic, 0.125f},        {Ease::OutCubic, 0.875f},        {Ease::InOutCubic, 0.5f},
    {Ease::InQuart, 0.0625f},       {Ease::OutQuart, 0.9375f},       {Ease::InOutQuart, 0.5f},
    {Ease::InQuint, 0.03125f},      {Ease::OutQuint, 0.96875f},      {Ease::InOutQuint, 0.5f},
    {Ease::InExpo, 0.03125f},       {Ease::OutExpo, 0.96875f},       {Ease::InOutExpo, 0.5f},
    {Ease::InCirc, 0.13397460f},    {Ease::OutCirc, 0.86602540f},    {Ease::InOutCirc, 0.5f},
    {Ease::InBack, -0.0876975f},    {Ease::OutBack, 1.0876975f},     {Ease::InOutBack, 0.5f},
    {Ease::InElastic, -0.015625f},  {Ease::OutElastic, 1.015625f},   {Ease::InOutElastic, 0.5f},
    {Ease::InBounce, 0.234375f},    {Ease::OutBounce, 0.765625f},    {Ease::InOutBounce, 0.5f},
};

TEST(Ease, EveryCurveStartsAtZeroEndsAtOneExactlyAndPassesItsMidpoint) {
    // Stops the test when the enum and the table differ in length, before a name is looked up by
    // an ease's value.
    ASSERT_EQ(std::size(kRows), engine::EnumNames<Ease>::Names().size()) << "a row for every ease";
    for (const Row& r : kRows) {
        auto name = engine::EnumNames<Ease>::Names()[static_cast<std::size_t>(r.ease)];
        EXPECT_EQ(engine::Evaluate(r.ease, 0.0f), 0.0f) << name;
        EXPECT_EQ(engine::Evaluate(r.ease, 1.0f), 1.0f) << name;
        EXPECT_NEAR(engine::Evaluate(r.ease, 0.5f), r.half, 1e-6f) << name;
        EXPECT_EQ(engine::Evaluate(r.ease, -0.5f), 0.0f) << name << " clamps below";
        EXPECT_EQ(engine::Evaluate(r.ease, 2.0f), 1.0f) << name << " clamps above";
    }
}

TEST(Ease, OutIsInMirroredAndInOutJoinsThemAtTheMiddle) {
    // Starts at 1 to step over Linear, which has no partners.
    for (std::size_t family = 1; family < std::size(kRows); family += 3) {
        Ease in = kRows[family].ease, out = kRows[family + 1].ease, inOut = kRows[family + 2].ease;
        auto name = engine::EnumNames<Ease>::Names()[family];
        for (float t : {0.1f, 0.3f, 0.7f, 0.9f}) {
            // Out is In run backwards and upside down: for the quad curves at 0.3, 1 - 0.7 x 0.7 =
            // 0.51.
            EXPECT_NEAR(engine::Evaluate(out, t), 1.0f - engine::Evaluate(in, 1.0f - t), 1e-5f) << name << " at " << t;
            // InOut is compared with itself turned about its midpoint: its values at 0.1 and 0.9
            // must add up to 1.
            EXPECT_NEAR(engine::Evaluate(inOut, t), 1.0f - engine::Evaluate(inOut, 1.0f - t), 1e-5f) << name;
        }
    }
}

TEST(Ease, NamesReadBack) {
    EXPECT_EQ(engine::EaseFromName("OutBack"), Ease::OutBack);
    // Names match by exact case, and an unknown one gives no value instead of a default ease.
    EXPECT_EQ(engine::EaseFromName("outback"), std::nullopt);
}

} // namespace
