#include "fighters/zandow/zandow_object_steps.h"

#include <algorithm>

#include "engine/core/cos_table.h"
#include "engine/core/random.h"
#include "fighters/zandow/zandow_ids.h"

namespace zandow {

using namespace object_kit;

namespace {
constexpr std::int32_t kResultEnds = 5;
}  // namespace

void BurstOfEight(ZandowObject& o, std::int16_t id, BurstSpeed speed, std::int16_t part) {
    for (int i = 0; i < 8; ++i) {
        const float heading = static_cast<float>(RandomInt(40) + 45 * i);
        const float p1 = speed == BurstSpeed::kSlow
                             ? static_cast<float>(RandomInt(50)) * 0.01f + 5.0f
                             : static_cast<float>(RandomInt(150)) * 0.01f + 15.0f;
        SpawnHere(o, id, heading, p1, static_cast<float>(part));
    }
}

void SpawnHere(ZandowObject& o, std::int16_t id, float p0, float p1, float p2) {
    Spawn(o, id, o.x, o.y, o.facing, kLayerFront, p0, p1, p2);
}

bool SparkDrift(ZandowObject& o) {
    if (o.partTicks >= o.counters[0] && FadeOut(o, 10)) return false;
    ScaleBy(o, 0.995f);
    o.values[0] += 0.25f;
    o.params[0] = std::max(0.2f, o.params[0] - 0.2f);
    o.SetVelocityPolar(o.params[0], o.params[1]);
    o.vy += o.values[0];
    Move(o);
    return true;
}

void StartWobble(ZandowObject& o) {
    o.values[0] = o.x;
    o.values[1] = o.y;
}

void Wobble(ZandowObject& o) {
    const float t = static_cast<float>(o.partTicks);
    SetScale(o, 1.0f + 0.2f * SinDeg(3.0f * t));
    o.SetVelocityPolar(o.params[0], o.params[1]);
    o.values[0] += o.facing * o.vx;
    o.values[1] += o.vy;
    o.values[2] = SinDeg(4.0f * t) * 0.75f * t;
    const float side = (-o.params[0] - 90.0f) * o.facing;
    o.x = o.values[0] + CosDeg(side) * o.values[2];
    o.y = o.values[1] + SinDeg(side) * o.values[2];
}

bool OutsideWideField(const ZandowObject& o) {
    return o.x < -400.0f || o.x > 1680.0f || o.y < -400.0f || o.y > 1360.0f;
}

bool StepEndingAtParts1And2(ZandowObject& o) {
    if (StepOrDie(o)) return true;
    if (!PartJustBegun(o, 1) && !PartJustBegun(o, 2)) return false;
    Die(o);
    return true;
}

bool EndedByResult(const ZandowObject& o) {
    return o.hitResult == kResultEnds;
}

}  // namespace zandow
