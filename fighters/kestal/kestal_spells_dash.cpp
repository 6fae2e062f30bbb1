// The spell cards that dash through the opponent: the dash cut 600, the flurry 603 (a clean
// hit takes the fighter round the opponent in sixteen volleys and a rising finish), the dash
// with a trail 606 and the repeated thrusts 612.
#include <algorithm>
#include <cmath>

#include "battle/fighter_kit/fighter_kit.h"
#include "engine/core/cos_table.h"
#include "engine/core/random.h"
#include "fighters/kestal/kestal.h"
#include "fighters/kestal/kestal_ids.h"
#include "fighters/kestal/kestal_spell_steps.h"

namespace {

using namespace fighter_kit;
using namespace kestal;

constexpr float kDeclareAhead = 20.0f;
constexpr float kDeclareUp = 107.0f;

void EnterStrikingSpell(Kestal& t) {
    t.ArmHits(1);
    t.StopMotion();
    t.actionCounter() = 0;
}

// The dash of part 0 that 600, 603 and 606 share: declared on frame 5, off at `speed` on
// frame 7 (stretched), 25 on frame 9 (released) and braking from there.
void RunDashPart(Kestal& t, float speed, int sound) {
    if (t.part != 0) return;
    if (AtFrame(t, 5)) Declare(t, kDeclareAhead, kDeclareUp);
    if (AtFrame(t, 7)) {
        t.vx = speed;
        DashCutFlash(t);
        if (sound >= 0) t.PlayCharacterSound(sound);
    }
    if (AtFrame(t, 9)) t.vx = 25.0f;
    StretchAlongDash(t, 0, 7, 9, 10);
    if (t.frame >= 9) BrakeForward(t, 1.0f);
}

bool OnGroundOutsideDash(Kestal& t, int lastDashFrame) {
    const bool dashing = t.part == 0 && t.frame >= 7 && t.frame <= lastDashFrame;
    return !dashing && t.FollowFloor();
}

// 600: a clean first contact leaves the cut's mark; a guarded or clashed one cuts the dash
// short at frame 9.
void UpdateDashCut(Kestal& t) {
    ShowBackdrop(t);
    if (OnGroundOutsideDash(t, 10)) return;
    if (t.actionCounter() == 0 && t.hitResult != 0) {
        t.actionCounter() = 1;
        if (t.hitResult == kCleanHit) {
            Spawn(t, kObjectDashCutMark, t.x, t.y + 100.0f, kLayerFront, {0, 0, 0});
            t.PlayCharacterSound(51);
        } else {
            t.SetFrame(9);
            t.vx = 25.0f;
        }
    }
    if (StepEndsSpell(t)) return;
    RunDashPart(t, 30.0f, 50);
}

// The flurry's volleys: three 853 around the opponent, the angle stepping through eight
// directions twice.
constexpr float kVolleyAngles[8] = {0.0f, 180.0f, 90.0f, 270.0f, 45.0f, 225.0f, 135.0f, 315.0f};
void FlurryVolley(Kestal& t) {
    const float ox = t.target->x;
    const float oy = t.target->y + 100.0f;
    Spawn(t, kObjectFlurry, ox, oy, kLayerFront, {0, 0, 2.0f});
    const float a = kVolleyAngles[t.actionCounter() % 8];
    const float nearX = 200.0f * CosDeg(90.0f - a) - 150.0f * CosDeg(-a);
    const float nearY = 200.0f * SinDeg(90.0f - a) - 150.0f * SinDeg(-a);
    Spawn(t, kObjectFlurry, ox + t.facing * nearX, oy + nearY, kLayerFront, {a, 0, 1.0f});
    Spawn(t, kObjectFlurry, ox + t.facing * 250.0f * CosDeg(90.0f - a),
          oy + 250.0f * SinDeg(90.0f - a), kLayerFront, {a, 0, 3.0f});
    ++t.actionCounter();
}

constexpr std::int16_t kFlurryVolleys = 16;

// 603: the dash of 600 at 40; a clean hit starts the flurry (part 1), which circles the
// opponent in part 2 and rises through it in part 3, landing in part 5.
void UpdateFlurry(Kestal& t) {
    ShowBackdrop(t);
    const bool grounded = t.part == 5 || (t.part == 0 && (t.frame < 7 || t.frame > 9));
    if (grounded && t.FollowFloor()) return;
    if (t.part == 0 && t.hitResult == kCleanHit) {
        Spawn(t, kObjectFlurry, t.x, t.y + 100.0f, kLayerFront, {0, 0, 0});
        t.StopMotion();
        t.NextPart();
        if (t.target) t.x = t.target->x;
        t.ResetDrawParams();
        t.hitResult = 0;
    } else if (t.part == 0 && t.hitResult != 0 && t.frame < 9) {
        t.SetFrame(9);
        t.vx = 25.0f;
        t.StepAnimation();
    }
    if (StepEndsSpell(t)) return;
    if (PartStarted(t, 1)) {
        // The dash's animation ran out without a clean hit.
        t.SetAction(kStand);
        return;
    }
    switch (t.part) {
        case 0:
            RunDashPart(t, 40.0f, -1);
            break;
        case 2:
            if (t.actionCounter() >= kFlurryVolleys) {
                t.NextPart();
            } else if (t.partTicks % 5 == 0 && t.target) {
                FlurryVolley(t);
            }
            break;
        case 3:
        case 4:
            if (FrameStarted(t, 3, 1)) {
                t.ArmHits(1);
                t.vx = 0.0f;
                t.vy = 60.0f;
            }
            if (t.part == 3 && t.hitResult == kCleanHit) {
                Spawn(t, kObjectFlurry, t.x, t.y + 100.0f, kLayerFront, {-90.0f, 0, 0});
                t.hitResult = 0;
                t.hitsLeft = 0;
            }
            if (t.part == 4 || t.frame >= 3) t.vy -= 1.0f;
            if (LandIn(t, 5)) return;
            break;
        default:
            break;
    }
}

// 606: the dash of 600 leaving cuts and their delayed bursts every second frame.
void UpdateTrailDash(Kestal& t) {
    ShowBackdrop(t);
    const bool dashing = t.part == 0 && t.frame >= 7 && t.frame <= 10;
    if (!dashing && t.FollowFloor()) return;
    if (dashing) {
        if (t.actionCounter() % 2 == 0) {
            const auto r1 = static_cast<float>(RandomInt(45));
            const auto r2 = static_cast<float>(RandomInt(40));
            const auto r3 = static_cast<float>(RandomInt(100));
            const float cutY = t.y + 20.0f - r2;
            Spawn(t, kObjectTrailCut, t.x + r3 - 50.0f, cutY,
                  cutY <= t.y ? kLayerFront : kLayerBack, {10.0f - r1, 0, 2.0f});
            Spawn(t, kObjectTrailCut, t.x, t.y, kLayerFront, {0, 45.0f, 5.0f});
        }
        ++t.actionCounter();
    }
    if (StepEndsSpell(t)) return;
    RunDashPart(t, 30.0f, 9);
}

// 612: thrusts in a looping part 1 (five at least), then a last dash in part 2 with a
// spray of sparks.
void UpdateThrusts(Kestal& t) {
    ShowBackdrop(t);
    if (t.FollowFloor()) return;
    if (StepEndsSpell(t)) return;
    if (FrameStarted(t, 0, 3)) DeclareAtHand(t);
    if (t.part == 1) {
        if (AtFrame(t, 0)) {
            t.strikeInvulTimer = 2;
            t.projectileInvulTimer = 2;
            t.vx = 5.0f;
            t.PlayCharacterSound(4);
            Spawn(t, kObjectThrust, t.x, t.y, kLayerFront, {0, 0, 1.0f});
            Effect(t, kEffectSkillFlash, t.x, t.y, t.facing, kLayerBack);
            ++t.actionCounter();
            t.hitResult = 0;
            t.hitsLeft = 1;
        }
        if (AtFrame(t, 1) || AtFrame(t, 2)) {
            t.hitResult = 0;
            t.hitsLeft = 1;
        }
        if (AtFrame(t, 5) && t.actionCounter() >= 5) {
            t.hitResult = 0;
            t.hitsLeft = 1;
            t.NextPart();
        }
        return;
    }
    if (t.part != 2) return;
    if (t.frame < 4) BrakeForward(t, 0.35f);
    if (AtFrame(t, 4)) {
        t.vx = 20.0f;
        DashCutFlash(t);
        t.PlayCharacterSound(50);
        for (int i = 0; i < 12; ++i) {
            const float heading = 30.0f * i;
            const float speed = 12.0f + 0.1f * static_cast<float>(RandomInt(20));
            Spawn(t, kObjectThrust, t.x, t.y, SinDeg(heading) < 0.0f ? kLayerBack : kLayerFront,
                  {heading, speed, 2.0f});
        }
    }
    if (AtFrame(t, 7)) t.vx = 15.0f;
    StretchAlongDash(t, 2, 5, 7, 8);
    if (t.frame >= 7) {
        const float floorSpeed = t.frame <= 8 ? 2.0f : 0.0f;
        t.vx = std::max(floorSpeed, t.vx - 0.75f);
    }
}

constexpr Kestal::Entry kDashSpellEntries[] = {
    {600, 600, EnterStrikingSpell, UpdateDashCut},
    {603, 603, EnterStrikingSpell, UpdateFlurry},
    {606, 606, EnterPlainSpell, UpdateTrailDash},
    {612, 612, EnterStrikingSpell, UpdateThrusts},
};

}  // namespace

std::span<const Kestal::Entry> kestal::DashSpellActions() {
    return kDashSpellEntries;
}
