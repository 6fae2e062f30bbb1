// Vindra's blade spells 600, 603 (653 in the air), 609 and 612: each declaration (the card
// spent once, the opponent frozen 40 frames, shared sound 23 once, the backdrop up), what each
// throws, and the edge cases of their objects: the orbiting blade 850, the spinning blade 853,
// the holding ring 859 with its bursts, and the time trap 862 with its trail image 802.
#include <cmath>

#include "battle/character/actions/common_action_steps.h"
#include "effects/common_sound.h"
#include "engine/core/cos_table.h"
#include "fighters/vindra/vindra_fixture.h"
#include "fighters/vindra/vindra_object.h"
#include "support/spell_card_bench.h"

namespace {
namespace vindra_blade_spells_test_local {

using namespace vindra;

// Made looks back through the recorded trace at what the action created, while Live and Alive look
// at the objects that exist now. Make places a single object without playing its spell.
class VindraBladeSpells : public SpellCardBench<VindraFixture> {
  protected:
    // The objects `id` (in `part`, -1 any) the fighter's action made while traced.
    std::vector<TracedObject> Made(std::int16_t id, int part = -1) const {
        // Frames are walked in order, so the result is in creation order, and tests index it by
        // throw. The byAction test leaves out what other objects made, such as a blade's glow.
        std::vector<TracedObject> made;
        for (const TracedFrame& frame : Trace(0)) {
            for (const TracedObject& object : frame.created) {
                if (object.action == id && object.byAction && (part < 0 || object.part == part)) {
                    made.push_back(object);
                }
            }
        }
        return made;
    }

    // The live objects `id` in `part`.
    std::vector<VindraObject*> Live(std::int16_t id, std::int16_t part) {
        // The part must match exactly, since one id covers several kinds of object: a blade, its
        // glow and its flashes differ by part alone.
        std::vector<VindraObject*> live;
        for (CharacterObject* object : Objects(*fighter, id)) {
            if (object->part == part) live.push_back(static_cast<VindraObject*>(object));
        }
        return live;
    }

    bool Alive(const VindraObject& o, std::int16_t id) {
        // Compares addresses and does not read the object, so the question can still be asked
        // after it has ended. The id must be the object's own, or the answer is false.
        for (CharacterObject* object : Objects(*fighter, id)) {
            if (object == &o) return true;
        }
        return false;
    }

    VindraObject& Make(std::int16_t id, float x, float y, std::initializer_list<float> params,
                       std::int8_t facing = 1) {
        // CreateObject takes a pointer and a count, so the list is first laid out in a vector. The
        // third value is the part the object starts in; for the moving blades the first two are
        // heading and speed.
        const std::vector<float> values(params);
        return static_cast<VindraObject&>(
            *fighter->CreateObject(id, x, y, facing, kLayerFront, values.data(),
                                   static_cast<std::int32_t>(values.size())));
    }
};

TEST_F(VindraBladeSpells, EachDeclarationSpendsTheCardOnceFreezesAndShowsTheBackdrop) {
    struct Case {
        std::int16_t spell;
        std::uint16_t card;
        bool air;
        // The spell's frame of the declaration: the start of its frame 3 (600, 603, 653) or 6
        // (612) of 3 ticks each, or the end of 609's gather (6 ticks, then 40 frames in part 1).
        int declaredOn;
    };
    // For the spells with 3 ticks a frame, the start of frame 3 is 3 x 3 = 9 and the start of
    // frame 6 is 6 x 3 = 18.
    const Case cases[] = {
        {600, 200, false, 9},  {603, 203, false, 9}, {609, 209, false, 47},
        {612, 212, false, 18}, {653, 203, true, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spell);
        Reset();
        // The air version is started at height 300, which leaves it room to throw before it lands.
        if (c.air) fighter->y = 300.0f;
        const SpellCardRun run = PlaySpell(c.spell, c.card);
        EXPECT_EQ(run.spends, 1);
        EXPECT_EQ(run.declareFrame, c.declaredOn);
        // The spent card has left the front of the hand and the spare one has moved up into its
        // place.
        EXPECT_EQ(fighter->hand.front().cardId, kSpareCard);
        EXPECT_EQ(run.freezeAtDeclare, 40);
        EXPECT_EQ(run.declareSounds, 1);
        // The air throw keeps it up only until it falls (parts 0-2).
        if (!c.air) {
            // 653 is left out here; the landing test below counts its frames without a backdrop
            // over parts 0 to 2.
            EXPECT_EQ(run.framesWithoutBackdrop, 0);
        }
        EXPECT_EQ(fighter->action, kStand);
    }
}

// The hand holds the same card 203 both times, so the fighter being in the air or on the ground is
// what decides between 653 and 603.
TEST_F(VindraBladeSpells, TheAirCardStartsTheAirThrowAndTheGroundCardTheGroundOne) {
    for (bool air : {false, true}) {
        Reset();
        fighter->hand.clear();
        fighter->hand.push_back({203, 1, {}});
        // handCount is kept beside the hand and must agree with its size, so both are set
        // together.
        fighter->handCount = 1;
        if (air) {
            fighter->SetAction(kFall);
            fighter->y = 200.0f;
        }
        // A count of 1 is the first frame of a press. HandleInput is called directly, so the
        // chosen action is seen before any frame runs.
        fighter->heldCounts[kButtonCard] = 1;
        fighter->HandleInput();
        EXPECT_EQ(fighter->action, air ? 653 : 603) << air;
    }
}

TEST_F(VindraBladeSpells, EachSpellThrowsItsObjects) {
    // 600: 16 pairs on opposite points of a circle turning 12 degrees every other frame.
    StartTrace();
    // Each block starts its trace before playing the spell, so that Made finds the throws of that
    // spell.
    PlaySpell(600, 200);
    const std::vector<TracedObject> orbits = Made(kObjectOrbitBlade, 0);
    ASSERT_EQ(orbits.size(), 32u);
    for (std::size_t k = 0; k < 16; ++k) {
        // Successive pairs are 24 degrees apart: k = 0 gives 90 and 270, k = 1 gives 114 and 294.
        // The angles are not wrapped, so k = 15 gives 450.
        const float a = 24.0f * static_cast<float>(k) + 90.0f;
        EXPECT_FLOAT_EQ(orbits[2 * k].params[0], a) << k;
        EXPECT_FLOAT_EQ(orbits[2 * k + 1].params[0], a + 180.0f) << k;
        EXPECT_FLOAT_EQ(orbits[2 * k].params[1], 15.0f);
    }
    // On the circle of 100 around the point 150 above the feet.
    EXPECT_NEAR(orbits[0].x, 480.0f, 0.01f);
    // Headings grow downward while y grows upward, so the first blade, at 90 degrees, is straight
    // below the centre: 150 - 100 = 50.
    EXPECT_NEAR(orbits[0].y, 50.0f, 0.01f);

    // 603: 21 throws of three, 120 degrees apart, the start turning 8 degrees a throw.
    Reset();
    StartTrace();
    PlaySpell(603, 203);
    const std::vector<TracedObject> triples = Made(kObjectSpinningBlade, 8);
    ASSERT_EQ(triples.size(), 63u);
    EXPECT_FLOAT_EQ(triples[0].params[0], 90.0f);
    EXPECT_FLOAT_EQ(triples[1].params[0], 210.0f);
    EXPECT_FLOAT_EQ(triples[3].params[0], 98.0f);
    // The last blade is the third of the 21st throw: 90 + 240 = 330 for its place in the triple,
    // plus 20 turns of 8 degrees.
    EXPECT_FLOAT_EQ(triples[62].params[0], 330.0f + 160.0f);

    // 609, facing left: the two rings face right behind the fighters whatever the facing, the
    // three bursts take the fighter's facing in front.
    Reset();
    fighter->facing = -1;
    StartTrace();
    PlaySpell(609, 209);
    const std::vector<TracedObject> rings = Made(kObjectHoldingRing, 0);
    ASSERT_EQ(rings.size(), 20u);
    // The ring objects come in two groups of ten, the first with 25 as second parameter and the
    // next with 10. The second group starts at 18, half of the 36 degrees between ten evenly
    // spaced objects.
    for (std::size_t k = 0; k < 20; ++k) {
        EXPECT_EQ(rings[k].facing, 1) << k;
        EXPECT_EQ(rings[k].layer, kLayerBehind) << k;
        EXPECT_FLOAT_EQ(rings[k].params[1], k < 10 ? 25.0f : 10.0f) << k;
    }
    EXPECT_FLOAT_EQ(rings[10].params[0], 18.0f);
    std::vector<TracedObject> bursts;
    // Collected part by part, so bursts[2] is the one in part 6 whatever order they were made in.
    for (int part = 4; part <= 6; ++part) {
        for (const TracedObject& burst : Made(kObjectHoldingRing, part)) bursts.push_back(burst);
    }
    ASSERT_EQ(bursts.size(), 3u);
    for (const TracedObject& burst : bursts) {
        EXPECT_EQ(burst.facing, -1);
        EXPECT_EQ(burst.layer, kLayerFront);
        // The angle is random, so it is compared with the first burst's and not with a fixed
        // number.
        EXPECT_FLOAT_EQ(burst.params[0], bursts[0].params[0]) << "one random angle";
    }
    EXPECT_FLOAT_EQ(bursts[2].params[1], -15.0f);

    // 612: one blade from the hand (70 ahead, 100 up), flying level at 40.
    Reset();
    StartTrace();
    PlaySpell(612, 212);
    // No part is given, so a size of 1 also shows that the action itself makes no other object of
    // this id.
    const std::vector<TracedObject> blades = Made(kObjectTimeTrap);
    ASSERT_EQ(blades.size(), 1u);
    EXPECT_EQ(blades[0].part, 7);
    EXPECT_FLOAT_EQ(blades[0].x, 550.0f);
    EXPECT_FLOAT_EQ(blades[0].y, 100.0f);
    EXPECT_FLOAT_EQ(blades[0].params[1], 40.0f);
}

TEST_F(VindraBladeSpells, TheAirThrowLandsInItsLandingPartWhereverItTouchesDown) {
    struct Case {
        const char* name;
        float y;
        float pushDown;  // velocity y given after the start
        int throwsAtLeast;
    };
    // 63 is the full 21 throws of three. In the second case the fighter is 10 above the floor and
    // moving down at 30, so it lands before throwing and the bound is 0.
    const Case cases[] = {
        {"hovers, throws, falls and lands", 300.0f, 0.0f, 63},
        {"pushed onto the floor before the throws", 10.0f, -30.0f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        fighter->y = c.y;
        fighter->hand.clear();
        fighter->hand.push_back({203, 1, {}});
        fighter->handCount = 1;
        fighter->StartSpellCardAction(653, 0);
        // The spell is started directly instead of through PlaySpell so that the push can be given
        // after the start and before the first frame.
        fighter->vy = c.pushDown;
        StartTrace();
        bool landedStopped = false;
        int framesWithoutBackdrop = 0;
        for (int i = 0; i < 600 && fighter->action == 653; ++i) {
            const std::int16_t partBefore = fighter->part;
            RunFrame();
            if (fighter->action == 653 && fighter->part <= 2 &&
                fighter->spellBackgroundTimer <= 0) {
                ++framesWithoutBackdrop;
            }
            // Checks the very frame on which the landing part begins, when height and both
            // velocities must be exactly 0. If part 4 is never entered the flag stays false and
            // the test fails.
            if (fighter->part == 4 && partBefore != 4) {
                landedStopped = fighter->y == 0.0f && fighter->vx == 0.0f && fighter->vy == 0.0f;
            }
        }
        EXPECT_TRUE(landedStopped);
        EXPECT_EQ(framesWithoutBackdrop, 0);
        EXPECT_GE(static_cast<int>(Made(kObjectSpinningBlade, 8).size()), c.throwsAtLeast);
        EXPECT_EQ(fighter->action, kStand);
    }
}

TEST_F(VindraBladeSpells, AnOrbitingBladeSlowsCirclesThenFiresAtTheOpponent) {
    auto& blade = Make(kObjectOrbitBlade, 480.0f, 150.0f, {0.0f, 15.0f, 0.0f, 90.0f});
    EXPECT_EQ(blade.hitsLeft, 1);
    // Starting at speed 15, the blade is slowed until it enters part 1 on the eighth frame with
    // its speed held at 1. The fourth parameter, 90, is how long it then circles.
    Run(8);
    EXPECT_EQ(blade.part, 1) << "slowed below 1 on its eighth frame";
    EXPECT_FLOAT_EQ(blade.Param(1), 1.0f);
    Run(89);
    EXPECT_EQ(blade.part, 1) << "circling for 90 frames";
    RunFrame();
    ASSERT_EQ(blade.part, 2);
    // Turned on the opponent's middle (800, 100) as it fired, its glow and flash with it.
    const float aim = -Atan2Deg(100.0f - blade.y, 800.0f - blade.x);
    EXPECT_FLOAT_EQ(blade.Param(0), aim);
    EXPECT_EQ(Live(kObjectOrbitBlade, 4).size(), 1u);
    EXPECT_EQ(Live(kObjectOrbitBlade, 5).size(), 1u);
    RunFrame();
    EXPECT_GT(blade.vx, 30.0f) << "off at 35 and speeding up";
    int frames = 0;
    while (Alive(blade, kObjectOrbitBlade) && frames < 100) {
        RunFrame();
        ++frames;
    }
    EXPECT_LT(frames, 100) << "it leaves the area and ends";
    // The glow is given one more frame to find its blade gone.
    RunFrame();
    EXPECT_TRUE(Live(kObjectOrbitBlade, 4).empty()) << "the glow ends with it";
}

TEST_F(VindraBladeSpells, ASpinningBladeDriftsGoesStraightThenFiresReArmed) {
    auto& blade = Make(kObjectSpinningBlade, 480.0f, 300.0f, {0.0f, 2.0f, 8.0f, 3.0f});
    Run(31);
    ASSERT_EQ(blade.part, 9) << "after 30 frames of drifting";
    EXPECT_EQ(Live(kObjectSpinningBlade, 7).size(), 1u) << "an expanding flash";
    EXPECT_EQ(Live(kObjectSpinningBlade, 11).size(), 1u) << "its glow";
    // Marks the blade as having hit and spent its hit during part 9. Entering part 10 must undo
    // both, or it could not strike again when it fires.
    blade.hitResult = kHitStaggered;
    blade.hitsLeft = 0;
    Run(11);
    ASSERT_EQ(blade.part, 10);
    EXPECT_EQ(blade.hitResult, 0);
    EXPECT_EQ(blade.hitsLeft, 1);
    // Turned on the opponent's middle (800, 100) from where it stood.
    const float aim = std::atan2(-(100.0f - blade.y), 800.0f - blade.x) * 180.0f / 3.14159265f;
    // The direction is checked within 2 degrees here, not exactly as for the orbiting blade.
    EXPECT_NEAR(blade.Param(0), aim, 2.0f);
    RunFrame();
    EXPECT_TRUE(Live(kObjectSpinningBlade, 11).empty()) << "the glow ends with part 9";
    EXPECT_EQ(Live(kObjectSpinningBlade, 6).size(), 1u) << "a shrinking flash";
}

TEST_F(VindraBladeSpells, WhatEndsTheBladeSpellsObjects) {
    struct Case {
        const char* name;
        std::int16_t id;
        float part;
        std::int32_t result;  // set before the frame
        // A follower made without a parent (it dies at once) names the part its parent is
        // made in and the frames the parent takes to make it (it then lives); else -1.
        float parentPart;
        int parentFrames;
        int frames;
        bool alive;
    };
    // Rows in pairs bracket a lifetime: a burst is still there at 20 frames and gone by 60, a
    // sparkle there at 39 and gone by 70. The parent frames follow the parent's own timing: an
    // orbiting blade that circles 90 frames has fired and made its glow by frame 92.
    const Case cases[] = {
        {"orbiting blade overpowered", kObjectOrbitBlade, 0, kHitOverpoweredInClash, -1, 0, 1,
         false},
        {"orbiting blade guarded flies on", kObjectOrbitBlade, 0, kHitGuarded, -1, 0, 1, true},
        {"orbiting blade's glow alone", kObjectOrbitBlade, 4, 0, 1, 92, 1, false},
        {"spinning blade overpowered", kObjectSpinningBlade, 8, kHitOverpoweredInClash, -1, 0, 1,
         false},
        {"spinning blade's flash fades", kObjectSpinningBlade, 7, 0, -1, 0, 9, false},
        {"spinning blade's glow alone", kObjectSpinningBlade, 11, 0, 8, 31, 1, false},
        {"ring's layer alone", kObjectHoldingRing, 2, 0, 0, 1, 1, false},
        {"burst, early", kObjectHoldingRing, 4, 0, -1, 0, 20, true},
        {"burst fades out", kObjectHoldingRing, 4, 0, -1, 0, 60, false},
        {"spinning burst fades out", kObjectHoldingRing, 6, 0, -1, 0, 60, false},
        {"trap's hand alone", kObjectTimeTrap, 2, 0, 1, 1, 1, false},
        {"spreading ring fades", kObjectTimeTrap, 8, 0, -1, 0, 40, false},
        {"sparkle, early", kObjectTimeTrap, 9, 0, -1, 0, 39, true},
        {"sparkle fades", kObjectTimeTrap, 9, 0, -1, 0, 70, false},
        {"trail image alone", kObjectTrapTrail, 3, 0, 0, 10, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        auto& o = Make(c.id, 600.0f, 300.0f, {0.0f, 0.5f, c.part, 90.0f});
        o.hitResult = c.result;
        // Stops as soon as the object is gone, so frames is an upper limit for the rows that end
        // and the full wait for the rows that live.
        for (int i = 0; i < c.frames && Alive(o, c.id); ++i) RunFrame();
        EXPECT_EQ(Alive(o, c.id), c.alive);
        if (c.parentPart < 0) continue;
        // The same follower made by its parent lives on.
        Reset();
        // The trail image has an id of its own, but the trap makes it; the other followers share
        // their parent's id.
        const std::int16_t parentId = c.id == kObjectTrapTrail ? kObjectTimeTrap : c.id;
        Make(parentId, 600.0f, 300.0f, {0.0f, 0.5f, c.parentPart, 90.0f});
        Run(c.parentFrames);
        EXPECT_FALSE(Live(c.id, static_cast<std::int16_t>(c.part)).empty()) << "made by its parent";
    }
}

TEST_F(VindraBladeSpells, AHoldingRingHoldsTheOpponentOnlyWhileItIsInside) {
    struct Case {
        const char* name;
        float x;
        float y;
        bool held;
    };
    const Case cases[] = {
        {"on the opponent's middle", 800.0f, 100.0f, true},
        {"far above", 800.0f, 600.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        auto& ring = Make(kObjectHoldingRing, c.x, c.y, {0.0f, 0.0f, 0.0f});
        // Counted before a frame has run, so the ring makes its three layers as it is created.
        EXPECT_EQ(Live(kObjectHoldingRing, 1).size() + Live(kObjectHoldingRing, 2).size() +
                      Live(kObjectHoldingRing, 3).size(),
                  3u)
            << "its three layers";
        Run(25);  // grown to full size
        EXPECT_FLOAT_EQ(ring.scaleX, 1.0f);
        // The ring reaches its holding state wherever it stands. Whether the opponent is inside
        // shows in the fighter's holdTimer and the opponent's hitStop.
        EXPECT_EQ(ring.counters[0], 1) << "holding";
        EXPECT_EQ(fighter->holdTimer > 0, c.held);
        EXPECT_EQ(opponent->hitStop > 0, c.held);
    }
}

TEST_F(VindraBladeSpells, AHoldingRingLetsGoAfterItsTimeOrWhenTheFighterCastsAgain) {
    struct Case {
        const char* name;
        std::int16_t ownerAction;  // started after the ring has grown (-1: none)
        int framesToFade;          // after it has grown, at most
    };
    const Case cases[] = {
        {"another spell", 600, 1},
        {"a system card", 695, 1},
        {"its own spell started again", 609, 1},
        {"no spell: after 360 frames", -1, 361},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        auto& ring = Make(kObjectHoldingRing, 800.0f, 100.0f, {0.0f, 0.0f, 0.0f});
        Run(21);
        ASSERT_EQ(ring.counters[0], 1);
        // The action is started once the ring is holding, so that the cast is what ends it. The
        // last row starts nothing and waits for the ring's own time to run out.
        if (c.ownerAction >= 0) fighter->SetAction(c.ownerAction);
        int frames = 0;
        // counters[0] goes from 1 while holding to 2 while fading. The limit of 400 lies above the
        // longest allowed wait, 361, so a ring that never lets go fails the check below.
        while (ring.counters[0] != 2 && frames < 400) {
            RunFrame();
            ++frames;
        }
        EXPECT_LE(frames, c.framesToFade);
        frames = 0;
        while (Alive(ring, kObjectHoldingRing) && frames < 100) {
            RunFrame();
            ++frames;
        }
        // A declaration's freeze of 40 frames holds the ring too.
        EXPECT_LT(frames, c.ownerAction == 600 ? 60 : 20) << "it shrinks, fades and ends";
    }
}

TEST_F(VindraBladeSpells, TheTrapFiresOnItsThirtyThirdUpdateAndStopsTime) {
    auto& trap = Make(kObjectTimeTrap, 800.0f, 100.0f, {720.0f, 0.0f, 1.0f});
    EXPECT_EQ(trap.freezeExempt, 1);
    EXPECT_EQ(Live(kObjectTimeTrap, 2).size() + Live(kObjectTimeTrap, 3).size(), 2u) << "hands";
    // After 32 updates the timer must still be 0; the single frame that follows fires the trap and
    // sets both timers to 210.
    Run(32);
    EXPECT_EQ(fighter->vindraTimeStopTimer, 0);
    EXPECT_LT(trap.scaleX, 0.0f + 1.5f);
    RunFrame();
    EXPECT_EQ(fighter->vindraTimeStopTimer, 210);
    EXPECT_EQ(fighter->comboBoostTimer, 210);
    EXPECT_EQ(Objects(*fighter, kObjectStopOverlay).size(), 1u);
    EXPECT_EQ(Live(kObjectTimeTrap, 8).size(), 1u) << "a spreading ring";
    int frames = 0;
    while (Alive(trap, kObjectTimeTrap) && frames < 60) {
        RunFrame();
        ++frames;
    }
    EXPECT_LT(frames, 20) << "it grows, fades and ends";
    // The trap has ended in fewer than 20 frames, so a timer counting down from 210 by one a frame
    // is still well above 150: the stop does not depend on the trap.
    EXPECT_GT(fighter->vindraTimeStopTimer, 150) << "the stop runs on";
    EXPECT_EQ(opponent->colorMode, 1u);
}

TEST_F(VindraBladeSpells, TheTrapComesToNothingWhenTheFightersStateUndoesIt) {
    struct Case {
        const char* name;
        int setUp;  // 0 none, 1 opponent down, 2 owner hit, 3 another spell, 4 612 anew, 5 612 on
        bool fires;
    };
    const Case cases[] = {
        {"nothing in the way", 0, true}, {"the opponent down", 1, false},
        {"the fighter hit", 2, false},   {"another spell", 3, false},
        {"612 begun again", 4, false},   {"612 past its first frame", 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        auto& trap = Make(kObjectTimeTrap, 800.0f, 100.0f, {720.0f, 0.0f, 1.0f});
        // The trap is already 5 updates old when the state changes, so the cases test a running
        // trap and not its creation.
        Run(5);
        switch (c.setUp) {
            case 1:
                opponent->hp = 0;
                break;
            case 2:
                fighter->SetAction(50);
                break;
            case 3:
                fighter->SetAction(610);
                break;
            case 4:
                fighter->SetAction(612);
                break;
            case 5:
                fighter->SetAction(612);
                // The action is the same as in the case before, but moved on to frame 13. The trap
                // ends when 612 is at its beginning and carries on when 612 is further along.
                fighter->SetFrame(13);
                break;
            default:
                break;
        }
        // One frame is enough for the trap to notice the state and end.
        RunFrame();
        if (!c.fires) {
            EXPECT_FALSE(Alive(trap, kObjectTimeTrap));
            continue;
        }
        int frames = 0;
        while (fighter->vindraTimeStopTimer == 0 && frames < 60) {
            RunFrame();
            ++frames;
        }
        // 5 updates before the change, 1 after it and 27 in the loop make 33, so the state change
        // has not delayed the trap.
        EXPECT_EQ(frames, 27) << "fired on its 33rd update";
    }
}

TEST_F(VindraBladeSpells, TheThrownBladeSetsOneTrapOnTheFirstHitThatLands) {
    struct Case {
        const char* name;
        std::int32_t result;
        std::size_t traps;
    };
    const Case cases[] = {
        {"a hit", kHitStaggered, 1},
        {"a hit without stagger", kHitNoStagger, 1},
        {"guarded", kHitGuarded, 0},
        {"grazed", kHitGrazed, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        auto& blade = Make(kObjectTimeTrap, 300.0f, 100.0f, {0.0f, 40.0f, 7.0f});
        EXPECT_EQ(blade.hitsLeft, 1);
        blade.hitResult = c.result;
        RunFrame();
        // With the result unchanged for a second frame, the blade must not set another trap, so a
        // count of exactly 1 is expected.
        RunFrame();  // the result still standing
        const std::vector<VindraObject*> traps = Live(kObjectTimeTrap, 1);
        ASSERT_EQ(traps.size(), c.traps);
        if (c.traps > 0) {
            EXPECT_FLOAT_EQ(traps[0]->x, opponent->x) << "on the opponent's middle";
            EXPECT_FLOAT_EQ(traps[0]->y, opponent->y + 100.0f);
        }
        // At 40 a frame from x 300, these 30 frames and the 2 before them are enough to reach 300
        // + 32 x 40 = 1580, past the edge of the stage.
        for (int i = 0; i < 30 && Alive(blade, kObjectTimeTrap); ++i) RunFrame();
        EXPECT_FALSE(Alive(blade, kObjectTimeTrap)) << "flies off the stage";
    }
}

TEST_F(VindraBladeSpells, TheTrapLeavesATrailImageThatLastsWhileItShowsItsFrameTwo) {
    auto& trap = Make(kObjectTimeTrap, 800.0f, 100.0f, {720.0f, 0.0f, 1.0f});
    int frames = 0;
    while (trap.frame != 2 && frames < 20) {
        RunFrame();
        ++frames;
    }
    ASSERT_EQ(trap.frame, 2);
    const std::vector<VindraObject*> trails = Live(kObjectTrapTrail, 3);
    ASSERT_EQ(trails.size(), 1u);
    EXPECT_EQ(trails[0]->parent, &trap);
    // frames is not reset, so both waits share the limit of 40. The trail image is judged one
    // frame after the trap leaves frame 2, which gives it an update in which to end.
    while (trap.frame == 2 && frames < 40) {
        RunFrame();
        ++frames;
    }
    RunFrame();
    EXPECT_TRUE(Live(kObjectTrapTrail, 3).empty()) << "gone once the trap moved on";
}

TEST_F(VindraBladeSpells, TheSparkleEmitterRunsOnlyWhileTheOpponentIsHeld) {
    for (bool held : {false, true}) {
        SCOPED_TRACE(held);
        Reset();
        auto& emitter = Make(kObjectTimeTrap, 800.0f, 100.0f, {0.0f, 0.0f, 10.0f});
        for (int i = 0; i < 41; ++i) {
            // The timer is set again before each frame, so that its countdown cannot reach 0 while
            // the opponent is meant to be held.
            if (held) fighter->holdTimer = 2;
            RunFrame();
        }
        EXPECT_EQ(Alive(emitter, kObjectTimeTrap), held);
        if (held) {
            // Over 41 frames, one every 20 gives sparkles at 0, 20 and 40. The first is still
            // alive at the end, so all three are counted.
            EXPECT_EQ(Live(kObjectTimeTrap, 9).size(), 3u) << "sparkles every 20 frames";
        }
    }
}

}  // namespace vindra_blade_spells_test_local
}  // namespace
