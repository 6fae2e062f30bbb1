// Dovrak's skills at card levels 0 and 4 (and the levels between where a skill changes):
// what each costs, where the shuttle dash starts, what the thrown shot, the stomp's waves and
// the disc are thrown with, the wall dive's leap, the rising slash's guard against strikes and
// the bite's final blow.
#include <algorithm>

#include "fighters/dovrak/dovrak_fixture.h"

namespace {
namespace dovrak_skill_levels_test_local {

constexpr int kFarAway = 1200;

class DovrakSkillLevels : public DovrakFixture {
  protected:
    // The skill played with the opponent out of reach.
    std::vector<MadeObject> Play(std::int16_t action, int card, int level, std::int16_t id) {
        opponentFar = true;
        return PlaySkill(action, card, level, id);
    }
    void AfterActions() override {
        if (opponentFar) opponent->x = static_cast<float>(kFarAway);
    }
    bool opponentFar = false;
};

// One orb of spirit each and the card gauge the text names (the rush's first step 30), the
// same at levels 0 and 4; the opponent is out of reach, so no contact adds to it.
TEST_F(DovrakSkillLevels, EachSkillCostsOneOrbAtLevelsZeroAndFour) {
    struct Case {
        std::int16_t action;
        int card;
        std::int16_t gauge;
    };
    const Case cases[] = {
        {500, 0, 50}, {501, 0, 50}, {505, 4, 30}, {506, 4, 30}, {510, 8, 50},  {511, 8, 50},
        {520, 1, 50}, {521, 1, 50}, {525, 5, 50}, {526, 5, 50}, {530, 9, 50},  {531, 9, 50},
        {540, 2, 50}, {541, 2, 50}, {545, 6, 50}, {546, 6, 50}, {550, 10, 50}, {551, 10, 50},
        {560, 3, 50}, {561, 3, 50}, {565, 7, 50}, {566, 7, 50}, {570, 11, 50}, {571, 11, 50},
    };
    for (const Case& c : cases) {
        for (const int level : {0, 4}) {
            SCOPED_TRACE(testing::Message() << c.action << " at level " << level);
            Reset();
            opponent->x = static_cast<float>(kFarAway);
            const std::int16_t spirit = fighter->spirit;
            std::int16_t lowest = spirit;
            fighter->effectiveSkillLevels[c.card] = static_cast<std::uint8_t>(level);
            fighter->SetAction(c.action);
            for (int frame = 0; frame < 200 && fighter->action == c.action; ++frame) {
                fighter->effectiveSkillLevels[c.card] = static_cast<std::uint8_t>(level);
                RunFrame();
                lowest = std::min(lowest, fighter->spirit);
            }
            EXPECT_EQ(spirit - lowest, 200);
            EXPECT_EQ(fighter->cardGauge, c.gauge);
        }
    }
}

TEST_F(DovrakSkillLevels, TheShuttleStartsAtALaterDashWithCard108) {
    struct Case {
        int level;
        std::int16_t part;
    };
    for (const std::int16_t action : {510, 511}) {
        for (const Case& c : {Case{0, 0}, Case{1, 0}, Case{2, 3}, Case{3, 3}, Case{4, 4}}) {
            Reset();
            fighter->effectiveSkillLevels[8] = static_cast<std::uint8_t>(c.level);
            fighter->SetAction(action);
            EXPECT_EQ(fighter->part, c.part) << action << " at level " << c.level;
        }
    }
}

// The first object each throw makes: its heading, speed and starting part by level.
TEST_F(DovrakSkillLevels, TheThrownObjectsFollowTheLevel) {
    struct Case {
        const char* name;
        std::int16_t action;
        int card;
        int level;
        std::int16_t object;
        float heading, speed, part;
    };
    const Case cases[] = {
        {"shot", 545, 6, 0, 821, -70.0f, 20.0f, 0.0f},
        {"shot", 545, 6, 1, 821, -70.0f, 20.0f, 0.0f},
        {"shot", 545, 6, 2, 821, -70.0f, 20.0f, 3.0f},
        {"shot", 546, 6, 3, 821, -50.0f, 20.0f, 3.0f},
        {"shot", 546, 6, 4, 821, -50.0f, 20.0f, 4.0f},
        {"disc", 570, 11, 0, 827, 45.0f, 20.0f, 5.0f},
        {"disc", 570, 11, 2, 827, 45.0f, 20.0f, 5.0f},
        {"disc", 571, 11, 3, 827, 30.0f, 20.0f, 0.0f},
        {"disc", 571, 11, 4, 827, 30.0f, 20.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " " << c.action << " at level " << c.level);
        const std::vector<MadeObject> made = Play(c.action, c.card, c.level, c.object);
        ASSERT_GE(made.size(), 2u);
        EXPECT_FLOAT_EQ(made[0].params[0], c.heading);
        EXPECT_FLOAT_EQ(made[0].params[1], c.speed);
        EXPECT_FLOAT_EQ(made[0].params[2], c.part);
    }
}

// The stomp's two waves run both ways, faster with card 107, the fastest kind at level 4.
TEST_F(DovrakSkillLevels, TheStompsWavesGrowWithCard107) {
    struct Case {
        int level;
        float speed, part;
    };
    for (const std::int16_t action : {565, 566}) {
        for (const Case& c : {Case{0, 35.0f, 4.0f}, Case{1, 35.0f, 4.0f}, Case{2, 42.5f, 4.0f},
                              Case{3, 42.5f, 4.0f}, Case{4, 50.0f, 6.0f}}) {
            SCOPED_TRACE(testing::Message() << action << " at level " << c.level);
            std::vector<TracedObject> waves;
            for (const TracedObject& o : Play(action, 7, c.level, 826)) {
                if (o.params[2] == 4.0f || o.params[2] == 6.0f) waves.push_back(o);
            }
            ASSERT_EQ(waves.size(), 2u);
            EXPECT_EQ(waves[0].facing, -waves[1].facing);
            for (const TracedObject& wave : waves) {
                EXPECT_FLOAT_EQ(wave.params[1], c.speed);
                EXPECT_FLOAT_EQ(wave.params[2], c.part);
            }
        }
    }
}

// The disc's hits as it is thrown: 3, 4 from level 2, 5 from level 3.
TEST_F(DovrakSkillLevels, TheDiscHitsMoreOftenWithCard111) {
    for (const auto& [level, hits] : {std::pair{0, 3}, std::pair{2, 4}, std::pair{4, 5}}) {
        Reset();
        fighter->SetAction(570);
        std::int8_t thrownWith = 0;
        for (int frame = 0; frame < 60 && thrownWith == 0; ++frame) {
            fighter->effectiveSkillLevels[11] = static_cast<std::uint8_t>(level);
            RunFrame();
            for (CharacterObject* disc : Objects(*fighter, 827)) {
                thrownWith = std::max(thrownWith, disc->hitsLeft);
            }
        }
        EXPECT_EQ(thrownWith, hits) << "level " << level;
    }
}

// The leap of the wall dive: back for 560, forward for 561, 5 faster a level.
TEST_F(DovrakSkillLevels, TheWallDiveLeapsFasterWithCard103) {
    struct Case {
        std::int16_t action;
        int level;
        float vx;
    };
    for (const Case& c :
         {Case{560, 0, -30.0f}, Case{560, 4, -50.0f}, Case{561, 0, 30.0f}, Case{561, 4, 50.0f}}) {
        Reset();
        fighter->SetAction(c.action);
        for (int frame = 0; frame < 60 && fighter->part == 0; ++frame) {
            // The frame's effective levels are copied again each frame.
            fighter->effectiveSkillLevels[3] = static_cast<std::uint8_t>(c.level);
            RunFrame();
        }
        ASSERT_EQ(fighter->part, 1);
        EXPECT_FLOAT_EQ(fighter->vx, c.vx) << c.action << " at level " << c.level;
        EXPECT_FLOAT_EQ(fighter->vy, 15.0f);
    }
}

// From card 102's level 1 the slash's first part cannot be struck: the timer is 2 at its
// entry and again at each of its frames.
TEST_F(DovrakSkillLevels, TheRisingSlashIsGuardedAgainstStrikesFromLevelOne) {
    for (const auto& [level, timer] : {std::pair{0, 0}, std::pair{1, 2}, std::pair{4, 2}}) {
        Reset();
        fighter->effectiveSkillLevels[2] = static_cast<std::uint8_t>(level);
        fighter->SetAction(540);
        EXPECT_EQ(fighter->strikeInvulTimer, timer) << "level " << level;
        fighter->effectiveSkillLevels[2] = static_cast<std::uint8_t>(level);
        fighter->UpdateAction();
        EXPECT_EQ(fighter->strikeInvulTimer, timer) << "level " << level << ", its first frame";
    }
}

}  // namespace dovrak_skill_levels_test_local
}  // namespace
