// Qolbey's spell cards: each declaration (the card spent once at the declaration frame, the
// opponent frozen 40 frames, shared sound 23 once, the forecast stepped, the backdrop up on
// every frame), what each spell spawns and how long it holds, and the system cards' actions.
#include <algorithm>

#include "fighters/qolbey/qolbey_fixture.h"
#include "fighters/qolbey/qolbey_ids.h"
#include "fighters/qolbey/qolbey_object.h"
#include "fighters/qolbey/qolbey_spell_ids.h"
#include "support/spell_card_bench.h"

namespace {
namespace qolbey_spells_test_local {

using namespace qolbey;

// Joins the shared spell-card bench to Qolbey's fixture and adds nothing of its own. The tests
// play a spell from its card, then check the run record and the trace it leaves.
class QolbeySpells : public SpellCardBench<QolbeyFixture> {};

TEST_F(QolbeySpells, EveryDeclarationSpendsTheCardOnceFreezesAndShowsTheBackdrop) {
    struct Case {
        std::int16_t spell;
        std::uint16_t card;
        std::int16_t endAction;          // the hop hangs too long to land in it and falls
        // Defaults to true, so just the dash's row has to state it.
        bool backdropThroughout = true;  // the dash shows it only until it bounces off
    };
    const Case cases[] = {{kSpellBeam, 200, kStand},        {kSpellTurningBeams, 201, kStand},
                          {kSpellRisingBeam, 202, kStand},  {kSpellBombRow, 212, kStand},
                          {kSpellHopBack, 213, kFall},      {kSpellSteeredStream, 203, kStand},
                          {kSpellStarRing, 204, kStand},    {kSpellDash, 205, kStand, false},
                          {kSpellRisingSpray, 206, kStand}, {kSpellKickBomb, 214, kStand},
                          {kSpellOrbiters, 215, kStand},    {kSpellOrb, 219, kStand}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spell);
        Reset();
        const SpellCardRun run = PlaySpell(c.spell, c.card);
        EXPECT_EQ(run.spends, 1);
        EXPECT_EQ(fighter->usedCards.size(), 1u);
        // The spell's card was in front, so the spare card moving up shows that the right one was
        // spent.
        EXPECT_EQ(fighter->hand.front().cardId, kSpareCard);
        EXPECT_EQ(run.freezeAtDeclare, 40);
        EXPECT_EQ(run.declareSounds, 1);
        if (c.backdropThroughout) {
            // The run's last frame is the one in which the fighter leaves the spell, so it doesn't
            // count towards the backdrop.
            EXPECT_EQ(run.framesWithBackdrop, run.frames - 1) << "up on every frame of the spell";
        } else {
            // Above the declaration frame means the backdrop stayed up after the card was spent;
            // below frames - 1 means it went down before the dash was over.
            EXPECT_GT(run.framesWithBackdrop, run.declareFrame);
            EXPECT_LT(run.framesWithBackdrop, run.frames - 1);
        }
        EXPECT_EQ(fighter->spellBackgroundIndex, 5);
        EXPECT_EQ(run.forecastSteps, 1);
        EXPECT_EQ(run.endAction, c.endAction);
    }
}

TEST_F(QolbeySpells, BeamSpellsSpawnTheirLayersTheGlowAndHoldForTheirTime) {
    struct Case {
        std::int16_t spell;
        std::uint16_t card;
        std::int16_t beam;
        std::vector<std::vector<float>> beams;
        int holdFrames;  // frames in part 1: sequence times 0 up to the one that ends it
    };
    // In each parameter list the third value is the layer's starting part. The rising beam adds
    // ten objects of part 5 to its three layers.
    const Case cases[] = {
        {kSpellBeam, 200, kObjectSpellBeam, {{0, 0, 0}, {0, 0, 2}, {0, 0, 4}}, 62},
        {kSpellTurningBeams, 201, kObjectTurningBeam, {{0, 2, 0}, {0, -2, 0}, {0, 0, 2}}, 92},
        {kSpellRisingBeam,
         202,
         kObjectRisingBeam,
         {{0, 0, 0},
          {0, 0, 2},
          {0, 0, 4},
          {0, 0, 5},
          {0, 0, 5},
          {0, 0, 5},
          {0, 0, 5},
          {0, 0, 5},
          {0, 0, 5},
          {0, 0, 5},
          {0, 0, 5},
          {0, 0, 5},
          {0, 0, 5}},
         122},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spell);
        Reset();
        opponent->x = 1200.0f;
        PlaySpell(c.spell, c.card);
        // The vectors are compared whole, so the order of creation counts as well as the values.
        EXPECT_EQ(Made(c.beam), c.beams);
        EXPECT_EQ(Made(kObjectSpellGlow).size(), 1u);
        // The frame that ends the hold is counted too: 62 frames are sequence times 0 to 61.
        EXPECT_EQ(FramesInPart(c.spell, 1), c.holdFrames);
    }
}

TEST_F(QolbeySpells, TheBombRowLobsFiveBombsEachFartherAndHigher) {
    PlaySpell(kSpellBombRow, 212);
    const auto bombs = Made(kObjectBombRow);
    ASSERT_EQ(bombs.size(), 5u);
    for (std::size_t k = 0; k < bombs.size(); ++k) {
        SCOPED_TRACE(k);
        // Has to be an ASSERT, because the lines below index all four parameters.
        ASSERT_EQ(bombs[k].size(), 4u) << "four parameters, the last one 0";
        const float fk = static_cast<float>(k);
        // The first parameter may vary within a band 1.95 wide, while the bands start 4.5 apart,
        // so they never overlap. For k = 2 it lies between 11 and 12.95 and the second parameter
        // is exactly 6; for k = 4 the band is 20 to 21.95 and the second is 9.
        EXPECT_GE(bombs[k][0], 4.5f * fk + 2.0f);
        EXPECT_LE(bombs[k][0], 4.5f * fk + 3.95f);
        EXPECT_FLOAT_EQ(bombs[k][1], 1.5f * fk + 3.0f);
        EXPECT_FLOAT_EQ(bombs[k][2], 0.0f);
        EXPECT_FLOAT_EQ(bombs[k][3], 0.0f);
    }
}

TEST_F(QolbeySpells, TheHopSpringsBackwardSetsOneMarkAndFallsBackToTheFloor) {
    const float start = fighter->x;
    PlaySpell(kSpellHopBack, 213);
    EXPECT_EQ(Made(kObjectHopMark), (std::vector<std::vector<float>>{{0, 0, 1, 0}}));
    // Multiplying by facing makes backward negative whichever way the fighter looks.
    EXPECT_LT((fighter->x - start) * fighter->facing, 0.0f) << "it hops back";
    EXPECT_GT(fighter->y, fighter->GetFloorHeight()) << "still in the air as the fall takes over";
    EXPECT_EQ(FramesInPart(kSpellHopBack, 1), 22) << "sequence times 0 up to 21, which ends it";
    // PlaySpell stops as soon as the spell is left, so the fall has to be run here. The loop ends
    // on landing, or after 120 frames if the floor is never reached.
    for (int i = 0; i < 120 && fighter->action == kFall; ++i) RunFrame();
    EXPECT_FLOAT_EQ(fighter->y, fighter->GetFloorHeight()) << "the fall lands it";
}

TEST_F(QolbeySpells, SystemCardsBurstAndLunge) {
    fighter->SetAction(kCardBurst);
    StartTrace();
    while (fighter->action == kCardBurst) RunFrame();
    EXPECT_EQ(fighter->action, kStand);

    Reset();
    fighter->SetAction(kCardLunge);
    // Restarts the trace after the reset, so the sparkle found below is the lunge's and not the
    // burst's.
    StartTrace();
    float fastest = 0.0f;
    while (fighter->action == kCardLunge) {
        RunFrame();
        // The peak is gathered over the whole lunge, since the brake has already taken the speed
        // down by the time the action ends.
        fastest = std::max(fastest, fighter->vx);
        EXPECT_GE(fighter->vx, 0.0f) << "the brake stops at 0";
    }
    EXPECT_FLOAT_EQ(fastest, 15.0f);
    EXPECT_EQ(Made(kObjectSparkle), (std::vector<std::vector<float>>{{0, 0, 0}}));
    // The lunge must not leave its momentum flag set once the fighter is out of it.
    EXPECT_EQ(fighter->momentumFlag, 0);
}

}  // namespace qolbey_spells_test_local
}  // namespace
