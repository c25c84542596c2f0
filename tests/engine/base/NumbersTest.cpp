/*
 * Pins down the exact behaviour of the small helpers for rotations, rounding, curves, random
 * numbers, text, colours and enums. The tests share no state, and most compare against values
 * worked out by hand, with the edge cases beside the plain ones.
 */
#include "engine/base/Curve.h"
#include "engine/base/Enum.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"

#include <gmock/gmock.h>

#include <climits>

namespace skerrow {
namespace {

// Members without a value count on from the one before, so EBB is -1 and SLACK is 6, and 3 belongs
// to no member.
ENUM(Tide, NONE = -2, EBB, FLOOD = 5, SLACK);

TEST(Rotations, PositiveYawIsClockwiseAndRollComesFirst) {
    EXPECT_LT(Distance(FromEuler(0, 90, 0) * Axis::Forward, Axis::Right), 1e-5f);
    EXPECT_LT(Distance(FromEuler(90, 0, 0) * Axis::Forward, -Axis::Up), 1e-5f);
    // Roll takes Right to Up, pitch takes that to Forward, and yaw takes it back to Right. With
    // yaw first and roll last the result would be -Right.
    EXPECT_LT(Distance(FromEuler(90, 90, 90) * Axis::Right, Axis::Right), 1e-5f);
}

TEST(Rotations, EulerAnglesReadBackWithin360) {
    // Angles read back from 0 up to 360, so -10 returns as 350. At a pitch of 90, yaw and roll
    // turn about the same line, and the reading must put the whole turn into yaw.
    const std::pair<Vec3, Vec3> cases[] = {
        {{10, 20, 30}, {10, 20, 30}}, {{-10, -90, -30}, {350, 270, 330}}, {{90, 40, 0}, {90, 40, 0}}};
    for (const auto& [written, read] : cases)
        EXPECT_LT(Distance(ToEuler(FromEuler(written)), read), 0.01f);
}

TEST(Rotations, DegenerateInputsAreHarmless) {
    EXPECT_EQ(Normalized(Vec3()), Vec3());
    EXPECT_EQ(Normalized(Quat(0, 0, 0, 0)), Quat());
    EXPECT_EQ(Facing(Vec3()), Quat());
    EXPECT_LT(Distance(Facing(Axis::Up) * Axis::Forward, Axis::Up), 1e-5f);
    // Opposite directions do not say which way to turn, yet the result must still move by the full
    // 30 degrees.
    EXPECT_NEAR(AngleBetween(RotateTowards(Axis::Forward, -Axis::Forward, 30, 0), Axis::Forward), 30, 1e-3f);
}

TEST(Numbers, HalvesRoundToEvenAndConversionsSaturate) {
    // Halves go to the even neighbour, so 1.5 and 2.5 both give 2. NAN and values beyond int need
    // handling before the cast, which C++ leaves undefined for them.
    const std::pair<double, int> cases[] = {{0.5, 0}, {1.5, 2},        {2.5, 2},        {-1.5, -2},
                                            {NAN, 0}, {1e20, INT_MAX}, {-1e20, INT_MIN}};
    for (const auto& [value, rounded] : cases)
        EXPECT_EQ(RoundToInt(value), rounded) << value;
}

TEST(Numbers, SmoothDampArrivesWithoutOvershooting) {
    float value = 0, velocity = 0;
    for (int frame = 0; frame < 120; ++frame) {
        // The velocity is carried from call to call, so the same variable must be passed every
        // time. 120 steps make 2 s, ample for a smoothing time of 0.3 s.
        value = SmoothDamp(value, 10, velocity, 0.3f, 1 / 60.f);
        ASSERT_LE(value, 10);
    }
    EXPECT_NEAR(value, 10, 0.01f);
}

TEST(Numbers, CurvesHoldTheirEndValues) {
    const Curve curve = Curve::Linear({{0, 1}, {2, 5}, {3, 0}});
    // At 0.5, a quarter of the way from 1 to 5, the curve gives 2; at -1 and 9, outside the keys,
    // it holds the nearest end value.
    for (const Vec2 point : {Vec2(-1, 1), Vec2(0.5f, 2), Vec2(2.5f, 2.5f), Vec2(9, 0)})
        EXPECT_FLOAT_EQ(curve.Evaluate(point.x), point.y);
}

TEST(Numbers, RandomIntegersCoverTheRangeWithoutItsEnd) {
    RandomStream random(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i)
        seen.insert(random.Int(-1, 3));
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1, 2));
    EXPECT_EQ(random.Int(4, 4), 4);
}

// Saved worlds are rebuilt from the sequence, and models are scattered by the hash of their names: neither may change.
TEST(Numbers, SeededSequencesAndHashesNeverChange) {
    // 42 and -42 share a sequence because the sign of the seed is dropped. INT_MIN has no positive
    // counterpart in an int, so it has a row of its own.
    const std::pair<int, std::array<int, 3>> sequences[] = {
        {0, {1976681210, 551155468, 2145952487}},
        {42, {1436392141, 452123292, 156182454}},
        {-42, {1436392141, 452123292, 156182454}},
        {INT_MIN, {787814235, 446536433, 2047446447}},
    };
    for (const auto& [seed, expected] : sequences) {
        SubtractiveRandom random(seed);
        // Elements in braces are evaluated from left to right, so the three calls to Next keep
        // their order.
        EXPECT_THAT((std::array{random.Next(), random.Next(), random.Next()}), testing::ElementsAreArray(expected))
            << seed;
    }
    EXPECT_EQ(StableHash(""), 2166136261u);
    EXPECT_EQ(StableHash("Ships/Player"), 2085400476u);
}

TEST(Texts, FloatsPrintInTheirShortestForm) {
    EXPECT_EQ(fmt::format("{} {} {} {}", 0.1f, 1e-7f, 3.f, 1234567.f), "0.1 1e-07 3 1234567");
}

TEST(Texts, OnlyWholeFiniteNumbersParse) {
    EXPECT_EQ(ParseInt(" +12 "), 12);
    // A number too big for an int is refused here, whereas RoundToInt brings it to the nearest
    // limit.
    for (const char* text : {"", "1x", "1.5", "99999999999"})
        EXPECT_FALSE(ParseInt(text)) << text;
    EXPECT_FALSE(ParseFloat("nan"));
    EXPECT_EQ(WithThousands(-123456), "-123,456");
}

TEST(Texts, HtmlColoursGoBothWays) {
    EXPECT_EQ(Color::FromHtml("#3fd0C980")->ToHex(true), "3FD0C980");
    EXPECT_EQ(Color::FromHtml("#F00"), Color::Red);
    EXPECT_FALSE(Color::FromHtml("#12345G"));
    EXPECT_EQ(Color::FromHtml("Orange"), Color::FromHtml("#FFA500"));
    EXPECT_FALSE(Color::FromHtml("#12345"));
}

// The game builds constant colours from their HTML text, so the parse must also run while compiling.
static_assert(Color::FromHtml("#FF9900") == Color{1, 0.6f, 0, 1});
// In the short form each digit stands for two: 8 becomes 88 in hexadecimal, which is 136 of 255,
// or 0.5333.
static_assert(Color::FromHtml("#0F08") == Color{0, 1, 0, 0.53333336f});
static_assert(!Color::FromHtml("#GG0000") && !Color::FromHtml("cobalt"));

TEST(Enumerations, MembersHaveNamesBothWays) {
    EXPECT_EQ(fmt::format("{} {} {}", Tide::EBB, Tide::SLACK, static_cast<Tide>(3)), "EBB SLACK 3");
    EXPECT_EQ(ParseEnum<Tide>("FLOOD"), Tide::FLOOD);
    // Member names must match in case as well.
    EXPECT_FALSE(ParseEnum<Tide>("flood"));
}

} // namespace
} // namespace skerrow
