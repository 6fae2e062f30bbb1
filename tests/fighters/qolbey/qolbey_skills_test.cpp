// Qolbey's skills of slots 0 and 1 at skill levels 0 and 4: each pays spirit once and adds
// card gauge, creates the objects its level asks for with their parameters, and takes the
// level branches of its timing; the dash's rebound off a guard and its hop after 20 frames.
#include "fighters/qolbey/qolbey_fixture.h"
#include "fighters/qolbey/qolbey_ids.h"
#include "fighters/qolbey/qolbey_object.h"

namespace {
namespace qolbey_skills_test_local {

using namespace qolbey;

class QolbeySkills : public QolbeyFixture {
  protected:
    void SetLevels(int level) {
        for (auto& l : fighter->skillLevels) l = static_cast<std::uint8_t>(level);
        fighter->RefreshEffectiveSkillLevels();
    }
    // Starts `action` at skill level `level` and runs it until it ends (at most 200 frames),
    // tracing it; counts the frames in which spirit changed.
    void RunSkill(std::int16_t action, int level, bool air = false) {
        Reset();
        opponent->x = 1200.0f;
        SetLevels(level);
        if (air) fighter->y = 300.0f;
        spiritBefore = fighter->spirit;
        gaugeBefore = fighter->cardGauge;
        spiritChanges = 0;
        fighter->SetAction(action);
        StartTrace();
        for (int i = 0; i < 200 && fighter->action == action; ++i) {
            const auto spirit = fighter->spirit;
            RunFrame();
            if (fighter->spirit != spirit) ++spiritChanges;
        }
    }
    // The objects `id` the action made in their first part (the set-ups of the skill shot and
    // the bomb make their sparks and glow in the same frame).
    std::vector<TracedObject> Made(std::int16_t id) const {
        std::vector<TracedObject> made;
        for (const TracedFrame& frame : Trace(0)) {
            for (const TracedObject& object : frame.created) {
                const bool first =
                    (id != kObjectSkillShot && id != kObjectSkillBomb) || object.part == 0;
                if (object.action == id && object.byAction && first) made.push_back(object);
            }
        }
        return made;
    }
    // The frame of the trace in which object `id` was first made by the action (-1: never).
    int FirstMade(std::int16_t id) const {
        for (std::size_t i = 0; i < Trace(0).size(); ++i) {
            for (const TracedObject& object : Trace(0)[i].created) {
                if (object.action == id && object.byAction) return static_cast<int>(i);
            }
        }
        return -1;
    }
    std::int16_t spiritBefore = 0;
    std::int32_t gaugeBefore = 0;
    int spiritChanges = 0;
};

TEST_F(QolbeySkills, EachSkillPaysOnceAndMakesItsObjectsByLevel) {
    struct Case {
        std::int16_t action;
        int level;
        std::int16_t object;
        std::size_t count;
        std::vector<float> firstParams;  // the shot's as it keeps them (four)
    };
    const Case cases[] = {
        {500, 0, kObjectAura, 1, {0.0f, 0.0f, 0.0f}},
        {500, 4, kObjectAura, 1, {0.0f, 0.0f, 0.0f}},
        {505, 0, kObjectSkillShot, 1, {0.0f, 27.5f, 0.0f, 0.0f}},
        {505, 4, kObjectSkillShot, 1, {0.0f, 35.0f, 0.0f, 0.0f}},
        {506, 0, kObjectSkillShot, 1, {-20.0f, 27.5f, 0.0f, 0.0f}},
        {506, 4, kObjectSkillShot, 1, {-20.0f, 35.0f, 0.0f, 0.0f}},
        {510, 0, kObjectSwirl, 1, {75.0f, 0.0f, 4.0f}},
        {511, 4, kObjectSwirl, 1, {75.0f, 0.0f, 6.0f}},
        {520, 0, kObjectAura, 1, {-85.0f, 0.0f, 1.0f}},
        {521, 4, kObjectAura, 1, {-85.0f, 0.0f, 1.0f}},
        {525, 0, kObjectAura, 1, {-85.0f, 0.0f, 3.0f}},
        {525, 4, kObjectAura, 1, {-85.0f, 0.0f, 5.0f}},
        {526, 0, kObjectAura, 1, {-85.0f, 0.0f, 3.0f}},
        {526, 4, kObjectAura, 1, {-85.0f, 0.0f, 4.0f}},
        {530, 0, kObjectRisingShot, 1, {-70.0f, 30.0f, 0.0f}},
        {531, 4, kObjectRisingShot, 1, {-40.0f, 50.0f, 0.0f}},
        {540, 0, kObjectSkillBomb, 1, {4.0f, 0.0f, 0.0f}},
        {541, 4, kObjectSkillBomb, 1, {4.0f, 0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        RunSkill(c.action, c.level);
        SCOPED_TRACE(testing::Message() << c.action << " at level " << c.level);
        const auto made = Made(c.object);
        ASSERT_EQ(made.size(), c.count);
        EXPECT_EQ(made[0].params, c.firstParams);
        EXPECT_EQ(spiritChanges, 1) << "spirit is spent once";
        EXPECT_LT(fighter->spirit, spiritBefore);
        EXPECT_GE(fighter->cardGauge, gaugeBefore + 50);
    }
}

TEST_F(QolbeySkills, TheAuraLevelsOfTheRushesAndTheShotAngleInTheAir) {
    struct Case {
        std::int16_t action;
        int level;
        bool air;
        std::int16_t object;
        float param;
        int index;
    };
    const Case cases[] = {
        {525, 2, false, kObjectAura, 4.0f, 2},       {525, 3, false, kObjectAura, 4.0f, 2},
        {526, 2, false, kObjectAura, 3.0f, 2},       {526, 3, false, kObjectAura, 4.0f, 2},
        {505, 2, false, kObjectSkillShot, 27.5f, 1}, {505, 3, false, kObjectSkillShot, 35.0f, 1},
        {506, 0, true, kObjectSkillShot, 30.0f, 0},
    };
    for (const Case& c : cases) {
        RunSkill(c.action, c.level, c.air);
        const auto made = Made(c.object);
        ASSERT_EQ(made.size(), 1u) << c.action;
        EXPECT_FLOAT_EQ(made[0].params[static_cast<std::size_t>(c.index)], c.param)
            << c.action << " at level " << c.level;
    }
}

// Held through the charge, the throw stops charging at 60 frames: 60 (B) or 120 (C) fortieths.
TEST_F(QolbeySkills, TheBombThrowChargesWhileItsButtonIsHeld) {
    struct Case {
        std::int16_t action;
        bool air;
        InputWord button;
        float charge;
    };
    const Case cases[] = {{540, false, 0x20, 60.0f / 40.0f},
                          {541, false, 0x40, 120.0f / 40.0f},
                          {542, true, 0x20, 60.0f / 40.0f}};
    for (const Case& c : cases) {
        Reset();
        Script(0, 0, c.button);
        if (c.air) fighter->y = 400.0f;
        fighter->SetAction(c.action);
        StartTrace();
        for (int i = 0; i < 200 && fighter->action == c.action; ++i) RunFrame();
        const auto bombs = Made(kObjectSkillBomb);
        ASSERT_EQ(bombs.size(), 1u) << c.action;
        EXPECT_FLOAT_EQ(bombs[0].params[1], c.charge) << c.action;
    }
    // The air throw's set-up leaves the aura behind the fighter.
    Reset();
    fighter->y = 400.0f;
    fighter->SetAction(542);
    const auto auras = Objects(*fighter, kObjectSkillBomb);
    ASSERT_EQ(auras.size(), 1u);
    EXPECT_EQ(auras[0]->part, 11);
    EXPECT_EQ(auras[0]->layer, -1);
}

TEST_F(QolbeySkills, TheDashStartsSoonerAtLevelTwoAndHopsAfterTwentyFrames) {
    struct Case {
        int level;
        int auraFrame;  // the frame of the run the dash starts in
        bool hopCancellable;
    };
    for (const Case& c : {Case{0, 19, false}, Case{2, 15, true}}) {
        RunSkill(500, c.level);
        EXPECT_EQ(FirstMade(kObjectAura), c.auraFrame) << c.level;
        EXPECT_EQ(Made(kObjectPuff).size(), 7u) << c.level << ": a puff every third frame";
        EXPECT_EQ(fighter->action, 504) << c.level;
        EXPECT_EQ(fighter->hitResult != 0, c.hopCancellable) << c.level;
    }
}

TEST_F(QolbeySkills, AGuardedDashReboundsAndAHitOneDashesOn) {
    struct Case {
        std::int32_t result;
        bool rebounds;
    };
    for (const Case& c : {Case{2, true}, Case{1, false}, Case{3, false}}) {
        Reset();
        fighter->SetAction(500);
        for (int i = 0; i < 40 && fighter->part != 1; ++i) RunFrame();
        ASSERT_EQ(fighter->part, 1);
        RunFrame();
        fighter->hitResult = c.result;
        RunFrame();
        EXPECT_EQ(fighter->part != 1, c.rebounds) << c.result;
        if (c.rebounds) {
            EXPECT_FLOAT_EQ(fighter->vx, -5.0f + 0.0f);
            EXPECT_FLOAT_EQ(fighter->gravity, 0.35f);
        }
    }
}

TEST_F(QolbeySkills, TheFirstRushIsStrikeInvulnerableInItsWindUpFromLevelOne) {
    for (int level : {0, 1}) {
        Reset();
        SetLevels(level);
        fighter->SetAction(520);
        RunFrame();
        EXPECT_EQ(fighter->strikeInvulTimer > 0, level >= 1) << level;
        for (int i = 0; i < 40 && fighter->part != 1; ++i) RunFrame();
        EXPECT_EQ(fighter->strikeInvulTimer, 0) << level << ": not in the rush";
    }
}

TEST_F(QolbeySkills, TheSpinTurnsThreeTimesThenRises) {
    RunSkill(510, 0);
    int spinFrames = 0;
    for (const TracedFrame& frame : Trace(0)) {
        if (frame.action == 510 && frame.part == 1) ++spinFrames;
    }
    EXPECT_EQ(spinFrames, 44) << "-1100, the first turn below -1080, is the 44th";
}

// Nothing in the module starts 599; set from outside it lays eleven pairs from frame 5, the
// first 40 ahead, pays spirit once, and its bursts end with it.
TEST_F(QolbeySkills, TheLineOfBurstsLaysElevenPairsAndEndsWithTheLine) {
    RunSkill(599, 0);
    const auto bursts = Made(kObjectBurst);
    const auto shots = Made(kObjectLargeShot);
    ASSERT_EQ(bursts.size(), 11u);
    EXPECT_EQ(shots.size(), 11u);
    EXPECT_FLOAT_EQ(bursts[0].x - 480.0f, 40.0f);
    EXPECT_FLOAT_EQ(bursts[10].x - bursts[0].x, 200.0f);
    EXPECT_EQ(shots[0].part, 1) << "charged large shots";
    EXPECT_EQ(spiritChanges, 1);
    EXPECT_EQ(fighter->action, 0);
    RunFrame();
    EXPECT_TRUE(Objects(*fighter, kObjectBurst).empty()) << "the bursts end with the line";
}

}  // namespace qolbey_skills_test_local
}  // namespace
