// The A attacks 300-330: melee strikes on the ground (a three-hit chain after contact) and
// in the air; the held forward A and down-forward A end in a ring of sparks.
#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "battle/object/frame_point_position.h"
#include "effects/common_sound.h"
#include "engine/core/cos_table.h"
#include "engine/core/random.h"
#include "fighters/heltor/heltor.h"
#include "fighters/heltor/heltor_ids.h"

namespace {

using namespace heltor;
using namespace fighter_kit;

// A nonzero hitResult left by the previous attack would pass for this one's contact: the dive
// rebounds as soon as it sees one in part 1.
void Arm(Heltor& t) {
    t.hitResult = 0;
    t.hitsLeft = 1;
}
void StopUnlessSliding(Heltor& t) {
    if (!t.momentumFlag) t.StopMotion();
}

void EnterNear(Heltor& t) {
    StopUnlessSliding(t);
    Arm(t);
}
// EnterNear has to run before momentumFlag is cleared, since it reads the flag to decide whether
// the speed carried in survives. holdFlag starts at 1 and counts as held until ReleaseClearsHold
// clears it.
void EnterForward(Heltor& t) {
    EnterNear(t);
    t.momentumFlag = 0;
    t.holdFlag() = 1;
}
void EnterDownForward(Heltor& t) {
    t.momentumFlag = 0;
    Arm(t);
    t.StopMotion();
    t.holdFlag() = 1;
}
void EnterDashA(Heltor& t) {
    t.vy = 0.0f;
    t.vx = 10.0f;
    t.gravity = 0.0f;
    t.momentumFlag = 0;
    Arm(t);
}
void EnterAirA(Heltor& t) {
    t.actionCounter() = 0;
    Arm(t);
}
void EnterAirHeld(Heltor& t) {
    Arm(t);
    t.holdFlag() = 1;
}
void EnterDive(Heltor& t) {
    Arm(t);
    t.vx *= 0.5f;
}
void EnterChainTwo(Heltor& t) {
    t.momentumFlag = 0;
    Arm(t);
}
void EnterChainFour(Heltor& t) {
    t.StopMotion();
    Arm(t);
}

// The start of every grounded attack; false when the fighter left the floor.
bool OnGround(Heltor& t, std::int32_t stance) {
    if (t.FollowFloor()) return false;
    // A true InterruptGroundAction gives false as well, so callers return in both cases before
    // they step the animation.
    return !t.InterruptGroundAction(stance);
}
// Brake b from frame k.
void BrakeAfter(Heltor& t, std::int16_t frame, float step) {
    if (t.frame > frame) BrakeForward(t, step);
}
// Steps; true (after starting `next`) when the action ended.
bool StepEnds(Heltor& t, std::int16_t next) {
    if (!t.StepAnimation()) return false;
    // The action is already replaced when this returns true, so callers must return at once, or
    // the old attack's frame events would be tested against the new action.
    t.SetAction(next);
    return true;
}
// Air attacks: gravity, and the landing into 10; true when it landed.
bool AirLanded(Heltor& t) {
    t.vy -= t.gravity;
    if (!t.IsLanding()) return false;
    Land(t);
    return true;
}
void ChargeEffect(Heltor& t) {
    const WorldPoint hand = FramePointPosition(t, kEffectPoint);
    Effect(t, kEffectCharge, hand.x, hand.y);
}

// Ten sparks 848 in one frame around (x, y), at random angles and speeds (two draws each,
// the angle first), behind the fighter on the upper half of the ring.
void SparkRing(Heltor& t, float x, float y) {
    for (int i = 0; i < 10; ++i) {
        // Ten steps of 36 degrees close the circle and each draw shifts its spark onward: i = 3
        // with a draw of 10 gives 118 degrees. Separate statements fix the order of the draws,
        // which argument evaluation inside one call would not.
        const float angle = static_cast<float>(i * 36 + static_cast<int>(RandomInt(25)));
        const float speed = static_cast<float>(RandomInt(30)) * 0.1f + 15.0f;
        // The angle is negated before the sine: 90 degrees gives -1 and the front layer, 270 gives
        // +1 and the back layer.
        const std::int8_t layer = SinDeg(-angle) >= 0.0f ? kLayerBack : kLayerFront;
        const float params[3] = {angle, speed, 2.0f};
        t.CreateObject(kObjectSpark, x, y, t.facing, layer, params, 3);
    }
}

// 300 near A and 330 back A.
void UpdateNear(Heltor& t) {
    if (!OnGround(t, 0)) return;
    BrakeMomentum(t, 0.5f);
    if (StepEnds(t, kStand)) return;
    if (AtFrame(t, 2)) {
        PlayCommonSound(kSoundSwing);
        t.momentumFlag = 0;
    }
}

void UpdateFar(Heltor& t) {
    if (!OnGround(t, 0)) return;
    BrakeMomentum(t, 0.5f);
    BrakeAfter(t, 0, 1.5f);
    if (StepEnds(t, kStand)) return;
    if (AtFrame(t, 1)) {
        // BrakeAfter has already run in this update, so the lunge keeps its full 10 for now and is
        // braked from the next update on.
        t.vx = 10.0f;
        t.momentumFlag = 0;
    }
    if (AtFrame(t, 3)) PlayCommonSound(kSoundHeavySwing);
}

void UpdateForward(Heltor& t) {
    if (!OnGround(t, 0)) return;
    ReleaseClearsHold(t, kHeltorButtonA);
    BrakeForward(t, 1.25f);
    // Part 1 belongs to the held version. Stepping into it means the released strike of part 0 has
    // run out, so the attack ends. NextPart below enters it after this test, and the next update's
    // step hides that start.
    if (t.StepAnimation() || PartStarted(t, 1)) {
        t.SetAction(kStand);
        return;
    }
    // The attack forks here: a button released before frame 4 strikes now at speed 10, while one
    // still held skips to part 1 and strikes there at 15, followed by the sparks.
    if (FrameStarted(t, 0, 4)) {
        if (t.holdFlag()) {
            t.NextPart();
            ChargeEffect(t);
            return;
        }
        PlayCommonSound(kSoundStrike);
        t.vx = 10.0f;
    }
    if (FrameStarted(t, 1, 5)) {
        PlayCommonSound(kSoundStrike);
        t.vx = 15.0f;
    }
    if (FrameStarted(t, 1, 6)) SparkRing(t, t.x + 90.0f * t.facing, t.y);
}

void UpdateDown(Heltor& t) {
    if (!OnGround(t, 0)) return;
    // With the flag set, the speed carried in is braked from the first frame. Without it EnterNear
    // has already stopped the fighter, and braking waits until after frame 2 for the step of 7.5
    // taken at frame 3.
    if (t.momentumFlag) {
        BrakeMomentum(t, 0.6f);
    } else {
        BrakeAfter(t, 2, 0.75f);
    }
    if (StepEnds(t, kCrouch)) return;
    if (AtFrame(t, 3)) {
        PlayCommonSound(kSoundHeavySwing);
        t.vx = 7.5f;
    }
}

void UpdateDownForward(Heltor& t) {
    if (!OnGround(t, 1)) return;
    // The clamp keeps the brake from turning into a backward slide: 0.5 would become -0.1 and is
    // set to 0. The strike's speed of 12 lasts about 20 updates.
    if (t.vx > 0.0f) {
        t.vx -= 0.6f;
        if (t.vx <= 0.0f) {
            t.vx = 0.0f;
            t.momentumFlag = 0;
        }
    }
    ReleaseClearsHold(t, kHeltorButtonA);
    if (t.StepAnimation() || PartStarted(t, 1)) {
        t.SetAction(kCrouch);
        return;
    }
    // The hold is decided one frame before the released strike, so letting go after frame 3 no
    // longer changes which version plays.
    if (FrameStarted(t, 0, 3) && t.holdFlag()) {
        t.NextPart();
        ChargeEffect(t);
        return;
    }
    if (FrameStarted(t, 0, 4)) {
        PlayCommonSound(kSoundStrike);
        t.vx = 12.0f;
    }
    if (FrameStarted(t, 1, 2)) {
        PlayCommonSound(kSoundStrike);
        t.vx = 17.5f;
        SparkRing(t, t.x, t.y);
    }
}

void UpdateDashA(Heltor& t) {
    if (!OnGround(t, 1)) return;
    BrakeAfter(t, 4, 1.0f);
    if (StepEnds(t, kStand)) return;
    if (AtFrame(t, 3)) PlayCommonSound(kSoundHeavySwing);
}

void UpdateAirA(Heltor& t) {
    if (AirLanded(t)) return;
    if (StepEnds(t, kFall)) return;
    if (FrameStarted(t, 0, 3)) PlayCommonSound(kSoundHeavySwing);
}

void UpdateAirForward(Heltor& t) {
    if (AirLanded(t)) return;
    if (t.StepAnimation() || PartStarted(t, 1)) {
        t.SetAction(kFall);
        return;
    }
    if (FrameStarted(t, 0, 4)) {
        PlayCommonSound(kSoundStrike);
        // vx is measured along the facing, so -4 pushes the fighter back. At gravity 0.5 the
        // upward 7 is used up after 14 updates.
        t.vx = -4.0f;
        t.vy = 7.0f;
        t.gravity = 0.5f;
    }
}

// 308: the dive; a hit rebounds it (back with the stick held back), a miss falls at 40.
constexpr std::int32_t kDiveMissTicks = 40;
constexpr float kDiveMinRebound = 6.0f;

void UpdateDive(Heltor& t) {
    if (AirLanded(t)) return;
    if (t.part == 1) {
        // Part 1 is the flight. The speed must be saved in actionParam before StopMotion, because
        // the rebound in part 2 is built from it.
        if (t.hitResult != 0) {
            t.actionParam() = t.vx;
            t.StopMotion();
            t.NextPart();
        } else if (t.partTicks >= kDiveMissTicks) {
            // Part 4 has begun: the fall starts at once (the step would hide that it began).
            t.GotoPart(4);
            t.FaceOpponent();
            t.SetAction(kFall);
            return;
        }
    }
    if (StepEnds(t, kFall)) return;
    if (FrameStarted(t, 0, 1)) PlayCommonSound(kSoundSwing);
    if (FrameStarted(t, 2, 2)) {
        // The saved speed is raised to at least 6 in either direction: 4 rebounds at 6 or -6, and
        // 9 at 9 or -9.
        if (t.stickX * t.facing < 0) {
            t.GotoPart(3);
            t.vx = std::min(-t.actionParam(), -kDiveMinRebound);
        } else {
            t.vx = std::max(t.actionParam(), kDiveMinRebound);
        }
        t.vy = 10.0f;
        t.gravity = 0.5f;
    }
    if (PartStarted(t, 3) || PartStarted(t, 4)) {
        t.FaceOpponent();
        t.SetAction(kFall);
    }
}

void UpdateAirUp(Heltor& t) {
    if (AirLanded(t)) return;
    if (StepEnds(t, kFall)) return;
    // The old arc runs on until frame 4, when the leap replaces it. From 15 at gravity 0.85, vy
    // stays positive for 17 updates and turns negative on the 18th.
    if (AtFrame(t, 4)) {
        t.vx = 2.0f;
        t.vy = 15.0f;
        t.gravity = 0.85f;
    }
    if (AtFrame(t, 5)) PlayCommonSound(kSoundStrike);
}

void UpdateChainTwo(Heltor& t) {
    if (!OnGround(t, 0)) return;
    BrakeAfter(t, 1, 2.0f);
    if (StepEnds(t, kStand)) return;
    if (AtFrame(t, 2)) {
        PlayCommonSound(kSoundHeavySwing);
        t.momentumFlag = 0;
    }
}

void UpdateChainThree(Heltor& t) {
    if (!OnGround(t, 0)) return;
    BrakeAfter(t, 0, 0.5f);
    if (StepEnds(t, kStand)) return;
    if (AtFrame(t, 4)) {
        t.vx = 10.0f;
        t.momentumFlag = 0;
    }
    if (AtFrame(t, 5)) PlayCommonSound(kSoundHeavySwing);
}

void UpdateChainFour(Heltor& t) {
    if (!OnGround(t, 1)) return;
    BrakeAfter(t, 3, 1.5f);
    if (StepEnds(t, kStand)) return;
    if (AtFrame(t, 4)) {
        PlayCommonSound(kSoundStrike);
        t.vx = 25.0f;
        t.momentumFlag = 0;
    }
}

// The first two numbers are the first and last action of a row. EnterNear and UpdateNear serve
// several rows, so a change to either reaches more than one attack.
constexpr Heltor::Entry kNormalsAEntries[] = {
    {300, 300, EnterNear, UpdateNear},
    {301, 301, EnterNear, UpdateFar},
    {302, 302, EnterForward, UpdateForward},
    {303, 303, EnterNear, UpdateDown},
    {304, 304, EnterDownForward, UpdateDownForward},
    {305, 305, EnterDashA, UpdateDashA},
    {306, 306, EnterAirA, UpdateAirA},
    {307, 307, EnterAirHeld, UpdateAirForward},
    {308, 308, EnterDive, UpdateDive},
    {309, 309, EnterAirHeld, UpdateAirUp},
    {320, 320, EnterChainTwo, UpdateChainTwo},
    {321, 321, EnterNear, UpdateChainThree},
    {322, 322, EnterChainFour, UpdateChainFour},
    {330, 330, EnterNear, UpdateNear},
};

}  // namespace

namespace heltor {

std::span<const Heltor::Entry> NormalAttackActions() {
    return kNormalsAEntries;
}

}  // namespace heltor
