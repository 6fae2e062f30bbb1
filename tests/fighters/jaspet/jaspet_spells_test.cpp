// Jaspet's spell cards: each declares once at its frame (the card spent, the opponent's
// freeze, the backdrop while the spell shows it), the three-stage strike's branches, the
// power spell's count and timer, the rising spiral's climb, and the comets' orbit.
#include "effects/weather_globals.h"
#include "fighters/jaspet/jaspet_fixture.h"
#include "fighters/jaspet/jaspet_object.h"

namespace {
namespace jaspet_spells_test_local {

using namespace jaspet;

// Starts spell cards from a dealt hand and steps them frame by frame, watching the hand, the
// freeze, the parts and the objects they create. A card leaving the hand is the sign of a
// declaration, so the hand has to be dealt again after each Reset. Where a branch depends on a
// hit, the tests write hitResult themselves at a chosen part and frame and then step the fighter,
// so the outcome does not hang on real contact. A derived fixture installs a contact resolver for
// the grab, whose damage has to reach the opponent's hp.
class JaspetSpells : public JaspetFixture {
  protected:
    JaspetSpells() { Deal(); }
    // Card 205 goes in front because the declaration is expected to spend the front card, and 100
    // stays behind it. handCount is set by hand to match the two entries.
    void Deal() {
        fighter->hand.clear();
        fighter->hand.push_back({205, 1, {}});
        fighter->hand.push_back({100, 1, {}});
        fighter->handCount = 2;
    }
};

TEST_F(JaspetSpells, EachSpellDeclaresOnceAtItsFrameAndEndsStanding) {
    struct Case {
        std::int16_t spell;
        std::int16_t part;  // where the declaration falls
        std::int16_t frame;
    };
    const Case cases[] = {{600, 0, 4}, {601, 0, 4}, {604, 0, 4},
                          {605, 0, 3}, {608, 0, 3}, {611, 2, 0}};
    for (const Case& c : cases) {
        Reset();
        Deal();
        SCOPED_TRACE(c.spell);
        opponent->x = 1000.0f;
        fighter->StartSpellCardAction(c.spell, 0);
        int declarations = 0;
        bool atItsFrame = false;
        bool backdropEachFrame = true;
        // The loop ends when the action changes; the 600 frames only bound a spell that does not
        // finish.
        for (int i = 0; i < 600 && fighter->action == c.spell; ++i) {
            // Taken before the frame runs, so that a smaller hand afterwards dates the declaration
            // to exactly this frame.
            const std::size_t before = fighter->hand.size();
            RunFrame();
            if (fighter->hand.size() < before) {
                ++declarations;
                atItsFrame = fighter->part == c.part && fighter->frame == c.frame;
                // The sum is checked because the freeze may still be pending or already be moved
                // to the running timer when the frame ends; either way it must total 40.
                EXPECT_EQ(fighter->freezePending + fighter->freezeTimer, 40);
                EXPECT_EQ(fighter->usedCards.back(), 205);
            }
            // The backdrop is asked for only while the fighter is in the declaring part; later
            // parts may drop it.
            if (fighter->action == c.spell && fighter->part == c.part) {
                backdropEachFrame = backdropEachFrame && fighter->spellBackgroundTimer > 0;
            }
        }
        EXPECT_EQ(declarations, 1);
        EXPECT_TRUE(atItsFrame);
        EXPECT_TRUE(backdropEachFrame);
        EXPECT_EQ(fighter->action, kStand);
    }
}

TEST_F(JaspetSpells, TheThreeStageStrikeGoesOnOnlyAfterEachHit) {
    struct Case {
        const char* name;
        bool firstHits;
        bool secondHits;
        std::int16_t lastPart;  // the furthest part reached
    };
    // The names count the stages from 1, while lastPart holds the part index from 0, so a whiff at
    // part 1 gives 0.
    const Case cases[] = {{"a whiff ends it at part 1", false, false, 0},
                          {"a hit, then a whiff, ends it at part 2", true, false, 1},
                          {"two hits reach the burst", true, true, 2}};
    for (const Case& c : cases) {
        Reset();
        Deal();
        opponent->x = 1200.0f;
        fighter->StartSpellCardAction(605, 0);
        std::int16_t furthest = 0;
        for (int i = 0; i < 300 && fighter->action == 605; ++i) {
            // A contact on the stage's strike frame.
            if (fighter->part == 0 && fighter->frame == 7 && c.firstHits) fighter->hitResult = 1;
            // The contact is set before UpdateAction so that this same update can branch on it.
            // Each stage has its own strike frame, 7 in the first and 9 in the second.
            if (fighter->part == 1 && fighter->frame == 9 && c.secondHits) fighter->hitResult = 1;
            fighter->UpdateAction();
            furthest = std::max(furthest, fighter->part);
        }
        EXPECT_EQ(furthest, c.lastPart) << c.name;
        EXPECT_EQ(fighter->action, kStand) << c.name;
    }
}

TEST_F(JaspetSpells, ThePowerSpellHoldsItsTimerAt480UntilItEnds) {
    opponent->x = 1200.0f;
    fighter->StartSpellCardAction(611, 0);
    // Whole frames are run until part 3, where the power-up is in force; the assertion that
    // follows catches a spell that ended or stalled before it.
    for (int i = 0; i < 300 && fighter->action == 611 && fighter->part < 3; ++i) RunFrame();
    ASSERT_EQ(fighter->part, 3);
    EXPECT_EQ(fighter->forcedCounterHits, 256);
    for (int i = 0; i < 300 && fighter->action == 611; ++i) {
        fighter->UpdateAction();
        // The update that ends the spell is left out, because from then on the timer is free to
        // count down.
        if (fighter->action == 611) {
            EXPECT_EQ(fighter->powerTimer, 480);
        }
    }
    EXPECT_EQ(fighter->action, kStand);
    // The power-up runs on from 480 with no card gain and doubled counter hits.
    fighter->UpdateAction();
    EXPECT_LT(fighter->powerTimer, 480);
    EXPECT_EQ(fighter->cardGainFactor, 0.0f);
}

TEST_F(JaspetSpells, TheSpiralKeepsRisingUntilItsFallThenLands) {
    opponent->x = 1200.0f;
    fighter->StartSpellCardAction(601, 0);
    float last = fighter->y;
    bool landed = false;
    for (int i = 0; i < 600 && fighter->action == 601; ++i) {
        RunFrame();
        // Once the action has changed, part and partTicks belong to the next action, so they must
        // not be read as the spiral's.
        if (fighter->action != 601) break;
        if (fighter->part == 2 && fighter->partTicks > 1) {
            // The spiral must climb at least 2 each frame of part 2. The small allowance absorbs
            // the rounding of the float subtraction, and the first ticks are skipped because the
            // previous height may come from the part before.
            EXPECT_GE(fighter->y - last, 2.0f - 1e-3f);
        }
        landed = landed || fighter->part == 5;
        last = fighter->y;
    }
    EXPECT_TRUE(landed);
    EXPECT_EQ(fighter->action, kStand);
}

TEST_F(JaspetSpells, CometsCircleFlatHitOnlyAtTheEndsAndStopAtTheirRadius) {
    const float params[3] = {0.0f, 100.0f, 0.0f};
    auto* comet = static_cast<CharacterObjectExBase*>(
        fighter->CreateObject(kObjectComet, 640, 100, 1, 1, params, 3));
    bool front = false, behind = false;
    int armedFrames = 0;
    int frames = 0;
    // There are several ways out: the comet dies, its hits go negative, 400 frames pass, or
    // counters[0] turns nonzero, which marks the ending state.
    while (comet->alive && comet->hitsLeft >= 0 && frames < 400) {
        comet->UpdateAction();
        ++frames;
        if (!comet->alive) break;
        front = front || comet->layer == 1;
        behind = behind || comet->layer == -1;
        // Armed frames are counted only while counters[0] is 0, so the ending phase adds nothing
        // to the count.
        if (comet->counters[0] == 0 && comet->hitsLeft == 1) ++armedFrames;
        if (comet->counters[0] != 0) break;
    }
    EXPECT_TRUE(front);
    EXPECT_TRUE(behind);
    EXPECT_GT(armedFrames, 0);
    EXPECT_LT(armedFrames, 30) << "only near the ends of the orbit";
    EXPECT_GE(comet->Param(1), 600.0f) << "it stops at radius 600";
    EXPECT_EQ(comet->hitsLeft, 0);
    // A fallen opponent ends every comet at once.
    CharacterObject* other = fighter->CreateObject(kObjectComet, 640, 100, 1, 1, params, 3);
    opponent->hp = 0;
    other->UpdateAction();
    EXPECT_EQ(static_cast<CharacterObjectExBase*>(other)->counters[0], 1);
}

TEST_F(JaspetSpells, TheChargedOrbKeepsItsFiveHitsAndTheBeamHitsTenWhileHeld) {
    opponent->x = 1200.0f;
    fighter->StartSpellCardAction(602, 0);
    CharacterObject* orb = nullptr;
    for (int i = 0; i < 200 && fighter->action == 602; ++i) {
        RunFrame();
        for (CharacterObject* o : Objects(*fighter, kObjectChargedOrb)) {
            // Parts 0 and 1 are the orb itself, charging and loosed. Objects of the same id in
            // later parts are ignored, and the loop stops once the orb reaches part 1.
            if (o->part <= 1) orb = o;
        }
        if (orb && orb->part == 1) break;
    }
    ASSERT_NE(orb, nullptr);
    EXPECT_EQ(orb->part, 1) << "loosed";
    EXPECT_EQ(orb->hitsLeft, 5);
    EXPECT_TRUE(orb->freezeExempt == 0);

    Reset();
    Deal();
    opponent->x = 1200.0f;
    fighter->StartSpellCardAction(603, 0);
    CharacterObject* beam = nullptr;
    for (int i = 0; i < 200 && fighter->action == 603 && !beam; ++i) {
        RunFrame();
        // The beam is looked for only when the declaration's freeze is over, neither pending nor
        // running, so that the frames counted below are not frozen ones.
        if (fighter->part == 2 && fighter->freezeTimer == 0 && fighter->freezePending == 0) {
            for (CharacterObject* o : Objects(*fighter, kObjectChargedBeam)) {
                if (o->part == 0) beam = o;
            }
        }
    }
    ASSERT_NE(beam, nullptr);
    RunFrame();
    EXPECT_EQ(beam->hitsLeft, 10);
    beam->hitResult = 1;  // a contact: armed again 8 frames later
    int frames = 0;
    // Counts the frames until the beam clears its own contact; the cap of 20 lets a beam that does
    // not rearm fail with 20 instead of 8.
    while (beam->hitResult != 0 && frames < 20) {
        RunFrame();
        ++frames;
    }
    EXPECT_EQ(frames, 8);
}

TEST_F(JaspetSpells, TheRushTurnsToItsRecoveryWithoutContactAndSlowsOnIt) {
    struct Case {
        bool contact;
        std::int16_t partAfter;
    };
    // Without contact the rush passes over part 2 and lands in 3; with contact it is still in part
    // 1 when the loop stops.
    for (const Case& c : {Case{false, 3}, Case{true, 1}}) {
        Reset();
        Deal();
        opponent->x = 1200.0f;
        fighter->StartSpellCardAction(607, 0);
        int rushTicks = 0;
        for (int i = 0; i < 300 && fighter->action == 607; ++i) {
            if (fighter->part == 1 && c.contact && fighter->partTicks == 3) fighter->hitResult = 1;
            fighter->UpdateAction();
            if (fighter->part == 1) ++rushTicks;
            // actionCounters[0] becomes 1 once the rush has taken in the contact, so the slowed
            // speed and the hits are read right at that point.
            if (fighter->part == 1 && c.contact && fighter->actionCounters[0] == 1) break;
            if (fighter->part > 1) break;
        }
        EXPECT_EQ(fighter->part, c.partAfter) << c.contact;
        if (c.contact) {
            EXPECT_FLOAT_EQ(fighter->actionValues[0], 1.5f);
            EXPECT_EQ(fighter->hitsLeft, 16);
        } else {
            EXPECT_EQ(rushTicks, 21) << "its first tick and 20 frames of rush";
        }
    }
}

// With the battle's contact resolver in place, so that direct damage lands.
class JaspetGrab : public JaspetSpells {
  protected:
    JaspetGrab() : resolver_(region_, lists_, events_) {
        // The battle globals keep a plain pointer to this fixture's member, so the destructor has
        // to clear it before the resolver goes away.
        GetBattleGlobals().installed.contact = &resolver_;
    }
    ~JaspetGrab() override { GetBattleGlobals().installed.contact = nullptr; }

  private:
    CollisionLists lists_;
    HitRegion region_;
    SilentContactEvents events_;
    // Members are constructed in the order they are declared, so the resolver stays last: its
    // constructor is given the other three, and they also outlive it.
    ContactResolver resolver_;
};

TEST_F(JaspetGrab, TheGrabStopsNearTheOpponentAndThrowsForItsDamage) {
    struct Case {
        int weather;
        std::int32_t damage;
    };
    // The second row expects a quarter more damage: 4500 * 1.25 = 5625.
    for (const Case& c : {Case{0, 4500}, Case{1, 5625}}) {
        Reset();
        Deal();
        opponent->x = fighter->x + 600.0f;
        GetWeatherGlobals().ActiveWeather = c.weather;
        fighter->StartSpellCardAction(609, 0);
        int dashTicks = 0;
        for (int i = 0; i < 300 && fighter->action == 609 && fighter->part < 2; ++i) {
            RunFrame();
            dashTicks += fighter->part == 1;
        }
        ASSERT_EQ(fighter->part, 2);
        EXPECT_LT(dashTicks, 30) << "stopped by the opponent ahead";
        // Multiplying by facing makes the gap positive when the opponent is ahead, whichever way
        // the fighter looks. The dash may leave at most 217.5.
        EXPECT_LE((opponent->x - fighter->x) * fighter->facing, 200.0f + 17.5f);
        fighter->hitResult = 1;  // the grab connects
        // Read after the grab is marked as connected but before the next frame, so the difference
        // below is the damage of the throw alone.
        const std::int32_t hp = opponent->hp;
        for (int i = 0; i < 400 && fighter->action == 609 && fighter->part < 4; ++i) {
            RunFrame();
        }
        EXPECT_EQ(hp - opponent->hp, c.damage) << "weather " << c.weather;
        EXPECT_EQ(opponent->action, 77);
    }
    // The weather is global and outlives the fixture, so it is put back for the tests that follow.
    GetWeatherGlobals().ActiveWeather = kNoWeather;
}

TEST_F(JaspetSpells, AStreakNeverHitsAndFadesAfterItsFifthFrame) {
    const float params[4] = {0.0f, 15.0f, 14.0f, 3.0f};
    CharacterObject* streak = fighter->CreateObject(kObjectStreak, 600, 200, 1, 1, params, 4);
    EXPECT_EQ(streak->hitsLeft, 0);
    std::uint32_t alpha = streak->color >> 24;
    int fadeFrom = -1;
    for (int i = 0; i < 40 && streak->alive && fadeFrom < 0; ++i) {
        // Saved before the update, which may advance the tick, so fadeFrom names the tick on which
        // the first drop in alpha was worked out.
        const std::int32_t tick = streak->partTicks;
        streak->UpdateAction();
        if (streak->alive && (streak->color >> 24) < alpha) fadeFrom = tick;
        alpha = streak->color >> 24;
    }
    // A streak that does not fade leaves fadeFrom at -1 and fails here.
    EXPECT_EQ(fadeFrom, 6);
}

}  // namespace jaspet_spells_test_local
}  // namespace
