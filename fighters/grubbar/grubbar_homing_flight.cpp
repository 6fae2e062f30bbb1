// Grubbar's homing flight 217: the flight's eight parts, but it steers itself toward a point
// 100 above the opponent (2 degrees a frame, 4 under the clear weather), speeds up by 0.3 a
// frame to 9, turns the body along its heading, leaves a puff every fifth frame and lasts
// at least 20 frames. Nothing of the module starts it.
#include <cmath>

#include "battle/fighter_kit/action_steps.h"
#include "battle/fighter_kit/eight_part_flight.h"
#include "engine/core/cos_table.h"
#include "fighters/grubbar/grubbar.h"
#include "fighters/grubbar/grubbar_ids.h"

namespace {
namespace grubbar_homing_flight_local {

using namespace fighter_kit;
using namespace grubbar;

constexpr std::int16_t kHomingFlight = 217;
constexpr std::int32_t kEffectPuff = 125;
constexpr std::int32_t kClearWeather = 0;
constexpr float kTopSpeed = 9.0f;
constexpr std::int16_t kCloudySpiritDelay = 60;

// Before each flying step: the target (work counter 2) at the opponent, the speed, the
// cloudy spirit delay, the body's turn and the puffs.
void Home(CharacterEx& t) {
    if (t.target) {
        const float aim = Atan2Deg(t.target->y + 100.0f - t.y, t.facing * (t.target->x - t.x));
        t.actionCounters[1] = static_cast<std::int16_t>(aim);
    }
    if (t.part < 1) return;
    t.actionParam() = std::fmin(t.actionParam() + 0.3f, kTopSpeed);
    if (t.weather != kClearWeather) t.ConsumeSpirit(0, kCloudySpiritDelay);
    const float heading = t.flightAngle();
    t.rotationZ = t.vx < 0.0f ? 180.0f - heading : -heading;
    if (t.partTicks % 5 == 1) {
        Effect(t, kEffectPuff, t.x + t.facing * CosDeg(heading) * 100.0f,
               t.y + 100.0f + SinDeg(heading) * 100.0f);
    }
}

constexpr EightPartFlightNumbers kHoming = {.gravity = 0.6f,
                                            .pivotY = 95.0f,
                                            .speed = 9.0f,
                                            .ceiling = 680.0f,
                                            .turn = 2.0f,
                                            .turnClear = 4.0f,
                                            .spirit = 8,
                                            .spiritClear = 4,
                                            .releaseFrames = 20,
                                            .resetsDraw = true,
                                            .endingLanding = kFlightLanding,
                                            .whileFlying = Home};

void EnterHomingFlight(Grubbar& t) {
    EnterEightPartFlight(t, kHoming);
}
void UpdateHomingFlight(Grubbar& t) {
    UpdateEightPartFlight(t, kHoming);
}

constexpr Grubbar::Entry kGrubbarHomingFlight[] = {
    {kHomingFlight, kHomingFlight, EnterHomingFlight, UpdateHomingFlight},
};

}  // namespace grubbar_homing_flight_local
using namespace grubbar_homing_flight_local;
}  // namespace

namespace grubbar {

std::span<const Grubbar::Entry> HomingFlightActions() {
    return kGrubbarHomingFlight;
}

}  // namespace grubbar
