// The spells that carry Qolbey through the air: the steered stream 603 (its steering, its
// beams 853 and their launch ring), the dash 605 (what ends it, its speeds, its aura 855) and
// the rising spray 606 (its aura, its puffs, its re-armed hits and its landing).
#include <cmath>

#include "engine/core/cos_table.h"
#include "fighters/qolbey/qolbey_fixture.h"
#include "fighters/qolbey/qolbey_ids.h"
#include "fighters/qolbey/qolbey_object.h"
#include "fighters/qolbey/qolbey_spell_ids.h"
#include "support/spell_card_bench.h"

namespace {
namespace qolbey_flight_spells_test_local {

using namespace qolbey;

// These tests run whole frames, so the spells, their objects and the freeze advance together.
// MadeInPart reads the trace, so a test has to call StartTrace before the objects it wants to
// count are made.
class QolbeyFlightSpells : public SpellCardBench<QolbeyFixture> {
  protected:
    // Runs until the fighter is in `part` of `spell` (or left it); false when it never got there.
    bool RunToPart(std::int16_t spell, std::int16_t part, int limit = 400) {
        for (int i = 0; i < limit && fighter->action == spell; ++i) {
            if (fighter->part == part) return true;
            RunFrame();
        }
        // Checked again because the last frame run may have reached the part just as the limit
        // ended the loop. A part the fighter is already in, such as part 0 right after SetAction,
        // succeeds without running a frame.
        return fighter->action == spell && fighter->part == part;
    }
    // Returns the frames run, which is the limit itself when the spell never ended. Callers that
    // need the end therefore check the fighter's action afterwards.
    int RunWhileSpell(std::int16_t spell, int limit = 900) {
        int n = 0;
        while (fighter->action == spell && n < limit) {
            RunFrame();
            ++n;
        }
        return n;
    }
    // The parameters of the objects `id` (in `part`, or any) made by the action or its objects.
    std::vector<std::vector<float>> MadeInPart(std::int16_t id, int part = -1) {
        std::vector<std::vector<float>> made;
        for (const TracedFrame& frame : Trace(0)) {
            for (const TracedObject& object : frame.created) {
                if (object.action == id && (part < 0 || object.part == part))
                    made.push_back(object.params);
            }
        }
        return made;
    }
    // While set, the fighter's attack counts as having hit, as the dash keeps hitting.
    void AfterActions() override {
        // Written again every frame because the dash clears the result when it re-arms. The action
        // check keeps the forced hit from leaking into whatever follows the dash.
        if (keepHitting && fighter->action == kSpellDash) fighter->hitResult = kHitStaggered;
    }
    bool keepHitting = false;
};

// 603 ------------------------------------------------------------------------------------

TEST_F(QolbeyFlightSpells, TheStreamIsSteeredByTheStickAndItsRecoilDriftsTheFighter) {
    struct Case {
        const char* name;
        int stickX;  // along the facing
        int stickY;  // -1 up
        float perFrame;
    };
    // Forward and up each lower the aim by 0.2 a frame, back and down each raise it, and the two
    // axes add up. That is why forward with down cancels to 0.
    const Case cases[] = {
        {"forward", 1, 0, -0.2f},
        {"up", 0, -1, -0.2f},
        {"back", -1, 0, 0.2f},
        {"down", 0, 1, 0.2f},
        {"forward and down", 1, 1, 0.0f},
        {"neutral", 0, 0, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        fighter->SetAction(kSpellSteeredStream);
        ASSERT_TRUE(RunToPart(kSpellSteeredStream, 3));
        EXPECT_FLOAT_EQ(fighter->actionValues[0], 60.0f) << "the aim starts at 60";
        // Multiplied by the facing so that the table's 1 means forward whichever way the fighter
        // looks.
        fighter->stickX = c.stickX * fighter->facing;
        fighter->stickY = c.stickY;
        const int frames = 50;
        for (int i = 0; i < frames; ++i) RunFrame();
        const float aim = fighter->actionValues[0];
        EXPECT_NEAR(aim, 60.0f + c.perFrame * frames, 1e-3f);
        // The recoil points opposite the beam at speed 3. Held forward for 50 frames, the aim goes
        // from 60 to 50 and the recoil angle is 130, giving about -1.93 across and 2.30 up.
        EXPECT_NEAR(fighter->vx, CosDeg(180.0f - aim) * 3.0f, 1e-4f);
        EXPECT_NEAR(fighter->vy, SinDeg(180.0f - aim) * 3.0f, 1e-4f);
    }
}

TEST_F(QolbeyFlightSpells, TheStreamJumpsAimsThreeLayersSparksEveryTenFramesAndLands) {
    fighter->SetAction(kSpellSteeredStream);
    StartTrace();
    // The launch ring is the set-up's, before the trace began.
    ASSERT_EQ(Objects(*fighter, kObjectSteeredBeam).size(), 1u);
    EXPECT_EQ(Objects(*fighter, kObjectSteeredBeam)[0]->part, 10);
    float highest = fighter->y;
    while (fighter->action == kSpellSteeredStream) {
        RunFrame();
        highest = std::max(highest, fighter->y);
    }
    EXPECT_EQ(fighter->action, kStand);
    EXPECT_FLOAT_EQ(fighter->y, fighter->GetFloorHeight()) << "it landed";
    EXPECT_GT(highest, 300.0f) << "it jumped and drifted up while it steered";
    const std::vector<std::vector<float>> layers = {{60, 0, 0}, {60, 0, 2}, {60, 0, 4}};
    std::vector<std::vector<float>> beams;
    // Sparks and ring pieces share the beams' object id, so the third parameter sorts them out:
    // the beams carry 0, 2 and 4. The comparison below also fixes the order in which the layers
    // are made.
    for (const auto& p : MadeInPart(kObjectSteeredBeam)) {
        if (p[2] < 5.0f) beams.push_back(p);
    }
    EXPECT_EQ(beams, layers);
    // Both ends count: 0, 10 and so on up to 90 make ten sparks, not nine.
    EXPECT_EQ(MadeInPart(kObjectSteeredBeam, 5).size(), 10u) << "sequence times 0 to 90";
}

TEST_F(QolbeyFlightSpells, TheLaunchRingOpensThroughTheFreezeFadesAndEndsWithTheSpell) {
    HoldCard(203);
    fighter->StartSpellCardAction(kSpellSteeredStream, 0);
    // Nothing else with this id exists yet right after the start, so the first entry is the ring.
    QolbeyObject* ring = static_cast<QolbeyObject*>(Objects(*fighter, kObjectSteeredBeam)[0]);
    EXPECT_EQ(ring->freezeExempt, 1);
    StartTrace();
    int copies = 0;
    int framesInDeclaration = 0;
    while (fighter->action == kSpellSteeredStream && fighter->part == 0) {
        RunFrame();
        ++framesInDeclaration;
    }
    copies = static_cast<int>(MadeInPart(kObjectSteeredBeam, 11).size());
    EXPECT_GT(fighter->freezeTimer + fighter->freezePending, 0) << "still frozen";
    // One frame without a copy is tolerated, so 30 frames of declaration would need at least 29
    // copies. A ring that stopped during the freeze would fall far short.
    EXPECT_GE(copies, framesInDeclaration - 1) << "a copy every frame, freeze or not";
    EXPECT_GT(ring->scaleX, 0.9f) << "opened to nearly full size";
    for (int i = 0; i < 10; ++i) RunFrame();
    // The top byte of the colour is its alpha, and 255 is fully opaque.
    EXPECT_LT(ring->color >> 24, 255u) << "fading once the jump begins";
    ASSERT_TRUE(ring->alive);
    fighter->SetAction(kStand);
    // Updating the ring directly shows that it notices the owner's change of action in one step,
    // without depending on a whole frame.
    ring->UpdateAction();
    EXPECT_EQ(ring->alive, 0) << "the ring ends with the spell";
}

TEST_F(QolbeyFlightSpells, StreamBeamsFollowTheAimWhileHeldAndBreakOffWhenTheSpellMovesOn) {
    fighter->SetAction(kSpellSteeredStream);
    ASSERT_TRUE(RunToPart(kSpellSteeredStream, 3));
    auto beams = Objects(*fighter, kObjectSteeredBeam);
    QolbeyObject* beam = nullptr;
    // The layers and the launch ring share one id, so the beam is picked by part 0. The null check
    // after the loop catches a spell that has not made it yet.
    for (CharacterObject* o : beams) {
        if (o->part == 0) beam = static_cast<QolbeyObject*>(o);
    }
    ASSERT_NE(beam, nullptr);
    EXPECT_NE(beam->mask, nullptr) << "the beam is kept above the floor line";
    fighter->stickX = fighter->facing;
    for (int i = 0; i < 20; ++i) RunFrame();
    // Twenty frames of forward stick lower the aim from 60 to 56, so a beam that kept its starting
    // angle would fail here.
    EXPECT_FLOAT_EQ(beam->rotationZ, fighter->actionValues[0]);
    EXPECT_NEAR(beam->x, fighter->x + (30.0f + fighter->vx) * fighter->facing, 30.0f);
    // Forces the next part at once, so the break-off is tied to the owner's part and not to the
    // length of the steering.
    fighter->GotoPart(4);
    RunFrame();
    EXPECT_EQ(beam->part, 1) << "it breaks off once the owner stops steering";
}

// 605 ------------------------------------------------------------------------------------

TEST_F(QolbeyFlightSpells, TheDashEndsPastTheCentreAtTheWallAheadOrOnItsLastGuardedHit) {
    struct Case {
        const char* name;
        float startX;
        bool hitting;
        bool guardedLast;
        float endMin, endMax;  // where the bounce begins
    };
    // At 25 to 30 units a frame the first position past 640 stays below 700. The second row starts
    // close to the wall behind and must still reach the centre, so that wall does not end the
    // dash. Only continued hits carry it on to 1200 or more.
    const Case cases[] = {
        {"past the centre", 200.0f, false, false, 640.0f, 700.0f},
        {"back to the near wall", 40.0f, false, false, 640.0f, 700.0f},
        {"hitting runs on to the wall ahead", 200.0f, true, false, 1200.0f, 1280.0f},
        {"guarded with no hits left", 200.0f, false, true, 200.0f, 300.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        // Far beyond the centre, so that over the first half of the dash the hit results are the
        // ones the test sets.
        opponent->x = 1250.0f;
        fighter->x = c.startX;
        fighter->SetAction(kSpellDash);
        ASSERT_TRUE(RunToPart(kSpellDash, 1));
        keepHitting = c.hitting;
        if (c.guardedLast) {
            // Set only after part 1 has begun, because the launch itself gives the dash 20 hits
            // and would overwrite an earlier 0.
            fighter->hitsLeft = 0;
            fighter->hitResult = kHitGuarded;
        }
        int dashFrames = 0;
        while (fighter->part == 1 && dashFrames < 200) {
            RunFrame();
            ++dashFrames;
        }
        // The bounce still belongs to the dash's action, so the hook would go on forcing hits
        // through it if this stayed set.
        keepHitting = false;
        EXPECT_EQ(fighter->part, 2);
        EXPECT_GE(fighter->x, c.endMin);
        EXPECT_LE(fighter->x, c.endMax);
        EXPECT_FLOAT_EQ(fighter->vy, 15.0f - 0.5f) << "the bounce, one frame of its fall";
        EXPECT_EQ(RunWhileSpell(kSpellDash) > 0, true);
        EXPECT_EQ(fighter->action, kStand);
    }
}

TEST_F(QolbeyFlightSpells, TheDashLaunchesAt30RunsAt25AndAHitSlowsItForOneFrame) {
    opponent->x = 1250.0f;
    fighter->x = 100.0f;
    fighter->SetAction(kSpellDash);
    ASSERT_TRUE(RunToPart(kSpellDash, 0));
    while (fighter->part == 0) RunFrame();
    EXPECT_FLOAT_EQ(fighter->vx, 30.0f);
    EXPECT_EQ(fighter->hitsLeft, 20);
    ASSERT_EQ(Objects(*fighter, kObjectDashAura).size(), 1u);
    CharacterObject* aura = Objects(*fighter, kObjectDashAura)[0];
    // Speeds are compared where frameTimer is 0, the start of an animation frame. Running one
    // frame first leaves a zero that may already be there, so the loop stops at the next one. The
    // same pattern is used for each speed below.
    RunFrame();
    while (fighter->frameTimer != 0) RunFrame();
    EXPECT_FLOAT_EQ(fighter->vx, 25.0f);
    // One hit set by hand gives the sequence 25, 10, 25: the slow speed lasts for one animation
    // frame, because the result is cleared as it is applied.
    fighter->hitResult = kHitStaggered;
    RunFrame();
    EXPECT_EQ(fighter->actionCounters[1], 1) << "the hit sound latched";
    while (fighter->frameTimer != 0) RunFrame();
    EXPECT_FLOAT_EQ(fighter->vx, 10.0f);
    EXPECT_EQ(fighter->hitResult, kHitNone) << "re-armed";
    RunFrame();
    while (fighter->frameTimer != 0) RunFrame();
    EXPECT_FLOAT_EQ(fighter->vx, 25.0f);
    EXPECT_TRUE(aura->alive);
    while (fighter->part == 1) RunFrame();
    // Objects hold still while the declaration's freeze lasts.
    while (fighter->freezeTimer + fighter->freezePending > 0) RunFrame();
    // One more frame lets the aura run an update after the freeze and see that the dash is over.
    RunFrame();
    EXPECT_TRUE(Objects(*fighter, kObjectDashAura).empty()) << "the aura ends with the dash";
}

// 606 ------------------------------------------------------------------------------------

TEST_F(QolbeyFlightSpells, TheSprayRisesWithItsAuraAndPuffsRearmsItsHitsAndLands) {
    fighter->SetAction(kSpellRisingSpray);
    EXPECT_EQ(fighter->hitsLeft, 99);
    StartTrace();
    ASSERT_TRUE(RunToPart(kSpellRisingSpray, 1));
    EXPECT_EQ(Made(kObjectAura), (std::vector<std::vector<float>>{{-80, 0, 2}}));
    // Set once and not renewed, so the loop measures how long the spray keeps a result before
    // clearing it. The cap of 10 turns a result that is never cleared into a failed count.
    fighter->hitResult = kHitStaggered;
    int held = 0;
    while (fighter->hitResult != kHitNone && held < 10) {
        RunFrame();
        ++held;
    }
    EXPECT_EQ(held, 4) << "a hit is re-armed on the fourth frame after it";
    while (fighter->action == kSpellRisingSpray && fighter->part < 3) RunFrame();
    const auto puffs = Made(kObjectPuff);
    // Evenly spaced from 0 to 39, one puff every three ticks makes 14, and the next part adds one
    // more. The trace has run since the start of the spell, so none is missed.
    EXPECT_EQ(puffs.size(), 15u) << "sequence times 0 to 39 and the first of the next part";
    for (const auto& p : puffs) {
        // The first parameter differs between puffs and is checked as a range, while the second is
        // fixed.
        EXPECT_GE(p[0], 65.0f);
        EXPECT_LE(p[0], 124.0f);
        EXPECT_FLOAT_EQ(p[1], 15.0f);
    }
    EXPECT_TRUE(Objects(*fighter, kObjectAura).empty()) << "the aura rides only the rise";
    RunWhileSpell(kSpellRisingSpray);
    EXPECT_EQ(fighter->action, kStand);
    EXPECT_FLOAT_EQ(fighter->y, fighter->GetFloorHeight());
}

// Air starts -------------------------------------------------------------------------------

TEST_F(QolbeyFlightSpells, TheStreamAndTheDashStartInTheAirAndLandStanding) {
    struct Case {
        std::uint16_t card;
        std::int16_t spell;
    };
    const Case cases[] = {{203, kSpellSteeredStream}, {205, kSpellDash}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spell);
        Reset();
        opponent->x = 1250.0f;
        fighter->SetAction(kFall);
        fighter->y = 200.0f;
        HoldCard(c.card);
        Script(0, 0, 0x200);  // the card button
        RunFrame();
        ASSERT_EQ(fighter->action, c.spell);
        // Lets go of the card button once the spell has started, so that the single used card
        // checked at the end stands for a single press.
        Script(0, 1, 0);
        RunWhileSpell(c.spell);
        // Also shows that the spell ended within RunWhileSpell's limit, since its returned count
        // is not looked at here.
        EXPECT_EQ(fighter->action, kStand);
        EXPECT_FLOAT_EQ(fighter->y, fighter->GetFloorHeight());
        EXPECT_EQ(fighter->usedCards.size(), 1u);
    }
}

}  // namespace qolbey_flight_spells_test_local
}  // namespace
