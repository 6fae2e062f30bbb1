// Pennoc's slot 0 units: the ring's size by level, the returning unit's way back (faster
// by 0.5 a frame up to 20, armed again from level 3), the ring units' wait on the button and
// their shot across the ring, and the air cast's hop backwards.
#include "fighters/pennoc/pennoc_fixture.h"

namespace {
namespace pennoc_slot0_units_test_local {

using namespace pennoc;

class PennocSlot0Units : public PennocFixture {
  protected:
    void StepObjects() { fighter->objects->UpdateAll(); }
};

TEST_F(PennocSlot0Units, TheRingHasFourToSixUnitsEvenlyFromAngleZero) {
    struct Case {
        int level;
        std::size_t units;
    };
    for (const Case& c : {Case{0, 4}, Case{1, 4}, Case{2, 5}, Case{3, 5}, Case{4, 6}}) {
        Reset();
        SetLevel(8, c.level);
        fighter->SetAction(510);
        ASSERT_GT(RunUntil([&] { return !Units(kObjectRingUnit, 0).empty(); }, 60), 0);
        const auto units = Units(kObjectRingUnit, 0);
        ASSERT_EQ(units.size(), c.units) << c.level;
        for (std::size_t i = 0; i < units.size(); ++i) {
            EXPECT_FLOAT_EQ(units[i]->params[0] + 3.0f * static_cast<float>(units[i]->partTicks),
                            360.0f * static_cast<float>(i) / static_cast<float>(c.units))
                << c.level << " unit " << i;
        }
        // Of four, the unit at 270 degrees is drawn behind the fighter, the one at 90 before it.
        if (c.units == 4) {
            EXPECT_EQ(units[3]->layer, kLayerBack);
            EXPECT_EQ(units[1]->layer, kLayerFront);
        }
    }
}

TEST_F(PennocSlot0Units, TheReturningUnitComesBackFasterAndArmedFromLevelThree) {
    for (const auto& [level, armed] : {std::pair{0, false}, std::pair{3, true}}) {
        Reset();
        SetLevel(4, level);
        PennocObject* unit = Make(kObjectReturner, 900.0f, 100.0f, 0.0f, 25.0f, 0.0f);
        unit->hitsLeft = 0;  // spent on the way out
        unit->hitResult = 1;
        int frames = 0;
        while (unit->counters[0] != 2 && frames < 200) {
            StepObjects();
            ++frames;
        }
        ASSERT_EQ(unit->counters[0], 2) << level;
        EXPECT_EQ(unit->hitsLeft, armed ? 1 : 0) << level;
        float speeds[3];
        for (float& speed : speeds) {
            StepObjects();
            speed = unit->params[1];
        }
        EXPECT_FLOAT_EQ(speeds[0], 0.5f);
        EXPECT_FLOAT_EQ(speeds[2], 1.5f);
        for (int i = 0; i < 60 && unit->alive; ++i) StepObjects();
        EXPECT_FLOAT_EQ(unit->params[1], 20.0f) << "never faster than 20";
    }
}

// A ring unit waits in part 2 while its button is held; released, it spins 11 frames and
// shoots 170 degrees on from its place on the ring, with a trail and a flash.
TEST_F(PennocSlot0Units, ARingUnitWaitsOnItsButtonThenShootsAcross) {
    fighter->heldCounts[kPennocButtonC] = 5;
    PennocObject* unit = Make(kObjectRingUnit, 480.0f, 120.0f, 90.0f, 0.0f, 2.0f);
    unit->params[3] = 1.0f;
    for (int i = 0; i < 30; ++i) StepObjects();
    EXPECT_EQ(unit->part, 2);
    fighter->heldCounts[kPennocButtonC] = 0;
    StepObjects();
    EXPECT_EQ(unit->part, 11);
    for (int i = 0; i < 11; ++i) StepObjects();
    EXPECT_EQ(unit->part, 12);
    EXPECT_FLOAT_EQ(unit->params[0], 260.0f);
    EXPECT_EQ(Units(kObjectRingUnit, 5).size(), 1u) << "the flash";
}

TEST_F(PennocSlot0Units, TheAirCastHopsBackBeforeSendingItsUnit) {
    fighter->y = 200.0f;
    fighter->SetAction(507);
    ASSERT_GT(RunUntil([&] { return !Units(kObjectReturner, 0).empty(); }, 40), 0);
    EXPECT_LT(fighter->vx, 0.0f);
    EXPECT_FLOAT_EQ(fighter->gravity, 0.5f);
}

}  // namespace pennoc_slot0_units_test_local
}  // namespace
