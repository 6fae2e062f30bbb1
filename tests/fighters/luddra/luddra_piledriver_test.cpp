// Luddra's vortex grab: a miss plays out its pull and ends; a catch carries the opponent up
// and slams it down, leaving it knocked down.
#include "fighters/luddra/luddra_fixture.h"
#include "fighters/luddra/luddra_ids.h"

namespace {
namespace luddra_piledriver_test_local {

using namespace luddra;

class LuddraPiledriver : public LuddraFixture {
  protected:
    LuddraPiledriver() : resolver_(region_, lists_, events_) {
        GetBattleGlobals().installed.contact = &resolver_;
    }
    ~LuddraPiledriver() override { GetBattleGlobals().installed.contact = nullptr; }

  private:
    // The direct damage of the slam goes through the battle's contact resolver.
    CollisionLists lists_;
    HitRegion region_;
    SilentContactEvents events_;
    ContactResolver resolver_;
};

// Alone, the pull lasts its 40 frames and the miss part ends the grab standing.
TEST_F(LuddraPiledriver, AMissPlaysOutThePullAndEnds) {
    const ActionRun run = RunAction(570);
    EXPECT_EQ(run.parts, (std::vector<std::int16_t>{0, 1, 2}));
    EXPECT_EQ(run.ending, 0);
    EXPECT_EQ(run.spent, 200);
    ASSERT_FALSE(run.Only(kObjectWhirl).empty());
    EXPECT_EQ(run.Only(kObjectWhirl)[0].part, 0);
}

// Next to the opponent the pull catches it at once: the fighter leaps with it, spins it and
// slams it down (1500 before the combo and level scaling), leaving it knocked down upright.
TEST_F(LuddraPiledriver, ACatchCarriesTheOpponentIntoTheSlam) {
    for (const int level : {0, 4}) {
        Reset();
        SetLevel(11, level);
        opponent->x = 540.0f;
        fighter->SetAction(570);
        const std::int32_t hp = opponent->hp;
        std::vector<std::int16_t> parts;
        int hpAfterGrab = hp;
        for (int frame = 0; frame < 300 && fighter->action == 570; ++frame) {
            RunFrameAndCollide();
            if (fighter->action == 570 && fighter->part == 3) hpAfterGrab = opponent->hp;
            const bool grabbing = fighter->action == 570;
            if (grabbing && (parts.empty() || parts.back() != fighter->part)) {
                parts.push_back(fighter->part);
            }
        }
        EXPECT_EQ(parts, (std::vector<std::int16_t>{0, 1, 3, 4, 5, 6, 7, 8})) << level;
        EXPECT_GT(hpAfterGrab - opponent->hp, 1000) << level;
        EXPECT_EQ(opponent->action, 97) << level;
        EXPECT_FLOAT_EQ(opponent->rotationZ, 0.0f) << level;
    }
}

}  // namespace luddra_piledriver_test_local
}  // namespace
