// Pennoc's spells 605-607 and 657 and their objects 855-857: the laser fans' count, the
// orbiting beam's hits, the laser's end with its unit, and the cross ending on its points or
// with its fighter knocked out.
#include "fighters/pennoc/pennoc_fixture.h"
#include "support/spell_card_bench.h"

namespace {
namespace pennoc_spells_beams_test_local {

using namespace pennoc;

class PennocBeamSpells : public SpellCardBench<PennocFixture> {
  protected:
    void StepObjects() { fighter->objects->UpdateAll(); }
    PennocObject* MakeWith(std::int16_t id, float p0, float p1, float p2, float p3) {
        const float params[4] = {p0, p1, p2, p3};
        return static_cast<PennocObject*>(
            fighter->CreateObject(id, 600.0f, 200.0f, 1, kLayerFront, params, 4));
    }
};

// 606 throws sixteen laser units over its 90-frame part 1, eight each way, the fan angle
// cycling -60, -54, -48, -42.
TEST_F(PennocBeamSpells, TheLaserFansSendEightUnitsEachWay) {
    const SpellCardRun run = PlaySpell(606, 206);
    EXPECT_EQ(run.spends, 1);
    std::vector<float> forward, backward;
    for (const TracedFrame& traced : Trace(0)) {
        for (const TracedObject& made : traced.created) {
            if (made.action != kObjectSpellLaserUnit || made.part != 0) continue;
            (made.facing == 1 ? forward : backward).push_back(made.params[0]);
        }
    }
    const std::vector<float> fan = {-60.0f, -54.0f, -48.0f, -42.0f, -60.0f, -54.0f, -48.0f, -42.0f};
    EXPECT_EQ(forward, fan);
    EXPECT_EQ(backward, fan);
}

// The orbiting beam may hit once while it grows, then ten times; the side beam not before it
// has grown, then twenty.
TEST_F(PennocBeamSpells, TheBeamsHitsByForm) {
    for (const auto& [spell, id, rising, firing] :
         {std::tuple{605, kObjectSpellOrbitBeamUnit, 1, 10},
          std::tuple{602, kObjectSpellBeamUnit, 0, 20}}) {
        Reset();
        fighter->SetAction(static_cast<std::int16_t>(spell));
        PennocObject* emitter = MakeWith(id, 0.0f, 0.0f, 5.0f, 0.0f);
        ASSERT_EQ(Units(id, 6).size(), 1u);
        PennocObject* beam = Units(id, 6).front();
        EXPECT_EQ(beam->hitsLeft, rising) << spell;
        int frames = 0;
        while (beam->counters[0] == 0 && frames < 30) {
            StepObjects();
            ++frames;
        }
        EXPECT_EQ(beam->hitsLeft, firing) << spell;
        EXPECT_EQ(emitter->counters[0], 0) << "the emitter still holds";
    }
}

// A laser vanishes when its unit is knocked away or heads home, and holds its shrinking
// frame while the unit winds down.
TEST_F(PennocBeamSpells, TheLaserEndsWithItsUnit) {
    struct Case {
        std::int16_t unitPart;
        bool alive;
        std::int16_t frame;
    };
    for (const Case& c :
         {Case{3, true, 0}, Case{4, true, 2}, Case{5, false, 0}, Case{6, false, 0}}) {
        Reset();
        fighter->SetAction(606);
        PennocObject* unit = MakeWith(kObjectSpellLaserUnit, 0.0f, 0.0f, 3.0f, 1.0f);
        StepObjects();
        auto lasers = Units(kObjectSpellLaserUnit, 8);
        ASSERT_EQ(lasers.size(), 1u);
        PennocObject* laser = lasers.front();
        unit->GotoPart(c.unitPart);
        unit->params[1] = 0.0f;
        laser->UpdateAction();
        EXPECT_EQ(laser->alive > 0, c.alive) << c.unitPart;
        if (c.alive) {
            EXPECT_EQ(laser->frame, c.frame) << c.unitPart;
        }
    }
}

// The cross ends once its beams earned 95 points: one beam in constant contact earns 5 every
// 5 frames, 95 frames in all; a knocked-out fighter sends the unit into its fall and the
// beams fade.
TEST_F(PennocBeamSpells, TheCrossEndsOnItsPointsOrWithItsFighter) {
    PennocObject* unit = MakeWith(kObjectSpellCrossUnit, -30.0f, 0.0f, 1.0f, -45.0f);
    PennocObject* beam = nullptr;
    for (int i = 0; i < 60 && !beam; ++i) {
        StepObjects();
        for (PennocObject* b : Units(kObjectSpellCrossUnit, 2)) {
            if (b->counters[0] == 1) beam = b;
        }
    }
    ASSERT_NE(beam, nullptr);
    int frames = 0;
    while (unit->part == 1 && frames < 300) {
        if (beam->hitResult == 0) beam->hitResult = 1;
        StepObjects();
        ++frames;
    }
    EXPECT_EQ(unit->part, 8);
    EXPECT_EQ(frames, 95 + 1);  // the unit, updated before its beams, sees the 95th point next

    Reset();
    unit = MakeWith(kObjectSpellCrossUnit, -30.0f, 0.0f, 1.0f, -45.0f);
    for (int i = 0; i < 40; ++i) StepObjects();
    fighter->hp = 0;
    StepObjects();
    EXPECT_EQ(unit->part, 5);
    StepObjects();
    for (PennocObject* b : Units(kObjectSpellCrossUnit, 2)) EXPECT_EQ(b->counters[0], 2);
}

}  // namespace pennoc_spells_beams_test_local
}  // namespace
