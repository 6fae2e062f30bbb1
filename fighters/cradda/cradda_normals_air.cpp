// Cradda's A attacks in the air: the chain 306 (four hits, also after the dash strike), the
// forward kick 307 that runs on after a hit, the rising splash 309 and the dropping strike
// 322 after the chain leap, and the dive 308 that blinks down into the pond and bursts up.
#include "effects/common_sound.h"
#include "engine/core/random.h"
#include "fighters/cradda/cradda_action_steps.h"
#include "fighters/cradda/cradda_ids.h"

namespace {
namespace cradda_normals_air_local {

using namespace cradda;

bool EvenFrameFrom(const Cradda& t, int first, int last) {
    return t.frameTimer == 0 && t.frame >= first && t.frame <= last && t.frame % 2 == 0;
}

void EnterAirChain(Cradda& t) {
    Arm(t, 4);
}

void UpdateAirChain(Cradda& t) {
    if (fighter_kit::AirAttackLanded(t)) return;
    if (StepEndsIn(t, kFall)) return;
    if (EvenFrameFrom(t, 4, 10)) {
        PlayCommonSound(kSoundSwing);
        t.hitResult = 0;
    }
    if (AtFrame(t, 4)) {
        t.vy *= 0.5f;
        t.gravity = 0.1f;
    }
    if (AtFrame(t, 11)) t.gravity = 0.5f;
}

void EnterForwardKick(Cradda& t) {
    t.vx *= 0.2f;
    t.vy *= 0.2f;
    t.actionCounters[0] = 0;
    t.actionCounters[1] = 0;
    Arm(t, 4);
    t.gravity = 0.0f;
}

// Landed, part 2 runs on after a hit (then a dash), part 1 recovers otherwise.
void UpdateForwardKick(Cradda& t) {
    if (t.part == 0) {
        t.vy -= t.gravity;
        if (t.hitResult != 0) t.actionCounters[1] = 1;
        if (t.IsLanding()) {
            const bool hit = t.actionCounters[1] == 1;
            fighter_kit::PutOnFloor(t);
            t.StopMotion();
            t.GotoPart(hit ? 2 : 1);
            if (hit) t.SetWalkVelocity(7.0f);
            return;
        }
    } else if (t.FollowFloor()) {
        return;
    }
    if (t.StepAnimation()) {
        t.SetActionAtPart(kDash, 1);
        t.SetWalkVelocity(7.0f);
        t.PlayCharacterSound(kSoundDash);
        return;
    }
    if (PartStarted(t, 1)) {
        t.SetAction(kFall);
        return;
    }
    if (PartStarted(t, 2)) {
        t.SetAction(kStand);
        return;
    }
    if (t.part != 0) return;
    if (AtFrame(t, 7) || AtFrame(t, 9) || AtFrame(t, 11) || AtFrame(t, 13)) {
        PlayCommonSound(kSoundHeavySwing);
        t.hitResult = 0;
    }
    if (AtFrame(t, 5)) {
        t.vx += 7.0f;
        t.gravity = 0.1f;
    }
    if (AtFrame(t, 16)) {
        PlayCommonSound(kSoundStrike);
        t.hitsLeft = 1;
        t.hitResult = 0;
    }
    if (AtFrame(t, 18)) t.gravity = 0.5f;
}

void EnterRisingSplash(Cradda& t) {
    t.holdFlag() = 1;
    t.StopMotion();
    Arm(t);
}

// Hangs until frame 6, then hops up over a splash from the floor; lands in part 1.
void UpdateRisingSplash(Cradda& t) {
    if (t.part == 1) {
        if (t.FollowFloor()) return;
    } else if (FallInto(t, 1)) {
        return;
    }
    if (StepEndsIn(t, kStand)) return;
    if (PartStarted(t, 1)) {
        t.SetAction(kFall);
        return;
    }
    if (FrameStarted(t, 0, 6)) {
        PlayCommonSound(kSoundStrike);
        t.gravity = 0.75f;
        t.vx = 2.0f;
        t.vy = 8.5f;
        fighter_kit::Spawn(t, kObjectWater, t.x, t.GetFloorHeight(), kLayerFront,
                           {0.0f, 0.0f, 11.0f});
    }
}

void EnterDropStrike(Cradda& t) {
    t.StopMotion();
    Arm(t);
}

// Down and forward from frame 4, onto the floor in part 2; part 3 slides on, part 4 stops.
void UpdateDropStrike(Cradda& t) {
    const std::int16_t part = t.part;
    if (part == 2 || part == 4 || part == 5) {
        if (!fighter_kit::GroundAttackGoesOn(t, 0)) return;
    } else if (part == 3) {
        fighter_kit::PutOnFloor(t);
    }
    if (t.y > t.GetFloorHeight()) t.vy -= t.gravity;
    if (part <= 1 && fighter_kit::LandIn(t, 2)) return;
    if (StepEndsIn(t, kStand)) return;
    if (FrameStarted(t, 0, 4)) {
        t.vx = 10.0f;
        t.vy = 5.0f;
        t.gravity = 0.75f;
    }
    if (PartStarted(t, 1)) Arm(t);
    if (PartStarted(t, 3)) t.vx = 4.0f;
    if (PartStarted(t, 4)) t.vx = 0.0f;
}

constexpr float kBlinkBack = -100.0f;  // the one tick the dive's blink carries her back
constexpr float kMistPart = 14.0f;
constexpr float kBlastPart = 20.0f;
constexpr int kBlinkMists = 12;

void EnterDive(Cradda& t) {
    t.PlayCharacterSound(kSoundShotB);
    t.StopMotion();
    Arm(t);
}

// A puff of mist about her body (drawn: angle, speed, height, then x).
void Mist(Cradda& t, float speed) {
    const float angle = static_cast<float>(RandomInt(360));
    const float mistSpeed = speed + 0.1f * static_cast<float>(RandomInt(40));
    const float y = t.y + 75.0f + static_cast<float>(RandomInt(50));
    const float x = t.x + 25.0f - static_cast<float>(RandomInt(50));
    fighter_kit::Spawn(t, kObjectWater, x, y, kLayerFront, {angle, mistSpeed, kMistPart});
}

// 308: she hangs in a mist (part 0), blinks onto the floor and back (part 1), bursts up
// out of the water at frame 6 and lands in 3.
void UpdateDive(Cradda& t) {
    if (t.part == 1 && t.vx == kBlinkBack) t.vx = 0.0f;
    const bool rising = (t.part == 1 && t.frame >= 6) || t.part == 2;
    if (rising) {
        if (FallInto(t, 3)) return;
    } else if (t.part >= 1) {
        if (t.FollowFloor()) return;
    }
    if (StepEndsIn(t, kFall)) return;
    if (PartStarted(t, 1)) {
        for (int i = 0; i < kBlinkMists; ++i) Mist(t, 8.0f);
        fighter_kit::PutOnFloor(t);
        t.StopMotion();
        t.vx = kBlinkBack;
        return;
    }
    if (t.part == 0 && t.partTicks % 5 == 0) Mist(t, 4.0f);
    if (FrameStarted(t, 1, 5)) {
        t.PlayCharacterSound(kSoundSlam);
        fighter_kit::Spawn(t, kObjectWater, t.x, t.y, kLayerFront, {0.0f, 0.0f, kBlastPart});
    }
    if (FrameStarted(t, 1, 6)) {
        t.vx = 12.5f;
        t.vy = 8.0f;
        t.gravity = 0.5f;
    }
}

constexpr Cradda::Entry kCraddaNormalsAir[] = {
    {306, 306, EnterAirChain, UpdateAirChain},
    {307, 307, EnterForwardKick, UpdateForwardKick},
    {308, 308, EnterDive, UpdateDive},
    {309, 309, EnterRisingSplash, UpdateRisingSplash},
    {322, 322, EnterDropStrike, UpdateDropStrike},
};

}  // namespace cradda_normals_air_local
using namespace cradda_normals_air_local;
}  // namespace

namespace cradda {

std::span<const Cradda::Entry> AirAttackActions() {
    return kCraddaNormalsAir;
}

}  // namespace cradda
