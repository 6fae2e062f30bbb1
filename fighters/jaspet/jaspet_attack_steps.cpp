/*
 * Helpers that act at once on the Jaspet they are given, moving a held attack on, settling a
 * shot's spirit and card gauge, or striking the ground, and that keep no state of their own.
 */
#include "fighters/jaspet/jaspet_attack_steps.h"

#include "battle/fighter_kit/fighter_kit.h"
#include "battle/stage_services.h"
#include "fighters/jaspet/jaspet_ids.h"

namespace jaspet {

namespace {

constexpr std::int32_t kAttackShotSpirit = 200;
constexpr std::int16_t kBDelay = 45;
constexpr std::int32_t kBCardGain = 30;
constexpr std::int16_t kCDelay = 60;
constexpr std::int32_t kCCardGain = 50;
constexpr float kImpactShake = 5.0f;
constexpr float kImpactAhead = 72.0f;

}  // namespace

// The move is relative, so it reaches part 1 only when called in part 0.
void HeldFlash(Jaspet& t, float ahead, float up) {
    fighter_kit::Effect(t, kEffectCharge, t.x + ahead * t.facing, t.y + up);
    t.NextPart();
}

void PayB(Jaspet& t) {
    t.ConsumeSpirit(kAttackShotSpirit, kBDelay);
    t.GainCardGauge(kBCardGain);
}

void PayC(Jaspet& t) {
    t.ConsumeSpirit(kAttackShotSpirit, kCDelay);
    t.GainCardGauge(kCCardGain);
}

void GroundImpact(Jaspet& t) {
    t.PlayCharacterSound(kOwnSoundImpact);
    ShakeCamera(kImpactShake);
    // With facing -1 at x 500 the effect stands at 428.
    fighter_kit::Effect(t, kEffectImpact, t.x + kImpactAhead * t.facing, t.y, t.facing, kLayerBack);
}

}  // namespace jaspet
