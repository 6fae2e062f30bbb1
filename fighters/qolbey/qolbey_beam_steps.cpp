/*
 * Runs a beam held by an attack, one frame per call to UpdateStandingBeam. While counters[0] is
 * zero, Stand lays the hit box, paces the hits and follows the holder; once it is set, the beam
 * only thins until it dies. The object's entry code must set hitsLeft above zero first, or the
 * beam lets go on its first frame.
 */
#include "fighters/qolbey/qolbey_beam_steps.h"

#include "battle/fighter_kit/fighter_kit.h"
#include "engine/core/random.h"
#include "fighters/qolbey/qolbey.h"

namespace qolbey {

namespace {

using namespace object_kit;

constexpr float kBeamTextureHeight = 256.0f;
constexpr float kBeamHalfHeight = 35.0f;
constexpr float kBeamSparkStep = 30.0f;
constexpr int kBeamMostSparks = 40;
constexpr std::int32_t kEffectHitSpark = 201;

bool FollowHolder(QolbeyObject& o, const BeamForm& form) {
    const Qolbey& owner = o.Owner();
    for (const BeamHolder& holder : form.holders) {
        // A row for 411 with partsBelow 5 holds through part 4. At part 5 no row matches, and the
        // beam thins where it last stood.
        if (owner.action >= holder.first && owner.action <= holder.last &&
            owner.part < holder.partsBelow) {
            o.x = owner.x + holder.ahead * owner.facing;
            o.y = owner.y + holder.up;
            return true;
        }
    }
    return false;
}

// Sparks along the beam, 30 apart, to just past its drawn width.
void SparkAlong(QolbeyObject& o) {
    for (int i = 0; i < kBeamMostSparks; ++i) {
        const float along = kBeamSparkStep * static_cast<float>(i);
        o.CreateEffect(kEffectHitSpark, o.x + along * o.facing + static_cast<float>(RandomInt(15)),
                       o.y, o.facing, 1);
        // Tested after the spark is made, so one lands past the end: at scaleX 1 the sparks run
        // from 0 to 270, ten in all.
        if (along > kBeamTextureHeight * o.scaleX) break;
    }
}

// One frame of the firing beam; false when it let go (or died) this frame.
bool Stand(QolbeyObject& o, float& growth, const BeamForm& form) {
    // Added after the length has used it: a growth of 35 gives lengths 35, 73, 114.
    growth += 3.0f;
    const float half = kBeamHalfHeight * o.scaleY;
    o.SetExtraAttackBox(static_cast<std::int32_t>(form.boxFrom), static_cast<std::int32_t>(half),
                        static_cast<std::int32_t>(o.values[1]), static_cast<std::int32_t>(-half),
                        static_cast<std::int16_t>(o.params[0]), 0, 0);
    o.CheckGrazed(0);
    // A hit result stays for three counted frames, then is cleared so that the box can hit again.
    if (o.hitResult != kHitNone && ++o.counters[1] >= 3) {
        o.hitResult = kHitNone;
        o.counters[1] = 0;
    }
    // Emptying the hits makes the next test let go in this same frame.
    if (o.CheckBulletClash(2)) o.hitsLeft = 0;
    if (o.hitsLeft <= 0 || !FollowHolder(o, form)) {
        o.counters[0] = 1;
        return false;
    }
    const std::int16_t ownerAction = o.Owner().action;
    if (form.sparksWhenOwnerHit && ownerAction >= 50 && ownerAction <= 149) {
        SparkAlong(o);
        Die(o);
        return false;
    }
    return true;
}

}  // namespace

bool BeamEnded(const QolbeyObject& beam) {
    return beam.counters[0] != 0;
}

void UpdateStandingBeam(QolbeyObject& o, float& growth, const BeamForm& form) {
    o.values[0] -= 20.0f;  // the texture scrolls
    o.values[1] += growth;
    if (!BeamEnded(o)) {
        if (!Stand(o, growth, form)) return;
    } else {
        // The length still creeps on while the beam thins. From a scaleY of 1, the 29th frame
        // falls below 0.01.
        growth *= 0.8f;
        o.hitsLeft = 0;
        o.scaleY *= 0.85f;
        if (o.scaleY <= 0.01f) {
            Die(o);
            return;
        }
    }
    if (StepOrDie(o)) return;
    o.SetSpriteRect(o.values[0], 0.0f, o.values[1], kBeamTextureHeight);
}

}  // namespace qolbey
