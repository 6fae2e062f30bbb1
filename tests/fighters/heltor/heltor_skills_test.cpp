// Heltor's skills 500-571 at skill levels 0 and 4: each one pays its cost once, at the frame
// it creates its objects, and creates as many as its level asks, with the parameters the
// level gives; the level branches of the recovery and the stream's button.
#include <set>
#include <utility>

#include "fighters/heltor/heltor_fixture.h"
#include "fighters/heltor/heltor_object.h"

namespace {
namespace heltor_skills_test_local {

using namespace heltor;

// Runs each skill from its first frame until the fighter leaves the action and judges it by the
// trace: which objects appeared, with which parameters, and at which part and frame of the
// fighter. RunSkill prepares the bench, notes spirit and gauge just before the cast and fills the
// trace; MadeBySkill then filters that trace, so it describes the latest run. The last tests set
// up their own runs, because they depend on when the button is let go or on the height of the
// cast.
constexpr InputWord kHoldB = 0x20;
// Holds bit 0x40 in addition to the 0x20 of kHoldB.
constexpr InputWord kHoldBC = 0x60;

class HeltorSkills : public HeltorFixture {
  protected:
    // Every skill at `level` (the fighter's frame refreshes the effective levels from these).
    void SetLevels(int level) {
        // Writes the raw levels and refreshes the effective ones at once, so the cast already
        // starts with them.
        for (auto& l : fighter->skillLevels) l = static_cast<std::uint8_t>(level);
        fighter->RefreshEffectiveSkillLevels();
    }
    // Starts `action` at skill level `level` (in the air for the air forms) and runs it to
    // its end, tracing it.
    void RunSkill(std::int16_t action, int level, bool air, bool holdB = false) {
        // The order matters: Reset comes first, then levels, input and position, then the
        // snapshots, and the action last. The trace starts after the action is set and before the
        // first frame runs.
        Reset();
        opponent->x = 1200.0f;
        SetLevels(level);
        // Held from bench frame 0. The orb stream ends early once the button is let go, and would
        // give 3 orbs instead of 6 at level 0.
        if (holdB) Script(0, 0, kHoldBC);
        if (air) {
            fighter->y = 300.0f;
            // Enters the common fall before the skill itself, so the air forms start from a
            // fighter already in the air at height 300.
            fighter->SetAction(9);
        }
        spiritChanges = 0;
        spiritBefore = fighter->spirit;
        gaugeBefore = fighter->cardGauge;
        fighter->SetAction(action);
        StartTrace();
        for (int i = 0; i < 300 && fighter->action == action; ++i) {
            const std::int16_t spirit = fighter->spirit;
            RunFrame();
            // Counts the frames in which spirit moved. A cost taken in two halves would leave the
            // same total but count 2.
            if (fighter->spirit != spirit) ++spiritChanges;
        }
    }
    // The objects `id` the skill itself created, with the fighter's part and frame then.
    struct Made {
        int count = 0;
        int part = -1;
        int frame = -1;
        std::vector<std::vector<float>> params;
        std::vector<std::pair<float, float>> places;
    };
    Made MadeBySkill(std::int16_t id) const {
        Made made;
        for (const TracedFrame& frame : Trace(0)) {
            for (const TracedObject& object : frame.created) {
                // Takes just the objects the fighter's action made itself; a geyser raised by
                // another geyser, for example, is left out.
                if (object.action != id || !object.byAction) continue;
                // Part and frame come from the first object. For the stream, which makes its orbs
                // over many ticks, they describe the first orb.
                if (made.count == 0) {
                    made.part = frame.part;
                    made.frame = frame.frame;
                }
                ++made.count;
                // `params` and `places` are filled together, so the same index in both belongs to
                // the same object.
                made.params.push_back(object.params);
                made.places.emplace_back(object.x, object.y);
            }
        }
        return made;
    }
    std::int16_t spiritBefore = 0;
    std::int16_t gaugeBefore = 0;
    int spiritChanges = 0;  // frames in which the spirit changed
};

struct SkillCase {
    std::int16_t action;
    bool air;
    std::int16_t object;
    int level;
    int count;
    int part;  // the fighter's part and frame when the objects appear
    int frame;
};

// Most skills make the same number at both levels; the stream goes from 6 orbs at level 0 to 10 at
// level 4, and the dart fan from 4 to 6.
TEST_F(HeltorSkills, EachSkillPaysOnceAndCreatesItsObjectsAtItsFrame) {
    const SkillCase cases[] = {
        {500, false, 810, 0, 1, 0, 4}, {501, false, 810, 4, 1, 0, 4},
        {505, false, 811, 0, 2, 2, 0}, {506, false, 811, 4, 2, 2, 0},
        {510, false, 812, 0, 6, 1, 0}, {511, false, 812, 4, 10, 1, 0},
        {512, true, 812, 0, 6, 1, 0},  {520, false, 815, 0, 1, 0, 5},
        {521, false, 815, 4, 1, 0, 4}, {525, false, 816, 0, 4, 0, 4},
        {526, false, 816, 4, 6, 0, 4}, {527, true, 816, 3, 6, 0, 4},
        {530, false, 817, 0, 1, 0, 4}, {531, false, 817, 4, 1, 0, 4},
        {540, false, 820, 0, 1, 0, 3}, {541, false, 820, 4, 1, 0, 3},
        {542, true, 820, 0, 1, 0, 3},  {545, false, 821, 0, 1, 0, 4},
        {546, false, 821, 4, 1, 0, 4}, {547, true, 821, 0, 1, 0, 4},
        {550, false, 822, 0, 1, 0, 1}, {551, false, 822, 4, 1, 0, 1},
        {552, true, 822, 0, 1, 0, 1},  {560, false, 825, 0, 1, 0, 4},
        {561, false, 825, 4, 1, 0, 4}, {562, true, 825, 0, 1, 0, 4},
        {565, false, 826, 0, 1, 0, 4}, {566, false, 826, 4, 1, 0, 4},
        {570, false, 827, 0, 1, 0, 4}, {571, false, 827, 4, 1, 0, 4},
    };
    for (const SkillCase& c : cases) {
        // The button is held for each row, which matters to the stream rows 510 to 512.
        RunSkill(c.action, c.level, c.air, true);
        const Made made = MadeBySkill(c.object);
        EXPECT_EQ(made.count, c.count) << c.action << " at level " << c.level;
        EXPECT_EQ(made.part, c.part) << c.action;
        EXPECT_EQ(made.frame, c.frame) << c.action;
        EXPECT_EQ(fighter->spirit, spiritBefore - 200) << c.action << ": one orb of spirit";
        EXPECT_EQ(spiritChanges, 1) << c.action << ": paid once";
        EXPECT_GT(fighter->cardGauge, gaugeBefore) << c.action;
        EXPECT_EQ(fighter->skillSlot, fighter_kit::SkillCardIndex(c.action)) << c.action;
    }
}

// Compares the parameters of the first object each cast makes. Levels do not always change them:
// 505 gives a scale of 1.5 at level 3 and at level 4.
TEST_F(HeltorSkills, LevelsSetTheObjectsParameters) {
    struct ParamCase {
        std::int16_t action;
        int level;
        std::vector<float> first;
    };
    const ParamCase cases[] = {
        {505, 0, {0.0f, 1.1f, 0.0f}},       {505, 3, {0.0f, 1.5f, 0.0f}},
        {505, 4, {0.0f, 1.5f, 0.0f}},       {506, 0, {0.0f, 1.5f, 0.0f}},
        {506, 4, {0.0f, 2.2f, 0.0f}},       {570, 0, {240.0f, 17.5f, 0.0f}},
        {570, 4, {480.0f, 27.5f, 0.0f}},    {571, 0, {120.0f, 25.0f, 0.0f}},
        {571, 4, {240.0f, 35.0f, 0.0f}},    {520, 0, {4.0f, 17.5f, 0.0f}},
        {521, 0, {8.0f, 17.5f, 0.0f}},      {530, 0, {4.0f, 7.5f, 0.0f, 0.0f}},
        {531, 0, {4.0f, 7.5f, 0.0f, 1.0f}}, {565, 0, {0.0f, 10.0f, 0.0f}},
        {566, 0, {0.0f, 20.0f, 0.0f}},      {541, 0, {0.0f, 0.0f, 4.0f}},
        {500, 0, {0.0f, 12.5f, 4.0f}},      {501, 0, {-45.0f, 12.5f, 4.0f}},
    };
    for (const ParamCase& c : cases) {
        RunSkill(c.action, c.level, false);
        bool found = false;
        for (const TracedFrame& frame : Trace(0)) {
            for (const TracedObject& made : frame.created) {
                if (!made.byAction || found) continue;
                found = true;
                // The sizes are asserted first because the loop below indexes both lists by the
                // expected length.
                ASSERT_EQ(made.params.size(), c.first.size()) << c.action;
                for (std::size_t i = 0; i < c.first.size(); ++i) {
                    EXPECT_FLOAT_EQ(made.params[i], c.first[i]) << c.action << " level " << c.level;
                }
            }
        }
        // Without this, a skill that created nothing would pass, as no parameter would have been
        // compared.
        EXPECT_TRUE(found) << c.action;
    }
}

TEST_F(HeltorSkills, TheGeysersStandEitherSideAndTheDartsFanByLevel) {
    RunSkill(505, 0, false);
    const Made geysers = MadeBySkill(811);
    ASSERT_EQ(geysers.count, 2);
    // The two geysers stand at 580 and 380, each 100 from the middle at 480, the one in front
    // first.
    EXPECT_FLOAT_EQ(geysers.places[0].first, 580.0f);
    EXPECT_FLOAT_EQ(geysers.places[1].first, 380.0f);

    // Levels 2 and 3 lie on either side of the change from four darts to six. The lists are
    // compared in order, so the extra pair at -90 and 90 has to come last.
    for (int level : {2, 3}) {
        RunSkill(525, level, false);
        const Made darts = MadeBySkill(816);
        std::vector<float> angles;
        for (const auto& p : darts.params) angles.push_back(p[0]);
        const std::vector<float> expected = level < 3
                                                ? std::vector<float>{45, 20, -45, -20}
                                                : std::vector<float>{45, 20, -45, -20, -90, 90};
        EXPECT_EQ(angles, expected) << "level " << level;
    }
}

TEST_F(HeltorSkills, TheBeamColumnStandsByTheFormsHeight) {
    RunSkill(546, 0, false);
    // at(0) throws when no column was made, so a missing object fails the test instead of reading
    // past the end.
    EXPECT_FLOAT_EQ(MadeBySkill(821).places.at(0).second, 235.0f);
    RunSkill(547, 0, true);
    EXPECT_FLOAT_EQ(MadeBySkill(821).places.at(0).second, 335.0f) << "35 above the fighter";
    RunSkill(548, 0, true);
    // This form also starts at height 300, yet its column stands at 35, so its height does not
    // follow the fighter's as 547's does with 300 + 35.
    EXPECT_FLOAT_EQ(MadeBySkill(821).places.at(0).second, 35.0f) << "35 above the floor";
}

// The parts and frames 565 shows at a level.
std::set<std::pair<int, int>> Shown(const std::vector<TracedFrame>& trace, int part) {
    // A set, so an animation frame shown for several ticks counts once; the result measures
    // distinct frames, not time.
    std::set<std::pair<int, int>> shown;
    for (const TracedFrame& frame : trace) {
        if (frame.action == 565 && frame.part == part) shown.insert({frame.part, frame.frame});
    }
    return shown;
}

TEST_F(HeltorSkills, TheRushingPillarsRecoveryShortensWithLevel) {
    // At level 4 part 2 is skipped altogether; levels 2 and 3 show two of its frames, levels 0 and
    // 1 four.
    const struct {
        int level;
        std::size_t framesOfPart2;
    } cases[] = {{4, 0}, {3, 2}, {2, 2}, {1, 4}, {0, 4}};
    for (const auto& c : cases) {
        RunSkill(565, c.level, false);
        EXPECT_EQ(Shown(Trace(0), 2).size(), c.framesOfPart2) << "level " << c.level;
    }
}

// The stream's first orb comes at tick 0 of part 1, then one every 4 ticks; a let-go button
// ends part 1 at tick 10 at the earliest.
TEST_F(HeltorSkills, TheOrbStreamFollowsTheButton) {
    // Held, the orbs stop at 6 or 10 although part 1 lasts 60 ticks; ten of them take ticks 0 to
    // 36. Let go at once, part 1 still lasts 10 ticks, which fits orbs at ticks 0, 4 and 8
    // whatever the level.
    const struct {
        int releaseFrame;  // bench frame B is let go (-1: held throughout)
        int level;
        int orbs;
        int part1Ticks;
    } cases[] = {{-1, 0, 6, 60}, {-1, 4, 10, 60}, {0, 0, 3, 10}, {0, 4, 3, 10}};
    for (const auto& c : cases) {
        Reset();
        SetLevels(c.level);
        Script(0, 0, kHoldB);
        // The empty input takes over one bench frame after releaseFrame, so the button is still
        // down on frame 0 itself.
        if (c.releaseFrame >= 0) Script(0, c.releaseFrame + 1, 0);
        fighter->SetAction(510);
        StartTrace();
        for (int i = 0; i < 200 && fighter->action == 510; ++i) RunFrame();
        int orbs = 0;
        int ticks = 0;
        for (const TracedFrame& frame : Trace(0)) {
            if (frame.action == 510 && frame.part == 1) ++ticks;
            for (const TracedObject& made : frame.created)
                orbs += made.action == 812 && made.part == 0;
        }
        EXPECT_EQ(orbs, c.orbs) << "level " << c.level << " release " << c.releaseFrame;
        EXPECT_EQ(ticks, c.part1Ticks) << "level " << c.level << " release " << c.releaseFrame;
    }
}

// Falling from frame 8, a dart fan cast low lands and plays its landing part on the floor;
// one cast high runs out of its air part first and takes the common fall.
TEST_F(HeltorSkills, AnAirSkillLandsInItsLandingPartOrFalls) {
    const struct {
        float height;
        bool landed;
    } cases[] = {{20.0f, true}, {300.0f, false}};
    for (const auto& c : cases) {
        Reset();
        fighter->y = c.height;
        // The common fall comes first, as in RunSkill, and the dart cast then replaces it.
        fighter->SetAction(9);
        fighter->SetAction(527);
        StartTrace();
        for (int i = 0; i < 200 && fighter->action == 527; ++i) RunFrame();
        bool landingPart = false;
        for (const TracedFrame& frame : Trace(0)) {
            if (frame.action == 527 && frame.part == 1) {
                landingPart = true;
                // Checked on each traced frame of the landing part, so the fighter has to be on
                // the floor from the first one on.
                EXPECT_FLOAT_EQ(frame.y, 0.0f);
            }
        }
        EXPECT_EQ(landingPart, c.landed) << "from " << c.height;
        // The loop ends when the cast is over, so this is the action that followed it: 0 after a
        // landing, 9 when the cast ran out in the air.
        EXPECT_EQ(fighter->action, c.landed ? 0 : 9) << "from " << c.height;
    }
}

}  // namespace heltor_skills_test_local
}  // namespace
