// Morvath's armour burst (590, 591): the protection it adds by level up to its cap, what the
// burst sends out, and the glow that lasts as long as the armour.
#include "fighters/morvath/morvath_fixture.h"
#include "fighters/morvath/morvath_ids.h"

namespace {
namespace morvath_slot4_test_local {

using namespace morvath;

class MorvathSlot4 : public MorvathFixture {
  protected:
    // The burst from standing until the protection is added (at most 120 frames); the frames.
    int Burst(std::int16_t skill, std::uint8_t level, std::int16_t protectionLeft) {
        fighter->skillLevels[14] = level;
        fighter->RefreshEffectiveSkillLevels();
        fighter->skillArmorTimer = protectionLeft;
        fighter->SetAction(skill);
        StartTrace();
        return RunUntil([&] { return fighter->part == 1; }, 120);
    }
    int Count(std::int16_t id, std::int16_t part) {
        int count = 0;
        for (CharacterObject* object : Objects(*fighter, id)) count += object->part == part;
        return count;
    }
};

TEST_F(MorvathSlot4, TheBurstAddsItsProtectionUpToTheCap) {
    struct Case {
        std::int16_t skill;
        std::uint8_t level;
        std::int16_t left;
        std::int16_t want;
    };
    const Case cases[] = {
        {590, 0, 0, 180}, {590, 1, 0, 180},   {590, 2, 0, 420},
        {590, 4, 0, 560}, {590, 3, 100, 500},                    // 100 + 700 cut to 60 x 3 + 320
        {591, 1, 0, 270}, {591, 3, 0, 660},   {591, 4, 0, 720},  // 1515 cut to 720
    };
    for (const Case& c : cases) {
        Reset();
        ASSERT_GE(Burst(c.skill, c.level, c.left), 0);
        // The frame duties have run the timer down once since the burst.
        RunFrame();
        EXPECT_EQ(fighter->skillArmorTimer, c.want - 1) << c.skill << " level " << int{c.level};
    }
}

// The wind-up's held frame and the burst part shorten with the level.
TEST_F(MorvathSlot4, HigherLevelsBurstSooner) {
    struct Case {
        std::int16_t skill;
        std::uint8_t level;
        int wantFrames;  // to the burst
    };
    // Five frames of 3, then frame 5 held 11 - L (591: 28 - 3L) frames and frame 6 of 3.
    const Case cases[] = {
        {590, 0, 15 + 11 + 3}, {590, 4, 15 + 7 + 3}, {591, 0, 15 + 28 + 3}, {591, 4, 15 + 16 + 3}};
    for (const Case& c : cases) {
        Reset();
        EXPECT_EQ(Burst(c.skill, c.level, 0), c.wantFrames) << c.skill << " level " << int{c.level};
    }
}

TEST_F(MorvathSlot4, TheBurstSendsSparklesShardsAndAGlowThatLastsWithTheArmour) {
    ASSERT_GE(Burst(590, 0, 0), 0);
    EXPECT_EQ(Count(kObjectArmourLight, 2), 6) << "sparkles";
    EXPECT_EQ(Count(kObjectArmourLight, 1), 1) << "the glow";
    EXPECT_EQ(Count(kObjectGroundPillar, 1), 10) << "shards";
    EXPECT_EQ(fighter->damageTaken, 0);
    CharacterObject* glow = nullptr;
    for (CharacterObject* object : Objects(*fighter, kObjectArmourLight)) {
        if (object->part == 1) glow = object;
    }
    ASSERT_NE(glow, nullptr);
    fighter->skillArmorTimer = 2;
    RunFrame();
    EXPECT_EQ(glow->alive, 1) << "one frame left";
    RunFrame();
    EXPECT_EQ(glow->alive, 0) << "gone as the armour runs out";
}

}  // namespace morvath_slot4_test_local
}  // namespace
