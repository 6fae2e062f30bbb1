// The blades 822 that circle the fighter while the down C gathers, and the afterglow 826
// the shots leave: a fading glow that drifts on its parent's speed (parts 0 and 4), a
// lingering spark (1), a swelling flash (2), and the glow that follows the fighter through
// the down C's hold (3), bursting when the hold ends or splitting when the window opens.
#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "engine/core/cos_table.h"
#include "engine/core/random.h"
#include "fighters/zandow/zandow.h"
#include "fighters/zandow/zandow_ids.h"
#include "fighters/zandow/zandow_object.h"
#include "fighters/zandow/zandow_object_steps.h"

namespace {

using namespace zandow;
using namespace object_kit;
using Object = ZandowObject;

constexpr std::int8_t kBladeSkillSlot = 10;

void EnterBlade(Object& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    o.skillSlot = kBladeSkillSlot;
    if (o.part != 0) return;
    o.values[0] = static_cast<float>(10 - fighter_kit::RollSigned(20));
    o.rotationZ = static_cast<float>(RandomInt(360));
    SetAlpha(o, 0);
    SetScale(o, static_cast<float>(RandomInt(10)) * 0.1f + 0.5f);
}

// Circles the owner on a flat ellipse that shrinks toward 50 px while it drifts off
// vertically faster and faster; drawn behind on the far half of the circle.
void UpdateBlade(Object& o) {
    if (o.part == 0) {
        o.layer = SinDeg(o.params[0]) <= 0.0f ? kLayerFront : kLayerBack;
        o.params[0] += o.values[0];
        o.params[1] *= 0.95f;
        o.values[1] += o.values[2];
        o.values[2] += 0.1f;
        const Zandow& owner = o.Owner();
        const float radius = o.params[1] + 50.0f;
        o.x = owner.x + CosDeg(o.params[0]) * radius * o.facing;
        o.y = owner.y + SinDeg(o.params[0]) * radius * 0.25f + o.values[1];
        if (o.counters[0] == 0) {
            FadeIn(o, 10);
        } else if (FadeOut(o, 7)) {
            return;
        }
    }
    StepOrDie(o);
}

constexpr std::int16_t kGlowDriftPart = 0;
constexpr std::int16_t kGlowSparkPart = 1;
constexpr std::int16_t kGlowSwellPart = 2;
constexpr std::int16_t kGlowFollowerPart = 3;
constexpr std::int16_t kGlowLongDriftPart = 4;
constexpr std::int32_t kGlowSparkArmedTicks = 15;
constexpr float kGlowFollowerFar = 22500.0f;  // 150 px, squared

void EnterAfterglow(Object& o) {
    EnsureParams(o, 3);
    o.hitsLeft = 1;
    GotoStartPart(o);
    if (o.part == kGlowSparkPart) {
        o.SetVelocityPolar(o.params[0], o.params[1]);
        o.rotationZ = static_cast<float>(RandomInt(360));
    }
}

// Parts 0 and 4: the parent's speed, decaying; copies while young, then a fade.
bool Drift(Object& o) {
    if (o.CheckOwnerHit(0, 0, 0)) {
        Die(o);
        return false;
    }
    const std::int32_t young = o.part == kGlowDriftPart ? 90 : 180;
    if (o.partTicks < young) {
        if (o.SpawnFollowUps()) {
            Die(o);
            return false;
        }
    } else if (FadeOut(o, 10)) {
        return false;
    }
    ScaleBy(o, 0.995f);
    o.params[0] *= 0.95f;
    o.params[1] *= 0.95f;
    o.x += o.facing * o.params[0];
    o.y += o.vy + o.params[1];
    return true;
}

bool Swell(Object& o) {
    o.params[1] = std::max(0.001f, o.params[1] * 0.8f);
    ScaleUp(o, o.params[1]);
    return !FadeOut(o, 6);
}

bool OwnerHit(const Zandow& owner) {
    return owner.action >= 50 && owner.action <= 149;
}

// Follows the owner while it holds the down C, closing in up to 150 px; the release's
// window splits it; a hold ended otherwise bursts it into sparks.
bool Follow(Object& o) {
    const Zandow& owner = o.Owner();
    if (OwnerHit(owner) || owner.action != kDownC) {
        BurstOfEight(o, kObjectShot, BurstSpeed::kSlow, kGlowSparkPart);
        Die(o);
        return false;
    }
    if (owner.followUpWindow != 0) {
        SpawnHere(o, kObjectAfterglow, 0.0f, 1.0f, kGlowSparkPart);
        SpawnHere(o, kObjectAfterglow, 0.0f, 0.2f, kGlowSwellPart);
        Die(o);
        return false;
    }
    const float dx = owner.x - o.x;
    const float dy = owner.y + 100.0f - o.y;
    if (dx * dx + dy * dy >= kGlowFollowerFar) {
        o.params[1] = std::min(4.0f, o.params[1] + 0.025f);
    } else {
        o.params[1] = std::max(0.0f, o.params[1] - 0.05f);
    }
    o.params[0] = -Atan2Deg(dy, dx);
    o.SetVelocityPolar(o.params[0], o.params[1]);
    o.x += o.vx;
    o.y += o.vy;
    return true;
}

bool RunAfterglowPart(Object& o) {
    switch (o.part) {
        case kGlowDriftPart:
        case kGlowLongDriftPart:
            return Drift(o);
        case kGlowSparkPart:
            return Linger(o, kGlowSparkArmedTicks);
        case kGlowSwellPart:
            return Swell(o);
        case kGlowFollowerPart:
            return Follow(o);
        default:
            return true;
    }
}

void UpdateAfterglow(Object& o) {
    if (EndedByResult(o)) {
        Die(o);
        return;
    }
    if (RunAfterglowPart(o)) StepOrDie(o);
}

constexpr ZandowObject::Entry kZandowGlowObjects[] = {
    {kObjectBlade, kObjectBlade, EnterBlade, UpdateBlade},
    {kObjectAfterglow, kObjectAfterglow, EnterAfterglow, UpdateAfterglow},
};

}  // namespace

namespace zandow {

std::span<const ZandowObject::Entry> GlowObjects() {
    return kZandowGlowObjects;
}

}  // namespace zandow
