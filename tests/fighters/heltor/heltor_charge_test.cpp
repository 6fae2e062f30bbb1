// The C attacks' charge shot 805: let go, it grows into a four-hit shot at its tick 30; held,
// the attack shoots the ring source, whose leader opens four members that end with it.
#include <set>

#include "fighters/heltor/heltor_fixture.h"
#include "fighters/heltor/heltor_object.h"

namespace {
namespace heltor_charge_test_local {

using namespace heltor;

class HeltorCharge : public HeltorFixture {
  protected:
    HeltorCharge() { opponent->x = 1250.0f; }
    std::vector<HeltorObject*> Parts(std::int16_t part) {
        std::vector<HeltorObject*> found;
        for (CharacterObject* object : Objects(*fighter, kObjectChargeShot)) {
            if (object->part == part) found.push_back(static_cast<HeltorObject*>(object));
        }
        return found;
    }
    // Runs 410 with C held (or let go) until `part` shows among the shots, at most `limit`.
    bool RunUntilPart(bool held, std::int16_t part, int limit) {
        for (int i = 0; i < limit; ++i) {
            fighter->heldCounts[kHeltorButtonC] = held ? i + 1 : 0;
            RunFrame();
            if (!Parts(part).empty()) return true;
        }
        return false;
    }
};

TEST_F(HeltorCharge, ALetGoShotGrowsIntoAFourHitShotAtItsThirtiethTick) {
    fighter->SetAction(410);
    ASSERT_TRUE(RunUntilPart(false, 0, 30));
    HeltorObject* shot = Parts(0).front();
    EXPECT_FLOAT_EQ(shot->params[2], 0.0f);
    EXPECT_EQ(shot->hitsLeft, 1);
    EXPECT_EQ(Parts(1).size(), 1u) << "its glow";
    int ticks = 0;
    while (Parts(4).empty() && ticks < 60) {
        RunFrame();
        ++ticks;
    }
    ASSERT_EQ(Parts(4).size(), 1u);
    EXPECT_EQ(ticks, 30);
    EXPECT_EQ(Parts(4).front()->hitsLeft, 4);
    RunFrame();
    EXPECT_EQ(shot->hitsLeft, 0) << "the slowing shot fades without hits";
    EXPECT_TRUE(Parts(5).empty());
}

TEST_F(HeltorCharge, AHeldShotOpensARingOfFiveThatEndsWithItsLeader) {
    fighter->SetAction(410);
    ASSERT_TRUE(RunUntilPart(true, 5, 60));
    EXPECT_TRUE(Parts(0).empty());
    ASSERT_TRUE(RunUntilPart(true, 6, 40));
    const auto ring = Parts(6);
    ASSERT_EQ(ring.size(), 5u);
    std::set<int> offsets;
    HeltorObject* leader = nullptr;
    for (HeltorObject* member : ring) {
        if (!member->parent) leader = member;
        offsets.insert(static_cast<int>(member->params[3]) % 360);
    }
    ASSERT_NE(leader, nullptr);
    EXPECT_EQ(offsets.size(), 5u) << "0, 72, 144, 216 and 288 degrees apart";
    EXPECT_EQ(leader->hitsLeft, 5);
    leader->hitsLeft = 0;  // the leader's hits are spent
    RunFrame();
    for (HeltorObject* member : Parts(6)) EXPECT_EQ(member->counters[0], 1);
}

}  // namespace heltor_charge_test_local
}  // namespace
