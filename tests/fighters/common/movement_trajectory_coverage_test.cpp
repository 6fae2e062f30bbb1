// Every movement action a module runs has trajectory rows. The ids come from the module's own
// action table (its descriptor's look-up over the kit's movement programs), so a movement
// action a module adds or takes over needs its rows the moment it is built.
#include <set>
#include <string>

#include "battle/fighter_kit/movement_actions.h"
#include "fighters/common/movement_trajectory.h"
#include "fighters/fighter_descriptor.h"

std::map<std::string, std::vector<TrajectoryCase>>& RegisteredTrajectoryTables() {
    static std::map<std::string, std::vector<TrajectoryCase>> tables;
    return tables;
}

namespace {
namespace movement_trajectory_coverage_test_local {

// Standing, crouching and rising (0-3) move the fighter only by what it already had, and so
// do the landing 10 and the stops 204, 205 and 215, which brake what the action before them
// gave (the rows of those actions check them where they reach them). The homing flight 217
// is in the table of every module that takes the kit's programs whole, though nothing starts
// it and most fighters have no numbers of their own for it.
bool LaunchesItself(int id) {
    return id >= 4 && id != 10 && id != 204 && id != 205 && id != 215 && id != 217;
}

// The kit's movement ids that move the fighter by velocities of their own.
std::set<std::int16_t> KitMovementIds() {
    std::set<std::int16_t> ids;
    for (std::size_t i = 0; i <= fighter_kit::kBackRunStopProgram; ++i) {
        const fighter_kit::MovementProgramEntry& program = fighter_kit::MovementProgram(i);
        for (int id = program.first; id <= program.last; ++id) {
            if (LaunchesItself(id)) ids.insert(static_cast<std::int16_t>(id));
        }
    }
    return ids;
}

// The ids a table's rows check: each case's own action and every action its points reach
// (a landing 10, a dash's stop 204, a flight's landing 215).
std::set<std::int16_t> CoveredIds(const std::vector<TrajectoryCase>& cases) {
    std::set<std::int16_t> ids;
    for (const TrajectoryCase& c : cases) {
        ids.insert(c.action);
        for (const TrajectoryPoint& p : c.points) ids.insert(p.action);
    }
    return ids;
}

class TrajectoryCoverage : public ::testing::TestWithParam<const FighterDescriptor*> {};

TEST_P(TrajectoryCoverage, EveryMovementIdTheModuleRunsHasRows) {
    const FighterDescriptor& module = *GetParam();
    ASSERT_NE(module.hasAction, nullptr);
    const auto& tables = RegisteredTrajectoryTables();
    const auto table = tables.find(module.folder);
    ASSERT_NE(table, tables.end()) << module.folder << " registers no trajectory table";
    const std::set<std::int16_t> covered = CoveredIds(table->second);
    for (const std::int16_t id : KitMovementIds()) {
        if (!module.hasAction(id)) continue;
        EXPECT_TRUE(covered.contains(id))
            << module.folder << " runs movement action " << id << " but no row checks it";
    }
}

std::string FolderName(const ::testing::TestParamInfo<const FighterDescriptor*>& info) {
    return info.param->folder;
}

INSTANTIATE_TEST_SUITE_P(EveryFighter, TrajectoryCoverage,
                         ::testing::ValuesIn(FighterDescriptors()), FolderName);

}  // namespace movement_trajectory_coverage_test_local
}  // namespace
