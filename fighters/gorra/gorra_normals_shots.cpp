// The B and C shots: on the ground 400-402 and 410-412, in the air 404, 406 and 414-416
// (held through the charge frame, 400, 401, 404, 406, 410, 412, 414 and 416 fire the
// volley of their part 1 instead), and the air action 409 without a release.
#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/gorra/gorra.h"
#include "fighters/gorra/gorra_attack_steps.h"
#include "fighters/gorra/gorra_ids.h"

namespace {

using namespace fighter_kit;
using namespace gorra;

constexpr std::int16_t kVolleyDelay = 45;
constexpr std::int16_t kWaveDelay = 60;
constexpr std::int32_t kSingleGauge = 10;
constexpr std::int32_t kVolleyGauge = 30;
constexpr std::int32_t kWaveGauge = 50;
constexpr float kShotSpeed = 20.0f;
constexpr float kFanSpread = 15.0f;
constexpr float kAirShotGravity = 0.5f;
constexpr float kAirShotDamping = 0.25f;
constexpr float kSlowShotSpeed = 25.0f;
constexpr float k409Gravity = 0.35f;

// Marks a form without a charge; KeepCharge and Charged both test for it first, so -1 never
// reaches the input checks as a button.
constexpr int kNoCharge = -1;

// What a shot's frame reads: the end of its sequence, the charge and its flash, the frames
// after which an air shot falls, and its releases.
struct ShotForm {
    std::int16_t endsIn;
    int chargeButton;
    // Must come before the release frame of part 0: 400 decides at frame 3 and would shoot at 4,
    // so a charge taken in time skips the single shot.
    int chargeFrame;
    float flashAhead;
    float flashUp;
    void (*release)(Gorra& t);
    // The fall begins past these frames, not on them: with 8, the first pull comes at frame 9.
    // Ground forms leave both at 0 and never read them.
    int fallsAfterFrame0 = 0;
    int fallsAfterFrame1 = 0;
};

// One straight shot 800 at (ahead, up) along the aimed angle.
void StraightShot(Gorra& t, float ahead, float up, float angle) {
    SpawnAt(t, kObjectStraightShot, ahead, up, {angle, kShotSpeed, 0.0f});
}
// The fan of three about the aimed angle.
void StraightFan(Gorra& t, float ahead, float up) {
    // Read once and spread by 15 to each side: an aim of 20 sends shots at 20, 35 and 5.
    const float aim = t.aimAngle();
    StraightShot(t, ahead, up, aim);
    StraightShot(t, ahead, up, aim + kFanSpread);
    StraightShot(t, ahead, up, aim - kFanSpread);
}
// The pair of turning shots of a charged C, one curling up and one down.
void TurningPair(Gorra& t) {
    t.PlayCharacterSound(kOwnSoundTurningShot);
    // The second value is the turn per tick, not a speed, and the shot adds it before each move:
    // 50 becomes 46, then 42, while its twin mirrors it from -50.
    SpawnAt(t, kObjectTurningShot, 116.0f, 105.0f, {50.0f, -4.0f, 0.0f});
    SpawnAt(t, kObjectTurningShot, 116.0f, 105.0f, {-50.0f, 4.0f, 0.0f});
}
void TurningShot(Gorra& t, float ahead, float up, float angle, float turn) {
    t.PlayCharacterSound(kOwnSoundTurningShot);
    SpawnAt(t, kObjectTurningShot, ahead, up, {angle, turn, 0.0f});
}
void SlowingShot(Gorra& t) {
    PayRelease(t, kWaveDelay, kWaveGauge);
    t.PlayCharacterSound(kOwnSoundSlowingShot);
    // The shot loses 1 of its speed a tick down to a floor of 1, so from 25 it crawls after 24
    // moves, well before its flight runs out at 41 ticks.
    SpawnAt(t, kObjectSlowingShot, 110.0f, 0.0f, {0.0f, kSlowShotSpeed, 0.0f});
}

void Release400(Gorra& t) {
    if (FrameStarted(t, 0, 4)) {
        PayRelease(t, kVolleyDelay, kSingleGauge);
        AimClamp(t, -10, 10);
        t.AimAtOpponent(20.0f, -20.0f);
        StraightShot(t, 83.0f, 126.0f, t.aimAngle());
        t.PlayCharacterSound(kOwnSoundShot);
    }
    if (FrameStarted(t, 1, 2)) {
        PayRelease(t, kVolleyDelay, kVolleyGauge);
        AimClamp(t, -10, 10);
        t.AimAtOpponent(20.0f, -20.0f);
        StraightFan(t, 83.0f, 126.0f);
        t.PlayCharacterSound(kOwnSoundShot);
    }
}
// The first shot flies at the clamped angle difference, not at the aimed angle.
void Release401(Gorra& t) {
    if (FrameStarted(t, 0, 4)) {
        AimClamp(t, -60, -30);
        PayRelease(t, kVolleyDelay, kSingleGauge);
        StraightShot(t, 83.0f, 126.0f, AngleDifference(t));
        t.PlayCharacterSound(kOwnSoundShot);
    }
    if (FrameStarted(t, 1, 2)) {
        AimClamp(t, -60, -30);
        t.AimAtOpponent(-30.0f, -70.0f);
        PayRelease(t, kVolleyDelay, kVolleyGauge);
        StraightFan(t, 83.0f, 126.0f);
        t.PlayCharacterSound(kOwnSoundShot);
    }
}
void Release402(Gorra& t) {
    if (!FrameStarted(t, 0, 4)) return;
    t.PlayCharacterSound(kOwnSoundSpin);
    PayRelease(t, kVolleyDelay, kVolleyGauge);
    SpawnAt(t, kObjectSpinningShot, 100.0f, 70.0f, {0.0f, kShotSpeed, 0.0f});
}
void Release410(Gorra& t) {
    if (FrameStarted(t, 0, 4)) {
        PayRelease(t, kWaveDelay, kWaveGauge);
        // Heading and turn have opposite signs so that the path bends back: at 4 a tick, -40
        // reaches 0 on the tenth step of the flight.
        TurningShot(t, 110.0f, 100.0f, -40.0f, 4.0f);
    }
    if (FrameStarted(t, 1, 3)) {
        PayRelease(t, kWaveDelay, kWaveGauge);
        TurningPair(t);
    }
}
void Release411(Gorra& t) {
    if (FrameStarted(t, 0, 4)) SlowingShot(t);
}
void Release412(Gorra& t) {
    if (FrameStarted(t, 0, 4)) {
        PayRelease(t, kWaveDelay, kWaveGauge);
        TurningShot(t, 110.0f, 50.0f, 40.0f, -4.0f);
    }
    if (FrameStarted(t, 1, 3)) {
        PayRelease(t, kWaveDelay, kWaveGauge);
        TurningPair(t);
    }
}
// The air B: aimed within (low, high) first, then at the opponent within (min, max).
template <int kLow, int kHigh, int kMax, int kMin>
void ReleaseAirB(Gorra& t) {
    // The two can't both hold, since they ask for different parts; finding them first lets one aim
    // and one payment serve both.
    const bool single = FrameStarted(t, 0, 4);
    const bool fan = FrameStarted(t, 1, 2);
    if (!single && !fan) return;
    AimClamp(t, kLow, kHigh);
    t.AimAtOpponent(static_cast<float>(kMax), static_cast<float>(kMin));
    PayRelease(t, kVolleyDelay, fan ? kVolleyGauge : kSingleGauge);
    if (fan) {
        StraightFan(t, 70.0f, 126.0f);
        return;
    }
    StraightShot(t, 70.0f, 126.0f, t.aimAngle());
    t.PlayCharacterSound(kOwnSoundShot);
}
void Release414(Gorra& t) {
    if (FrameStarted(t, 0, 6)) {
        PayRelease(t, kWaveDelay, kWaveGauge);
        TurningShot(t, 110.0f, 156.0f, -50.0f, 4.0f);
    }
    if (FrameStarted(t, 1, 3)) {
        PayRelease(t, kWaveDelay, kWaveGauge);
        TurningPair(t);
    }
}
void Release415(Gorra& t) {
    if (AtFrame(t, 6)) SlowingShot(t);
}
void Release416(Gorra& t) {
    if (FrameStarted(t, 0, 6)) {
        PayRelease(t, kWaveDelay, kWaveGauge);
        TurningShot(t, 110.0f, 50.0f, 50.0f, -4.0f);
    }
    if (FrameStarted(t, 1, 3)) {
        PayRelease(t, kWaveDelay, kWaveGauge);
        TurningPair(t);
    }
}

// The forms are passed to the update templates by reference, so they must stay constants at
// namespace scope with static storage.
constexpr ShotForm k400 = {kStand, kButtonB, 3, 0.0f, 216.0f, Release400};
constexpr ShotForm k401 = {kStand, kButtonB, 3, 0.0f, 216.0f, Release401};
constexpr ShotForm k402 = {kCrouch, kNoCharge, 0, 0.0f, 0.0f, Release402};
constexpr ShotForm k410 = {kStand, kButtonC, 2, 12.0f, 172.0f, Release410};
constexpr ShotForm k411 = {kStand, kNoCharge, 0, 0.0f, 0.0f, Release411};
constexpr ShotForm k412 = {kStand, kButtonC, 2, 12.0f, 172.0f, Release412};
constexpr ShotForm k404 = {kStand, kButtonB, 3, -14.0f, 226.0f, ReleaseAirB<-10, 10, 20, -20>,
                           6,      4};
constexpr ShotForm k406 = {kStand, kButtonB, 3, -14.0f, 226.0f, ReleaseAirB<20, 40, 60, 20>, 6, 4};
constexpr ShotForm k414 = {kStand, kButtonC, 4, 7.0f, 187.0f, Release414, 8, 5};
constexpr ShotForm k415 = {kStand, kNoCharge, 0, 0.0f, 0.0f, Release415, 8, 5};
constexpr ShotForm k416 = {kStand, kButtonC, 4, 7.0f, 187.0f, Release416, 8, 5};

// Run by the entry of each shot but not by that of 409, so no aim or hit result left from an
// earlier action reaches the release.
void ClearAim(Gorra& t) {
    t.hitResult = 0;
    t.actionCounter() = 0;
    AngleDifference(t) = 0;
    t.aimAngle() = 0.0f;
}

template <bool kHeld>
void EnterGroundShot(Gorra& t) {
    ClearAim(t);
    t.StopMotion();
    t.holdFlag() = kHeld ? 1 : 0;
}
// Leaves holdFlag as it was: k402 has no charge button, so neither charge helper looks at it.
void EnterCrouchShot(Gorra& t) {
    ClearAim(t);
    t.StopMotion();
}
template <bool kHeld>
void EnterAirShot(Gorra& t) {
    ClearAim(t);
    // A quarter of the speed is kept, so a jump at 8 drifts on at 2 until UpdateAirShot starts to
    // pull it down.
    t.vx *= kAirShotDamping;
    t.vy *= kAirShotDamping;
    t.gravity = kAirShotGravity;
    t.holdFlag() = kHeld ? 1 : 0;
}

// The charge's button let go in parts 0 and 1 drops the charge.
void KeepCharge(Gorra& t, const ShotForm& form) {
    if (form.chargeButton != kNoCharge && t.part <= 1) ReleaseClearsHold(t, form.chargeButton);
}
bool Charged(Gorra& t, const ShotForm& form) {
    return form.chargeButton != kNoCharge &&
           ChargeCheck(t, form.chargeFrame, form.flashAhead, form.flashUp);
}

template <const ShotForm& kForm>
void UpdateGroundShot(Gorra& t) {
    if (t.FollowFloor()) return;
    // Comes before Charged so that a button let go on the charge frame itself drops the charge.
    KeepCharge(t, kForm);
    if (StepEndsIn(t, kForm.endsIn)) return;
    // Part 1 is reached only by the charge, within its tick.
    if (kForm.endsIn == kStand && PartStarted(t, 1)) {
        // Here the sequence has run from part 0 into part 1 by itself, so the shot is over. 400
        // let go fires at 0:4 and leaves here before 1:2 could fire the volley; held, it jumps at
        // 0:3 and goes on to 1:2.
        t.SetAction(kStand);
        return;
    }
    if (Charged(t, kForm)) return;
    kForm.release(t);
}

// Late in parts 0 and 1 the shot falls; landing before the release fires nothing.
template <const ShotForm& kForm>
void UpdateAirShot(Gorra& t) {
    // Part 2 is the landing, the one part in which the floor is followed; parts 0 and 1 watch for
    // the ground through LandIn.
    if (t.part == 2 && t.FollowFloor()) return;
    if (t.part <= 1) {
        const int fallsAfter = t.part == 0 ? kForm.fallsAfterFrame0 : kForm.fallsAfterFrame1;
        // Gravity is held back while the shot is made: 404 fires at 0:4 and falls from frame 7,
        // 414 fires at 0:6 and falls from frame 9.
        if (t.frame > fallsAfter) t.vy -= t.gravity;
        KeepCharge(t, kForm);
        if (LandIn(t, 2)) return;
    }
    if (StepEndsIn(t, kStand)) return;
    if (PartStarted(t, 1) || PartStarted(t, 2)) {
        // A part that started by running on from the one before means the shot ended in the air. A
        // charge and a landing change part too, but each returns in the tick of its jump.
        t.SetAction(kFall);
        return;
    }
    if (Charged(t, kForm)) return;
    kForm.release(t);
}

// Leaves vx and vy alone, so the speed of the jump carries into the action, where the air shots
// cut it.
void Enter409(Gorra& t) {
    t.momentumFlag = 0;
    t.gravity = k409Gravity;
    t.actionCounter() = 0;
    t.hitResult = 0;
    t.hitsLeft = 1;
}
void Update409(Gorra& t) {
    if (AirAttackLanded(t)) return;
    StepEndsIn(t, kFall);
}

// The true or false of an entry must follow its form: true where there is a charge button, false
// for 411 and 415, which have none.
constexpr Gorra::Entry kShotEntries[] = {
    {400, 400, EnterGroundShot<true>, UpdateGroundShot<k400>},
    {401, 401, EnterGroundShot<true>, UpdateGroundShot<k401>},
    {402, 402, EnterCrouchShot, UpdateGroundShot<k402>},
    {404, 404, EnterAirShot<true>, UpdateAirShot<k404>},
    {406, 406, EnterAirShot<true>, UpdateAirShot<k406>},
    {409, 409, Enter409, Update409},
    {410, 410, EnterGroundShot<true>, UpdateGroundShot<k410>},
    {411, 411, EnterGroundShot<false>, UpdateGroundShot<k411>},
    {412, 412, EnterGroundShot<true>, UpdateGroundShot<k412>},
    {414, 414, EnterAirShot<true>, UpdateAirShot<k414>},
    {415, 415, EnterAirShot<false>, UpdateAirShot<k415>},
    {416, 416, EnterAirShot<true>, UpdateAirShot<k416>},
};

}  // namespace

namespace gorra {

std::span<const Gorra::Entry> ShotActions() {
    return kShotEntries;
}

}  // namespace gorra
