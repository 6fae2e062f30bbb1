// Cradda's C sprays: a stream of ten drops 808 from the air ahead (415, for 200 spirit) and
// from the dash's run (418, for no spirit), one drop on every other frame.
#include <algorithm>

#include "battle/fighter_kit/action_steps.h"
#include "engine/core/random.h"
#include "fighters/cradda/cradda_action_steps.h"
#include "fighters/cradda/cradda_ids.h"

namespace {
namespace cradda_normals_spray_local {

using namespace cradda;

constexpr std::int16_t kSprayEnd = 19;  // the stream's drops come on counts 1, 3 ... 19
constexpr float kDropSpeed = 25.0f;

// While the stream runs, a drop on every odd count, spread about the aim.
void RunStream(Cradda& t) {
    std::int16_t& count = t.actionCounter();
    if (count < 1 || count > kSprayEnd) return;
    if (count % 2 == 1) {
        const float spread = 5.0f - static_cast<float>(RandomInt(11));
        fighter_kit::Spawn(t, kObjectSprayDrop, HandX(t), HandY(t), kLayerFront,
                           {t.aimAngle() + spread, kDropSpeed, 0.0f});
    }
    ++count;
}

void EnterAirSpray(Cradda& t) {
    t.gravity = 0.0f;
    t.vx *= 0.2f;
    t.vy *= 0.2f;
    t.actionCounter() = 0;
    t.holdFlag() = 1;
    Arm(t);
}

// 415: hangs until frame 6, then sprays drifting back and settles from frame 17; lands in 1.
void UpdateAirSpray(Cradda& t) {
    if (t.part == 1) {
        if (t.FollowFloor()) return;
    } else if (FallInto(t, 1)) {
        t.airActionCount = 0;
        return;
    }
    if (StepEndsIn(t, kStand)) return;
    if (PartStarted(t, 1)) {
        t.SetAction(kFall);
        return;
    }
    if (FrameStarted(t, 0, 6)) {
        t.PlayCharacterSound(kSoundSpray);
        t.hitResult = 1;
        PayShot(t, 200, 60, 50);
        t.actionCounter() = 1;
        t.partTicks = 0;
        t.gravity = 0.05f;
        t.vy = 1.0f;
        t.AimAtOpponent(45.0f, -45.0f);
    }
    const bool drifting = t.part == 0 && t.frame >= 6 && t.frame <= 16;
    if (drifting && t.partTicks % 2 == 0) t.vx = std::max(-8.0f, t.vx - 2.0f);
    if (FrameStarted(t, 0, 17)) t.gravity = 0.5f;
    RunStream(t);
}

void EnterRunSpray(Cradda& t) {
    t.vx = 9.0f;
    t.momentumFlag = 0;
    t.holdFlag() = 1;
    Arm(t);
}

// 418: slows from frame 5 (not below 6 until frame 18, then to a stop) and sprays low ahead
// from frame 10.
void UpdateRunSpray(Cradda& t) {
    if (t.FollowFloor()) return;
    if (t.frame > 4) t.vx = std::max(t.frame < 18 ? 6.0f : 0.0f, t.vx - 0.35f);
    if (StepEndsIn(t, kStand)) return;
    if (FrameStarted(t, 0, 10)) {
        t.hitResult = 1;
        t.PlayCharacterSound(kSoundSpray);
        t.GainCardGauge(30);
        t.actionCounter() = 1;
        t.aimAngle() = 20.0f;
    }
    RunStream(t);
}

constexpr Cradda::Entry kCraddaSprays[] = {
    {415, 415, EnterAirSpray, UpdateAirSpray},
    {418, 418, EnterRunSpray, UpdateRunSpray},
};

}  // namespace cradda_normals_spray_local
using namespace cradda_normals_spray_local;
}  // namespace

namespace cradda {

std::span<const Cradda::Entry> NormalSprayActions() {
    return kCraddaSprays;
}

}  // namespace cradda
