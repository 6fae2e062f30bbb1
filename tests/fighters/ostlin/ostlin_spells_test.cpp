// Ostlin's spell cards: each declares once (the front card spent at the declaration frame,
// the opponent frozen 40 frames, the backdrop up every frame of the spell), fires its objects
// and ends where it should; the aura keeps the card gauge locked; the card actions 695, 696.
#include <algorithm>

#include "fighters/ostlin/ostlin_fixture.h"
#include "fighters/ostlin/ostlin_object.h"

namespace {
namespace ostlin_spells_test_local {

using namespace ostlin;

class OstlinSpells : public OstlinFixture {
  protected:
    OstlinSpells() { Prepare(); }
    void Prepare() {
        opponent->x = 1200.0f;
        fighter->hand.clear();
        fighter->hand.push_back({213, 1, {}});
        fighter->hand.push_back({100, 1, {}});
        fighter->handCount = 2;
    }
    struct Outcome {
        int declaredAt = -1;         // the frame the card went
        int cardsSpent = 0;          // how many times the hand shrank
        bool backdropAlways = true;  // the backdrop up on every frame of the spell
        int frozenFor = 0;           // the opponent's freeze given at the declaration
        int made = 0;                // objects of the watched id and part made
        std::int16_t endedIn = -1;   // the action after the spell
    };
    // `backdropParts`: the backdrop is renewed while the spell is in parts 0 to it.
    Outcome RunSpell(std::int16_t spell, std::int16_t id, std::int16_t part, bool air,
                     std::int16_t backdropParts) {
        Reset();
        Prepare();
        if (air) fighter->y = 300.0f;
        fighter->StartSpellCardAction(spell, 0);
        StartTrace();
        Outcome outcome;
        std::size_t handSize = fighter->hand.size();
        for (int i = 0; i < 900 && fighter->action == spell; ++i) {
            RunFrame();
            if (fighter->hand.size() < handSize) {
                ++outcome.cardsSpent;
                outcome.declaredAt = i;
                outcome.frozenFor = fighter->freezePending + fighter->freezeTimer;
                handSize = fighter->hand.size();
            }
            const bool shown = fighter->action == spell && fighter->part <= backdropParts;
            if (shown && fighter->spellBackgroundTimer <= 0) {
                outcome.backdropAlways = false;
            }
            for (const TracedObject& made : Trace(0).back().created) {
                if (made.action == id && made.part == part && made.byAction) ++outcome.made;
            }
        }
        outcome.endedIn = fighter->action;
        return outcome;
    }
};

TEST_F(OstlinSpells, EachSpellDeclaresOnceFiresItsObjectsAndEnds) {
    struct Case {
        std::int16_t spell;
        bool air;
        std::int16_t id;
        std::int16_t part;
        int made;
        std::int16_t endsIn;
        std::int16_t backdropParts;
    };
    const Case cases[] = {
        // The volley: a spike pair every third tick below 60, twenty spikes. From 300 up the
        // air volley lands in its falling part and ends standing; the other air spells reach
        // their landing part by the animation still in the air and fall (654 leaves into 3).
        {600, false, kObjectSpellOrb, 5, 20, kStand, 3},
        {650, true, kObjectSpellOrb, 5, 20, kStand, 3},
        // The ball, with a ring of shots.
        {602, false, kObjectSpellBall, 1, 1, kStand, 99},
        {652, true, kObjectSpellBall, 1, 1, kFall, 99},
        // Three waves of twelve shards.
        {605, false, kObjectSpellShard, 5, 36, kStand, 3},
        {655, true, kObjectSpellShard, 5, 36, kFall, 3},
        // The aura behind the fighter.
        {610, false, kObjectAura, 0, 1, kStand, 99},
        {660, true, kObjectAura, 0, 1, kFall, 99},
        // Three beams.
        {613, false, kObjectSpellBeam, 0, 3, kStand, 99},
        {663, true, kObjectSpellBeam, 0, 3, kFall, 99},
        // The storm trails its particles as it rises (-1: some; the dive falls inside the
        // declaration's freeze, which holds the trail back).
        {603, false, kObjectTrail, 2, -1, kStand, 99},
        // Two ground waves, one each way.
        {601, false, kObjectGroundWave, 10, 2, kStand, 99},
        // The hanging orb, and the flash that hits when the bullets halt.
        {604, false, kObjectHangingOrb, 0, 1, kStand, 99},
        {604, false, kObjectHangingOrb, 12, 1, kStand, 99},
        {654, true, kObjectHangingOrb, 0, 1, 3, 2},
        // The vortex.
        {606, false, kObjectSpellVortex, 0, 1, kStand, 4},
        // The rising charge's effect on the fighter, the falling strike's impact.
        {607, false, kObjectDebris, 7, 1, kStand, 2},
        {608, false, kObjectImpact, 0, 1, kStand, 99},
    };
    for (const Case& c : cases) {
        const Outcome outcome = RunSpell(c.spell, c.id, c.part, c.air, c.backdropParts);
        EXPECT_EQ(outcome.cardsSpent, 1) << c.spell;
        EXPECT_EQ(outcome.frozenFor, 40) << c.spell;
        EXPECT_TRUE(outcome.backdropAlways) << c.spell;
        if (c.made < 0) {
            EXPECT_GT(outcome.made, 0) << c.spell;
        } else {
            EXPECT_EQ(outcome.made, c.made) << c.spell;
        }
        EXPECT_EQ(outcome.endedIn, c.endsIn) << c.spell;
    }
}

TEST_F(OstlinSpells, TheAuraHoldsTheCardGainLockForTheWholeSpellAndRestartingClearsItFirst) {
    fighter->StartSpellCardAction(610, 0);
    int lockedFrames = 0;
    while (fighter->action == 610) {
        RunFrame();
        if (fighter->cardGainLockTimer > 0) {
            ++lockedFrames;
            EXPECT_GE(fighter->cardGainLockTimer, 179);
        }
    }
    EXPECT_GT(lockedFrames, 0);
    const std::int32_t left = fighter->cardGainLockTimer;
    EXPECT_GT(left, 170);
    Run(10);
    EXPECT_EQ(fighter->cardGainLockTimer, left - 10) << "it runs down after the spell";
    // Another spell ends the lock.
    Prepare();
    fighter->StartSpellCardAction(605, 0);
    RunFrame();
    EXPECT_EQ(fighter->cardGainLockTimer, 0);
}

TEST_F(OstlinSpells, TheStormsGuardedDiveBouncesBackAtOnce) {
    fighter->StartSpellCardAction(603, 0);
    for (int i = 0; i < 200 && fighter->part != 3; ++i) RunFrame();
    ASSERT_EQ(fighter->part, 3);
    fighter->hitResult = 2;  // guarded
    fighter->UpdateAction();
    EXPECT_EQ(fighter->part, 6);
    EXPECT_FLOAT_EQ(fighter->vx, -4.0f);
    EXPECT_FLOAT_EQ(fighter->vy, 7.0f);
}

TEST_F(OstlinSpells, TheGuardCounterLungesAndGlints) {
    fighter->SetAction(696);
    float lunge = 0.0f;
    bool glinted = false;
    for (int i = 0; i < 60 && fighter->action == 696; ++i) {
        RunFrame();
        lunge = std::max(lunge, fighter->vx);
        glinted = glinted || !Objects(*fighter, kObjectGlint).empty();
    }
    EXPECT_GT(lunge, 10.0f);
    EXPECT_TRUE(glinted);
    EXPECT_EQ(fighter->action, kStand);
}

TEST_F(OstlinSpells, TheOrbsBulletsHaltWhileTheSpellHoldsThemAndFlyOnAfterwards) {
    fighter->StartSpellCardAction(604, 0);
    int halted = 0;
    while (fighter->action == 604) {
        RunFrame();
        for (CharacterObject* o : Objects(*fighter, kObjectHangingOrb)) halted += o->part == 5;
    }
    EXPECT_GT(halted, 0) << "bullets halted on frame 10 of part 2";
    bool relaunched = false;
    for (int i = 0; i < 120 && !relaunched; ++i) {
        RunFrame();
        for (CharacterObject* o : Objects(*fighter, kObjectHangingOrb)) relaunched |= o->part == 6;
    }
    EXPECT_TRUE(relaunched) << "after 90 frames they fly again";
}

TEST_F(OstlinSpells, TheImpactMadeOutsideTheFallingStrikeIsRemovedAtOnce) {
    const float params[3] = {0.0f, 0.0f, 0.0f};
    CharacterObject* impact =
        fighter->CreateObject(kObjectImpact, 600.0f, 0.0f, 1, kLayerFront, params, 3);
    fighter->objects->UpdateAll();
    const auto live = fighter->objects->GetObjectList();
    EXPECT_TRUE(std::find(live.begin(), live.end(), impact) == live.end() ||
                impact->action != kObjectImpact || impact->part != 0);
}

}  // namespace ostlin_spells_test_local
}  // namespace
