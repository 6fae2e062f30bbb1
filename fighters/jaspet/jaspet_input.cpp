// Jaspet::HandleInput: the framework's input step over Jaspet's four tables.
#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/common/normal_input_conditions.h"
#include "fighters/jaspet/jaspet.h"
#include "fighters/jaspet/jaspet_ids.h"

namespace {

using namespace fighter_kit;
using namespace normal_input;

// Table 4: normal attacks. From the chain's third hit the fourth follows the stick.
constexpr int kFarDistance = 110;

bool ChainFrom321Down(const CharacterEx& t) {
    return Chained(t, 321) && Down(t);
}
bool ChainFrom321Forward(const CharacterEx& t) {
    return Chained(t, 321) && NeutralY(t) && Forward(t);
}

constexpr NormalRow kJaspetNormals[] = {
    {kButtonA, false, 305, DashForward, NormalLevelTest::kLevel},
    {kButtonA, false, 304, DownForward, NormalLevelTest::kLevel},
    {kButtonA, false, 303, DownOnly, NormalLevelTest::kLevelOrRunning},
    {kButtonA, false, 302, NeutralForward, NormalLevelTest::kLevel},
    {kButtonA, false, 330, BackNotUp, NormalLevelTest::kLevelOrRunning},
    {kButtonA, false, 324, ChainFrom321Down, NormalLevelTest::kNoTest},
    {kButtonA, false, 323, ChainFrom321Forward, NormalLevelTest::kNoTest},
    {kButtonA, false, 322, ChainFrom<321>, NormalLevelTest::kNoTest},
    {kButtonA, false, 321, ChainFrom<320>, NormalLevelTest::kNoTest},
    {kButtonA, false, 320, ChainFrom<300>, NormalLevelTest::kNoTest},
    {kButtonA, false, 301, FartherThan<kFarDistance>, NormalLevelTest::kLevel},
    {kButtonA, false, 300, Free, NormalLevelTest::kLevel},
    {kButtonA, true, 309, UpStill, NormalLevelTest::kLevel},
    {kButtonA, true, 308, DownOnly, NormalLevelTest::kLevel},
    {kButtonA, true, 307, NeutralForward, NormalLevelTest::kLevel},
    {kButtonA, true, 306, Free, NormalLevelTest::kLevel},
    {kButtonB, false, 408, DashForward, NormalLevelTest::kNoTest},
    {kButtonB, false, 402, ShotDown, NormalLevelTest::kLevel},
    {kButtonB, false, 401, ShotForward, NormalLevelTest::kLevel},
    {kButtonB, false, 400, Shot, NormalLevelTest::kLevel},
    {kButtonB, true, 406, ShotDown, NormalLevelTest::kLevel},
    {kButtonB, true, 405, ShotForwardNotDown, NormalLevelTest::kLevel},
    {kButtonB, true, 404, Shot, NormalLevelTest::kLevel},
    {kButtonC, false, kDashC, DashForward, NormalLevelTest::kNoTest},
    {kButtonC, false, 412, ShotDown, NormalLevelTest::kLevel},
    {kButtonC, false, 411, ShotForward, NormalLevelTest::kLevel},
    {kButtonC, false, 410, Shot, NormalLevelTest::kLevel},
    {kButtonC, true, 415, ShotForwardNotDown, NormalLevelTest::kLevel},
    {kButtonC, true, 414, Shot, NormalLevelTest::kLevel},
};

constexpr InputTables kJaspetInputTables = {{}, {}, {}, kJaspetNormals, 4, nullptr};

}  // namespace

void Jaspet::HandleInput() {
    std::uint8_t noAirSkill = 0;  // no skill of Jaspet's is spent until landing
    RunInputStep(*this, kJaspetInputTables, noAirSkill);
}
