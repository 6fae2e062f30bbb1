// Pennoc's unit spells 600-604 and 652 and their objects 850-854: where each declares, what
// it sends, the light unit moving through the declaration's freeze, the rings' arming, the
// beam's rate of hits and its end with the spell.
#include <cmath>

#include "fighters/pennoc/pennoc_fixture.h"
#include "support/spell_card_bench.h"

namespace {
namespace pennoc_spells_units_test_local {

using namespace pennoc;

class PennocUnitSpells : public SpellCardBench<PennocFixture> {
  protected:
    void StepObjects() { fighter->objects->UpdateAll(); }
};

// Each spell spends its card once at its own point, never as it begins, and sends its units.
TEST_F(PennocUnitSpells, EachDeclaresAtItsPointAndSendsItsUnits) {
    struct Case {
        std::int16_t spell;
        std::uint16_t card;
        std::int16_t unit;
        std::size_t units;
    };
    for (const Case& c :
         {Case{600, 200, kObjectSpellBurstUnit, 1}, Case{601, 201, kObjectSpellRingUnit, 6},
          Case{602, 202, kObjectSpellBeamUnit, 1}, Case{603, 203, kObjectSpellHeavyBurstUnit, 1},
          Case{604, 204, kObjectSpellTwinRingUnit, 12}}) {
        Reset();
        std::size_t sent = 0;
        const SpellCardRun run = PlaySpell(c.spell, c.card);
        EXPECT_EQ(run.spends, 1) << c.spell;
        EXPECT_GT(run.declareFrame, 0) << c.spell;
        EXPECT_EQ(run.endAction, kStand) << c.spell;
        for (const TracedFrame& traced : Trace(0)) {
            for (const TracedObject& created : traced.created) {
                sent += created.action == c.unit && created.part == 0 ? 1 : 0;
            }
        }
        EXPECT_EQ(sent, c.units) << c.spell;
    }
}

// The light unit flies through the declaration's freeze and is an ordinary object once the
// opponent moves again; the heavy one never is exempt.
TEST_F(PennocUnitSpells, OnlyTheLightUnitMovesThroughTheFreeze) {
    fighter->freezeTimer = 30;
    PennocObject* light = Make(kObjectSpellBurstUnit, 600.0f, 300.0f, 0.0f, 0.0f, 0.0f);
    PennocObject* heavy = Make(kObjectSpellHeavyBurstUnit, 600.0f, 300.0f, 0.0f, 0.0f, 0.0f);
    EXPECT_EQ(light->freezeExempt, 1);
    EXPECT_EQ(heavy->freezeExempt, 0);
    StepObjects();
    EXPECT_EQ(light->freezeExempt, 1) << "still frozen opponent";
    fighter->freezeTimer = 0;
    StepObjects();
    EXPECT_EQ(light->freezeExempt, 0);
    EXPECT_FLOAT_EQ(light->vx, (800.0f - 600.0f) / 42.0f) << "a 42nd of the way to the opponent";
    EXPECT_FLOAT_EQ(heavy->vx, (800.0f - 600.0f) / 22.0f);
}

// Landing, the unit bursts into a core, two rings and 8 sparks (12 for the heavy one) and
// bounces away; a burst piece the collision pass erased is gone at once.
TEST_F(PennocUnitSpells, TheUnitBurstsWhereItLands) {
    for (const auto& [id, sparks] :
         {std::pair{kObjectSpellBurstUnit, 8u}, std::pair{kObjectSpellHeavyBurstUnit, 12u}}) {
        Reset();
        PennocObject* unit = Make(id, 600.0f, 10.0f, 0.0f, 0.0f, 0.0f);
        unit->vy = -20.0f;
        StepObjects();
        EXPECT_EQ(unit->part, 1) << id;
        EXPECT_EQ(Units(id, 2).size(), 1u) << id;
        EXPECT_EQ(Units(id, 3).size(), 1u) << id;
        EXPECT_EQ(Units(id, 4).size(), 1u) << id;
        EXPECT_EQ(Units(id, 5).size(), sparks) << id;
        PennocObject* core = Units(id, 2).front();
        core->hitResult = 5;
        StepObjects();
        EXPECT_TRUE(Units(id, 2).empty()) << id;
    }
}

// 851's first unit may hit while the ring gathers, the others once it opens; 854's none until
// it opens. The twin rings turn opposite ways on radii 150 and 250.
TEST_F(PennocUnitSpells, TheRingsArmAsTheyOpen) {
    struct Case {
        std::int16_t id;
        float angle;
        std::int16_t hitsGathering;
    };
    for (const Case& c : {Case{kObjectSpellRingUnit, 0.0f, 1}, Case{kObjectSpellRingUnit, 60.0f, 0},
                          Case{kObjectSpellTwinRingUnit, 0.0f, 0}}) {
        Reset();
        const float params[4] = {0.0f, 0.0f, 0.0f, c.angle};
        auto* unit = static_cast<PennocObject*>(
            fighter->CreateObject(c.id, 500.0f, 104.0f, 1, kLayerBack, params, 4));
        StepObjects();
        EXPECT_EQ(unit->hitsLeft, c.hitsGathering) << c.id << " " << c.angle;
        int frames = 0;
        while (unit->part == 0 && frames < 100) {
            StepObjects();
            ++frames;
        }
        EXPECT_EQ(unit->hitsLeft, 1) << "open";
    }
    Reset();
    for (const float angle : {0.0f, 360.0f}) {
        const float params[4] = {0.0f, 0.0f, 0.0f, angle};
        fighter->CreateObject(kObjectSpellTwinRingUnit, 500.0f, 104.0f, 1, kLayerBack, params, 4);
    }
    for (int i = 0; i < 40; ++i) StepObjects();
    const auto units = Units(kObjectSpellTwinRingUnit, 1);
    ASSERT_EQ(units.size(), 2u);
    EXPECT_NEAR(std::hypot(units[0]->x - 500.0f, units[0]->y - 104.0f), 150.0f, 0.5f);
    EXPECT_NEAR(std::hypot(units[1]->x - 500.0f, units[1]->y - 104.0f), 250.0f, 0.5f);
    EXPECT_EQ(Units(kObjectSpellTwinRingUnit, 6).size(), 1u) << "the outer ring's large glow";
}

// The beam hits at most once every three frames while it touches, and thins away at once when
// the fighter leaves the spell, its unit going home.
TEST_F(PennocUnitSpells, TheBeamHitsEveryThirdFrameAndEndsWithTheSpell) {
    fighter->SetAction(602);
    ASSERT_GT(RunUntil([&] { return !Units(kObjectSpellBeamUnit, 6).empty(); }, 80), 0);
    PennocObject* beam = Units(kObjectSpellBeamUnit, 6).front();
    RunUntil([&] { return beam->counters[0] == 1; }, 20);
    EXPECT_EQ(beam->hitsLeft, 20);
    beam->hitResult = 1;
    int armedAfter = 0;
    while (beam->hitResult != 0 && armedAfter < 10) {
        StepObjects();
        ++armedAfter;
    }
    EXPECT_EQ(armedAfter, 3);
    fighter->SetAction(kStand);
    StepObjects();
    EXPECT_EQ(beam->counters[0], 2) << "thinning";
    EXPECT_EQ(beam->hitsLeft, 0);
    EXPECT_EQ(Units(kObjectSpellBeamUnit, 2).size() + Units(kObjectSpellBeamUnit, 3).size(), 1u)
        << "the unit lets go and heads home";
}

// 652 that touches down before its declaration still lands at once, and spends nothing.
TEST_F(PennocUnitSpells, TheAirBeamLandsWheneverItTouchesDown) {
    HoldCard(202);
    fighter->y = 0.5f;
    fighter->SetAction(652);
    fighter->vy = -2.0f;
    ASSERT_GT(RunUntil([&] { return fighter->part == 5; }, 3), 0);
    EXPECT_EQ(fighter->hand.front().cardId, 202) << "nothing spent";
}

}  // namespace pennoc_spells_units_test_local
}  // namespace
