/*
 * Spawns the flash, puffs and shots of the attacks, charges spirit for shots and throws, and
 * decides when an attack may hit again or must end. The helpers keep no state of their own: they
 * work on the fighter passed in, and ReHit counts in actionCounters[0], the same slot FiringClock
 * hands out, so one action cannot use both independently.
 */
#include "fighters/morvath/morvath_attack_steps.h"

#include "engine/core/cos_table.h"
#include "engine/core/random.h"
#include "fighters/morvath/morvath_ids.h"

namespace morvath {

namespace {

constexpr std::int32_t kAttackShotSpirit = 200;
constexpr std::int16_t kShotRecovery = 40;
constexpr std::int16_t kThrowRecovery = 48;
constexpr float kPuffRadius = 50.0f;
constexpr float kPuffFlatness = 12.5f;

}  // namespace

void HeldFlash(Morvath& t, float ahead, float up) {
    fighter_kit::Effect(t, kEffectCharge, t.x + ahead * t.facing, t.y + up);
    t.NextPart();
}

// The cosine term is not mirrored by the facing: the ring is the same either way.
void PuffRing(Morvath& t, float ahead, float speed) {
    for (int k = 0; k < 8; ++k) {
        // The draw stays below the 45 degree spacing, so puffs 0 to 3 end below 180 and go in
        // front, while 4 to 7 go behind.
        const float angle = 45.0f * static_cast<float>(k) + static_cast<float>(RandomInt(30));
        fighter_kit::Spawn(t, kObjectPuff, t.x + kPuffRadius * CosDeg(-angle) + ahead * t.facing,
                           t.y + kPuffFlatness * SinDeg(-angle),
                           angle < 180.0f ? kLayerFront : kLayerBack, {angle, speed, 0.0f});
    }
}

void FloorRing(Morvath& t) {
    constexpr float kRingRadius = 75.0f;
    const float floor = t.GetFloorHeight();
    for (int k = 0; k < 8; ++k) {
        const float angle = static_cast<float>(RandomInt(30)) + 45.0f * static_cast<float>(k);
        fighter_kit::Spawn(t, kObjectPuff, t.x + CosDeg(-angle) * kRingRadius,
                           floor + SinDeg(-angle) * kRingRadius * 0.25f,
                           angle < 180.0f ? kLayerFront : kLayerBack, {angle, 12.0f, 0.0f});
    }
}

// Needs a call every frame. With an interval of 5 the fifth call after contact clears hitResult;
// with no hits left the contact simply stands.
void ReHit(Morvath& t, std::int16_t interval) {
    if (t.hitResult == 0) return;
    std::int16_t& counter = t.actionCounters[0];
    ++counter;
    if (counter >= interval && t.hitsLeft >= 1) {
        t.hitResult = 0;
        counter = 0;
    }
}

void PayShot(Morvath& t) {
    t.ConsumeSpirit(kAttackShotSpirit, kShotRecovery);
}

void PayThrow(Morvath& t) {
    t.ConsumeSpirit(kAttackShotSpirit, kThrowRecovery);
}

void Shoot(Morvath& t, std::int16_t id, float ahead, float up, float p0, float p1, float p2) {
    fighter_kit::SpawnAt(t, id, ahead, up, {p0, p1, p2});
}

// On true the action has already changed, so the caller should leave its update at once.
bool EndsOrEntersPart(Morvath& t, std::int16_t part, std::int16_t next) {
    if (t.StepAnimation() || PartStarted(t, part)) {
        t.SetAction(next);
        return true;
    }
    return false;
}

}  // namespace morvath
