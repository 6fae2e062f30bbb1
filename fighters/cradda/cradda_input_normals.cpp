// Cradda's normal attacks by button, tried row by row: A strikes and splashes, B bursts and C
// heavier throws (200 spirit each), chosen by the stance, the stick and the run of the dash.
#include <cmath>

#include "battle/fighter_kit/action_steps.h"
#include "fighters/common/normal_input_conditions.h"
#include "fighters/cradda/cradda_ids.h"
#include "fighters/cradda/cradda_input_step.h"

namespace {
namespace cradda_input_normals_local {

using namespace cradda;
using fighter_kit::Back;
using fighter_kit::Down;
using fighter_kit::Forward;
using fighter_kit::Up;

// The comparison is strict and takes horizontal distance only: at exactly 90 apart 301 is refused
// and the press goes on to 300.
constexpr float kFarDistance = 90.0f;

using Condition = bool (*)(const InputFrame& in);

// kNone asks only that the action exists, so the chain rows ignore the cancel level.
// kLevelOrRunning also lets 330 restart out of itself when its level falls short.
enum class LevelTest : std::uint8_t { kNone, kLevel, kLevelOrRunning };

struct AttackRow {
    int button;
    bool air;
    std::int16_t action;
    Condition when;
    LevelTest level;
    bool spirit;  // the row needs 200 spirit; with less the button's later rows are skipped
};

bool Standing(const InputFrame& in) {
    return in.stance == kStanceStanding;
}
bool Crouched(const InputFrame& in) {
    return in.stance == kStanceCrouched;
}
// Results 0 and 3 both fail here; any other value lets a chain go on.
bool Hit(const InputFrame& in) {
    return in.t.hitResult != 0 && in.t.hitResult != 3;
}
// The stick must be exactly level, so a diagonal during the run fails, as does any part of the
// dash but 1.
bool RunForward(const InputFrame& in) {
    return in.t.action == kDash && in.t.part == 1 && in.t.stickY == 0 && Forward(in.t);
}

// Unlike ContactDashRun, this leaves out the Contact test, so 305 depends on the run and its level
// alone.
bool DashRun(const InputFrame& in) {
    return RunForward(in);
}
bool ContactDashRun(const InputFrame& in) {
    return in.Contact() && RunForward(in);
}
// Needs its place above CrouchedForward, which accepts any vertical stick: forward alone tries 332
// first, down and forward goes to 304.
bool CrouchedForwardLevel(const InputFrame& in) {
    return in.Contact() && Crouched(in) && Forward(in.t) && in.t.stickY == 0;
}
bool CrouchedForward(const InputFrame& in) {
    return in.Contact() && Crouched(in) && Forward(in.t);
}
bool CrouchedFree(const InputFrame& in) {
    return in.Contact() && Crouched(in);
}
bool StandingDownForward(const InputFrame& in) {
    return in.Contact() && Standing(in) && Forward(in.t) && Down(in.t);
}
bool StandingForward(const InputFrame& in) {
    return in.Contact() && Standing(in) && Forward(in.t);
}
// Positive stickY is down, so back and down-back both pass and up-back does not.
bool StandingBack(const InputFrame& in) {
    return in.Contact() && in.t.stickY >= 0 && Back(in.t) && Standing(in);
}
bool ChainFrom320(const InputFrame& in) {
    return Hit(in) && Standing(in) && in.t.action == 320;
}
bool ChainFrom300(const InputFrame& in) {
    return Hit(in) && Standing(in) && in.t.action == 300;
}
// Without a target this fails before the distance is read, and the close attack 300 remains.
bool StandingFar(const InputFrame& in) {
    return in.t.target && std::fabs(in.t.target->x - in.t.x) > kFarDistance && Standing(in) &&
           in.Contact();
}
bool StandingFree(const InputFrame& in) {
    return in.Contact() && Standing(in);
}
bool AirUp(const InputFrame& in) {
    return in.Contact() && Up(in.t) && in.t.stickX == 0;
}
bool AirDown(const InputFrame& in) {
    return in.Contact() && Down(in.t);
}
bool AirForwardLevel(const InputFrame& in) {
    return in.Contact() && in.t.stickY == 0 && Forward(in.t);
}
bool AirChainFrom321(const InputFrame& in) {
    return Hit(in) && in.t.action == 321;
}
bool AirFree(const InputFrame& in) {
    return in.Contact();
}
bool AirForward(const InputFrame& in) {
    return in.Contact() && Forward(in.t);
}
bool AirLiveDown(const InputFrame& in) {
    return in.Contact() && in.t.stickY > 0;
}
// Shuts out down-forward even when 416 was refused for its level; that input then drops to 414,
// not 415.
bool AirLiveNotDownForward(const InputFrame& in) {
    return in.Contact() && in.t.stickY <= 0 && Forward(in.t);
}

constexpr int kA = kButtonA;
constexpr int kB = kButtonB;
constexpr int kC = kButtonC;
constexpr LevelTest kL = LevelTest::kLevel;

// The first row that passes wins, so narrow conditions stand above the free ones. The chain rows
// come after the forward and back ones: after 300 hits, a forward stick gives 302 if its level
// allows, and otherwise 320. Within a button's ground or air rows, those without a spirit cost
// must come first, as 408 does before 403, or low spirit would hide them.
constexpr AttackRow kNormals[] = {
    {kA, false, 305, DashRun, kL, false},
    {kA, false, 332, CrouchedForwardLevel, kL, false},
    {kA, false, 304, CrouchedForward, kL, false},
    {kA, false, 303, CrouchedFree, kL, false},
    {kA, false, 331, StandingDownForward, kL, false},
    {kA, false, 302, StandingForward, kL, false},
    {kA, false, 330, StandingBack, LevelTest::kLevelOrRunning, false},
    {kA, false, 321, ChainFrom320, LevelTest::kNone, false},
    {kA, false, 320, ChainFrom300, LevelTest::kNone, false},
    {kA, false, 301, StandingFar, kL, false},
    {kA, false, 300, StandingFree, kL, false},
    {kA, true, 309, AirUp, kL, false},
    {kA, true, 308, AirDown, kL, false},
    {kA, true, 307, AirForwardLevel, kL, false},
    {kA, true, 322, AirChainFrom321, LevelTest::kNone, false},
    {kA, true, 306, AirFree, kL, false},
    {kB, false, 408, ContactDashRun, kL, false},
    {kB, false, 403, CrouchedForward, kL, true},
    {kB, false, 402, CrouchedFree, kL, true},
    {kB, false, 401, StandingForward, kL, true},
    {kB, false, 400, StandingFree, kL, true},
    {kB, true, 406, AirDown, kL, true},
    {kB, true, 405, AirForward, kL, true},
    {kB, true, 404, AirFree, kL, true},
    {kC, false, 418, ContactDashRun, kL, false},
    {kC, false, 412, CrouchedForward, kL, true},
    {kC, false, 412, CrouchedFree, kL, true},
    {kC, false, 411, StandingForward, kL, true},
    {kC, false, 410, StandingFree, kL, true},
    {kC, true, 416, AirLiveDown, kL, true},
    {kC, true, 415, AirLiveNotDownForward, kL, true},
    {kC, true, 414, AirFree, kL, true},
};

// The counts are matched exactly: a heldCounts of 3 does not trigger by itself, while a release
// does at 1 or 2.
bool Triggers(const Cradda& t, int button) {
    return t.releasedCounts[button] == 1 || t.releasedCounts[button] == 2 ||
           t.heldCounts[button] == 2 || t.pressBuffer.pressed[button] != 0;
}

bool LevelAllows(const InputFrame& in, const AttackRow& row) {
    switch (row.level) {
        case LevelTest::kNone:
            return in.Has(row.action);
        case LevelTest::kLevel:
            return in.Level(row.action);
        case LevelTest::kLevelOrRunning:
            return in.Level(row.action) || (in.t.action == row.action && in.Has(row.action));
    }
    return false;
}

bool ButtonStarts(InputFrame& in, int button, bool air) {
    for (const AttackRow& row : kNormals) {
        if (row.button != button || row.air != air) continue;
        // Tested before the row's condition, so a spirit row ends the search even when its stick
        // or stance would not have matched.
        if (row.spirit && in.t.spirit < normal_input::kShotSpirit) return false;
        if (!row.when(in) || !LevelAllows(in, row)) continue;
        in.t.rotationZ = 0.0f;
        in.t.SetAction(row.action);
        // Triggers also accepts a buffered press, so one left in place could start a second
        // attack.
        in.t.ClearBufferedInput();
        return true;
    }
    return false;
}

}  // namespace cradda_input_normals_local
using namespace cradda_input_normals_local;
}  // namespace

namespace cradda {

// A goes before B and B before C when several trigger together. A button whose rows all fail, for
// lack of spirit too, leaves the next one its chance.
bool RunNormals(InputFrame& in) {
    const bool air = !in.t.IsOnGround();
    for (const int button : {kButtonA, kButtonB, kButtonC}) {
        if (Triggers(in.t, button) && ButtonStarts(in, button, air)) return true;
    }
    return false;
}

// Follows the table row by row without removing repeats, so 412 appears twice.
std::vector<std::int16_t> NormalInputActions() {
    std::vector<std::int16_t> actions;
    for (const AttackRow& row : kNormals) actions.push_back(row.action);
    return actions;
}

}  // namespace cradda
