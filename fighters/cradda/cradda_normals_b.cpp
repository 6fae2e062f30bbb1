// Cradda's B bullets: bursts of wobbling bullets 800 standing (400), crouched (402) and in
// the air (404); held past frame 4 the burst is longer. Each burst costs 200 spirit.
#include "battle/fighter_kit/action_steps.h"
#include "fighters/cradda/cradda_action_steps.h"
#include "fighters/cradda/cradda_ids.h"

namespace {
namespace cradda_normals_b_local {

using namespace cradda;

// A burst: where it aims, how far its shots spread and how many it fires.
struct Burst {
    float aimMax;
    float aimMin;
    std::uint32_t spread;
    std::int16_t shortLimit;  // the tapped burst's shots come below this count
    std::int16_t heldLimit;
};
constexpr Burst kStandingBurst = {20.0f, -20.0f, 15, 11, 17};
constexpr Burst kCrouchedBurst = {30.0f, -30.0f, 30, 14, 20};
constexpr Burst kAirBurst = {50.0f, -20.0f, 15, 11, 17};

void EnterBurst(Cradda& t) {
    t.StopMotion();
    t.actionCounter() = 0;
    t.holdFlag() = 1;
    Arm(t);
}

void EnterAirBurst(Cradda& t) {
    t.gravity = 0.0f;
    t.vx *= 0.3f;
    t.vy *= 0.3f;
    t.actionCounter() = 0;
    t.holdFlag() = 1;
    Arm(t);
}

// The charge check, the burst's start and its shots on counts 1, 4, 7 ...; true when the
// charge switched to part 1 (nothing else this frame).
bool RunBurst(Cradda& t, const Burst& burst, int firePart1Frame) {
    if (FrameStarted(t, 0, 4) && t.holdFlag()) {
        fighter_kit::Effect(t, kEffectCharge, HandX(t), HandY(t));
        t.GotoPart(1);
        return true;
    }
    if (FrameStarted(t, 0, 6) || FrameStarted(t, 1, firePart1Frame)) {
        t.AimAtOpponent(burst.aimMax, burst.aimMin);
        t.actionCounter() = 1;
        PayShot(t, 200, 45, 30);
    }
    std::int16_t& count = t.actionCounter();
    if (count < 1) return false;
    const std::int16_t limit = t.part == 0 ? burst.shortLimit : burst.heldLimit;
    if (count < limit && count % 3 == 1) {
        const float spread = static_cast<float>(burst.spread / 2);
        const float angle = t.aimAngle() + fighter_kit::Roll(burst.spread) - spread;
        fighter_kit::Spawn(t, kObjectBullet, HandX(t), HandY(t), kLayerFront, {angle, 7.0f, 0.0f});
        if (count == 1) {
            t.PlayCharacterSound(kSoundShotB);
            t.hitResult = 1;
        }
    }
    ++count;
    return false;
}

void UpdateGroundBurst(Cradda& t, const Burst& burst, std::int16_t end) {
    ReleaseClearsHold(t, kButtonB);
    if (t.FollowFloor()) return;
    if (StepEndsIn(t, end)) return;
    if (PartStarted(t, 1)) {
        t.SetAction(end);
        return;
    }
    RunBurst(t, burst, 2);
}
void UpdateStandingBurst(Cradda& t) {
    UpdateGroundBurst(t, kStandingBurst, kStand);
}
void UpdateCrouchedBurst(Cradda& t) {
    UpdateGroundBurst(t, kCrouchedBurst, kCrouch);
}

// Falls once frame 8 (held: part 1 frame 5) has come; lands in part 2.
void UpdateAirBurst(Cradda& t) {
    ReleaseClearsHold(t, kButtonB);
    if (t.part == 2) {
        if (t.FollowFloor()) return;
    } else {
        t.vy -= t.gravity;
        if (t.IsLanding()) {
            fighter_kit::PutOnFloor(t);
            t.StopMotion();
            t.airActionCount = 0;
            t.GotoPart(2);
            return;
        }
    }
    if (StepEndsIn(t, kStand)) return;
    if (PartStarted(t, 1) || PartStarted(t, 2)) {
        t.SetAction(kFall);
        return;
    }
    if (FrameStarted(t, 0, 8) || FrameStarted(t, 1, 5)) t.gravity = 0.5f;
    RunBurst(t, kAirBurst, 2);
}

constexpr Cradda::Entry kCraddaNormalsB[] = {
    {400, 400, EnterBurst, UpdateStandingBurst},
    {402, 402, EnterBurst, UpdateCrouchedBurst},
    {404, 404, EnterAirBurst, UpdateAirBurst},
};

}  // namespace cradda_normals_b_local
using namespace cradda_normals_b_local;
}  // namespace

namespace cradda {

std::span<const Cradda::Entry> NormalBulletActions() {
    return kCraddaNormalsB;
}

}  // namespace cradda
