// Vossel's B attacks: the orb volleys 400, 402, 404 and 406 (an orb 800 held at the hand,
// fired as five shots, nine after a charge), the big orbs 401 and 405 (801), and the dash
// attacks 408 (a hop back) and 418 (a leap of two hits).
#include <algorithm>

#include "battle/object/frame_point_position.h"
#include "effects/common_sound.h"
#include "fighters/vossel/vossel_attack_steps.h"
#include "fighters/vossel/vossel_ids.h"

namespace {
namespace vossel_normals_b_local {

using namespace vossel;
using fighter_kit::BrakeForward;

constexpr std::int16_t kVolleyLanding = 3;
// Part 1 counts up before it compares, so the earliest release is its 16th frame, and a button
// still held is overruled on the 60th.
constexpr std::int16_t kChargeFrames = 15;
constexpr std::int16_t kMostChargeFrames = 59;
constexpr std::int16_t kDashAttackLanding = 3;

// Where a volley shows its charge, how far it aims, and when it shoots.
struct Volley {
    std::int16_t id;
    float chargeX, chargeY;
    float aimMax, aimMin;
    std::int16_t shotFrame;         // part 0, uncharged
    std::int16_t chargedShotFrame;  // part 2
    std::int16_t end;               // the action its end (or an uncharged part 1) gives
    bool air;
};
constexpr Volley kVolleys[] = {
    {400, 53.0f, 181.0f, 20.0f, -20.0f, 7, 3, kStand, false},
    {402, 33.0f, 126.0f, -70.0f, -90.0f, 6, 1, kCrouch, false},
    {404, 53.0f, 185.0f, 20.0f, -20.0f, 7, 3, kFall, true},
    {406, 53.0f, 181.0f, 70.0f, 30.0f, 7, 3, kFall, true},
};
// An id without a row gets the 400 row, so the caller always has a valid reference and needs no
// check.
const Volley& VolleyOf(std::int16_t id) {
    for (const Volley& v : kVolleys) {
        if (v.id == id) return v;
    }
    return kVolleys[0];
}

// On the ground the fighter stops dead. In the air it keeps a fifth of its speed with no gravity,
// and hangs until the update gives it 0.5 again some frames after the shot.
void EnterShot(Vossel& t, bool air) {
    t.hitResult = 1;
    if (!air) t.StopMotion();
    t.actionCounter() = 0;
    t.actionTimer() = 0;
    t.actionFrames() = 0;
    if (air) {
        t.vx *= 0.2f;
        t.vy *= 0.2f;
        t.gravity = 0.0f;
    }
}
void EnterVolley(Vossel& t) {
    EnterShot(t, VolleyOf(t.action).air);
    // Must be cleared before the new orb exists: a held orb starts firing on the first update in
    // which it finds this signal set, so one left from the last volley would skip the whole
    // wind-up.
    t.releaseSignal = 0;
    t.holdFlag() = 1;
}
void EnterBigOrb(Vossel& t) {
    EnterShot(t, t.action == 405);
    t.holdFlag() = 0;
}

// The air attacks' fall in every part, following the floor in the landing part.
bool AirShotFalls(Vossel& t, std::int16_t landingPart) {
    // True means the update must stop, since the floor or the landing has already taken over.
    // While the landing part is not yet on the floor, gravity is applied by hand here; in the
    // other parts FallsIntoLanding is asked instead.
    if (t.part == landingPart) {
        if (t.FollowFloor()) return true;
        t.vy -= t.gravity;
        return false;
    }
    return FallsIntoLanding(t, landingPart);
}

void UpdateVolley(Vossel& t) {
    const Volley& v = VolleyOf(t.action);
    ReleaseClearsHold(t, kVosselButtonB);
    if (v.air ? AirShotFalls(t, kVolleyLanding) : t.FollowFloor()) return;
    if (t.part == 1) {
        const std::int16_t charged = ++t.actionCounter();
        if ((charged > kChargeFrames && !t.holdFlag()) || charged > kMostChargeFrames) t.NextPart();
    }
    // An air volley that runs to its end has played its landing part, so it stands up. Its table
    // end, the fall, is for an animation that passes into part 1 or part 3 without having landed.
    const std::int16_t end = v.air ? kStand : v.end;
    if (StepEnds(t, end)) return;
    if (PartStarted(t, 1) || (v.air && PartStarted(t, kVolleyLanding))) {
        t.SetAction(v.air ? kFall : v.end);
        return;
    }
    // The third parameter is the orb's start part: 5 is the one that stays on the hand. It has to
    // be out before the shot frame, because the volley fires nothing itself.
    if (FrameStarted(t, 0, 1)) {
        fighter_kit::SpawnAt(t, kObjectOrb, FramePointPosition(t, kEffectPoint),
                             {0.0f, 0.0f, 5.0f});
    }
    if (ChargeSwitches(t, 0, 4, v.chargeX, v.chargeY)) return;
    // Raising the signal is what makes the held orb fire. The orb looks at the fighter's part at
    // that moment, 2 meaning charged, and adds the aim to the angle of each shot. The signal stays
    // up afterwards until EnterVolley lowers it.
    if (FrameStarted(t, 0, v.shotFrame) || FrameStarted(t, 2, v.chargedShotFrame)) {
        t.releaseSignal = 1;
        t.AimAtOpponent(v.aimMax, v.aimMin);
        PayShot(t, 45, 30);
    }
    // The hang ends well after the shot, at frame 14 uncharged or frame 10 charged, so an air
    // volley fires before it starts to drop.
    if (v.air && (FrameStarted(t, 0, 14) || FrameStarted(t, 2, 10))) t.gravity = 0.5f;
}

void UpdateBigOrb(Vossel& t) {
    const bool air = t.action == 405;
    if (air ? AirShotFalls(t, kVolleyLanding) : t.FollowFloor()) return;
    if (StepEnds(t, kStand)) return;
    if (PartStarted(t, 1) || (air && PartStarted(t, kVolleyLanding))) {
        t.SetAction(air ? kFall : kStand);
        return;
    }
    if (FrameStarted(t, 0, 7)) {
        PayShot(t, 45, 30);
        t.PlayCharacterSound(kSoundBigOrb);
        const float dx = air ? 71.0f : 53.0f;
        const float dy = air ? 148.0f : 181.0f;
        // The orb leaves at heading 0 and speed 16 as part 0, which brings out its own ring and
        // satellites and slows itself from there.
        SpawnAhead(t, kObjectBigOrb, dx, dy, {0.0f, 16.0f, 0.0f});
    }
    if (air && FrameStarted(t, 0, 14)) t.gravity = 0.5f;
}

// The dash attacks fall in parts 1-2 and land into part 3.
void EnterDashB(Vossel& t) {
    t.vx = 15.0f;
    t.vy = 0.0f;
    t.momentumFlag = 0;
    t.actionCounter() = 0;
    Arm(t);
}
// Unlike 408 it leaves the vertical speed alone, and it arms with a 2 for the first hit; the
// second is armed in the middle of the leap.
void EnterDashC(Vossel& t) {
    t.vx = 15.0f;
    t.momentumFlag = 0;
    Arm(t, 2);
}

// Parts 0 and 3 are the ones spent on the floor. Parts 1 and 2 must not follow it, or the hop
// would be pulled back down as it starts.
bool DashAttackGrounded(Vossel& t) {
    return (t.part == 0 || t.part == kDashAttackLanding) && t.FollowFloor();
}

void UpdateDashB(Vossel& t) {
    if (DashAttackGrounded(t)) return;
    if (t.part == 0) BrakeForward(t, 0.5f);
    if (t.part == 1 || t.part == 2) {
        // The backward speed dies down but never turns forward: from -17.5 it loses 0.75 a frame
        // and is held at -3 from the 20th frame on.
        t.vx = std::min(-3.0f, t.vx + 0.75f);
        if (FallsIntoLanding(t, kDashAttackLanding)) return;
    }
    if (StepEnds(t, kStand)) return;
    // This comes after the slowing above, so on the first tick of part 1 the launch speed
    // overwrites whatever the braking of part 0 had left.
    if (FrameStarted(t, 1, 0)) {
        t.vx = -17.5f;
        t.vy = 6.0f;
        t.gravity = 0.3f;
    }
    if (FrameStarted(t, 1, 1)) {
        t.PlayCharacterSound(kSoundSwing);
        fighter_kit::Spawn(t, kObjectFlame, t.x, t.y, kLayerFront, {0.0f, 0.0f, 1.0f});
    }
}

void UpdateDashC(Vossel& t) {
    if (DashAttackGrounded(t)) return;
    if (t.part == 0) BrakeForward(t, 0.75f);
    if ((t.part == 1 || t.part == 2) && FallsIntoLanding(t, kDashAttackLanding)) return;
    if (StepEnds(t, kStand)) return;
    if (FrameStarted(t, 1, 0)) {
        PlayCommonSound(kSoundStrike);
        t.vx = 12.5f;
        t.vy = 15.0f;
        t.gravity = 0.5f;
    }
    // Arming again in the same part lets the leap connect a second time, whatever became of the
    // first hit.
    if (FrameStarted(t, 1, 6)) {
        PlayCommonSound(kSoundStrike);
        Arm(t);
    }
}

constexpr Vossel::Entry kVosselNormalsB[] = {
    {400, 400, EnterVolley, UpdateVolley}, {401, 401, EnterBigOrb, UpdateBigOrb},
    {402, 402, EnterVolley, UpdateVolley}, {404, 404, EnterVolley, UpdateVolley},
    {405, 405, EnterBigOrb, UpdateBigOrb}, {406, 406, EnterVolley, UpdateVolley},
    {408, 408, EnterDashB, UpdateDashB},   {418, 418, EnterDashC, UpdateDashC},
};

}  // namespace vossel_normals_b_local
using namespace vossel_normals_b_local;
}  // namespace

namespace vossel {

std::span<const Vossel::Entry> OrbAttackActions() {
    return kVosselNormalsB;
}

}  // namespace vossel
