#include "fighters/pirrel/pirrel_object_steps.h"

#include "battle/object/actions/object_program_kit.h"

namespace pirrel {

using namespace object_kit;

bool OffStage(const PirrelObject& o, float bottom, float top) {
    return o.x > 1380.0f || o.x < -100.0f || o.y > top || o.y < bottom;
}

void HeadAlongParams(PirrelObject& o) {
    o.SetVelocityPolar(o.params[0], o.params[1]);
}

void SpawnHere(PirrelObject& o, std::int16_t action, float p0, float p1, float p2) {
    constexpr std::int8_t kFront = 1;
    Spawn(o, action, o.x, o.y, o.facing, kFront, p0, p1, p2);
}

bool ReHit(PirrelObject& o, std::int32_t limit) {
    if (o.hitResult == 0) return false;
    if (++o.counters[0] <= limit) return false;
    o.counters[0] = 0;
    o.hitResult = 0;
    return true;
}

bool BurstFlash(PirrelObject& o, std::int8_t hits, std::int32_t limit) {
    constexpr std::int32_t kLostClash = 4;
    if (o.frame == 0) {
        if (o.scaleX < 1.0f) {
            ScaleUp(o, 0.2f);
            if (o.scaleX >= 1.0f) {
                SetScale(o, 1.0f);
                o.hitsLeft = hits;
                o.counters[1] = 1;
            }
        }
        if (o.counters[1] == 1) SetScale(o, o.partTicks % 2 == 1 ? 1.1f : 1.0f);
    }
    o.CheckGrazed(0);
    if (o.hitResult == kLostClash) o.hitsLeft = 0;
    if (o.hitsLeft > 0) ReHit(o, limit);
    if (o.frame == 0 && o.hitsLeft == 0 && o.scaleX >= 1.0f) o.SetFrame(1);
    if (o.frame == 1) {
        ScaleUp(o, -0.1f);
        if (o.scaleX <= 0.0f) {
            Die(o);
            return true;
        }
    }
    return false;
}

void EnterSpinningDebris(PirrelObject& o, float growthBase, std::uint32_t growthSteps) {
    o.rotationZ = DrawF(360);
    o.rotationX = 30.0f - DrawF(60);
    o.rotationY = 30.0f - DrawF(60);
    o.values[0] = 4.0f + DrawF(8);
    o.values[1] = growthBase + DrawF(growthSteps) * 0.01f;
    SetScale(o, 1.0f + DrawF(100) * 0.01f);
}

bool SpinningDebris(PirrelObject& o, float spinDecay, float growthDecay, bool reverse) {
    o.rotationZ += reverse ? -o.values[0] : o.values[0];
    o.values[0] *= spinDecay;
    ScaleUp(o, o.values[1]);
    o.values[1] *= growthDecay;
    return FadeOut(o, 5);
}

}  // namespace pirrel
