// The ground B attacks 400, 401 and 402: streams of bullets 800 aimed at the opponent. 400
// and 401, held past frame 3, switch to a longer second stream.
#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/zandow/zandow.h"
#include "fighters/zandow/zandow_attack_steps.h"
#include "fighters/zandow/zandow_ids.h"

namespace {

using namespace fighter_kit;
using namespace zandow;

constexpr int kOwnSoundShot = 0;
constexpr std::int32_t kStreamGauge = 30;
constexpr std::int32_t kStreamSpirit = 200;
constexpr std::int16_t kStreamSpiritDelay = 45;

// One part's stream: at most `limit` shots at aim + `spread` x n + `offset`, speed n + 10.
struct StreamPart {
    std::int16_t limit;
    float spread;
    float offset;
};

struct Stream {
    std::int16_t parts;  // 1 or 2
    StreamPart part[2];
    float dx, dy;  // the spawn point ahead and up
    bool chargeable;
    float aimMin, aimMax;
    std::int16_t aimFrame[2];  // the aim frame of each part
    std::int16_t end;          // the stance it ends in
};

constexpr Stream kStanding = {
    2,     {{6, -5.0f, 15.0f}, {10, -5.0f, 25.0f}}, 113.0f, 128.0f, true, -30.0f, 20.0f, {5, 3},
    kStand};
constexpr Stream kForward = {
    2,     {{6, -5.0f, 15.0f}, {10, -5.0f, 25.0f}}, 113.0f, 128.0f, true, -40.0f, -20.0f, {5, 3},
    kStand};
constexpr Stream kDown = {
    1, {{8, 5.0f, -20.0f}, {}}, -5.0f, 160.0f, false, -80.0f, -45.0f, {5, -1}, kCrouch};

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
    if (t.actionCounter() != 1 || t.part >= s.parts) return;
    const StreamPart& p = s.part[t.part];
    std::int16_t& ticks = t.actionCounters[1];
    std::int16_t& shots = t.actionCounters[2];
    if (ticks % 2 == 0 && shots < p.limit) {
        const float n = static_cast<float>(shots);
        t.PlayCharacterSound(kOwnSoundShot);
        Spawn(t, kObjectBullet, t.x + s.dx * t.facing, t.y + s.dy, kLayerFront,
              {t.aimAngle() + p.spread * n + p.offset, n + 10.0f, static_cast<float>(shots % 3)});
        ++shots;
    }
    ++ticks;
}

void UpdateStream(Zandow& t, const Stream& s) {
    if (t.FollowFloor()) return;
    ReleaseClearsHold(t, kZandowButtonB);
    if (StepEndsIn(t, s.end)) return;
    if (PartStarted(t, 1)) {
        t.SetAction(s.end);
        return;
    }
    if (s.chargeable && FrameStarted(t, 0, 3) && t.holdFlag()) {
        t.NextPart();
        Effect(t, kEffectCharge, t.x - 35.0f * t.facing, t.y + 155.0f);
        return;
    }
    if (t.part < s.parts && FrameStarted(t, t.part, s.aimFrame[t.part])) {
        t.GainCardGauge(kStreamGauge);
        t.AimAtOpponent(s.aimMax, s.aimMin);
        t.actionCounter() = 1;
        t.ConsumeSpirit(kStreamSpirit, kStreamSpiritDelay);
    }
    RunStream(t, s);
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

constexpr Zandow::Entry kZandowNormalsBEntries[] = {
    {400, 400, EnterStream, UpdateStanding},
    {401, 401, EnterStream, UpdateForward},
    {402, 402, EnterStream, UpdateDown},
};

}  // namespace

namespace zandow {

std::span<const Zandow::Entry> NormalShotActions() {
    return kZandowNormalsBEntries;
}

}  // namespace zandow
