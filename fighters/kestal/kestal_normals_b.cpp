// The B attacks 400-408: slash waves sent out on the ground and in the air (each an object
// 800 that lays its own segments and waves), paid with an orb of spirit; and the dash B,
// a body strike out of the run.
#include "battle/fighter_kit/fighter_kit.h"
#include "effects/common_sound.h"
#include "fighters/kestal/kestal.h"
#include "fighters/kestal/kestal_attack_steps.h"
#include "fighters/kestal/kestal_ids.h"

namespace {

using namespace fighter_kit;
using namespace kestal;

// Where a wave starts (along the facing, up) and its five parameters: heading, speed, start
// part, segment count and base angle.
struct Wave {
    int frame;
    float ahead;
    float up;
    float heading;
    float speed;
    float baseAngle;
};
constexpr float kWaveSegments = 5.0f;
constexpr std::int16_t kWaveSpiritDelay = 45;

void SendWave(Kestal& t, const Wave& wave) {
    t.ConsumeSpirit(kOrbSpirit, kWaveSpiritDelay);
    t.GainCardGauge(kSkillCardGauge);
    Spawn(t, kObjectSlashWave, t.x + wave.ahead * t.facing, t.y + wave.up, kLayerFront,
          {wave.heading, wave.speed, 0.0f, kWaveSegments, wave.baseAngle});
}

// Ground waves: on the ground, ending with their animation or as part 1 begins (402 ends
// crouching).
void RunGroundWave(Kestal& t, const Wave& wave, std::int16_t endsIn) {
    if (t.FollowFloor()) return;
    if (t.part <= 1) ReleaseClearsHold(t, kKestalButtonB);
    if (StepEndsIn(t, endsIn)) return;
    if (PartStarted(t, 1)) {
        t.SetAction(kStand);
        return;
    }
    if (AtFrame(t, wave.frame)) SendWave(t, wave);
}
constexpr Wave kWaveB = {3, -80.0f, 210.0f, 35.0f, 40.0f, 0.0f};
constexpr Wave kWaveForwardB = {4, -150.0f, 25.0f, -35.0f, 40.0f, 0.0f};
constexpr Wave kWaveDownB = {4, 170.0f, 25.0f, -120.0f, 30.0f, -25.0f};
void UpdateB(Kestal& t) {
    RunGroundWave(t, kWaveB, kStand);
}
void UpdateForwardB(Kestal& t) {
    RunGroundWave(t, kWaveForwardB, kStand);
}
void UpdateDownB(Kestal& t) {
    RunGroundWave(t, kWaveDownB, kCrouch);
}

// Air waves: falling in part 0 until a landing into part 1; the animation running into part
// 1 in the air falls.
void RunAirWave(Kestal& t, const Wave& wave) {
    if (t.part == 0) {
        t.vy -= t.gravity;
        if (t.IsLanding()) LandInLandingPart(t, 1);
    } else if (t.FollowFloor()) {
        return;
    }
    if (StepEndsIn(t, kStand)) return;
    if (PartStarted(t, 1)) {
        t.SetAction(kFall);
        return;
    }
    if (FrameStarted(t, 0, wave.frame)) SendWave(t, wave);
}
constexpr Wave kWaveAirB = {4, -45.0f, 225.0f, 70.0f, 30.0f, 10.0f};
constexpr Wave kWaveAirDownB = {4, -45.0f, 225.0f, 70.0f, 30.0f, 60.0f};
void UpdateAirB(Kestal& t) {
    RunAirWave(t, kWaveAirB);
}
void UpdateAirDownB(Kestal& t) {
    RunAirWave(t, kWaveAirDownB);
}

// 408 dash B: a lunge on frame 4.
void UpdateDashB(Kestal& t) {
    if (t.FollowFloor()) return;
    BrakeForward(t, 0.75f);
    if (StepEndsIn(t, kStand)) return;
    if (AtFrame(t, 4)) t.vx = 25.5f;
    if (AtFrame(t, 5)) PlayCommonSound(kSoundStrike);
}

constexpr Kestal::Entry kNormalsBEntries[] = {
    {400, 400, EnterGroundSending, UpdateB},     {401, 401, EnterGroundSending, UpdateForwardB},
    {402, 402, EnterGroundSending, UpdateDownB}, {404, 404, EnterAirSending, UpdateAirB},
    {406, 406, EnterAirSending, UpdateAirDownB}, {408, 408, EnterDashStrike, UpdateDashB},
};

}  // namespace

std::span<const Kestal::Entry> kestal::NormalWaveActions() {
    return kNormalsBEntries;
}
