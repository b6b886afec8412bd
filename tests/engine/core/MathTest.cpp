/*
 * Pins down the exact conventions that other code relies on in the core helpers: axis signs,
 * rounding, range ends and what counts as a number. Each test stands alone and shares no state.
 */
#include "engine/core/Math.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>

namespace {

TEST(Math, PositivePitchLooksDownAndPositiveYawTurnsRight) {
    EXPECT_LT(Distance(Euler(90, 0, 0) * kForward, -kUp), 1e-5f);
    EXPECT_LT(Distance(Yaw(90) * kForward, kRight), 1e-5f);
    EXPECT_LT(Distance(LookRotation({1, 2, 3}) * kForward, Normalized({1, 2, 3})), 1e-5f);
}

TEST(Math, AnglesReadBackExactlyWithinAFullTurn) {
    EXPECT_EQ(EulerAngles(Euler(-30, -90, 10)), Vec3(330, 270, 10));
    // Angles come back from 0 up to 360: -30 reads as 330 and a full turn as 0.
    EXPECT_EQ(EulerAngles(Yaw(22.5f) * Yaw(15)).y, 37.5f);
    EXPECT_EQ(EulerAngles(Yaw(360)), Vec3(0));
}

// From 340 to 40 the short way is 60 degrees through 0, so half of it gives 10, not 190.
TEST(Math, RotationsBlendTheShortWay) { EXPECT_EQ(EulerAngles(Lerp(Yaw(340), Yaw(40), 0.5f)).y, 10); }

TEST(Math, RoundingTiesToEvenAndSaturates) {
    const std::pair<double, int> cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-1.5, -2}, {1e30, INT_MAX}, {NAN, 0}};
    for (const auto& [value, rounded] : cases) EXPECT_EQ(RoundToInt(value), rounded) << value;
}

TEST(Random, IntegersExcludeTheUpperBoundAndFloatsTakeEitherOrder) {
    // The fixed seed makes every run draw the same numbers.
    RandomSource source(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        seen.insert(source.Int(-1, 2));
        EXPECT_NEAR(source.Float(5, 3), 4, 1);
    }
    EXPECT_EQ(seen, (std::set{-1, 0, 1}));
    // An empty range gives its bound.
    EXPECT_EQ(source.Int(4, 4), 4);
}

TEST(Strings, OnlyWholeFiniteNumbersParse) {
    EXPECT_EQ(ParseNumber(" 1.25 "), 1.25);
    for (const char* text : {"", "1,25", "2x", "inf", "nan", "1e999"}) EXPECT_FALSE(ParseNumber(text)) << text;
}

NAMED_ENUM(Fruit, None = -1, Apple, Pear = 5, Plum, );

TEST(EnumNames, FollowTheDeclaration) {
    EXPECT_EQ(EnumName(Fruit::Plum), "Plum");
    EXPECT_EQ(ParseEnum<Fruit>("Apple"), Fruit::Apple);
    // Apple is 0 and Pear 5, so 3 falls in the gap.
    EXPECT_FALSE(IsNamed(Fruit(3)));
    EXPECT_EQ(EnumValues<Fruit>().size(), 4u);
}

}  // namespace
