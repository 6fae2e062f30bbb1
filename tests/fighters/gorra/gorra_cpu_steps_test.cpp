// Gorra's two long-range steps in the shared CPU program 1, each on a scripted draw: from
// beyond 320 away, a random(1000) of at most 2 (under an airborne opponent) or at most 20
// (both on the ground) with 400 spirit writes the 623 word with B or C and ends the list.
// Nearer, nothing is drawn.
#include "fighters/common/shared_ai_fixture.h"
#include "fighters/gorra/gorra.h"

namespace {
namespace gorra_cpu_steps_test_local {

using namespace shared_ai;

enum class Step { kAntiAir, kGround };

struct Case {
    const char* name;
    Step step;
    float distance;
    std::int16_t spirit;
    std::uint32_t draw;
    CommandFlags written;  // 0: none, and the list goes on
    Log log;
};

const Log kDraw = {"R1000"};

const Case kCases[] = {
    {"anti-air at its odds", Step::kAntiAir, 321.0f, 400, 2, k623B, kDraw},
    {"anti-air past its odds", Step::kAntiAir, 321.0f, 400, 3, 0, kDraw},
    {"anti-air at 320", Step::kAntiAir, 320.0f, 1000, 0, 0, {}},
    {"anti-air short of spirit", Step::kAntiAir, 700.0f, 399, 0, 0, kDraw},
    {"ground at its odds", Step::kGround, 321.0f, 400, 20, k623C, kDraw},
    {"ground past its odds", Step::kGround, 321.0f, 400, 21, 0, kDraw},
    {"ground at 320", Step::kGround, 320.0f, 1000, 0, 0, {}},
    {"ground short of spirit", Step::kGround, 700.0f, 399, 0, 0, kDraw},
};

class GorraCpuSteps : public SharedAiTest {};

TEST_F(GorraCpuSteps, EachWritesItsWordFromAfarAtItsOdds) {
    for (const Case& k : kCases) {
        SCOPED_TRACE(k.name);
        Place(500.0f, 0.0f, 500.0f + k.distance, k.step == Step::kAntiAir ? 200.0f : 0.0f);
        self.spirit = k.spirit;
        input = {};
        bool ended = false;
        Run(
            [&k, &ended](CpuFrame& c) {
                const SharedAi1Steps& steps = gorra::CpuSteps();
                ended =
                    k.step == Step::kAntiAir ? steps.AfterAntiAir(c) : steps.AfterGroundCommands(c);
            },
            {k.draw});
        EXPECT_EQ(input.commands, k.written);
        EXPECT_EQ(ended, k.written != 0) << "a written word ends the list";
        EXPECT_EQ(draws.log, k.log);
    }
}

}  // namespace gorra_cpu_steps_test_local
}  // namespace
