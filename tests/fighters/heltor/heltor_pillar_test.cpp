// The back C's rising pillar 808: it holds the fourth skill's cooldown full while it stands,
// carries its hitting part, scatters rocks that bounce, and collapses when its owner is hit.
#include "fighters/heltor/heltor_fixture.h"
#include "fighters/heltor/heltor_object.h"

namespace {
namespace heltor_pillar_test_local {

using namespace heltor;

// The pillar, its hitting part and its rocks share one object id and differ by part: 0 and 1 are
// the standing pillar, 2 its collapse, 3 and 4 the hitting part, 5 and 6 the rocks. Parts picks
// them out by an inclusive range and builds a new list at each call, so the loops ask again every
// frame and hold no pointer to a released object.
class HeltorPillar : public HeltorFixture {
  protected:
    // The opponent stands far off so that it does not get in the way of the pillar.
    HeltorPillar() { opponent->x = 1200.0f; }
    std::vector<HeltorObject*> Parts(std::int16_t first, std::int16_t last) {
        std::vector<HeltorObject*> found;
        for (CharacterObject* object : Objects(*fighter, kObjectRisingPillar)) {
            if (object->part >= first && object->part <= last) {
                found.push_back(static_cast<HeltorObject*>(object));
            }
        }
        return found;
    }
    // Runs the back C until its pillar shows.
    HeltorObject* StartPillar() {
        // Returns null if no pillar shows within 30 frames, so each test asserts the result before
        // going on.
        fighter->SetAction(413);
        for (int i = 0; i < 30 && Parts(0, 1).empty(); ++i) RunFrame();
        const auto pillars = Parts(0, 1);
        return pillars.empty() ? nullptr : pillars.front();
    }
};

TEST_F(HeltorPillar, ThePillarHoldsTheCooldownAndCarriesItsHittingPart) {
    HeltorObject* pillar = StartPillar();
    ASSERT_NE(pillar, nullptr);
    EXPECT_LT(pillar->y, 0.0f) << "it rises from below the floor";
    EXPECT_NE(pillar->mask, nullptr);
    EXPECT_EQ(Parts(5, 6).size(), 5u) << "five rocks";
    bool carried = false;
    for (int i = 0; i < 200 && !Parts(0, 1).empty(); ++i) {
        RunFrame();
        // The cooldown is held at 210, which is 30 more than its length of 180, and is still full
        // on the frame the pillar stops standing.
        EXPECT_EQ(fighter->fourthSkillCooldown, 210);
        EXPECT_EQ(fighter->fourthSkillCooldownLength, 180);
        carried = carried || !Parts(3, 4).empty();
    }
    EXPECT_TRUE(carried);
    EXPECT_TRUE(Parts(0, 1).empty()) << "it stands 30 frames once slowed, then collapses";
    Run(40);
    EXPECT_TRUE(Parts(0, 4).empty());
}

TEST_F(HeltorPillar, RocksBounceOnTheFloorWithoutLosingSpeed) {
    ASSERT_NE(StartPillar(), nullptr);
    HeltorObject* rock = Parts(5, 6).front();
    rock->y = 0.0f;
    rock->vy = -3.0f;
    RunFrame();
    // One frame takes vy from -3 to 3.5 and y from 0 to 3.5, so the move already uses the upward
    // speed.
    EXPECT_FLOAT_EQ(rock->vy, 3.5f) << "falling onto the floor turns it back up, speed kept";
    EXPECT_FLOAT_EQ(rock->y, 3.5f);
}

TEST_F(HeltorPillar, APillarCollapsesWhenItsOwnerIsHit) {
    ASSERT_NE(StartPillar(), nullptr);
    // Action 50 belongs to the hit reactions, and a single frame must be enough to turn the pillar
    // to part 2.
    fighter->SetAction(50);
    RunFrame();
    EXPECT_TRUE(Parts(0, 1).empty());
    EXPECT_FALSE(Parts(2, 2).empty());
}

}  // namespace heltor_pillar_test_local
}  // namespace
