// Zandow::HandleInput: the framework's input step over Zandow's four tables.
#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/common/normal_input_conditions.h"
#include "fighters/zandow/zandow.h"

namespace {

using namespace fighter_kit;
using namespace normal_input;

// Table 4: normal attacks, first match wins. The far A starts beyond 140 px.
constexpr int kFarDistance = 140;

constexpr NormalRow kZandowNormals[] = {
    {kButtonA, false, 305, DashForward, NormalLevelTest::kLevel},
    {kButtonA, false, 304, DownForward, NormalLevelTest::kLevel},
    {kButtonA, false, 303, DownOnly, NormalLevelTest::kLevelOrRunning},
    {kButtonA, false, 302, NeutralForward, NormalLevelTest::kLevel},
    {kButtonA, false, 330, BackNotUp, NormalLevelTest::kLevel},
    {kButtonA, false, 322, ChainFrom<321>, NormalLevelTest::kNoTest},
    {kButtonA, false, 321, ChainFrom<320>, NormalLevelTest::kNoTest},
    {kButtonA, false, 320, ChainFrom<300>, NormalLevelTest::kNoTest},
    {kButtonA, false, 301, FartherThan<kFarDistance>, NormalLevelTest::kLevel},
    {kButtonA, false, 300, Free, NormalLevelTest::kLevel},
    {kButtonA, true, 309, UpStill, NormalLevelTest::kLevel},
    {kButtonA, true, 308, DownOnly, NormalLevelTest::kLevel},
    {kButtonA, true, 307, NeutralForward, NormalLevelTest::kLevel},
    {kButtonA, true, 306, Free, NormalLevelTest::kLevel},
    // Out of the dash, B and C strike with the body: no level or spirit test.
    {kButtonB, false, 408, DashForward, NormalLevelTest::kNoTest},
    // On the ground B shoots with 200 spirit.
    {kButtonB, false, 402, ShotDown, NormalLevelTest::kLevel},
    {kButtonB, false, 401, ShotForward, NormalLevelTest::kLevel},
    {kButtonB, false, 400, Shot, NormalLevelTest::kLevel},
    {kButtonB, true, 406, ShotDown, NormalLevelTest::kLevel},
    {kButtonB, true, 405, ShotForward, NormalLevelTest::kLevel},
    {kButtonB, true, 404, Shot, NormalLevelTest::kLevel},
    {kButtonC, false, 418, DashForward, NormalLevelTest::kNoTest},
    // C shoots with 200 spirit; in the air only the live stick chooses the down C.
    {kButtonC, false, 412, ShotDown, NormalLevelTest::kLevel},
    {kButtonC, false, 411, ShotForward, NormalLevelTest::kLevel},
    {kButtonC, false, 410, Shot, NormalLevelTest::kLevel},
    {kButtonC, true, 416, ShotLiveDown, NormalLevelTest::kLevel},
    {kButtonC, true, 415, ShotForwardNotDown, NormalLevelTest::kLevel},
    {kButtonC, true, 414, Shot, NormalLevelTest::kLevel},
};

constexpr InputTables kZandowInputTables = {{}, {}, {}, kZandowNormals, 4, nullptr};

}  // namespace

void Zandow::HandleInput() {
    std::uint8_t noAirSkill = 0;  // no skill of Zandow's is spent until landing
    RunInputStep(*this, kZandowInputTables, noAirSkill);
}
