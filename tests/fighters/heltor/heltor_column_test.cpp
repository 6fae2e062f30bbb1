// The forward C's ring column 807: it keeps the third skill's cooldown full while it stands,
// sends out its dasher with a ring of eight, and vanishes when its owner is struck.
#include "fighters/heltor/heltor_fixture.h"
#include "fighters/heltor/heltor_object.h"

namespace {
namespace heltor_column_test_local {

using namespace heltor;

class HeltorColumn : public HeltorFixture {
  protected:
    HeltorColumn() { opponent->x = 1200.0f; }
    std::vector<HeltorObject*> Parts(std::int16_t part) {
        std::vector<HeltorObject*> found;
        for (CharacterObject* object : Objects(*fighter, kObjectRingColumn)) {
            if (object->part == part) found.push_back(static_cast<HeltorObject*>(object));
        }
        return found;
    }
    int ColumnsStanding() {
        int count = 0;
        for (std::int16_t part = 3; part <= 6; ++part)
            count += static_cast<int>(Parts(part).size());
        return count;
    }
};

TEST_F(HeltorColumn, TheColumnHoldsTheCooldownAndSendsOutItsDasher) {
    fighter->SetAction(411);
    Run(3);
    ASSERT_EQ(ColumnsStanding(), 1);
    EXPECT_EQ(fighter->thirdSkillCooldownLength, 180);
    EXPECT_EQ(fighter->thirdSkillCooldown, 210);
    EXPECT_LE(fighter->spirit, 800);
    bool dashed = false;
    std::size_t ring = 0;
    int frames = 0;
    for (; frames < 400 && ColumnsStanding() > 0; ++frames) {
        RunFrame();
        EXPECT_GE(fighter->thirdSkillCooldown, 209) << "frame " << frames;
        for (HeltorObject* dasher : Parts(0)) dashed = dashed || dasher->vx == 35.0f;
        ring = std::max(ring, Parts(1).size());
    }
    EXPECT_TRUE(dashed);
    EXPECT_EQ(ring, 8u);
    EXPECT_EQ(ColumnsStanding(), 0);
    // Then the cooldown runs down in the fighter's frame: 210 frames at most.
    Run(211);
    EXPECT_EQ(fighter->thirdSkillCooldown, 0);
}

TEST_F(HeltorColumn, AStruckOwnerMakesTheColumnVanish) {
    fighter->SetAction(411);
    Run(3);
    ASSERT_EQ(Parts(3).size(), 1u);
    fighter->SetAction(50);
    Run(1);
    EXPECT_EQ(Parts(6).size(), 1u);
    Run(40);
    EXPECT_EQ(ColumnsStanding(), 0);
}

}  // namespace heltor_column_test_local
}  // namespace
