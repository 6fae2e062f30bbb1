// Pennoc's steered spell 608 and its unit 858: the hold and how D ends it, what each stick
// and fresh press starts from the standing unit, the chain limit after contact, the band the
// unit is kept in, the shooter's ten aimed bullets, and how the unit and its pieces end.
#include <set>

#include "fighters/pennoc/pennoc_fixture.h"
#include "fighters/pennoc/pennoc_steered_unit.h"
#include "support/spell_card_bench.h"

namespace {
namespace pennoc_spells_steered_test_local {

using namespace pennoc;
namespace steered = pennoc::steered;

constexpr std::int16_t kSteeringSpell = 608;
constexpr std::uint16_t kSteeringCard = 208;
constexpr InputWord kHoldD = 0x80;

class PennocSteeredSpell : public SpellCardBench<PennocFixture> {
  protected:
    void StepObjects() { fighter->objects->UpdateAll(); }

    // The fighter holding the spell and a unit at (600, 200) in `part`.
    PennocObject* SteeredUnit(std::int16_t part = steered::kStanding, float y = 200.0f) {
        fighter->SetAction(kSteeringSpell);
        fighter->GotoPart(1);
        return Make(kObjectSteeredUnit, 600.0f, y, 0.0f, 0.0f, part);
    }

    // The owner's stick, and a press of button `button` (0-2, -1 none) fresh this frame.
    void Steer(int stickX, int stickY, int button) {
        fighter->stickX = stickX;
        fighter->stickY = stickY;
        for (int b = 0; b < 3; ++b) fighter->heldCounts[b] = b == button ? 1 : 0;
    }
};

// Unheld, the spell declares once, sends one unit (with its link and marker) as part 1
// begins and holds part 1 until its tick passes 480; held D ends the hold on the frame after
// the unit came, which explodes once the declaration's freeze lets it move.
TEST_F(PennocSteeredSpell, TheHoldLastsUntilDOrItsTime) {
    const SpellCardRun run = PlaySpell(kSteeringSpell, kSteeringCard);
    EXPECT_EQ(run.spends, 1);
    EXPECT_EQ(run.framesWithoutBackdrop, 0);
    EXPECT_EQ(FramesInPart(kSteeringSpell, 1), 482);
    const auto sent = Made(kObjectSteeredUnit);
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_FLOAT_EQ(sent[0][2], steered::kPunch) << "it comes in punching";

    Reset();
    Script(0, 0, kHoldD);
    PlaySpell(kSteeringSpell, kSteeringCard);
    EXPECT_EQ(Made(kObjectSteeredUnit).size(), 3u) << "held from the start it still comes";
    EXPECT_EQ(FramesInPart(kSteeringSpell, 1), 1);
    // The unit waits out the declaration's freeze with the opponent, then explodes.
    const int waited =
        RunUntil([&] { return !Units(kObjectSteeredUnit, steered::kExplosionCore).empty(); }, 60);
    EXPECT_GT(waited, 0);
}

// From the standing unit: A by the stick (neutral dash, forward punch, down spin, up rise,
// forward-up rise that also moves forward), B the shooter, C the laser. A with the stick
// back turns the unit and starts nothing that frame, while B is still taken.
TEST_F(PennocSteeredSpell, EachPressStartsItsAttack) {
    struct Case {
        const char* name;
        int stickX, stickY, button;
        std::int16_t part;
        std::int8_t facing;
        float forwardRise;  // the rise's forward factor after the frame (1 before it)
    };
    const Case cases[] = {
        {"neutral A", 0, 0, 0, steered::kDash, 1, 1.0f},
        {"forward A", 1, 0, 0, steered::kPunch, 1, 1.0f},
        {"down A", 0, 1, 0, steered::kSpin, 1, 1.0f},
        {"forward down A", 1, 1, 0, steered::kSpin, 1, 1.0f},
        {"up A", 0, -1, 0, steered::kRiseWindUp, 1, 0.0f},
        {"forward up A", 1, -1, 0, steered::kRiseWindUp, 1, 1.0f},
        {"B", 0, 0, 1, steered::kShooterAim, 1, 1.0f},
        {"C", 1, 0, 2, steered::kLaserAim, 1, 1.0f},
        {"back A", -1, 0, 0, steered::kStanding, -1, 1.0f},
        {"back down A", -1, 1, 0, steered::kStanding, -1, 1.0f},
        {"back B", -1, 0, 1, steered::kShooterAim, -1, 1.0f},
        {"no press", 1, 0, -1, steered::kStanding, 1, 1.0f},
    };
    for (const Case& c : cases) {
        Reset();
        PennocObject* unit = SteeredUnit();
        unit->values[4] = 1.0f;
        Steer(c.stickX, c.stickY, c.button);
        StepObjects();
        EXPECT_EQ(unit->part, c.part) << c.name;
        EXPECT_EQ(unit->facing, c.facing) << c.name;
        EXPECT_FLOAT_EQ(unit->values[4], c.forwardRise) << c.name;
    }
}

// After a contact A chains at most two attacks (a straight-up rise keeping the forward
// factor); then only B and C still chain.
TEST_F(PennocSteeredSpell, ContactChainsAtMostTwoAttacks) {
    PennocObject* unit = SteeredUnit(steered::kDive);
    unit->values[4] = 1.0f;
    const auto chainFromDive = [&](int stickX, int stickY, int button) {
        unit->GotoPart(steered::kDive);
        unit->hitResult = 1;
        Steer(stickX, stickY, button);
        StepObjects();
        return unit->part;
    };
    EXPECT_EQ(chainFromDive(0, -1, 0), steered::kRiseWindUp);
    EXPECT_FLOAT_EQ(unit->values[4], 1.0f) << "a straight-up follow-up keeps it";
    EXPECT_EQ(chainFromDive(1, 0, 0), steered::kPunch);
    EXPECT_EQ(chainFromDive(1, 0, 0), steered::kDive) << "a third A chains nothing";
    EXPECT_EQ(chainFromDive(0, 0, 1), steered::kShooterAim);

    unit->GotoPart(steered::kDive);
    unit->hitResult = 0;
    Steer(1, 0, 0);
    StepObjects();
    EXPECT_EQ(unit->part, steered::kDive) << "no contact, no chain";
}

// The steered unit stays between x 20 and 1260 and never sinks below 0.
TEST_F(PennocSteeredSpell, TheUnitStaysInItsBand) {
    PennocObject* unit = SteeredUnit(steered::kStanding, 10.0f);
    unit->x = 1240.0f;
    for (int i = 0; i < 20; ++i) {
        Steer(1, 1, -1);
        StepObjects();
    }
    EXPECT_FLOAT_EQ(unit->x, 1260.0f);
    EXPECT_FLOAT_EQ(unit->y, 0.0f);
    for (int i = 0; i < 200; ++i) {
        Steer(-1, 0, -1);
        StepObjects();
    }
    EXPECT_EQ(unit->facing, -1);
    EXPECT_FLOAT_EQ(unit->x, 20.0f);
}

// The shooter fires ten bullets, one every second frame, aimed at the opponent's body
// within 30 degrees of level (here above it: clamped to 30) and spread by -10 to +9.
TEST_F(PennocSteeredSpell, TheShooterFiresTenAimedBullets) {
    PennocObject* unit = SteeredUnit(steered::kStanding, 400.0f);
    Steer(0, 0, 1);
    std::set<std::uint32_t> bullets;
    for (int i = 0; i < 60; ++i) {
        StepObjects();
        Steer(0, 0, -1);
        for (PennocObject* bullet : Units(kObjectSteeredUnit, steered::kBullet)) {
            if (bullets.insert(bullet->handle).second) {
                EXPECT_GE(bullet->params[0], 20.0f);
                EXPECT_LT(bullet->params[0], 40.0f);
            }
        }
    }
    EXPECT_EQ(bullets.size(), 10u);
    EXPECT_EQ(unit->part, steered::kStanding) << "back to standing after 40 frames";
}

// A bullet that lost a clash stops hitting but still sparks and fades.
TEST_F(PennocSteeredSpell, ABulletThatLostAClashStillSparks) {
    SteeredUnit();
    PennocObject* bullet = Make(kObjectSteeredUnit, 600.0f, 200.0f, 0.0f, 20.0f, steered::kBullet);
    bullet->hitResult = 4;
    StepObjects();
    EXPECT_EQ(bullet->hitsLeft, 0);
    EXPECT_EQ(bullet->frame, 1);
    EXPECT_EQ(Units(kObjectSpark).size(), 1u);
}

// The spell moving on makes the unit explode (a core with its rings); the fighter being hit
// drops it without one. Either way the unit, its link and marker and the explosion end.
TEST_F(PennocSteeredSpell, TheUnitEndsWithTheSpellOrAHit) {
    for (const bool hit : {false, true}) {
        Reset();
        PennocObject* unit = SteeredUnit(steered::kMoving);
        ASSERT_EQ(Units(kObjectSteeredUnit).size(), 3u) << "the unit, its link and its marker";
        if (hit) {
            fighter->action = kFirstHitAction;
        } else {
            fighter->GotoPart(2);
        }
        StepObjects();
        EXPECT_EQ(unit->part, steered::kFalling);
        EXPECT_EQ(Units(kObjectSteeredUnit, steered::kExplosionCore).size(), hit ? 0u : 1u);
        for (int i = 0; i < 60; ++i) StepObjects();
        EXPECT_TRUE(Units(kObjectSteeredUnit).empty()) << (hit ? "hit" : "spell over");
    }
}

}  // namespace pennoc_spells_steered_test_local
}  // namespace
