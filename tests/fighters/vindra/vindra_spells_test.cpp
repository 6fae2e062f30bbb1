// Vindra's spell cards: each declaration spends the card once, freezes the opponent and
// ends an earlier stop or slow, the backdrop stays up on every frame; the slow-down and the
// time stop start their timers and overlays late in the spell; the system cards' frames.
#include <algorithm>

#include "effects/battle_camera.h"
#include "engine/core/cos_table.h"
#include "fighters/vindra/vindra_fixture.h"
#include "fighters/vindra/vindra_object.h"
#include "support/spell_card_bench.h"

namespace {
namespace vindra_spells_test_local {

using namespace vindra;

constexpr std::uint16_t kSpellSlowCard = 201;
constexpr std::uint16_t kSpellStopCard = 204;

// PlaySpell, inherited from the bench, runs a whole cast and returns a summary. Tests that must
// look between frames fill the hand, start the action and call RunFrame themselves.
class VindraSpells : public SpellCardBench<VindraFixture> {};

TEST_F(VindraSpells, EachDeclarationSpendsTheCardOnceAndFreezesTheOpponent) {
    enum class OwnTimer { kNone, kSlow, kStop };
    struct Case {
        std::int16_t spell;
        std::uint16_t card;
        OwnTimer timer;
    };
    // The two time stop spells, 604 and 611, share one timer, while 610 has none to watch. The
    // card is listed beside the spell because the cast needs both.
    const Case cases[] = {
        {601, kSpellSlowCard, OwnTimer::kSlow},
        {604, kSpellStopCard, OwnTimer::kStop},
        {610, 210, OwnTimer::kNone},
        {611, 211, OwnTimer::kStop},
    };
    for (const Case& c : cases) {
        Reset();
        // Chosen after Reset, so the pointer refers to the fighter this case will play. Null
        // stands for a spell without a timer, and the check on timerSetOn is then skipped.
        const std::int16_t* timer = c.timer == OwnTimer::kStop   ? &fighter->vindraTimeStopTimer
                                    : c.timer == OwnTimer::kSlow ? &fighter->slowTimer
                                                                 : nullptr;
        const SpellCardRun run = PlaySpell(c.spell, c.card, timer);
        EXPECT_EQ(run.spends, 1) << c.spell;
        EXPECT_EQ(run.freezeAtDeclare, 40) << c.spell;
        EXPECT_EQ(run.framesWithoutBackdrop, 0) << c.spell;
        // The comparison is strict: a timer that starts on the declaration frame itself fails,
        // because the effect has to come later in the spell than the spending of the card.
        if (c.timer != OwnTimer::kNone) {
            EXPECT_GT(run.timerSetOn, run.declareFrame) << c.spell << ": the timer starts after";
        }
        EXPECT_EQ(fighter->action, kStand) << c.spell;
    }
}

TEST_F(VindraSpells, TheSlowRunsOnThroughItsOwnSpellAndTheStopGreysTheOpponent) {
    const SpellCardRun slow = PlaySpell(601, kSpellSlowCard, &fighter->slowTimer);
    // Asserted first because the expected value below is worked out from timerSetOn. On the frame
    // the timer is set it still reads 300, so a timer set on frame 100 of a 130-frame spell must
    // have 300 - 30 = 270 left.
    ASSERT_GT(slow.timerSetOn, 0);
    // Set to 300 as part 4 starts, counted down while the spell ends.
    EXPECT_EQ(fighter->slowTimer, 300 - (slow.frames - slow.timerSetOn))
        << slow.frames << " " << slow.timerSetOn << " " << slow.declareFrame;
    EXPECT_EQ(Objects(*fighter, kObjectSlowOverlay).size(), 1u);

    Reset();
    const SpellCardRun stop = PlaySpell(604, kSpellStopCard, &fighter->vindraTimeStopTimer);
    ASSERT_GT(stop.timerSetOn, 0);
    // Lower bounds are enough here, since the timers have already been counting while the spell
    // finished. The spell is over by now, so these checks show that the stop outlives it: the
    // caster's freeze counter is still running, the opponent is still recoloured and a single
    // overlay is up.
    EXPECT_GT(fighter->vindraTimeStopTimer, 200);
    EXPECT_GT(fighter->comboBoostTimer, 200);
    EXPECT_EQ(opponent->colorMode, 1u);
    EXPECT_GT(fighter->freezeTimer, 0);
    EXPECT_EQ(Objects(*fighter, kObjectStopOverlay).size(), 1u);
}

// Starts the spell by hand and runs a single frame, because a full cast would hide when the slow
// ended. An ordinary countdown would leave 249 of the 250, so reading 0 shows the slow was cut
// off. The stop timer is still 0, so the slow ends well before its replacement begins.
TEST_F(VindraSpells, DeclaringTheTimeStopEndsARunningSlowAtOnce) {
    fighter->slowTimer = 250;
    fighter->hand.clear();
    fighter->hand.push_back({kSpellStopCard, 1, {}});
    fighter->handCount = 1;
    fighter->StartSpellCardAction(604, 0);
    // The slow yields to the spell at once (the prologue), before the declaration even.
    RunFrame();
    EXPECT_EQ(fighter->slowTimer, 0);
    EXPECT_EQ(fighter->vindraTimeStopTimer, 0);
}

// Sets the timer directly and creates the overlay by hand, so the fade is tested without casting
// the spell. Alpha has to go from 0 to 255 within ten frames, while part of the 20-frame timer is
// still left. The overlay is freeze exempt from creation, so a freeze does not hold up its fade.
TEST_F(VindraSpells, AnOverlayFadesInWhileItsTimerRunsThenFadesOut) {
    fighter->slowTimer = 20;
    const float params[3] = {0.0f, 0.0f, 0.0f};
    auto& overlay = static_cast<VindraObject&>(
        *fighter->CreateObject(kObjectSlowOverlay, 640.0f, 480.0f, 1, -2, params, 3));
    EXPECT_EQ(object_kit::Alpha(overlay), 0);
    EXPECT_EQ(overlay.freezeExempt, 1);
    Run(10);
    EXPECT_EQ(object_kit::Alpha(overlay), 255);
    int frames = 0;
    // The limit of 100 keeps an overlay that fails to end from looping forever. Reaching it also
    // fails the check below, which wants fewer than 60 frames.
    while (!Objects(*fighter, kObjectSlowOverlay).empty() && frames < 100) {
        RunFrame();
        ++frames;
    }
    EXPECT_LT(frames, 60) << "the overlay ends once its timer is over";
}

TEST_F(VindraSpells, TheRingThrowsThirtyKnivesOnTheGroundAndInTheAir) {
    constexpr std::uint16_t kRingCard = 206;
    // 606 is the ground version and 656 the air version, so the second starts 300 up. Both must
    // produce the same number of knives.
    for (std::int16_t spell : {606, 656}) {
        Reset();
        if (spell == 656) fighter->y = 300.0f;
        StartTrace();
        const SpellCardRun run = PlaySpell(spell, kRingCard);
        EXPECT_EQ(run.spends, 1) << spell;
        EXPECT_EQ(run.freezeAtDeclare, 40) << spell;
        EXPECT_EQ(run.framesWithoutBackdrop, 0) << spell;
        int knives = 0;
        for (const TracedFrame& frame : Trace(0)) {
            for (const TracedObject& object : frame.created) {
                // Counts knives by the part they were created in, so objects of the same action
                // that start in another part do not add to the thirty.
                knives += object.action == kObjectRingSpellKnife && object.part == 0 ? 1 : 0;
            }
        }
        EXPECT_EQ(knives, 30) << spell;
        // The air version may still be falling or landing when its spell action ends, so three end
        // states are accepted.
        EXPECT_TRUE(fighter->action == kStand || fighter->action == kFall ||
                    fighter->action == kLanding)
            << spell << " ends in " << fighter->action;
    }
}

TEST_F(VindraSpells, TheAimedThrowReadsTheStickAtTheThrowAndItsKnifeRicochets) {
    constexpr std::uint16_t kThrowCard = 208;
    // The stick is set after Reset and held through the whole cast. A neutral stick must give a
    // throw angle of 2 and a stick value of 1 an angle of 88.
    for (int stickY : {0, 1}) {
        Reset();
        fighter->stickY = stickY;
        StartTrace();
        const SpellCardRun run = PlaySpell(608, kThrowCard);
        EXPECT_EQ(run.spends, 1);
        EXPECT_EQ(run.framesWithoutBackdrop, 0);
        // The start value of -1 matches neither expected angle, so a cast that creates no knife
        // fails instead of passing by accident.
        float angle = -1.0f;
        for (const TracedFrame& frame : Trace(0)) {
            for (const TracedObject& object : frame.created) {
                if (object.action == kObjectRicochetKnife && object.part == 0) {
                    angle = object.params[0];
                }
            }
        }
        EXPECT_FLOAT_EQ(angle, stickY != 0 ? 88.0f : 2.0f);
    }
    // Near the view's right edge it turns back, re-armed.
    Reset();
    BattleCamera& camera = GetBattleCamera();
    // The left and top limits are moved far away so that the right edge at 900 is the one the
    // knife meets. It starts 50 short of that edge, and one frame of flight carries it over.
    camera.viewLeft = -5000.0f;
    camera.viewRight = 900.0f;
    camera.viewTop = 5000.0f;
    const float params[4] = {0.0f, 100.0f, 0.0f, 14.0f};
    auto& knife = static_cast<VindraObject&>(
        *fighter->CreateObject(kObjectRicochetKnife, 850.0f, 300.0f, 1, 1, params, 4));
    // Puts the knife in the state of one that has already struck, with a result recorded and no
    // hits left. The turn must clear the result and give back one hit, or the returning knife
    // could not strike.
    knife.hitResult = kHitStaggered;
    knife.hitsLeft = 0;
    RunFrame();  // flies past the edge
    RunFrame();  // and turns back
    EXPECT_LT(knife.vx, 0.0f);
    EXPECT_EQ(knife.hitResult, 0);
    EXPECT_EQ(knife.hitsLeft, 1);
}

TEST_F(VindraSpells, TheHeavyThrowsKnifeFliesOffEdgesUntilItsFinalShot) {
    struct Case {
        const char* name;
        std::int32_t age;  // frames the knife has flown
        bool ownerDown;
        float x;
        bool alive;
        bool flew;  // a flash and a fresh heading back into the view
        bool fired;
    };
    const Case cases[] = {
        {"young knife at the edge", 10, false, 950.0f, true, true, false},
        {"old knife at the edge fires", 240, false, 950.0f, false, false, true},
        {"old knife inside the view flies on", 240, false, 700.0f, true, false, false},
        {"owner down: no flight off the edge", 10, true, 950.0f, true, false, false},
        {"past the far side ends", 10, true, 1600.0f, false, false, false},
    };
    for (const Case& c : cases) {
        Reset();
        BattleCamera& camera = GetBattleCamera();
        camera.viewLeft = -5000.0f;
        camera.viewRight = 900.0f;
        camera.viewTop = 5000.0f;
        if (c.ownerDown) fighter->hp = 0;
        const float params[4] = {0.0f, 150.0f, 0.0f, 0.0f};
        auto& knife = static_cast<VindraObject&>(
            *fighter->CreateObject(kObjectFastRicochetKnife, c.x, 300.0f, 1, 1, params, 4));
        // Ages the knife by writing its tick counter instead of running 240 frames, during which
        // it would have moved away from the position under test.
        knife.partTicks = c.age;
        StartTrace();
        RunFrame();
        bool alive = false;
        for (CharacterObject* live : Objects(*fighter, kObjectFastRicochetKnife)) {
            alive = alive || live->part == 0;  // a dead knife's slot may be reused
        }
        bool flashed = false;
        const TracedObject* shot = nullptr;
        for (const TracedFrame& frame : Trace(0)) {
            for (const TracedObject& object : frame.created) {
                if (object.action != kObjectFastRicochetKnife) continue;
                // The flash and the final shot are created under the same action as the knife
                // itself, so the third parameter tells them apart: 2 for the flash, 4 for the
                // shot. For the same reason the alive check above looks for part 0.
                if (object.params[2] == 2.0f) flashed = true;
                if (object.params[2] == 4.0f) shot = &object;
            }
        }
        EXPECT_EQ(alive, c.alive) << c.name;
        EXPECT_EQ(flashed, c.flew) << c.name;
        if (c.flew) {
            EXPECT_LT(knife.vx, 0.0f) << c.name << ": heads back from the edge";
        }
        // Must be an assert, because shot is dereferenced just below when the case expects it to
        // have fired.
        ASSERT_EQ(shot != nullptr, c.fired) << c.name;
        // From 950, 300 to 800, 100 the offset is -150 across and -200 up, which gives about
        // -126.87 degrees. Negated, that is 126.87, because positive angles point downward here.
        if (c.fired) {
            // Back at the opponent standing at 800, 100 above its feet.
            EXPECT_NEAR(shot->params[0], -Atan2Deg(100.0f - 300.0f, 800.0f - 950.0f), 0.01f);
            EXPECT_FLOAT_EQ(shot->params[1], 80.0f);
        }
    }
}

// Writes one contact by hand and measures the distance moved per frame. A stalled shot creeps 1.6,
// a fiftieth of its speed of 80. Frames 1 to 3 are the contact and 4 to 8 the stall, so the loop
// measures six slow frames, two more pass unmeasured, and the ninth must cover the full 80.
TEST_F(VindraSpells, TheFinalShotStallsAfterEachContactAndStrikesAgain) {
    const float params[3] = {0.0f, 80.0f, 4.0f};
    auto& shot = static_cast<VindraObject&>(
        *fighter->CreateObject(kObjectFastRicochetKnife, 100.0f, 300.0f, 1, 1, params, 3));
    EXPECT_EQ(shot.hitsLeft, 10);
    shot.hitResult = kHitStaggered;
    std::vector<float> steps;
    std::vector<std::int32_t> results;
    for (int i = 0; i < 6; ++i) {
        const float before = shot.x;
        RunFrame();
        steps.push_back(shot.x - before);
        results.push_back(shot.hitResult);
    }
    // Three frames of standing contact, then the result clears; stalled for five frames after
    // the last of them.
    EXPECT_EQ(results[1], kHitStaggered);
    EXPECT_EQ(results[2], 0);
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(steps[i], 1.6f, 0.01f) << i;
    RunFrame();
    RunFrame();
    const float before = shot.x;
    RunFrame();
    EXPECT_NEAR(shot.x - before, 80.0f, 0.01f);
}

TEST_F(VindraSpells, TheShortStopThrowsSevenCurvingPairsThroughItsFreeze) {
    StartTrace();
    PlaySpell(611, 211);
    std::vector<float> down;
    std::vector<float> up;
    for (const TracedFrame& frame : Trace(0)) {
        for (const TracedObject& object : frame.created) {
            // A third parameter of 3 picks out the curving throwers among the knives of this
            // action. The sign of the fourth, their turn, sorts them into the two halves of each
            // pair.
            if (object.action != kObjectStoppedTimeKnife || object.params[2] != 3.0f) continue;
            (object.params[3] > 0.0f ? down : up).push_back(object.params[0]);
        }
    }
    ASSERT_EQ(down.size(), 7u);
    ASSERT_EQ(up.size(), 7u);
    // Compared by index, so the order of creation matters too. One list runs from -80 up to 70 in
    // steps of 25 (k = 6 gives 150 - 80), and the other is its mirror image, from 80 down to -70.
    for (std::size_t k = 0; k < 7; ++k) {
        EXPECT_FLOAT_EQ(down[k], 25.0f * static_cast<float>(k) - 80.0f) << k;
        EXPECT_FLOAT_EQ(up[k], 80.0f - 25.0f * static_cast<float>(k)) << k;
    }
}

TEST_F(VindraSpells, ALeftKnifeHangsGreyThenFliesAndWhatAContactDoes) {
    struct Case {
        const char* name;
        std::int32_t result;
        std::int16_t frame;  // after the contact
    };
    const Case cases[] = {
        {"no contact flies on", 0, 0},
        {"guarded tumbles", kHitGuarded, 2},
        {"grazed tumbles", kHitGrazed, 2},
        {"a hit fades", kHitStaggered, 1},
    };
    for (const Case& c : cases) {
        Reset();
        const float params[4] = {0.0f, 0.0f, 1.0f, 0.0f};
        auto& knife = static_cast<VindraObject&>(
            *fighter->CreateObject(kObjectStoppedTimeKnife, 600.0f, 300.0f, 1, 1, params, 4));
        EXPECT_EQ(knife.colorMode, 1u) << c.name << ": grey while it hangs";
        EXPECT_EQ(knife.hitsLeft, 0) << c.name;
        // Waits for the colour to change instead of assuming a fixed hang time. If the knife is
        // still grey after 30 frames, the next check fails.
        for (int i = 0; i < 30 && knife.colorMode != 0; ++i) RunFrame();
        EXPECT_EQ(knife.colorMode, 0u) << c.name;
        EXPECT_EQ(knife.hitsLeft, 1) << c.name << ": armed once solid";
        RunFrame();
        EXPECT_GT(knife.vx, 0.0f) << c.name << ": flying";
        // The result is written straight into a knife already in flight, so no real collision is
        // needed. One more frame lets the knife react, and its frame number shows which way it
        // went.
        knife.hitResult = c.result;
        RunFrame();
        EXPECT_EQ(knife.frame, c.frame) << c.name;
    }
}

TEST_F(VindraSpells, AThrowerFliesThroughTheFreezeAndRejoinsTheWorldAfter) {
    // A running freeze also holds the fighter's own objects, so the thrower must be exempt to move
    // at all. One frame adds its turn of 2 to the starting angle of 0. Once the freeze is gone the
    // exemption must go as well, or later freezes would not hold it.
    fighter->freezeTimer = 3;
    const float params[4] = {0.0f, 10.0f, 3.0f, 2.0f};
    auto& thrower = static_cast<VindraObject&>(
        *fighter->CreateObject(kObjectStoppedTimeKnife, 300.0f, 300.0f, 1, 1, params, 4));
    RunFrame();
    EXPECT_EQ(thrower.freezeExempt, 1);
    EXPECT_FLOAT_EQ(thrower.Param(0), 2.0f) << "curving by its turn";
    fighter->freezeTimer = 0;
    RunFrame();
    EXPECT_EQ(thrower.freezeExempt, 0);
}

TEST_F(VindraSpells, TheRisingVolleysRiseThrowingBladesAndLandStopped) {
    struct Case {
        std::int16_t spell;
        std::uint16_t card;
        std::int16_t object;
        // Ticks 0 to 90 contain 23 multiples of 4, namely 0, 4 and so on up to 88. For the spray
        // there are 46 even ticks, 10 of them multiples of 10, which leaves 36 slow knives and 10
        // fast ones.
        int createdInPart[2];           // over the 91-frame rise
        std::int16_t mostInvulnerable;  // 12 frames, the first counted off with the rise's
    };
    const Case cases[] = {
        {602, 202, kObjectVolleySlash, {23, 23}, 11},  // every 4 frames
        {605, 205, kObjectFlankSlash, {23, 23}, 0},
        {607, 207, kObjectSprayKnife, {36, 10}, 0},  // every 2 frames, every 10th a fast one
    };
    for (const Case& c : cases) {
        Reset();
        StartTrace();
        const SpellCardRun run = PlaySpell(c.spell, c.card);
        EXPECT_EQ(run.spends, 1) << c.spell;
        EXPECT_EQ(run.freezeAtDeclare, 40) << c.spell;
        EXPECT_EQ(run.framesWithoutBackdrop, 0) << c.spell;
        int perPart[2] = {0, 0};
        for (const TracedFrame& frame : Trace(0)) {
            for (const TracedObject& object : frame.created) {
                // The limit on part keeps the index inside the two counters, and objects that
                // start in a later part are not counted.
                if (object.action == c.object && object.part < 2) ++perPart[object.part];
            }
        }
        for (int part = 0; part < 2; ++part) {
            EXPECT_EQ(perPart[part], c.createdInPart[part]) << c.spell << " part " << part;
        }
        EXPECT_EQ(fighter->action, kStand) << c.spell;
        // Again, watching the rise and the landing frame by frame.
        Reset();
        fighter->hand.clear();
        fighter->hand.push_back({c.card, 1, {}});
        fighter->handCount = 1;
        fighter->StartSpellCardAction(c.spell, 0);
        float highest = 0.0f;
        std::int16_t mostInvulnerable = 0;
        bool landedStopped = false;
        for (int i = 0; i < 600 && fighter->action == c.spell; ++i) {
            RunFrame();
            highest = std::max(highest, fighter->y);
            mostInvulnerable = std::max(mostInvulnerable, fighter->strikeInvulTimer);
            // Looks at the first tick of part 4, the landing. The flag starts false, so a spell
            // that never shows that tick fails just like one that lands still moving.
            if (fighter->part == 4 && fighter->partTicks == 0) {
                landedStopped = fighter->y == 0.0f && fighter->vx == 0.0f && fighter->vy == 0.0f;
            }
        }
        EXPECT_GT(highest, 50.0f) << c.spell << " rose";
        EXPECT_EQ(mostInvulnerable, c.mostInvulnerable) << c.spell;
        EXPECT_TRUE(landedStopped) << c.spell;
    }
}

TEST_F(VindraSpells, AVolleyBladeLivesItsTimeAndANearOneOnlyWhileItsVolleyRuns) {
    struct Case {
        const char* name;
        std::int16_t object;
        float part;
        std::int16_t ownerAction;  // a volley is started with its card and run past its freeze
        int framesRun;
        bool alive;
    };
    const Case cases[] = {
        {"blade, volley running", kObjectVolleySlash, 1, 602, 14, true},
        {"blade, fifteenth frame", kObjectVolleySlash, 1, 602, 16, false},
        {"blade, owner standing", kObjectVolleySlash, 1, kStand, 1, false},
        {"blade, owner being hit", kObjectVolleySlash, 1, 50, 1, false},
        {"slash image, into the blade's part", kObjectVolleySlash, 0, kStand, 21, false},
        {"near blade, volley running", kObjectFlankSlash, 2, 605, 39, true},
        {"near blade, fortieth frame", kObjectFlankSlash, 2, 605, 41, false},
        {"near blade, the other volley", kObjectFlankSlash, 2, 602, 1, false},
        {"flank blade, owner standing", kObjectFlankSlash, 1, kStand, 60, true},
        {"flank blade thinned away", kObjectFlankSlash, 1, kStand, 121, false},
    };
    for (const Case& c : cases) {
        Reset();
        // Volley cases cast the real spell, whose card number is the action less 400, so 602 uses
        // 202. Other actions are simply set, which puts the owner outside a volley.
        if (c.ownerAction >= 600) {
            fighter->hand.clear();
            fighter->hand.push_back({static_cast<std::uint16_t>(c.ownerAction - 400), 1, {}});
            fighter->handCount = 1;
            fighter->StartSpellCardAction(c.ownerAction, 0);
            // Past the declaration's freeze, which holds the fighter's own objects too.
            while (!fighter->hand.empty() || fighter->freezePending > 0 ||
                   fighter->freezeTimer > 0) {
                RunFrame();
            }
            // The near blade depends on its volley still running, so a spell that ended during the
            // wait would make the case fail for the wrong reason.
            ASSERT_EQ(fighter->action, c.ownerAction) << c.name;
        } else {
            fighter->SetAction(c.ownerAction);
        }
        const float params[3] = {0.0f, 0.0f, c.part};
        auto& blade = static_cast<VindraObject&>(
            *fighter->CreateObject(c.object, 600.0f, 200.0f, 1, 1, params, 3));
        bool alive = true;
        // Stops as soon as the blade is gone, so a later blade that takes over the same slot
        // cannot be mistaken for it. The blade is matched by address because the running volley
        // creates others with the same action.
        for (int i = 0; i < c.framesRun && alive; ++i) {
            RunFrame();
            alive = false;
            for (CharacterObject* live : Objects(*fighter, c.object)) {
                alive = alive || live == &blade;
            }
        }
        EXPECT_EQ(alive, c.alive) << c.name;
    }
}

TEST_F(VindraSpells, WhatASprayKnifeDoesAfterAContact) {
    struct Case {
        const char* name;
        float part;
        std::int32_t result;
        bool alive;
        bool tumbling;
    };
    const Case cases[] = {
        {"slow knife guarded", 0, kHitGuarded, true, true},
        {"slow knife grazed", 0, kHitGrazed, true, true},
        {"fast knife grazed flies on", 1, kHitGrazed, true, false},
        {"fast knife hit without stagger", 1, kHitNoStagger, true, true},
        {"slow knife overpowered", 0, kHitOverpoweredInClash, false, false},
    };
    for (const Case& c : cases) {
        Reset();
        const float params[3] = {0.0f, 10.0f, c.part};
        auto& knife = static_cast<VindraObject&>(
            *fighter->CreateObject(kObjectSprayKnife, 600.0f, 300.0f, 1, 1, params, 3));
        knife.hitResult = c.result;
        RunFrame();
        bool alive = false;
        for (CharacterObject* live : Objects(*fighter, kObjectSprayKnife)) {
            alive = alive || live == &knife;
        }
        EXPECT_EQ(alive, c.alive) << c.name;
        // A knife that is gone has no state worth checking, so its fields are not read.
        if (!alive) continue;
        EXPECT_EQ(knife.frame == 2, c.tumbling) << c.name;
        if (c.tumbling) {
            // The knife is created facing right with a forward speed, so a negative velocity means
            // the contact turned it around.
            EXPECT_LT(knife.vx, 0.0f) << c.name << " thrown back";
        }
    }
}

TEST_F(VindraSpells, SystemCardThirteenInAGroundGuardStartsTheGuardDash) {
    fighter->hand.clear();
    fighter->hand.push_back({13, 1, {}});
    fighter->handCount = 1;
    fighter->SetAction(154);
    fighter->heldCounts[kButtonCard] = 1;
    // Calls HandleInput directly instead of running a frame, so the action is checked right after
    // the press is read. Action 154 is the ground guard, and a held count of 1 is the first frame
    // of the press.
    fighter->HandleInput();
    EXPECT_EQ(fighter->action, 696);
    EXPECT_TRUE(fighter->hand.empty());
}

TEST_F(VindraSpells, TheGuardDashBrakesToAStop) {
    fighter->SetAction(696);
    fighter->vx = 3.0f;
    fighter->momentumFlag = 1;
    RunFrame();
    // One frame takes off 0.5, so a speed of 3 is used up in six frames. The 30 that follow leave
    // time for the action to finish, return to standing and clear the momentum flag.
    EXPECT_FLOAT_EQ(fighter->vx, 2.5f);
    Run(30);
    EXPECT_EQ(fighter->action, kStand);
    EXPECT_EQ(fighter->momentumFlag, 0);
}

}  // namespace vindra_spells_test_local
}  // namespace
