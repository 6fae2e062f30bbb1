// The B attacks 400-406: streams of bullets 800 aimed at the opponent, on the ground (400,
// 401, 402) and in the air (404, 405, 406). Held past frame 3, 400, 401, 404 and 406 switch
// to a longer second stream.
#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/zandow/zandow.h"
#include "fighters/zandow/zandow_attack_steps.h"
#include "fighters/zandow/zandow_ids.h"

namespace {

using namespace fighter_kit;
using namespace zandow;

// Drives six attacks with one program, each described by a constant Stream record. Entry clears
// the counters and sets the hold flag; each update then steps the animation and calls
// RunStreamFrame, which may switch to the second part, and at the aim frame stores the angle and
// sets actionCounter to 1. From that same frame RunStream fires, keeping its ticks in
// actionCounters[1] and its shots in actionCounters[2]. The counters are cleared on entry and not
// between parts.
constexpr int kOwnSoundShot = 0;
constexpr std::int32_t kStreamGauge = 30;
constexpr std::int32_t kStreamSpirit = 200;
constexpr std::int16_t kStreamSpiritDelay = 45;
constexpr float kAirStreamGravity = 0.5f;
constexpr float kAirStreamDrag = 0.2f;

// One part's stream: at most `limit` shots at aim + `spread` x n + `offset`, speed
// `speedBase` + `speedStep` x n; the aim is taken at `aimFrame`, clamped unless `fixedAim`
// (then 0); `gravityFrame` (-1: none) gives an air stream its fall back.
struct StreamPart {
    std::int16_t limit;
    float spread;
    float offset;
    float speedBase;
    float speedStep;
    std::int16_t aimFrame;
    float aimMin, aimMax;
    bool fixedAim;
    std::int16_t gravityFrame;
};

struct Stream {
    std::int16_t parts;  // 1 or 2
    // Indexed by the animation's part number, so the order here must match the animation.
    StreamPart part[2];
    float dx, dy;  // the spawn point ahead and up
    bool chargeable;
    float chargeDx, chargeDy;  // the charge flash, behind and up
    std::int16_t end;          // the stance it ends in
};

constexpr Stream kStanding = {2,
                              {{6, -5.0f, 15.0f, 10.0f, 1.0f, 5, -30.0f, 20.0f, false, -1},
                               {10, -5.0f, 25.0f, 10.0f, 1.0f, 3, -30.0f, 20.0f, false, -1}},
                              113.0f,
                              128.0f,
                              true,
                              35.0f,
                              155.0f,
                              kStand};
// Differs from kStanding in the aim range alone.
constexpr Stream kForward = {2,
                             {{6, -5.0f, 15.0f, 10.0f, 1.0f, 5, -40.0f, -20.0f, false, -1},
                              {10, -5.0f, 25.0f, 10.0f, 1.0f, 3, -40.0f, -20.0f, false, -1}},
                             113.0f,
                             128.0f,
                             true,
                             35.0f,
                             155.0f,
                             kStand};
// With one part and no charge, the empty second record is not read.
constexpr Stream kDown = {1,     {{8, 5.0f, -20.0f, 10.0f, 1.0f, 5, -80.0f, -45.0f, false, -1}, {}},
                          -5.0f, 160.0f,
                          false, 0.0f,
                          0.0f,  kCrouch};
constexpr Stream kAir = {2,
                         {{6, 5.0f, -15.0f, 10.0f, 1.0f, 8, -30.0f, 20.0f, false, 12},
                          {10, 5.0f, -25.0f, 10.0f, 1.0f, 6, -30.0f, 20.0f, false, 10}},
                         105.0f,
                         162.0f,
                         true,
                         20.0f,
                         145.0f,
                         kStand};
// The aim is fixed at 0, so its two limits go unread: ten shots run from 6 down to -3 degrees, at
// speeds from 9 up to 22.5.
constexpr Stream kAirForward = {
    1,      {{10, -1.0f, 6.0f, 9.0f, 1.5f, 6, 0.0f, 0.0f, true, 12}, {}},
    100.0f, 160.0f,
    false,  0.0f,
    0.0f,   kStand};
constexpr Stream kAirDown = {2,
                             {{6, 5.0f, -15.0f, 10.0f, 1.0f, 6, 20.0f, 60.0f, false, 9},
                              {10, 5.0f, -25.0f, 10.0f, 1.0f, 3, 20.0f, 50.0f, false, 7}},
                             75.0f,
                             110.0f,
                             true,
                             20.0f,
                             190.0f,
                             kStand};

void EnterStream(Zandow& t) {
    t.hitResult = 1;
    t.StopMotion();
    t.actionParam() = 0.0f;
    t.flightAngle() = 0.0f;
    t.actionCounter() = 0;
    t.actionCounters[1] = 0;
    t.aimAngle() = 0.0f;
    t.actionCounters[2] = 0;
    t.holdFlag() = 1;
}

// Every even frame of the part while shots are left; the frame count runs with the stream.
void RunStream(Zandow& t, const Stream& s) {
    // Holds fire until the aim frame has set the angle, and keeps t.part from indexing past the
    // records in use.
    if (t.actionCounter() != 1 || t.part >= s.parts) return;
    const StreamPart& p = s.part[t.part];
    std::int16_t& ticks = t.actionCounters[1];
    std::int16_t& shots = t.actionCounters[2];
    // Ticks 0, 2, 4 and so on fire, so 6 shots need 11 ticks and 10 need 19; a part that ends
    // sooner cuts the stream short.
    if (ticks % 2 == 0 && shots < p.limit) {
        const float n = static_cast<float>(shots);
        t.PlayCharacterSound(kOwnSoundShot);
        // In kStanding's first part, shot 0 leaves at aim + 15 with speed 10, shot 3 at the aim
        // itself with speed 13, and shot 5 at aim - 10 with speed 15.
        Spawn(t, kObjectBullet, t.x + s.dx * t.facing, t.y + s.dy, kLayerFront,
              {t.aimAngle() + p.spread * n + p.offset, p.speedBase + p.speedStep * n,
               static_cast<float>(shots % 3)});
        ++shots;
    }
    ++ticks;
}

// After the step: the charge check, the aim frame, the gravity frame and the stream.
void RunStreamFrame(Zandow& t, const Stream& s) {
    // Frame 3 comes before the first part's aim frame in each chargeable stream (5, 5, 8 and 6),
    // so the switch happens with no shot fired and no spirit spent. An aim frame at or before 3
    // would carry used ticks and shots into the second part.
    if (s.chargeable && FrameStarted(t, 0, 3) && t.holdFlag()) {
        t.NextPart();
        Effect(t, kEffectCharge, t.x - s.chargeDx * t.facing, t.y + s.chargeDy);
        return;
    }
    if (t.part < s.parts) {
        const StreamPart& p = s.part[t.part];
        // Gauge and spirit are settled here once for the stream, not for each bullet.
        if (FrameStarted(t, t.part, p.aimFrame)) {
            t.GainCardGauge(kStreamGauge);
            if (p.fixedAim) {
                t.aimAngle() = 0.0f;
            } else {
                // The upper limit goes first, the reverse of the order in StreamPart.
                t.AimAtOpponent(p.aimMax, p.aimMin);
            }
            t.actionCounter() = 1;
            t.ConsumeSpirit(kStreamSpirit, kStreamSpiritDelay);
        }
        // Entry set an air stream's gravity to 0, so without this frame the fighter would not
        // start to fall again; -1 matches no frame on the ground.
        if (FrameStarted(t, t.part, p.gravityFrame)) t.gravity = kAirStreamGravity;
    }
    RunStream(t, s);
}

void UpdateStream(Zandow& t, const Stream& s) {
    if (t.FollowFloor()) return;
    // Must precede the charge check in RunStreamFrame; once cleared, the flag stays clear until
    // the next entry.
    ReleaseClearsHold(t, kZandowButtonB);
    if (StepEndsIn(t, s.end)) return;
    // Running out of part 0 ends an unheld attack here. A held one enters part 1 later in the
    // frame, through RunStreamFrame, and so passes this test.
    if (PartStarted(t, 1)) {
        t.SetAction(s.end);
        return;
    }
    RunStreamFrame(t, s);
}

void UpdateAirStream(Zandow& t, const Stream& s) {
    if (AirShotGoesOn(t, kZandowButtonB)) RunStreamFrame(t, s);
}

void EnterAirStream(Zandow& t) {
    t.actionParam() = 0.0f;
    t.actionCounter() = 0;
    t.flightAngle() = 0.0f;
    t.actionCounters[1] = 0;
    t.aimAngle() = 0.0f;
    t.actionCounters[2] = 0;
    t.gravity = 0.0f;
    t.hitResult = 1;
    t.holdFlag() = 1;
    // A fifth of the speed is kept: a rise of 15 goes on at 3.
    t.vx *= kAirStreamDrag;
    t.vy *= kAirStreamDrag;
}

void UpdateAir(Zandow& t) {
    UpdateAirStream(t, kAir);
}
void UpdateAirForward(Zandow& t) {
    UpdateAirStream(t, kAirForward);
}
void UpdateAirDown(Zandow& t) {
    UpdateAirStream(t, kAirDown);
}

void UpdateStanding(Zandow& t) {
    UpdateStream(t, kStanding);
}
void UpdateForward(Zandow& t) {
    UpdateStream(t, kForward);
}
void UpdateDown(Zandow& t) {
    UpdateStream(t, kDown);
}

// A new id also needs a row in the input tables before a button can start it.
constexpr Zandow::Entry kZandowNormalsBEntries[] = {
    {400, 400, EnterStream, UpdateStanding},      {401, 401, EnterStream, UpdateForward},
    {402, 402, EnterStream, UpdateDown},          {404, 404, EnterAirStream, UpdateAir},
    {405, 405, EnterAirStream, UpdateAirForward}, {406, 406, EnterAirStream, UpdateAirDown},
};

}  // namespace

namespace zandow {

std::span<const Zandow::Entry> NormalShotActions() {
    return kZandowNormalsBEntries;
}

}  // namespace zandow
