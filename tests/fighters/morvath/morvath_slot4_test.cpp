// Morvath's skills of slot 4: the row of columns of 580 and 581 by level, the pillars of 585 and
// their twins, and the armour burst (590, 591): the protection it adds by level up to its cap, what
// the burst sends out, and the glow that lasts as long as the armour.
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

// One column a frame from the release, five at level 0 and eight at level 4 (k = 0 to 7),
// each waiting 4k frames above the stage; 581 lays the row 250 farther out.
TEST_F(MorvathSlot4, TheRowLaysItsColumnsByLevel) {
    struct Case {
        std::int16_t skill;
        std::uint8_t level;
        std::size_t count;
        float ahead;
    };
    const Case cases[] = {{580, 0, 5, 200.0f}, {580, 4, 8, 200.0f}, {581, 2, 6, 450.0f}};
    for (const Case& c : cases) {
        Reset();
        fighter->skillLevels[4] = c.level;
        fighter->RefreshEffectiveSkillLevels();
        fighter->SetAction(c.skill);
        StartTrace();
        RunWhileAction(c.skill, 120);
        std::vector<TracedObject> columns;
        std::vector<std::size_t> frames;
        for (std::size_t f = 0; f < Trace(0).size(); ++f) {
            for (const TracedObject& o : Trace(0)[f].created) {
                if (o.byAction && o.action == kObjectColumn && o.params[2] == 0.0f) {
                    columns.push_back(o);
                    frames.push_back(f);
                }
            }
        }
        ASSERT_EQ(columns.size(), c.count) << c.skill << " level " << int{c.level};
        EXPECT_FLOAT_EQ(columns[0].x, 480.0f + 100.0f + c.ahead);
        EXPECT_FLOAT_EQ(columns[0].y, 0.0f);
        for (std::size_t k = 0; k < columns.size(); ++k) {
            EXPECT_FLOAT_EQ(columns[k].params[3], 4.0f * k);
            EXPECT_EQ(frames[k], frames[0] + k);
        }
    }
}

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

// 585 raises a pillar behind the fighter's x facing right, whatever the fighter faces, and
// the pillar its mirrored twin; at level 4 both are the large kind, deeper down.
TEST_F(MorvathSlot4, ThePillarsRiseEitherSideWhateverTheFighterFaces) {
    struct Case {
        std::int16_t skill;
        std::uint8_t level;
        std::int8_t facing;
        std::int16_t wantPart;
        float wantAside;
        float wantBelow;
    };
    const Case cases[] = {
        {585, 0, 1, 0, 100.0f, 320.0f},
        {586, 3, -1, 0, 100.0f, 320.0f},
        {585, 4, 1, 3, 110.0f, 380.0f},
    };
    for (const Case& c : cases) {
        Reset();
        fighter->skillLevels[9] = c.level;
        fighter->RefreshEffectiveSkillLevels();
        fighter->facing = c.facing;
        fighter->SetAction(c.skill);
        const std::int16_t spirit = fighter->spirit;
        ASSERT_GE(RunUntil([&] { return fighter->spirit < spirit; }, 40), 0) << c.skill;
        std::vector<CharacterObject*> pillars;
        for (CharacterObject* object : Objects(*fighter, kObjectGroundPillar)) {
            if (object->part == c.wantPart) pillars.push_back(object);
        }
        SCOPED_TRACE(::testing::Message() << c.skill << " level " << int{c.level});
        ASSERT_EQ(pillars.size(), 2u);
        EXPECT_EQ(pillars[0]->facing, 1);
        EXPECT_EQ(pillars[1]->facing, -1);
        EXPECT_EQ(Count(kObjectGroundPillar, 1), 12) << "six shards each";
        // Made below the floor at the same depth, they rise at most one frame's 100 at once.
        for (CharacterObject* pillar : pillars) {
            EXPECT_GE(pillar->y, fighter->y - c.wantBelow);
            EXPECT_LE(pillar->y, fighter->y - c.wantBelow + 100.0f);
        }
        EXPECT_FLOAT_EQ(pillars[1]->y, pillars[0]->y);
        EXPECT_NEAR(pillars[1]->x - pillars[0]->x, 2.0f * c.wantAside, 20.0f);
    }
}

}  // namespace morvath_slot4_test_local
}  // namespace
