/*
 * Checks the two damage multipliers, HitDamageScale and DirectDamageScale, against hand-computed
 * values. The first test starts from a neutral input, changes one factor or a few, and expects the
 * same product from both functions. The second sets many factors at once and pins the order of the
 * multiplications, which is where the two functions differ: in float, a different order can round
 * to a different last bit.
 */
#include "battle/object/damage_scale.h"

#include <gtest/gtest.h>

#include "battle/pattern/character_frame_data.h"

namespace {

// Full health makes the guts factor 1, and the other fields keep their defaults, which the
// "nothing" case below shows to multiply to 1. A case therefore measures just what its setter
// changes.
DamageScaleInputs Neutral() {
    DamageScaleInputs in;
    in.targetHp = 10000;
    in.targetMaxHp = 10000;
    return in;
}

struct ScaleCase {
    const char* what;
    // A plain function pointer, so the lambdas in the table cannot capture.
    void (*set)(DamageScaleInputs&);
    float expected;
};

TEST(DamageScale, EachFactorOfAHit) {
    const ScaleCase cases[] = {
        {"nothing", [](DamageScaleInputs&) {}, 1.0f},
        {"attack and defence",
         [](DamageScaleInputs& in) {
             in.attackFactor = 1.5f;
             in.defenseFactor = 0.5f;
         },
         0.75f},
        {"combo rate", [](DamageScaleInputs& in) { in.comboRate = 0.4f; }, 0.4f},
        {"guts at half health", [](DamageScaleInputs& in) { in.targetHp = 5000; }, 0.85f},
        {"guts at zero", [](DamageScaleInputs& in) { in.targetHp = 0; }, 0.7f},
        {"guts below zero", [](DamageScaleInputs& in) { in.targetHp = -300; }, 0.7f},
        {"guts above the maximum", [](DamageScaleInputs& in) { in.targetHp = 12000; }, 1.0f},
        {"skill level 0", [](DamageScaleInputs& in) { in.skillLevel = 0; }, 1.0f},
        {"skill level 4", [](DamageScaleInputs& in) { in.skillLevel = 4; }, 1.4f},
        {"special factor without the flag",
         [](DamageScaleInputs& in) { in.specialDamageFactor = 3.0f; }, 1.0f},
        {"special factor",
         [](DamageScaleInputs& in) {
             in.specialDamageFactor = 1.25f;
             in.attackFlags = attack_flag::kSpecialDamage;
         },
         1.25f},
        {"grab factor",
         [](DamageScaleInputs& in) {
             in.grabDamageFactor = 2.0f;
             in.attackFlags = attack_flag::kGrabDamage;
         },
         2.0f},
        {"special and grab",
         [](DamageScaleInputs& in) {
             in.specialDamageFactor = 1.25f;
             in.grabDamageFactor = 2.0f;
             in.attackFlags = attack_flag::kGrabDamage | attack_flag::kSpecialDamage;
         },
         2.5f},
        {"combo flag 0x1", [](DamageScaleInputs& in) { in.comboFlags = 0x1; }, 0.8f},
        {"combo flag 0x2", [](DamageScaleInputs& in) { in.comboFlags = 0x2; }, 0.8f},
        {"combo flag 0x4", [](DamageScaleInputs& in) { in.comboFlags = 0x4; }, 0.8f},
        {"combo flag 0x8", [](DamageScaleInputs& in) { in.comboFlags = 0x8; }, 0.85f},
        {"combo flag 0x10", [](DamageScaleInputs& in) { in.comboFlags = 0x10; }, 0.925f},
        {"combo flags together", [](DamageScaleInputs& in) { in.comboFlags = 0x1F; },
         0.8f * 0.8f * 0.8f * 0.85f * 0.925f},
        {"other combo bits", [](DamageScaleInputs& in) { in.comboFlags = 0xE0; }, 1.0f},
    };
    for (const ScaleCase& c : cases) {
        SCOPED_TRACE(c.what);
        DamageScaleInputs in = Neutral();
        c.set(in);
        // A tolerance is needed here because one expected value serves two functions that multiply
        // in different orders.
        EXPECT_NEAR(HitDamageScale(in), c.expected, 1e-6f);
        EXPECT_NEAR(DirectDamageScale(in), c.expected, 1e-6f);
    }
}

TEST(DamageScale, FactorsMultiplyInFloat) {
    DamageScaleInputs in = Neutral();
    in.attackFactor = 1.1f;
    in.defenseFactor = 0.9f;
    in.comboRate = 0.8f;
    in.targetHp = 2500;
    in.skillLevel = 2;
    in.specialDamageFactor = 1.5f;
    in.attackFlags = attack_flag::kSpecialDamage;
    // Sets bits 0x1 and 0x8, hence the separate steps by 0.8 and 0.85 below.
    in.comboFlags = 0x9;
    float d = 1.1f * 0.9f;
    d = d * 0.8f;
    // Guts at a quarter of full health: 0.7 + 0.3 * 0.25 = 0.775. Keep the steps separate and in
    // this order, since EXPECT_EQ compares the rounded floats exactly; the product ends near
    // 0.751.
    d = d * (0.7f + 0.3f * 2500.0f / 10000.0f);
    d = d * (1.0f + 2.0f / 10.0f);
    d = d * 1.5f;
    d = d * 0.8f;
    d = d * 0.85f;
    EXPECT_EQ(HitDamageScale(in), d);
    // Direct damage: skill first, guts last.
    float e = 1.1f * 0.9f;
    e = e * 0.8f;
    e = e * (1.0f + 2.0f / 10.0f);
    e = e * 1.5f;
    e = e * 0.8f;
    e = e * 0.85f;
    e = e * (0.7f + 0.3f * 2500.0f / 10000.0f);
    EXPECT_EQ(DirectDamageScale(in), e);
}

}  // namespace
