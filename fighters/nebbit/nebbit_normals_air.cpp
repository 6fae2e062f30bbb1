// Nebbit's A attacks in the air: the kick 306, the forward and low kicks 307 and 308 (the
// former with a small hop), the rising strike 309 and the spin 310 (which nothing in the
// fighter starts; it runs for whatever sets it).
#include <algorithm>

#include "effects/common_sound.h"
#include "fighters/nebbit/nebbit_attack_steps.h"
#include "fighters/nebbit/nebbit_ids.h"

namespace {
namespace nebbit_normals_air_local {

using namespace nebbit;
using fighter_kit::AirAttackLanded;

void EnterAirKick(Nebbit& t) {
    Arm(t);
    t.actionCounter() = 0;
}
void EnterHeldAirKick(Nebbit& t) {
    Arm(t);
    t.holdFlag() = 1;
}
void EnterRisingStrike(Nebbit& t) {
    Arm(t, 4);
    t.holdFlag() = 1;
}
void EnterSpin(Nebbit& t) {
    t.vx = 0.0f;
    t.vy = 0.0f;
    t.hitResult = 0;
    t.actionCounter() = 0;
    t.hitsLeft = 99;
    t.gravity = 0.5f;
}

// 306: its landing stops all motion.
void UpdateAirKick(Nebbit& t) {
    t.vy -= t.gravity;
    if (t.IsLanding()) {
        t.SetAction(kLanding);
        fighter_kit::PutOnFloor(t);
        t.gravity = 0.0f;
        t.vy = 0.0f;
        return;
    }
    if (StepEnds(t, kFall)) return;
    if (FrameStarted(t, 0, 4)) {
        HandSparks(t, 0.0f, 0.0f, 9.0f);
        PlayCommonSound(kSoundHeavySwing);
    }
}

// 307 and 308: the forward kick hops a little at frame 2.
void UpdateAirKickAt(Nebbit& t, bool hops, float part) {
    if (AirAttackLanded(t)) return;
    if (StepEnds(t, kFall, kFall)) return;
    if (hops && FrameStarted(t, 0, 2)) {
        t.vx = 3.0f;
        t.vy = 5.0f;
        t.gravity = 0.3f;
    }
    if (FrameStarted(t, 0, 3)) HandSparks(t, 0.0f, 0.0f, part);
    if (FrameStarted(t, 0, 4)) PlayCommonSound(kSoundStrike);
    if (FrameStarted(t, 0, 7)) t.gravity = 0.6f;
}
void UpdateForwardKick(Nebbit& t) {
    UpdateAirKickAt(t, true, 7.0f);
}
void UpdateLowKick(Nebbit& t) {
    UpdateAirKickAt(t, false, 8.0f);
}

// 309: part 1 rises at the rise speed (the action value), slowing by 1 a frame to 4, for 15
// frames, hitting again 3 frames after each contact.
void UpdateRisingStrike(Nebbit& t) {
    if (AirAttackLanded(t)) return;
    if (t.part == 1) {
        float& rise = t.actionParam();
        t.vx = 0.3f * rise;
        t.vy = rise;
        rise = std::max(4.0f, rise - 1.0f);
        if (t.hitsLeft > 0) ReArmAfter(t, 3);
        if (t.partTicks > 14) {
            t.NextPart();
            t.gravity = 0.6f;
            return;
        }
    }
    if (StepEnds(t, kFall)) return;
    if (PartStarted(t, 1)) {
        t.actionParam() = 15.0f;
        t.gravity = 0.0f;
        PlayCommonSound(kSoundStrike);
    }
}

// 310: a spin of up to 99 hits, its re-arm counting twice a frame in part 1.
void UpdateSpin(Nebbit& t) {
    constexpr std::int16_t kReArm = 5;
    const auto reArm = [&t] {
        if (t.hitResult == 0) return;
        if (++t.actionCounter() > kReArm) {
            t.actionCounter() = 0;
            t.hitResult = 0;
        }
    };
    reArm();
    if (t.part == 1) {
        if (t.partTicks == 0) t.vx = 15.0f;
        if (t.partTicks % 8 == 0) PlayCommonSound(kSoundSwing);
        reArm();
        if (t.partTicks > 30) {
            t.NextPart();
            t.vy = 6.0f;
            t.vx *= 0.5f;
        }
    }
    if (t.part == 2) {
        t.vy -= t.gravity;
        if (t.GetFloorHeight() >= t.y + t.vy && t.vy < 0.0f) {
            t.vy = 0.0f;
            fighter_kit::PutOnFloor(t);
            t.SetAction(kFall);
            return;
        }
    }
    StepEnds(t, kFall);
}

constexpr Nebbit::Entry kNebbitAirNormals[] = {
    {306, 306, EnterAirKick, UpdateAirKick},     {307, 307, EnterHeldAirKick, UpdateForwardKick},
    {308, 308, EnterHeldAirKick, UpdateLowKick}, {309, 309, EnterRisingStrike, UpdateRisingStrike},
    {310, 310, EnterSpin, UpdateSpin},
};

}  // namespace nebbit_normals_air_local
using namespace nebbit_normals_air_local;
}  // namespace

namespace nebbit {

std::span<const Nebbit::Entry> AirAttackActions() {
    return kNebbitAirNormals;
}

}  // namespace nebbit
