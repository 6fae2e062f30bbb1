/*
 * Building blocks that attack programs call on a Pennoc: entry set-up, letting a unit go, braking,
 * scattering units and timing parts. They keep no state of their own and write it all to the
 * fighter, chiefly actionCounters. The entry steps clear those counters, and ScatterUnit then
 * counts up from there, so a program clears them before it scatters its first unit.
 */
#include "fighters/pennoc/pennoc_attack_steps.h"

#include "battle/fighter_kit/fighter_kit.h"
#include "engine/core/random.h"
#include "fighters/pennoc/pennoc.h"
#include "fighters/pennoc/pennoc_ids.h"

namespace pennoc {

namespace {

constexpr std::int32_t kReleaseSpirit = 200;
constexpr std::int32_t kReleaseCardGauge = 30;

}  // namespace

// Counter 2 is skipped, so whatever it holds survives the clearing.
void ClearWorkCounters(Pennoc& t) {
    t.actionCounters[0] = 0;
    t.actionCounters[1] = 0;
    t.actionCounters[3] = 0;
    t.actionCounters[4] = 0;
}

void ReleaseUnit(Pennoc& t, std::int16_t delay) {
    t.PlayCharacterSound(kOwnSoundRelease);
    t.hitResult = 1;
    t.ConsumeSpirit(kReleaseSpirit, delay);
    t.GainCardGauge(kReleaseCardGauge);
}

void EnterGroundRelease(Pennoc& t, bool holds) {
    t.hitResult = 0;
    t.StopMotion();
    ClearWorkCounters(t);
    if (holds) t.holdFlag() = 1;
}

void EnterAirRelease(Pennoc& t, float gravity) {
    t.vx *= 0.2f;
    t.vy *= 0.2f;
    t.hitResult = 0;
    ClearWorkCounters(t);
    t.holdFlag() = 1;
    t.gravity = gravity;
}

// Only forward speed is braked bit by bit; a negative vx is set to 0 at once. Landing exactly on 0
// does not end the momentum: from 1.0 with a step of 0.5 the calls give 0.5, 0.0, and only the
// third, at -0.5, clears momentumFlag.
void BrakeToRest(Pennoc& t, float step) {
    t.vx -= step;
    if (t.vx < 0.0f) {
        t.vx = 0.0f;
        t.momentumFlag = 0;
    }
}

void ScatterUnit(Pennoc& t, std::int16_t id, bool atHand) {
    float dx = 20.0f;
    float dy = 100.0f;
    if (!atHand) {
        dx = static_cast<float>(RandomU32() % 110u) - 60.0f;
        dy = static_cast<float>(RandomU32() % 170u) + 10.0f;
    }
    t.actionCounters[1] = fighter_kit::RollSigned(100) > 50 ? 1 : 0;
    const std::int8_t layer = t.actionCounters[1] == 1 ? kLayerBack : kLayerFront;
    const float params[3] = {dx, dy, 0.0f};
    // The position mirrors dx by facing, while params hand over dx unmirrored.
    t.CreateObject(id, t.x + dx * t.facing, t.y + dy, t.facing, layer, params, 3);
    ++t.actionCounters[0];
}

void PartLasts(Pennoc& t, std::int16_t part, std::int32_t ticks) {
    if (t.part == part && t.partTicks >= ticks) t.NextPart();
}

}  // namespace pennoc
