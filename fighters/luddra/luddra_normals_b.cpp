// The B attacks: shells 800, lobbed (400, 404; held, three more) or aimed at the opponent's
// feet (401, 405, 406), the stamp 402 (held, a step, a flash and a ring of rocks) and the
// three-hit rush out of a dash 408.
#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "battle/stage_services.h"
#include "effects/common_sound.h"
#include "fighters/luddra/luddra.h"
#include "fighters/luddra/luddra_air_shot.h"
#include "fighters/luddra/luddra_attack_steps.h"
#include "fighters/luddra/luddra_ids.h"

namespace {

using namespace fighter_kit;
using namespace luddra;

// Drives the B attacks, most of which act through spawned shells paid for by SpendShell. The
// set-ups clear the last result and fix the starting speed; the programs then check that the
// action goes on, let a held button move some of them into part 1, and fire cues by part and
// frame. The held volley and the held stamp are keyed to part 1, so they stay silent while the
// plain version runs.
constexpr int kLobSound = 2;
constexpr int kAimedSound = 3;
constexpr int kStampSound = 1;
constexpr std::int32_t kShellSpirit = 200;
constexpr std::int16_t kShellSpiritDelay = 45;
constexpr std::int32_t kShellGauge = 30;
constexpr float kLobVx = 15.0f;
constexpr float kLobVy = 10.0f;
constexpr float kAimedSpeed = 30.0f;
constexpr float kAimedPart = 3.0f;
constexpr float kStampFlashPart = 7.0f;

void SpendShell(Luddra& t) {
    SpendShot(t, kShellSpirit, kShellSpiritDelay, kShellGauge);
}

// A lobbed shell from (dx, dy) ahead; the first of a volley also pays for it.
void Lob(Luddra& t, float dx, bool pays) {
    SpawnFrom(t, kObjectShell, dx, 100.0f, kLayerFront, {kLobVx, kLobVy, 0.0f});
    if (pays) SpendShell(t);
    t.hitResult = 1;
    t.PlayCharacterSound(kLobSound);
}

// A shell aimed at the opponent's feet within `least`..`most` degrees (kept in the aim).
void Aimed(Luddra& t, float dx, float least, float most) {
    SpendShell(t);
    // Worked out before the spawn, since the shell takes the angle as its first value, ahead of
    // the speed and the part.
    t.actionParam2() = AimAtFeet(t, least, most);
    SpawnFrom(t, kObjectShell, dx, 100.0f, kLayerFront,
              {t.actionParam2(), kAimedSpeed, kAimedPart});
    t.hitResult = 1;
    t.PlayCharacterSound(kAimedSound);
}

// The held volley: three more lobs on frames 3, 8 and 13 of part 1, paid once.
void HeldVolley(Luddra& t, float dx) {
    for (int frame : {3, 8, 13}) {
        // Only frame 3 passes true, so the three lobs cost 200 spirit and 30 gauge once, not 600
        // and 90. Nothing here fires in part 0, which lets the callers run it on every update.
        if (FrameStarted(t, 1, frame)) Lob(t, dx, frame == 3);
    }
}

// The stamp's crack on the ground line ahead.
void Stamp(Luddra& t, float shake) {
    t.PlayCharacterSound(kStampSound);
    // The crack sits 198 ahead on the side faced: from x 500 it is at 698 with facing 1 and at 302
    // with facing -1.
    Effect(t, kEffectStamp, t.x + 198.0f * t.facing, 0.0f, t.facing, -2);
    ShakeCamera(shake);
}

// Set-ups ----------------------------------------------------------------------------
void EnterLob(Luddra& t) {
    t.hitResult = 0;
    t.StopMotion();
    t.holdFlag() = 1;
}
void EnterAimed(Luddra& t) {
    t.hitResult = 0;
    t.StopMotion();
}
void EnterStamp(Luddra& t) {
    Arm(t);
    t.StopMotion();
    t.holdFlag() = 1;
}
void EnterAirLob(Luddra& t) {
    EnterAirShot(t);
    t.holdFlag() = 1;
}
void EnterDashRush(Luddra& t) {
    t.vx = 10.0f;
    t.momentumFlag = 0;
    t.hitResult = 0;
    t.vy = 0.0f;
    t.hitsLeft = 3;
}

// Programs ---------------------------------------------------------------------------
void UpdateLob(Luddra& t) {
    if (t.FollowFloor()) return;
    ReleaseClearsHold(t, kButtonB);
    if (EndsOrPlayedOut(t, kStand)) return;
    if (EntersHeldPart(t, 4, -40.0f, 70.0f)) return;
    if (FrameStarted(t, 0, 6)) Lob(t, 85.0f, true);
    HeldVolley(t, 85.0f);
}

void UpdateAimed(Luddra& t) {
    if (t.FollowFloor()) return;
    if (EndsOrPlayedOut(t, kStand)) return;
    if (FrameStarted(t, 0, 6)) Aimed(t, 85.0f, -20.0f, 20.0f);
}

void UpdateStamp(Luddra& t) {
    if (t.FollowFloor()) return;
    ReleaseClearsHold(t, kButtonB);
    BrakeMomentum(t, 0.6f);
    if (EndsOrPlayedOut(t, kCrouch)) return;
    // Leaving at frame 2 skips the plain cues on frames 3 and 4, so a held stamp pays only once,
    // on frame 3 of part 1.
    if (EntersHeldPart(t, 2, 28.0f, 57.0f)) return;
    if (FrameStarted(t, 0, 3) || FrameStarted(t, 1, 2)) {
        PlayCommonSound(kSoundStrike);
        t.momentumFlag = 0;
    }
    if (FrameStarted(t, 0, 4)) {
        SpendShell(t);
        Stamp(t, 4.0f);
    }
    if (FrameStarted(t, 1, 1)) t.vx = 10.0f;
    if (FrameStarted(t, 1, 3)) {
        t.vx = 0.0f;
        t.PlayCharacterSound(kStampSound);
        SpendShell(t);
        Effect(t, kEffectStamp, t.x + 198.0f * t.facing, 0.0f, t.facing, -2);
        ShakeCamera(7.0f);
        SpawnFrom(t, kObjectShell, 210.0f, 0.0f, kLayerFront, {0.0f, 0.0f, kStampFlashPart});
        RockRing(t, kRockFragmentPart);
    }
    if (t.part == 1) Brake(t, 0.7f, false);
}

void UpdateAirLob(Luddra& t) {
    if (t.part <= 1) ReleaseClearsHold(t, kButtonB);
    if (!AirShotGoesOn(t)) return;
    if (EntersHeldPart(t, 4, -35.0f, 80.0f)) return;
    if (FrameStarted(t, 0, 6)) Lob(t, 50.0f, true);
    HeldVolley(t, 50.0f);
    // Gravity comes in three frames after the last shell of each version: 6 to 9 plain, 13 to 16
    // held.
    if (FrameStarted(t, 0, 9) || FrameStarted(t, 1, 16)) t.gravity = 0.5f;
}

// The limits are template arguments so the table can name a finished program for each: 405 aims
// within -20..20 degrees, 406 within 30..45.
template <int kLeast, int kMost>
void UpdateAirAimed(Luddra& t) {
    if (!AirShotGoesOn(t)) return;
    if (FrameStarted(t, 0, 6)) Aimed(t, 50.0f, kLeast, kMost);
    if (FrameStarted(t, 0, 9)) t.gravity = 0.5f;
}

// 408: a rush of three hits, the last three frames re-arming it.
void UpdateDashRush(Luddra& t) {
    if (t.FollowFloor()) return;
    if (t.frame < 9) {
        // Keeps a floor of 10: the entry speed stays put, as 9.5 is raised back to 10, while the
        // 15 set on frame 4 falls by 0.5 an update.
        t.vx = std::max(t.vx - 0.5f, 10.0f);
    } else {
        t.vx -= 0.7f;
    }
    // The loss of 0.7 an update from frame 9 on would otherwise end in a backward slide.
    if (t.vx < 0.0f) t.vx = 0.0f;
    if (StepEndsIn(t, kStand)) return;
    if (AtFrame(t, 4)) t.vx = 15.0f;
    if (AtFrame(t, 6)) PlayCommonSound(kSoundStrike);
    // Each clearing lets the rush hit again; hitsLeft is not refilled, so the 3 from entry is the
    // limit.
    if (AtFrame(t, 7) || AtFrame(t, 8) || AtFrame(t, 9)) t.hitResult = 0;
}

constexpr Luddra::Entry kShellAttackEntries[] = {
    {400, 400, EnterLob, UpdateLob},
    {401, 401, EnterAimed, UpdateAimed},
    {402, 402, EnterStamp, UpdateStamp},
    {404, 404, EnterAirLob, UpdateAirLob},
    {405, 405, EnterAirShot, UpdateAirAimed<-20, 20>},
    {406, 406, EnterAirShot, UpdateAirAimed<30, 45>},
    {408, 408, EnterDashRush, UpdateDashRush},
};

}  // namespace

namespace luddra {

std::span<const Luddra::Entry> ShellAttackActions() {
    return kShellAttackEntries;
}

}  // namespace luddra
