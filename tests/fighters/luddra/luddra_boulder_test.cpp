// Luddra's boulder: when the gathered rock grows by level, and how many grazes and survived
// clashes each size of thrown rock takes before it breaks.
#include "fighters/luddra/luddra_fixture.h"
#include "fighters/luddra/luddra_ids.h"

namespace {
namespace luddra_boulder_test_local {

using namespace luddra;

constexpr int kButtonB = 1;
constexpr std::int32_t kGraze = 6;
constexpr std::int32_t kSurvivedClash = 8;

class LuddraBoulder : public LuddraFixture {};

// Held, the rock grows into its second stage after 45 frames and its third 60 frames later;
// at level 4 after 30 and 40. Each growth flashes (part 12).
TEST_F(LuddraBoulder, TheGatheredRockGrowsSoonerAtLevelFour) {
    for (const auto& [level, first, second] : {std::tuple{0, 45, 60}, {4, 30, 40}}) {
        Reset();
        SetLevel(4, level);
        const ActionRun run = RunAction(505, {.button = kButtonB, .held = true, .limit = 150});
        std::vector<int> flashes;
        int gathered = 0;
        for (std::size_t frame = 0; frame < Trace(0).size(); ++frame) {
            for (const TracedObject& o : Trace(0)[frame].created) {
                if (o.action != kObjectBoulder) continue;
                if (o.part == 7) gathered = static_cast<int>(frame);
                if (o.part == 12) flashes.push_back(static_cast<int>(frame));
            }
        }
        ASSERT_EQ(flashes.size(), 2u) << level;
        EXPECT_EQ(flashes[0] - gathered, first) << level;
        EXPECT_EQ(flashes[1] - flashes[0], second + 1) << level;
        EXPECT_EQ(run.spent, 200);
    }
}

// A thrown rock in the air, struck by `result` `times` times: alive after the last?
struct ContactCase {
    float part;
    std::int32_t result;
    int times;
    bool survives;
};

TEST_F(LuddraBoulder, EachSizeOfRockTakesItsOwnGrazesAndClashes) {
    const ContactCase cases[] = {
        {0.0f, kGraze, 4, true},          {0.0f, kGraze, 5, false},
        {0.0f, kSurvivedClash, 1, false}, {1.0f, kGraze, 9, true},
        {1.0f, kGraze, 10, false},        {1.0f, kSurvivedClash, 2, true},
        {1.0f, kSurvivedClash, 3, false}, {2.0f, kGraze, 30, true},
        {2.0f, kSurvivedClash, 9, true},  {2.0f, kSurvivedClash, 10, false},
    };
    for (const ContactCase& c : cases) {
        Reset();
        const float params[] = {0.0f, 0.0f, c.part, 0.0f};
        CharacterObject* rock =
            fighter->CreateObject(kObjectBoulder, 600.0f, 500.0f, 1, kLayerFront, params, 4);
        RunFrame();
        for (int i = 0; i < c.times && rock->alive; ++i) {
            rock->hitResult = c.result;
            RunFrame();
        }
        EXPECT_EQ(rock->alive != 0, c.survives)
            << "part " << c.part << " result " << c.result << " x" << c.times;
    }
}

}  // namespace luddra_boulder_test_local
}  // namespace
