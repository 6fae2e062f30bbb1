// Runs every registered fighter's movement trajectories (tests/fighters/<folder>/
// <folder>_trajectory_table.cpp) through the real frame order and compares the frames that
// matter.
#include "fighters/common/movement_trajectory.h"

#include <cctype>

#include "support/built_common_pattern.h"

namespace {

// Forward moves start near the left wall, backward ones near the right, so that neither
// reaches a wall or the opponent.
constexpr float kForwardStartX = 240.0f;
constexpr float kBackStartX = 1000.0f;
// One tolerance serves offsets from the start and velocities alike.
constexpr float kPlace = 0.01f;

// Row x values are offsets from the start, so a single negative one marks the whole case as
// backward and starts it at 1000 instead of 240.
bool MovesBack(const TrajectoryCase& c) {
    for (const TrajectoryPoint& p : c.points) {
        if (p.x < 0.0f) return true;
    }
    return false;
}

}  // namespace

void MovementTrajectoryTest::SetUpTestSuite() {
    ASSERT_TRUE(LoadBuiltCommonPattern());
}
void MovementTrajectoryTest::TearDownTestSuite() {
    UnloadBuiltCommonPattern();
}

// GoogleTest accepts only letters, digits and underscores in parameter names, so other characters
// are dropped and the next letter is raised: action 200 named "dash, held" gives 200_DashHeld. Two
// cases of one suite must not reduce to the same name.
std::string TrajectoryCaseName(const ::testing::TestParamInfo<TrajectoryParam>& info) {
    std::string name = std::to_string(info.param.c.action) + "_";
    bool upper = true;
    for (const char* p = info.param.c.name; *p; ++p) {
        if (std::isalnum(static_cast<unsigned char>(*p))) {
            name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(*p))) : *p;
            upper = false;
        } else {
            upper = true;
        }
    }
    return name;
}

TEST_P(MovementTrajectoryTest, FollowsItsRows) {
    const TrajectoryCase& c = GetParam().c;
    std::unique_ptr<TrajectoryRig> rig = GetParam().makeRig();
    const float startX = MovesBack(c) ? kBackStartX : kForwardStartX;
    rig->Start(c, startX);
    CharacterEx& f = rig->Fighter();
    int frame = 0;
    for (const TrajectoryPoint& want : c.points) {
        // The frame count carries over between rows, so rows must be in rising frame order. A row
        // at frame 0 checks the state Start leaves.
        while (frame < want.frame) {
            f.stickX = c.stickX;
            f.stickY = c.stickY;
            rig->RunFrame();
            ++frame;
        }
        SCOPED_TRACE(testing::Message()
                     << GetParam().fighter << " " << c.name << ", frame " << want.frame);
        // A wrong action ends the case, since later numbers would describe another move; the other
        // mismatches are all reported.
        ASSERT_EQ(f.action, want.action);
        EXPECT_EQ(f.part, want.part);
        EXPECT_NEAR(f.x - startX, want.x, kPlace);
        EXPECT_NEAR(f.y, want.y, kPlace);
        EXPECT_NEAR(f.vx, want.vx, kPlace);
        EXPECT_NEAR(f.vy, want.vy, kPlace);
        // A facing of 0 in a row leaves the facing unchecked.
        if (want.facing != 0) {
            EXPECT_EQ(f.facing, want.facing);
        }
    }
}
