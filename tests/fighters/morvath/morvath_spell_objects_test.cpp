// The edges of Morvath's spell objects: the falling body's aim held to 10..60 degrees, the
// impact wave that ends as it runs into the flash's part, the stream orb that bursts only on
// contact, the rising orbs that never hit, the blast core tied to its spell, and the circle's
// pillars that hit again 6 frames after a contact and pass behind the fighter.
#include <cmath>

#include "fighters/morvath/morvath_fixture.h"
#include "fighters/morvath/morvath_ids.h"

namespace {
namespace morvath_spell_objects_test_local {

using namespace morvath;

class MorvathSpellObjects : public MorvathFixture {
  protected:
    CharacterObject* Make(std::int16_t id, float x, float y, std::vector<float> params,
                          CharacterObject* parent = nullptr) {
        if (parent) {
            auto* p = static_cast<MorvathObject*>(parent);
            return p->CreateChildObject(id, x, y, 1, kLayerFront, params.data(),
                                        static_cast<int>(params.size()));
        }
        return fighter->CreateObject(id, x, y, 1, kLayerFront, params.data(),
                                     static_cast<int>(params.size()));
    }
    static void Update(CharacterObject* o, int frames = 1) {
        for (int i = 0; i < frames && o->alive; ++i) o->UpdateUnlessFrozen();
    }
};

// The body falls towards the floor point a 20-degree line through the opponent meets, no
// flatter than 10 and no steeper than 60 degrees below the horizontal.
TEST_F(MorvathSpellObjects, TheFallingBodyAimsBetweenTenAndSixtyDegrees) {
    struct Case {
        const char* name;
        float opponentX;
        float opponentY;
        float want;
    };
    // From (400, 400): the floor point 400 ahead lies 45 degrees down; one right below is
    // steeper than 60, one 3000 ahead flatter than 10. Up 200, the point moves 200 x tan 20
    // nearer.
    const float tan20 = 0.36397f;
    const Case cases[] = {
        {"level", 800.0f, 0.0f, 45.0f},
        {"below", 400.0f, 0.0f, 60.0f},
        {"far", 3400.0f, 0.0f, 10.0f},
        {"raised", 800.0f + 200.0f * tan20, 200.0f, 45.0f},
    };
    for (const Case& c : cases) {
        Reset();
        opponent->x = c.opponentX;
        opponent->y = c.opponentY;
        fighter->SetAction(600);
        fighter->SetFrame(8);
        fighter->x = 455.0f;
        fighter->y = 170.0f;
        CharacterObject* body = Make(kObjectFallingBody, 400.0f, 400.0f, {0, 0, 0});
        Update(body);
        ASSERT_EQ(body->part, 1) << c.name;
        EXPECT_NEAR(body->params[0], c.want, 0.2f) << c.name;
    }
}

// The falling body lands into a wave, a flash, 16 sparks and 8 fragments; the wave ends as
// its sequence runs into part 3, while a flash made in part 3 lives on.
TEST_F(MorvathSpellObjects, TheImpactWaveEndsAtTheFlashPart) {
    fighter->SetAction(600);
    CharacterObject* body = Make(kObjectFallingBody, 600.0f, 0.0f, {0, 0, 0});
    body->NextPart();
    body->params[0] = 45.0f;
    Update(body);
    EXPECT_EQ(body->alive, 0);
    std::array<int, 7> byPart{};
    for (CharacterObject* o : Objects(*fighter, kObjectFallingBody)) ++byPart[o->part];
    EXPECT_EQ(byPart[2], 1);
    EXPECT_EQ(byPart[3], 1);
    EXPECT_EQ(byPart[4], 16);
    EXPECT_EQ(byPart[5], 8);

    CharacterObject* flash = Make(kObjectFallingBody, 600.0f, 0.0f, {0, 0, 3});
    Update(flash);
    EXPECT_EQ(flash->alive, 1);
    CharacterObject* wave = Make(kObjectFallingBody, 600.0f, 0.0f, {15, 0, 2});
    int frames = 0;
    while (wave->alive && frames < 100) {
        Update(wave);
        ++frames;
    }
    EXPECT_EQ(frames, 16);  // two frames of 8 ticks
}

// The orb flies on until a contact; then it bursts into two sparks and stops.
TEST_F(MorvathSpellObjects, TheStreamOrbBurstsOnlyOnContact) {
    CharacterObject* orb = Make(kObjectStreamOrb, 600.0f, 100.0f, {0, 25, 1});
    Update(orb, 3);
    EXPECT_FLOAT_EQ(orb->x, 675.0f);
    EXPECT_EQ(orb->frame, 0);
    orb->hitResult = 1;
    orb->hitsLeft = 0;
    Update(orb);
    EXPECT_EQ(orb->frame, 1);
    EXPECT_FLOAT_EQ(orb->x, 675.0f);
    EXPECT_FLOAT_EQ(orb->scaleX, 2.0f);
    int sparks = 0;
    for (CharacterObject* o : Objects(*fighter, kObjectStreamOrb)) sparks += o->part == 3;
    EXPECT_EQ(sparks, 2);
}

// The rising orbs circle the fighter while it rises and never hit; out of the rise they
// shrink away.
TEST_F(MorvathSpellObjects, TheRisingOrbsNeverHitAndShrinkOutOfTheRise) {
    fighter->SetActionAtPart(602, 1);
    std::vector<CharacterObject*> orbs;
    for (float part : {0.0f, 1.0f, 2.0f}) {
        orbs.push_back(Make(kObjectRiseOrb, 480.0f, 100.0f, {45, 100, part}));
    }
    for (int i = 0; i < 20; ++i) {
        for (CharacterObject* o : orbs) Update(o);
    }
    for (CharacterObject* o : orbs) {
        EXPECT_EQ(o->hitsLeft, 0);
        EXPECT_FLOAT_EQ(o->scaleX, 1.0f);
    }
    EXPECT_FLOAT_EQ(orbs[0]->x, fighter->x);
    EXPECT_NEAR(std::hypot(orbs[1]->x - fighter->x, orbs[1]->y - fighter->y - 100.0f), 150.0f,
                0.5f);
    fighter->SetAction(0);
    for (int i = 0; i < 12; ++i) {
        for (CharacterObject* o : orbs) Update(o);
    }
    for (CharacterObject* o : orbs) EXPECT_EQ(o->alive, 0);
}

// The core goes with its spell before the release; once the blast runs, only the spell's
// part 1 keeps it hitting.
TEST_F(MorvathSpellObjects, TheBlastCoreIsTiedToItsSpell) {
    fighter->SetAction(603);
    CharacterObject* core = Make(kObjectBlastCore, 500.0f, 240.0f, {0, 0, 0});
    Update(core, 3);
    EXPECT_EQ(core->alive, 1);
    fighter->SetAction(50);
    Update(core);
    EXPECT_EQ(core->alive, 0);

    fighter->SetActionAtPart(603, 1);
    CharacterObject* blast = Make(kObjectBlastCore, 500.0f, 240.0f, {0, 0, 0});
    Update(blast);
    ASSERT_EQ(blast->part, 1);
    EXPECT_EQ(blast->hitsLeft, 99);
    Update(blast, 5);
    EXPECT_GT(blast->scaleX, 5.0f);
    fighter->SetActionAtPart(603, 2);
    Update(blast);
    EXPECT_EQ(blast->hitsLeft, 0);
}

// A pillar hits again 6 frames after each contact for its first 60 frames, and is drawn
// behind the fighter while its angle is past 180.
TEST_F(MorvathSpellObjects, TheCirclePillarReArmsAndTurnsBehind) {
    fighter->SetActionAtPart(604, 1);
    CharacterObject* circle = Make(kObjectCircle, 480.0f, 0.0f, {0, 0, 0});
    CharacterObject* pillar = Make(kObjectCircle, 480.0f, 0.0f, {170, 150, 4}, circle);
    Update(pillar);
    EXPECT_EQ(pillar->layer, kLayerFront);  // 173
    Update(pillar, 3);
    EXPECT_EQ(pillar->layer, kLayerBack);  // 182
    pillar->hitResult = 1;
    pillar->hitsLeft = 0;
    Update(pillar, 5);
    EXPECT_EQ(pillar->hitsLeft, 0);
    Update(pillar);
    EXPECT_EQ(pillar->hitsLeft, 1);
    EXPECT_EQ(pillar->hitResult, 0);
    Update(pillar, 60);
    EXPECT_EQ(pillar->hitsLeft, 0);
}

// A satellite fires only while circling, at most once per 210 frames; all five end the
// frame after the card-gain block runs out, each with 8 sparks and a flash.
TEST_F(MorvathSpellObjects, TheSatellitesFireWhileCirclingAndEndWithTheirBlock) {
    fighter->noCardGainTimer = 1000;
    std::vector<CharacterObject*> satellites;
    for (int slot = 0; slot < 5; ++slot) {
        satellites.push_back(
            Make(kObjectSatellite, 480.0f, 100.0f, {72.0f * slot, 0, static_cast<float>(slot)}));
    }
    auto bolts = [&] {
        int count = 0;
        for (CharacterObject* o : Objects(*fighter, kObjectSatellite)) {
            count += o->part >= 15 && o->part < 20;
        }
        return count;
    };
    auto step = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            for (CharacterObject* o : satellites) Update(o);
        }
    };
    step(1);
    fighter->SetAction(500);  // a skill of slot 0
    step(1);
    EXPECT_EQ(bolts(), 8);
    step(100);
    EXPECT_EQ(bolts(), 8);  // recharging: no second volley while the skill runs on
    step(110);
    EXPECT_EQ(bolts(), 16);  // 210 frames after the first
    fighter->SetAction(0);
    fighter->noCardGainTimer = 0;
    step(1);
    for (CharacterObject* o : satellites) EXPECT_EQ(o->alive, 1);
    const std::size_t before = Objects(*fighter, kObjectSatellite).size();
    step(1);
    for (CharacterObject* o : satellites) EXPECT_EQ(o->alive, 0);
    EXPECT_EQ(Objects(*fighter, kObjectSatellite).size(), before - 5 + 5 * 9);
}

// A bolt whose owner is hit within its first 19 frames bursts unarmed; later a hit on the
// owner no longer stops it.
TEST_F(MorvathSpellObjects, ABoltBurstsUnarmedWhenItsOwnerIsHitEarly) {
    struct Case {
        int framesBeforeHit;
        bool bursts;
    };
    // The bolt steps before it looks: after 18 frames its next is its 19th.
    for (const Case c : {Case{5, true}, Case{18, true}, Case{19, false}}) {
        Reset();
        CharacterObject* bolt = Make(kObjectSatellite, 480.0f, 100.0f, {0, 35, 15});
        Update(bolt, c.framesBeforeHit);
        fighter->SetAction(50);
        Update(bolt, 2);
        EXPECT_EQ(bolt->alive == 0, c.bursts) << c.framesBeforeHit;
        if (c.bursts) {
            EXPECT_EQ(bolt->hitsLeft, 0) << c.framesBeforeHit;
        }
    }
}

// The barrier shatters at once when the fighter's barrier time is already out; it stands
// at exactly 3000 damage absorbed and shatters past it.
TEST_F(MorvathSpellObjects, TheBarrierShattersOnItsTimeOrPastThreeThousand) {
    struct Case {
        const char* name;
        std::int16_t timer;
        std::int16_t hp;
        std::int16_t wantPart;
    };
    const Case cases[] = {
        {"time out", 0, 0, 2},
        {"at 3000", 100, -3000, 0},
        {"past 3000", 100, -3001, 1},
    };
    for (const Case& c : cases) {
        Reset();
        fighter->SetAction(0);
        fighter->noCardGainTimer2 = c.timer;
        CharacterObject* barrier = Make(kObjectBarrier, 480.0f, 210.0f, {0, 0, 0});
        barrier->hp = c.hp;
        Update(barrier);
        EXPECT_EQ(barrier->part, c.wantPart) << c.name;
        EXPECT_EQ(fighter->strikeInvulTimer, 3) << c.name;
        int shards = 0;
        for (CharacterObject* o : Objects(*fighter, kObjectBarrier)) shards += o != barrier;
        EXPECT_EQ(shards, c.wantPart == 0 ? 0 : 12) << c.name;
    }
}

// A falling shot of the spiral bursts at height 0, not at the stage's floor.
TEST_F(MorvathSpellObjects, TheSpiralShotBurstsAtHeightZero) {
    CharacterObject* shot = Make(kObjectSpiral, 600.0f, 12.0f, {90, 7, 4});
    Update(shot);
    EXPECT_FLOAT_EQ(shot->y, 5.0f);
    Update(shot);
    EXPECT_EQ(shot->alive, 1);
    EXPECT_FLOAT_EQ(shot->y, -2.0f);
    Update(shot);
    EXPECT_EQ(shot->alive, 0);
}

// A wave sends the next 80 ahead on its sixth frame, until it stands at the stage edge.
TEST_F(MorvathSpellObjects, AWaveChainStopsAtTheStageEdge) {
    struct Case {
        float x;
        std::int8_t facing;
        bool next;
    };
    for (const Case c :
         {Case{1200, 1, true}, Case{1280, 1, false}, Case{80, -1, true}, Case{0, -1, false}}) {
        Reset();
        const float params[3] = {0, 0.1f, 2};
        CharacterObject* wave =
            fighter->CreateObject(kObjectWave, c.x, 0.0f, c.facing, kLayerFront, params, 3);
        Update(wave, 7);
        int waves = 0;
        for (CharacterObject* o : Objects(*fighter, kObjectWave)) waves += o->part == 2;
        EXPECT_EQ(waves, c.next ? 2 : 1) << c.x;
    }
}

// Each chain has four masses: the fourth sends none.
TEST_F(MorvathSpellObjects, AChainHasFourMasses) {
    for (const float index : {0.0f, 2.0f, 3.0f}) {
        Reset();
        const float params[4] = {-90, 100, 0, index};
        CharacterObject* mass =
            fighter->CreateObject(kObjectMass, 600.0f, -512.0f, 1, kLayerBack, params, 4);
        Update(mass, 26);
        EXPECT_EQ(Objects(*fighter, kObjectMass).size(), index < 3.0f ? 2u : 1u) << index;
        // Risen to the floor line, it no longer hits.
        EXPECT_EQ(mass->hitsLeft, 0) << index;
    }
}

// A satellite of 613 whose centre is gone flies off, and the bounds take it only once its
// trail has faded from 255 in steps of 12.
TEST_F(MorvathSpellObjects, AnOrphanSatelliteLeavesOnlyOnceItsTrailFaded) {
    CharacterObject* satellite = Make(kObjectCentre, 2000.0f, 100.0f, {0, 0, 4});
    int frames = 0;
    while (satellite->alive && frames < 100) {
        Update(satellite);
        ++frames;
    }
    // One frame to turn, then 22 steps of 12 down to 0.
    EXPECT_EQ(frames, 23);
}

// A column rises at 60, waits its frames above 1300, then falls from 1300 at 20 speeding up
// by 0.75, and breaks into four pieces of debris 50 above the floor.
TEST_F(MorvathSpellObjects, TheColumnWaitsAboveTheStageThenFalls) {
    const float params[4] = {0, 0, 0, 3};
    CharacterObject* column =
        fighter->CreateObject(kObjectColumn, 700.0f, 1240.0f, 1, kLayerFront, params, 4);
    Update(column);
    EXPECT_FLOAT_EQ(column->y, 1300.0f);
    Update(column, 3);  // waiting, still rising
    EXPECT_FLOAT_EQ(column->y, 1480.0f);
    EXPECT_EQ(column->part, 0);
    Update(column);
    ASSERT_EQ(column->part, 1);
    EXPECT_FLOAT_EQ(column->y, 1300.0f);
    Update(column);
    EXPECT_FLOAT_EQ(column->vy, -20.75f);
    EXPECT_FLOAT_EQ(column->y, 1300.0f - 20.75f);
    int frames = 0;
    while (column->alive && frames < 200) {
        Update(column);
        ++frames;
    }
    EXPECT_GT(column->y, 50.0f);
    int debris = 0;
    for (CharacterObject* o : Objects(*fighter, kObjectColumn)) debris += o->part == 5;
    EXPECT_EQ(debris, 4);
}

}  // namespace morvath_spell_objects_test_local
}  // namespace
