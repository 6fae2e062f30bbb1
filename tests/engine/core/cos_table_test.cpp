/*
 * Checks a cosine table indexed in tenths of a degree and the helpers that read it. Angles are
 * scaled by ten, rounded to the nearest entry and folded into one turn, and sines come from the
 * same cosine entries, so the results can be compared with exact equality.
 */
#include "engine/core/cos_table.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>

namespace {

TEST(CosTable, HoldsExactCardinalPointsAndTheNearestFloatElsewhere) {
    const auto& table = CosTable();
    EXPECT_EQ(table[0], 1.0f);
    EXPECT_EQ(table[900], 0.0f);
    EXPECT_EQ(table[1800], -1.0f);
    EXPECT_EQ(table[2700], 0.0f);
    EXPECT_EQ(table[600], 0.5f);
    EXPECT_EQ(table[1200], -0.5f);
    // These indices sit beside the exact points and at the last entry, 3599. The cosine is worked
    // out in double and narrowed once, so an entry must be the nearest float, not merely close.
    for (int i : {1, 450, 899, 901, 1799, 2699, 3599}) {
        float expected = static_cast<float>(std::cos(i / 10.0 * 3.1415926535 / 180.0));
        EXPECT_EQ(table[i], expected) << i;
    }
}

TEST(CosTable, AngleHelpersFoldOntoTheTable) {
    struct Case {
        const char* what;
        float got;
        float expected;
    };
    const auto& t = CosTable();
    // Traced by hand: 12.36 degrees is 123.6 tenths and reads entry 124, while 720.04 is 7200.4,
    // rounds to 7200 and folds to entry 0. The tangent is 0 where the cosine is 0, so no division
    // by zero shows.
    const Case cases[] = {
        {"CosDeg(90)", CosDeg(90.0f), 0.0f},
        {"SinDeg(0)", SinDeg(0.0f), 0.0f},
        {"SinDeg(90)", SinDeg(90.0f), 1.0f},
        {"CosDeg(180)", CosDeg(180.0f), -1.0f},
        {"SinDeg(-30)", SinDeg(-30.0f), -0.5f},
        {"SinDeg(390)", SinDeg(390.0f), SinDeg(30.0f)},
        {"SinDeg(30)", SinDeg(30.0f), t[600]},
        {"CosDeg(-45)", CosDeg(-45.0f), t[450]},
        {"CosDeg(720.04) rounds down", CosDeg(720.04f), t[0]},
        {"CosDeg(12.36) rounds up", CosDeg(12.36f), t[124]},
        {"CosDeg(-370)", CosDeg(-370.0f), t[100]},
        {"TanDeg(90)", TanDeg(90.0f), 0.0f},
        {"TanDeg(45)", TanDeg(45.0f), t[450] / t[450]},
        {"TanDeg(-45)", TanDeg(-45.0f), t[1350] / t[450]},
        {"SinDegInt(0)", SinDegInt(0), 0.0f},
        {"SinDegInt(-30)", SinDegInt(-30), -0.5f},
        {"SinDegInt(390)", SinDegInt(390), 0.5f},
        {"CosDegInt(-720)", CosDegInt(-720), 1.0f},
        {"CosDegInt(270)", CosDegInt(270), 0.0f},
        {"TanDegInt(270)", TanDegInt(270), 0.0f},
        {"TanDegInt(45)", TanDegInt(45), t[450] / t[450]},
        {"Atan2Deg(1, 0)", Atan2Deg(1.0f, 0.0f), 90.0f},
        {"Atan2Deg(0, -1)", Atan2Deg(0.0f, -1.0f), 180.0f},
        {"Atan2Deg(-1, -1)", Atan2Deg(-1.0f, -1.0f), -135.0f},
        {"Square(3)", Square(3.0f), 9.0f},
        {"AbsFloat(-2.5)", AbsFloat(-2.5f), 2.5f},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;
    EXPECT_EQ(SquareInt(-7), 49);
}

TEST(CosTable, AnglesFarOutsideTheIntRangeStayOnTheTable) {
    // Each of these gives 1.0, the value of entry 0, even for the sine, although SinDeg(0) is 0.
    for (float a : {3.0e9f, -3.0e9f, INFINITY, -INFINITY, NAN}) {
        EXPECT_EQ(CosDeg(a), 1.0f) << a;
        EXPECT_EQ(SinDeg(a), 1.0f) << a;
    }
    // 2147483647 % 360 is 127, so the largest int must fold without overflowing on the way.
    EXPECT_EQ(SinDegInt(2147483647), SinDegInt(2147483647 % 360));
}

TEST(CosTable, LookupsDoNotDependOnTheRoundingMode) {
    // The game thread rounds upward; helpers must read the same entries there.
    std::fesetround(FE_UPWARD);
    float sin30 = SinDeg(30.0f), cos12 = CosDeg(12.36f);
    // Restored before the comparisons, so the expected values are read in the default mode and
    // later tests do not inherit the upward one.
    std::fesetround(FE_TONEAREST);
    EXPECT_EQ(sin30, SinDeg(30.0f));
    EXPECT_EQ(cos12, CosDeg(12.36f));
}

}  // namespace
