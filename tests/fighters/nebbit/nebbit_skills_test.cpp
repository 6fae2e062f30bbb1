// Nebbit's skills by the numbers their text gives: costs, objects and the frames the level
// cuts.
#include "fighters/nebbit/nebbit_fixture.h"

namespace {
namespace nebbit_skills_test_local {

class NebbitSkills : public NebbitFixture {};

// The rush: from level 1 its frame 7 gives way on the tick it begins instead of lasting six;
// from level 3 its frame 13
// lasts 5 ticks (500) or 10 (501) instead of 15. Each costs 200 spirit for 50 card gauge
// and leaves one aura 810 125 up.
TEST_F(NebbitSkills, TheRushIsCutShortByLevelAndLeavesItsAura) {
    struct Case {
        std::int16_t action;
        int level;
        int frames;
    };
    const Case cases[] = {{500, 0, 56}, {500, 1, 50}, {500, 2, 50}, {500, 3, 40},
                          {501, 0, 56}, {501, 3, 45}, {501, 4, 45}};
    for (const Case& c : cases) {
        Reset();
        SetLevel(0, c.level);
        const ActionRun run = RunAction(c.action);
        EXPECT_EQ(run.frames, c.frames) << c.action << " level " << c.level;
        EXPECT_EQ(run.spent, 200) << c.action;
        EXPECT_EQ(run.gauge, 50) << c.action;
        const std::vector<MadeObject> auras = run.Only(810);
        ASSERT_EQ(auras.size(), 1u) << c.action;
        EXPECT_FLOAT_EQ(auras[0].y, 125.0f);
    }
}

}  // namespace nebbit_skills_test_local
}  // namespace
