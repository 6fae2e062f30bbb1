/*
 * Small steps that attack programs combine: they reset the hit state, slide, step the animation,
 * branch into charged parts, land and pay for shots. Those that return a bool give true once they
 * have changed the action or part, so the caller can skip work meant for the old one.
 */
#include "fighters/vossel/vossel_attack_steps.h"

#include "battle/stage_services.h"
#include "fighters/common/normal_input_conditions.h"
#include "fighters/vossel/vossel_ids.h"

namespace vossel {

namespace {

constexpr float kCrushAhead = 57.0f;

}  // namespace

void Arm(Vossel& t, std::int8_t hits) {
    t.hitResult = 0;
    t.hitsLeft = hits;
}

void StopUnlessSliding(Vossel& t) {
    if (!t.momentumFlag) t.StopMotion();
}

void Slide(Vossel& t, float step) {
    fighter_kit::BrakeMomentum(t, step);
}

bool StepEnds(Vossel& t, std::int16_t end, std::int16_t natural) {
    if (fighter_kit::StepEndsIn(t, end)) return true;
    // Zero counters in a part past 0 mean the animation has just entered it, so this fires on
    // entry and not later in the part.
    if (natural >= 0 && t.part > 0 && t.frame == 0 && t.frameTimer == 0 && t.partTicks == 0) {
        t.SetAction(natural);
        return true;
    }
    return false;
}

bool ChargeSwitches(Vossel& t, std::int16_t part, std::int16_t frame, float dx, float dy,
                    std::int16_t toPart) {
    // The hold is read only when this frame starts; letting go before then leaves the uncharged
    // part playing.
    if (!FrameStarted(t, part, frame) || !t.holdFlag()) return false;
    fighter_kit::Effect(t, kEffectCharge, t.x + dx * t.facing, t.y + dy);
    if (toPart >= 0) {
        t.GotoPart(toPart);
    } else {
        t.NextPart();
    }
    return true;
}

bool FallsIntoLanding(Vossel& t, std::int16_t landingPart) {
    // From the landing part on the fall is not run, so the landing cannot start again.
    if (t.part >= landingPart) return false;
    if (!fighter_kit::FallAndLand(t, landingPart)) return false;
    t.airActionCount = 0;
    return true;
}

void FloorCrush(Vossel& t, float shake) {
    t.PlayCharacterSound(kSoundSlam);
    fighter_kit::Effect(t, kEffectCrush, t.x + kCrushAhead * t.facing, t.y, t.facing, kLayerBack);
    ShakeCamera(shake);
}

void SpawnAhead(Vossel& t, std::int16_t id, float dx, float dy,
                std::initializer_list<float> params) {
    fighter_kit::SpawnAt(t, id, dx, dy, params);
}

void PayShot(Vossel& t, std::int16_t delay, std::int32_t gauge) {
    t.ConsumeSpirit(normal_input::kShotSpirit, delay);
    t.GainCardGauge(gauge);
    // Arm sets this back to 0, so arming after the payment would take the early cancel away.
    t.hitResult = 1;
}

}  // namespace vossel
