/*
 * Checks what one strike does to attacker and defender: hit, miss, guard, graze, clash, counter
 * hit or knock-out. Most tests are tables whose rows set flags and gauges on the shared frames and
 * fighters, call Strike, and compare the attacker's hitResult with the defender's action, health
 * and spirit. Fighters, frames, resolver and recorded events live on from row to row, so each loop
 * must put back what an earlier row may have changed. Strike itself restores the frames, the
 * attacker's single hit and the boxes, but not hitResult.
 */
#include "battle/contact/contact_resolver.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/battle_globals.h"
#include "battle/character/test_fighter.h"
#include "battle/collision/collision_flags.h"
#include "battle/collision/hit_result.h"
#include "battle/contact/contact_fixture.h"
#include "battle/floor_table.h"
#include "effects/weather_globals.h"
#include "support/fake_front_end.h"

namespace {

class ContactTest : public ContactFixture {
  protected:
    // The reactions expected below, such as 52, 71, 143, 155 and 164, are actions the pattern has
    // to contain. The base constructor adds them before it builds the fighters.
    ContactTest()
        : ContactFixture({51,  52,  53,  54,  56,  62,  70,  71,  74,  88,  143, 145, 151, 152,
                          153, 154, 155, 156, 157, 158, 159, 161, 162, 163, 164, 165, 166, 167}) {}
};

TEST_F(ContactTest, StrikesProjectilesAndGrabsAgainstEachInvulnerability) {
    enum Kind { kStrike, kProjectile, kGrab, kPiercing };
    // Indexed by Kind, as is Row::hits, so the enum, this array and the columns of the table must
    // keep the same order.
    const std::uint32_t kindFlags[] = {
        0, attack_flag::kProjectile, attack_flag::kGrab,
        attack_flag::kProjectile | attack_flag::kIgnoresProjectileProof};
    struct Row {
        const char* name;
        // Pointer to the timer a row switches on, or nullptr when the row works through frame
        // flags or leaves the defender open.
        std::int16_t Character::*timer;
        std::uint32_t frameFlags;
        bool hits[4];  // strike, projectile, grab, piercing projectile
    };
    for (const Row& row : {
             Row{"Open", nullptr, 0, {true, true, true, true}},
             Row{"StrikeTimer", &Character::strikeInvulTimer, 0, {false, true, false, true}},
             Row{"StrikeFrame", nullptr, frame_flag::kStrikeProof, {false, true, false, true}},
             Row{"ProjectileTimer", &Character::projectileInvulTimer, 0, {true, false, true, true}},
             Row{"ProjectileFrame",
                 nullptr,
                 frame_flag::kProjectileProof,
                 {true, false, true, true}},
             Row{"GrabTimer", &Character::grabInvulTimer, 0, {true, true, false, true}},
             Row{"GrabFrame",
                 nullptr,
                 frame_flag::kHoldGrabInvulnerability,
                 {true, true, false, true}},
             Row{"GrabProofFrame", nullptr, frame_flag::kGrabProof, {true, true, false, true}},
         }) {
        for (int kind = kStrike; kind <= kPiercing; ++kind) {
            // Clears the timer set by the previous row; otherwise its protection would carry over
            // into rows that test something else.
            d_->strikeInvulTimer = d_->projectileInvulTimer = d_->grabInvulTimer = 0;
            if (row.timer) (*d_).*row.timer = 10;
            body_.frameFlags = frame_flag::kStandingReaction | row.frameFlags;
            attack_.attackFlags = kindFlags[kind];
            // A miss leaves hitResult as it was, so without this a row expecting kHitNone would
            // see the previous hit.
            a_->hitResult = kHitNone;
            d_->hp = 10000;
            EXPECT_EQ(Strike(), row.hits[kind]) << row.name << " kind " << kind;
            EXPECT_EQ(a_->hitResult, row.hits[kind] ? kHitStaggered : kHitNone)
                << row.name << " kind " << kind;
            if (row.hits[kind]) {
                // A strike or grab that connects marks the defender for wall pushback; both
                // projectile kinds leave it at 0.
                EXPECT_EQ(d_->wallPushback, (kindFlags[kind] & attack_flag::kProjectile) ? 0 : 1);
            }
        }
    }
}

// Each row is a guarded strike, told apart by the guard action taken, the spirit left and the last
// sound. All rows lose the 30 chip damage, including the crushed guards and the catching frame,
// and both fighters stop for the guard values 3 and 4, not the hit values 5 and 7.
TEST_F(ContactTest, GuardsByKind) {
    struct Row {
        const char* name;
        std::uint32_t attackFlags;
        std::uint32_t frameFlags;
        float y;
        bool dummyStanding;
        std::int16_t spirit;
        std::int16_t action;
        std::int16_t spiritAfter;
        int sound;
        std::uint8_t cleanGuard;
    };
    constexpr std::uint32_t kGuard = frame_flag::kCanGuard | frame_flag::kStandingReaction;
    // Level 1 attacks, guard spirit cost 100.
    for (const Row& row : {
             // Starting from 500 spirit, the right guard costs nothing against melee, 50 in the
             // air and 100 against a projectile. The wrong guard costs 100 against melee and 200
             // against a projectile. A cost of 100 with 50 left crushes the guard, but a gauge
             // already at 0 does not.
             Row{"StandRightMeleeCostsNothing", attack_flag::kStandingGuardOnly, kGuard, 0.0f,
                 false, 500, 151, 500, 20, 1},
             Row{"CrouchRightMelee", attack_flag::kCrouchingGuardOnly, kGuard, 0.0f, false, 500,
                 155, 500, 20, 1},
             Row{"CrouchWrongMelee", 0, kGuard, 0.0f, false, 500, 164, 400, 21, 0},
             Row{"StandWrongMelee", 0, kGuard, 0.0f, true, 500, 160, 400, 21, 0},
             Row{"AirGuardMeleeCostsHalf", attack_flag::kAirGuardable, kGuard, 50.0f, false, 500,
                 158, 450, 20, 1},
             Row{"RightProjectile", attack_flag::kProjectile | attack_flag::kCrouchingGuardOnly,
                 kGuard, 0.0f, false, 500, 155, 400, 20, 1},
             Row{"WrongProjectileCostsDouble", attack_flag::kProjectile, kGuard, 0.0f, false, 500,
                 164, 300, 21, 0},
             Row{"WrongGuardCrushedByFlag", attack_flag::kCrushesGuard, kGuard, 0.0f, false, 500,
                 143, 800, 20, 0},
             Row{"SpiritRunsOutCrushes",
                 attack_flag::kProjectile | attack_flag::kCrouchingGuardOnly, kGuard, 0.0f, false,
                 50, 143, 800, 20, 0},
             Row{"AlreadyEmptyDoesNotCrush", 0, kGuard, 0.0f, false, 0, 164, 0, 21, 0},
             Row{"CatchingFrameKeepsItsAction", 0, frame_flag::kCatchesAttacks, 0.0f, false, 500, 0,
                 500, 20, 1},
         }) {
        Reset(*d_);
        d_->SetAction(0);
        d_->y = row.y;
        d_->spirit = row.spirit;
        d_->spiritMax = 1000;
        d_->hitStun = 0;
        d_->guardedFlag = 0;
        // The two wrong-guard melee rows on the ground with 500 spirit differ just in this: under
        // the same practice settings the dummy takes action 160 and the CPU fighter 164.
        d_->controllerKind = row.dummyStanding ? kControllerDummy : kControllerCpu;
        frontEnd_.practice.guard = 1;
        frontEnd_.practice.guardStance = 2;
        body_.frameFlags = row.frameFlags;
        attack_.attackFlags = row.attackFlags;
        attack_.hitLevel = 1;
        a_->hitResult = kHitNone;
        events_.sounds.clear();
        ASSERT_TRUE(Strike()) << row.name;
        EXPECT_EQ(a_->hitResult, kHitGuarded) << row.name;
        EXPECT_EQ(a_->hitsLeft, 0) << row.name;
        EXPECT_EQ(a_->hitStop, 3) << row.name;
        EXPECT_EQ(d_->hitStop, 4) << row.name;
        EXPECT_EQ(d_->action, row.action) << row.name;
        // Action 143 is the crushed guard. It lowers the spirit maximum from 1000 to 800 and
        // refills the gauge to that new maximum, which is why those rows expect 800 after starting
        // from 500 or 50.
        if (row.action == 143) {
            EXPECT_EQ(d_->spiritMax, 800) << row.name;
            EXPECT_EQ(d_->hitStun, 16384) << row.name;
        }
        EXPECT_EQ(d_->spirit, row.spiritAfter) << row.name;
        EXPECT_EQ(d_->hp, 10000 - 30) << row.name;
        EXPECT_EQ(d_->guardedFlag, row.cleanGuard) << row.name;
        // Stops the test here if nothing was played, since back() on an empty vector is undefined.
        ASSERT_FALSE(events_.sounds.empty()) << row.name;
        EXPECT_EQ(events_.sounds.back(), row.sound) << row.name;
    }
}

// Chip damage of 500 against 100 health stops at 1, and no knock-out is reported.
TEST_F(ContactTest, ChipDamageNeverKnocksOut) {
    body_.frameFlags = frame_flag::kCanGuard;
    attack_.attackFlags = attack_flag::kStandingGuardOnly;
    attack_.chipDamage = 500;
    d_->hp = 100;
    ASSERT_TRUE(Strike());
    EXPECT_EQ(d_->hp, 1);
    EXPECT_EQ(events_.knockOuts, 0);
}

// A counter hit raises the hit level by one, up to 3, lengthens hit-stun from 20 to 30 and raises
// damage from 300 to 400. At level 3 the action stays 53, but stun and damage still grow. Forced
// counters need no flag on the attack; one is used up per counter, and none is spent on a later
// hit of a combo.
TEST_F(ContactTest, CounterHits) {
    struct Row {
        const char* name;
        std::uint32_t attackFlags;
        std::uint32_t frameFlags;
        std::uint8_t alwaysCounter;
        bool practice;
        std::int16_t forced;
        std::int16_t comboHits;
        std::int8_t level;
        bool counter;
        std::int16_t forcedAfter;
    };
    constexpr std::uint32_t kMay = attack_flag::kCanCounterHit;
    constexpr std::uint32_t kStand = frame_flag::kStandingReaction;
    constexpr std::uint32_t kCounterFrame = kStand | frame_flag::kCounterHit;
    for (const Row& row : {
             Row{"CounterFrame", kMay, kCounterFrame, 0, false, 0, 0, 1, true, 0},
             Row{"AttackCannotCounter", 0, kCounterFrame, 0, false, 0, 0, 1, false, 0},
             Row{"PlainFrame", kMay, kStand, 0, false, 0, 0, 1, false, 0},
             Row{"LevelThreeStaysThree", kMay, kCounterFrame, 0, false, 0, 0, 3, true, 0},
             Row{"FirstHitFlag", kMay, kStand, 1, false, 0, 0, 1, true, 0},
             Row{"FirstHitFlagLaterInACombo", kMay, kStand, 1, false, 0, 2, 1, false, 0},
             Row{"PracticeFirstHit", kMay, kStand, 0, true, 0, 0, 1, true, 0},
             Row{"PracticeLaterInACombo", kMay, kStand, 0, true, 0, 2, 1, false, 0},
             Row{"ForcedWithoutTheFlag", 0, kStand, 0, false, 2, 0, 1, true, 1},
             Row{"ForcedKeptInACombo", 0, kStand, 0, false, 2, 2, 1, false, 2},
         }) {
        Reset(*d_);
        // The attacker is reset too, because the 0x20 combo flag and the combo count of the
        // previous row would distort this one.
        Reset(*a_);
        // Later hits of a combo land on a defender already in hit-stun.
        d_->SetAction(row.comboHits > 0 ? 50 : 0);
        a_->comboHits = row.comboHits;
        d_->alwaysCounterHit = row.alwaysCounter;
        // The resolver is shared by all rows, so the setting is written each time, also when it is
        // off.
        resolver_.SetPracticeCounters(row.practice);
        a_->forcedCounterHits = row.forced;
        body_.frameFlags = row.frameFlags;
        attack_.attackFlags = row.attackFlags;
        attack_.hitLevel = row.level;
        a_->hitResult = kHitNone;
        ASSERT_TRUE(Strike()) << row.name;
        // Level 1 with a counter gives 2 and so action 52; level 3 would give 4 and is held at 3.
        const int level = row.counter ? std::min(row.level + 1, 3) : row.level;
        EXPECT_EQ(d_->action, 50 + level) << row.name;
        EXPECT_EQ((a_->comboFlags & 0x20) != 0, row.counter) << row.name;
        EXPECT_EQ(d_->hitStun, row.counter ? 30 : 20) << row.name;
        EXPECT_EQ(d_->hp, 10000 - (row.counter ? 400 : 300)) << row.name;
        EXPECT_EQ(a_->forcedCounterHits, row.forcedAfter) << row.name;
    }
}

TEST_F(ContactTest, AHitThatDoesNotStaggerGivesNoReaction) {
    // 40 is too little to stagger, while the fixture's 100 is enough in the other tests. The value
    // still builds up in stagger and the damage is dealt in full.
    attack_.staggerValue = 40;
    // A reaction that turned the defender toward the attacker would show up as -1 below.
    d_->facing = 1;  // facing away from the attacker
    ASSERT_TRUE(Strike());
    EXPECT_EQ(a_->hitResult, kHitNoStagger);
    EXPECT_EQ(d_->action, 0);
    EXPECT_EQ(d_->facing, 1);
    EXPECT_EQ(d_->staggerGrace, 20);
    EXPECT_EQ(d_->wallPushbackSpeed, 15.0f);
    EXPECT_EQ(d_->stagger, 40);
    EXPECT_EQ(d_->hp, 10000 - 300);
}

TEST_F(ContactTest, AFinishingHitKnocksOutOnceAndLaunches) {
    d_->hp = 100;
    ASSERT_TRUE(Strike());
    EXPECT_EQ(d_->hp, 0);
    EXPECT_EQ(events_.knockOuts, 1);
    EXPECT_EQ(d_->action, 71);
    // A fighter knocked out before the frame takes no more damage.
    d_->prevKnockOutState = kKnockedOut;
    // Some health is put back so that damage wrongly taken would be visible; at 0 it could not be
    // seen.
    d_->hp = 50;
    a_->hitResult = kHitNone;
    ASSERT_TRUE(Strike());
    EXPECT_EQ(d_->hp, 50);
    EXPECT_EQ(events_.knockOuts, 1);
}

// Without full graze, an ordinary projectile is free and a costly one takes 4 spirit. With it,
// they take 4 and 10, and a melee strike takes 50. The spirit needed can exceed the cost: 29 is
// refused although the price is 4. Too little spirit means a normal hit with nothing spent.
TEST_F(ContactTest, Grazes) {
    struct Row {
        const char* name;
        std::uint32_t attackFlags;
        std::uint8_t fullGraze;
        std::int16_t spirit;
        bool grazed;
        std::int16_t spiritAfter;
        std::int32_t result;
    };
    constexpr std::uint32_t kShot = attack_flag::kProjectile;
    for (const Row& row : {
             Row{"FreeProjectile", kShot, 0, 100, true, 100, kHitGrazed},
             Row{"CostlyProjectile", kShot | attack_flag::kCostlyGraze, 0, 100, true, 96,
                 kHitGrazed},
             Row{"CostlyWithoutSpirit", kShot | attack_flag::kCostlyGraze, 0, 3, false, 3,
                 kHitStaggered},
             Row{"Ungrazeable", kShot | attack_flag::kUngrazeable, 0, 100, false, 100,
                 kHitStaggered},
             Row{"MeleeCannotBeGrazed", 0, 0, 100, false, 100, kHitStaggered},
             Row{"FullGrazeProjectile", kShot, 1, 100, true, 96, kHitGrazed},
             Row{"FullGrazeProjectileNeedsThirty", kShot, 1, 29, false, 29, kHitStaggered},
             Row{"FullGrazeCostlyProjectile", kShot | attack_flag::kCostlyGraze, 1, 100, true, 90,
                 kHitGrazed},
             Row{"FullGrazeMeleeKeepsTheAttacker", 0, 1, 100, true, 50, kHitNone},
             Row{"FullGrazeMeleeNeedsFifty", 0, 1, 49, false, 49, kHitStaggered},
         }) {
        Reset(*d_);
        d_->grazeCount = 0;
        d_->grazesStrikes = row.fullGraze;
        d_->spirit = row.spirit;
        body_.frameFlags = frame_flag::kStandingReaction | frame_flag::kGraze;
        attack_.attackFlags = row.attackFlags;
        a_->hitResult = kHitNone;
        // Strike returns true for a graze as well as for a hit, so grazeCount and hitResult have
        // to tell them apart. A grazed melee strike leaves hitResult at kHitNone.
        ASSERT_TRUE(Strike()) << row.name;
        EXPECT_EQ(d_->grazeCount, row.grazed ? 1 : 0) << row.name;
        EXPECT_EQ(d_->spirit, row.spiritAfter) << row.name;
        EXPECT_EQ(a_->hitResult, row.result) << row.name;
    }
}

// The same clash frame meets two attack classes in turn. A different class hits normally; the
// matching one marks both fighters as clashed and costs no health.
TEST_F(ContactTest, ClashFramesMeetTheirClassOnly) {
    body_.frameFlags = frame_flag::kStandingReaction | frame_flag::kClashFrames[1];
    attack_.attackFlags = attack_flag::kClashClasses[0];
    ASSERT_TRUE(Strike());
    EXPECT_EQ(a_->hitResult, kHitStaggered);
    Reset(*d_);
    attack_.attackFlags = attack_flag::kClashClasses[1];
    a_->hitResult = kHitNone;
    ASSERT_TRUE(Strike());
    EXPECT_EQ(a_->hitResult, kHitClashed);
    EXPECT_EQ(d_->hitResult, kHitClashed);
    EXPECT_EQ(a_->hitsLeft, 1);  // a melee clash spends no hit
    EXPECT_EQ(d_->hp, 10000);
}

TEST_F(ContactTest, GaugesAreComputedWideAndClamped) {
    // A drain factor that would wrap a 16-bit heal still heals.
    a_->drainFactor = 200.0f;
    // 300 damage times 200 is 60000, past the 16-bit limit of 32767. The strike just records the
    // amount; the attacker's health changes when it is settled.
    ASSERT_TRUE(Strike());
    EXPECT_EQ(lists_.pendingHeal[0], 60000);
    a_->hp = 5000;
    SettlePendingHeal(*a_, lists_.pendingHeal[0]);
    EXPECT_EQ(a_->hp, a_->maxHp);
    // Damage beyond the health field stops at 0.
    a_->hp = 10;
    SettlePendingHeal(*a_, -1000000);
    // Settling a loss stops at 1, unlike the direct damage below, which goes down to 0 and reports
    // the knock-out.
    EXPECT_EQ(a_->hp, 1);
    d_->hp = 10;
    resolver_.DealDirectDamage(*a_, *d_, 2000000000, 1000, 1, false);
    EXPECT_EQ(d_->hp, 0);
    EXPECT_EQ(events_.knockOuts, 1);
}

}  // namespace
