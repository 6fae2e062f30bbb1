/*
 * Shared entry set-ups and steps for the attacks. The sending and ordering entries build on each
 * other, while GiveOrder writes the order word that the companion reads and clears.
 */
#include "fighters/kestal/kestal_attack_steps.h"

#include "battle/fighter_kit/fighter_kit.h"

namespace kestal {

namespace {

constexpr std::int16_t kOrderSpiritDelay = 60;
constexpr float kDashStrikeSpeed = 14.0f;
constexpr float kHangingSpeedKept = 0.2f;

void ClearCounters(Kestal& t) {
    for (std::int16_t& counter : t.actionCounters) counter = 0;
}

}  // namespace

void EnterAirSending(Kestal& t) {
    t.hitResult = 1;
    ClearCounters(t);
    t.holdFlag() = 1;
}

void EnterGroundSending(Kestal& t) {
    t.hitResult = 1;
    t.StopMotion();
    ClearCounters(t);
    t.holdFlag() = 1;
}

// The speed is scaled before the common set-up, which leaves motion alone: a jump rising at 10
// goes on at 2 and, without gravity, keeps that speed.
void EnterAirOrdering(Kestal& t) {
    t.gravity = 0.0f;
    t.vx *= kHangingSpeedKept;
    t.vy *= kHangingSpeedKept;
    EnterAirSending(t);
}

void EnterDashStrike(Kestal& t) {
    t.vx = kDashStrikeSpeed;
    t.momentumFlag = 0;
    t.actionCounter() = 0;
    t.vy = 0.0f;
    t.ArmHits(1);
    if (t.action == 408) t.gravity = 0.0f;
}

void LandInLandingPart(Kestal& t, std::int16_t part) {
    t.GotoPart(part);
    t.airActionCount = 0;
    fighter_kit::PutOnFloor(t);
    t.StopMotion();
}

void GiveOrder(Kestal& t, std::int16_t order) {
    t.GainCardGauge(kSkillCardGauge);
    // Busy is raised together with the order, because an idle companion lowers it every frame
    // before it looks for an order.
    t.companionBusy = 1;
    t.ConsumeSpirit(kOrbSpirit, kOrderSpiritDelay);
    t.companionOrder = order;
}

}  // namespace kestal
