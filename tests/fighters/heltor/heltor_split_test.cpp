// The down C's split orb 806: held at the hand until the attack splits it into a fan of five
// shots; an attack cut short leaves the orb to fade without splitting.
#include "fighters/heltor/heltor_fixture.h"
#include "fighters/heltor/heltor_object.h"

namespace {
namespace heltor_split_test_local {

using namespace heltor;

class HeltorSplit : public HeltorFixture {
  protected:
    HeltorSplit() { opponent->x = 1250.0f; }
    std::vector<HeltorObject*> Parts(std::int16_t part) {
        std::vector<HeltorObject*> found;
        for (CharacterObject* object : Objects(*fighter, kObjectSplitOrb)) {
            if (object->part == part) found.push_back(static_cast<HeltorObject*>(object));
        }
        return found;
    }
};

TEST_F(HeltorSplit, TheAttackSplitsTheHeldOrbIntoFiveShots) {
    fighter->stickY = 1;
    fighter->SetAction(412);
    for (int i = 0; i < 30 && Parts(0).empty(); ++i) RunFrame();
    ASSERT_EQ(Parts(0).size(), 1u);
    EXPECT_FALSE(Parts(1).empty()) << "its glow";
    for (int i = 0; i < 60 && Parts(4).empty(); ++i) RunFrame();
    EXPECT_EQ(fighter->attackFlag2, 1);
    const auto shots = Parts(4);
    ASSERT_EQ(shots.size(), 5u);
    for (std::size_t i = 0; i < shots.size(); ++i) {
        EXPECT_FLOAT_EQ(shots[i]->params[0], 50.0f + 20.0f * static_cast<float>(i));
        EXPECT_EQ(shots[i]->hitsLeft, 1);
    }
    EXPECT_TRUE(Parts(0).empty()) << "the orb ends as it splits";
}

// The set-ups clear the hold, so C held through the wind-up splits the orb at the same tick
// as a tapped C and never takes the held branch.
TEST_F(HeltorSplit, AHeldCSplitsAsATappedOneDoes) {
    constexpr InputWord kHoldC = 0x40;
    for (std::int16_t action : {std::int16_t{412}, std::int16_t{416}}) {
        int splitAt[2] = {};
        for (int held = 0; held < 2; ++held) {
            SCOPED_TRACE(testing::Message() << action << (held ? " held" : " tapped"));
            Reset();
            opponent->x = 1250.0f;
            if (held) Script(0, 0, kHoldC);
            if (action == 416) fighter->y = 300.0f;
            fighter->SetAction(action);
            splitAt[held] = RunUntil([&] { return fighter->part == 2; }, 80);
            EXPECT_GT(splitAt[held], 0);
            EXPECT_EQ(fighter->actionCounter(), 0) << "the held branch never runs";
        }
        EXPECT_EQ(splitAt[0], splitAt[1]) << action;
    }
}

TEST_F(HeltorSplit, AnOrbWhoseAttackIsCutShortFadesWithoutSplitting) {
    fighter->SetAction(412);
    for (int i = 0; i < 30 && Parts(0).empty(); ++i) RunFrame();
    ASSERT_EQ(Parts(0).size(), 1u);
    fighter->SetAction(kStand);
    Run(40);
    EXPECT_TRUE(Parts(0).empty());
    EXPECT_TRUE(Parts(4).empty());
}

}  // namespace heltor_split_test_local
}  // namespace
