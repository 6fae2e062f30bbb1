// Grubbar's B attacks: the fanning volleys of bullets 800 (400 standing, 404 and 406 in the
// air, 401 as 400 without the flashes), held past frame 5 one volley longer and wider; the
// recoiling bursts 402; the dash blow 408 and the drop 409. All but 408 cost 200 spirit.
#include <algorithm>

#include "battle/fighter_kit/action_steps.h"
#include "engine/core/cos_table.h"
#include "fighters/grubbar/grubbar_attack_steps.h"
#include "fighters/grubbar/grubbar_ids.h"

namespace {
namespace grubbar_normals_b_local {

using namespace fighter_kit;
using namespace grubbar;

constexpr int kVolleyAim = 20;
constexpr std::int16_t kVolleyInterval = 10;
constexpr std::int16_t kVolleys = 3;
// The volley number is sent as the bullet's kind, here 0 to 3. A fifth volley would send 4, which
// FireBurst already uses for its debris.
constexpr std::int16_t kHeldVolleys = 4;
constexpr int kFanBullets = 5;
// Added to the volley number, this gives flashes the kinds 16 to 19, clear of the volleys' 0 to 3
// and of FireBurst's 4 to 7 and 12 to 15.
constexpr float kFlashKind = 16.0f;
constexpr std::int16_t kBursts = 4;
constexpr std::int16_t kBurstInterval = 3;

// The fan's clock (work counter 1), volley count (2) and aim (3).
std::int16_t& Clock(Grubbar& t) {
    // The bursts of 402 use the same slots differently: there slot 0 is the started flag, slot 1
    // the clock and slot 2 the count.
    return t.actionCounters[0];
}
std::int16_t& Fired(Grubbar& t) {
    return t.actionCounters[1];
}
std::int16_t& Aim(Grubbar& t) {
    return t.actionCounters[2];
}

void EnterVolley(Grubbar& t) {
    t.hitResult = 0;
    t.StopMotion();
    // Zero means not started: RunVolleys fires nothing until it sets the clock to 1.
    Clock(t) = 0;
    Fired(t) = 0;
    t.actionCounters[3] = 0;
    t.holdFlag() = 1;
}

void EnterAirVolley(Grubbar& t) {
    t.actionCounters[3] = 0;
    Fired(t) = 0;
    t.gravity = 0.0f;
    Clock(t) = 0;
    t.hitResult = 0;
    t.holdFlag() = 1;
    // The air form keeps a fifth of its speed and no gravity, so the boss drifts while firing
    // until UpdateAirVolley turns gravity back on.
    t.vx *= 0.2f;
    t.vy *= 0.2f;
}

// One volley of five bullets fanning wider with each volley, and a flash unless `flash` is
// off (401).
void FireVolley(Grubbar& t, bool flash) {
    MarkContact(t);
    t.GainCardGauge(10);
    const std::int16_t volley = Fired(t);
    // Bullets stand 5 times this many degrees apart. A tapped first volley has spread 3, giving
    // -30, -15, 0, 15 and 30 around the aim; a held one has 2, giving -20 to 20. Both end on
    // spread 5, or -50 to 50, the held one after four volleys instead of three.
    const int spread = volley + (t.part == 1 ? 2 : 3);
    const float x = t.x + 60.0f * t.facing;
    const float y = t.y + 160.0f;
    float heading = 0.0f;
    for (int i = 0; i < kFanBullets; ++i) {
        heading = static_cast<float>(Aim(t) + spread * 5 * (i - 2));
        const float params[] = {heading, 1.0f, static_cast<float>(volley)};
        t.CreateObject(kObjectBullet, x, y, t.facing, kLayerFront, params, 3);
    }
    if (flash) {
        // The heading left over from the loop is the last bullet's, so the flash points along the
        // fan's upper offset: aim plus 30 on a tapped first volley.
        const float params[] = {heading, 1.0f, static_cast<float>(volley) + kFlashKind};
        t.CreateObject(kObjectBullet, x, y, t.facing, kLayerFront, params, 3);
    }
    t.PlayCharacterSound(kSoundVolley);
    ++Fired(t);
}

// The charge, the start and the volleys after the animation step; true when the charge
// sent the action to part 1 (nothing else this frame).
bool RunVolleys(Grubbar& t, bool flash) {
    // This is the single moment the hold is judged. A release before frame 5 leaves the action in
    // part 0, where the volleys start one frame later.
    if (FrameStarted(t, 0, 5) && t.holdFlag()) {
        ChargeFlash(t, 0.0f, 150.0f);
        t.GotoPart(1);
        return true;
    }
    if (FrameStarted(t, 0, 6) || FrameStarted(t, 1, 2)) {
        // Aim and spirit are settled once, at the start, so later volleys keep the first aim even
        // if the opponent moves, and the cost does not repeat.
        Aim(t) = AimAtOpponent(t, kVolleyAim);
        t.ConsumeSpirit(200, 45);
        Clock(t) = 1;
    }
    if (Clock(t) <= 0) return false;
    const std::int16_t limit = t.part == 1 ? kHeldVolleys : kVolleys;
    // The clock was set to 1 just above, so the first volley leaves on that same frame and the
    // next ones at 11 and 21, with 31 added when held. The limit stops the fan while the clock
    // runs on.
    if (Clock(t) % kVolleyInterval == 1 && Fired(t) < limit) FireVolley(t, flash);
    ++Clock(t);
    return false;
}

void UpdateGroundVolley(Grubbar& t, bool flash) {
    if (t.part <= 1) ReleaseClearsHold(t, kButtonB);
    if (t.FollowFloor()) return;
    if (StepEndsIn(t, kStand)) return;
    // Reached by the animation running on, part 1 means a tapped volley is finished. The held jump
    // happens later, inside RunVolleys, and is not caught here.
    if (PartStarted(t, 1)) {
        t.SetAction(kStand);
        return;
    }
    RunVolleys(t, flash);
}
void UpdateVolley(Grubbar& t) {
    UpdateGroundVolley(t, true);
}
void UpdatePlainVolley(Grubbar& t) {
    UpdateGroundVolley(t, false);
}

void UpdateAirVolley(Grubbar& t) {
    ReleaseClearsHold(t, kButtonB);
    if (t.part == 2) {
        if (t.FollowFloor()) return;
    } else {
        t.vy -= t.gravity;
        if (AirAttackLandsInPart2(t)) {
            // Landing cuts the fan short: with the clock at zero, RunVolleys fires nothing more
            // during the landing part.
            Clock(t) = 0;
            return;
        }
    }
    if (StepEndsIn(t, kStand)) return;
    // An air part that runs out without landing goes to the fall, while the landing part ends in
    // kStand through the step above.
    if (PartStarted(t, 1) || PartStarted(t, 2)) {
        t.SetAction(kFall);
        return;
    }
    if (FrameStarted(t, 0, 14) || AtFrame(t, 12)) t.gravity = 0.6f;
    RunVolleys(t, true);
}

// 402: a recoil back, then four bursts of bullets rising along a wave, with debris.
void EnterBursts(Grubbar& t) {
    t.hitResult = 0;
    t.StopMotion();
    t.actionCounters[0] = 0;
    t.actionCounters[1] = 0;
    t.actionCounters[2] = 0;
    t.holdFlag() = 1;
}

void FireBurst(Grubbar& t, std::int16_t n) {
    const float x = t.x;
    // For n from 0 to 3 the height above the boss is about 50, 101, 146 and 180, while the heading
    // goes 0, -20, -40, -60. The three speeds string the bullets out along one line.
    const float y = t.y + 50.0f + SinDeg(20.0f * n) * 150.0f;
    for (const float speed : {10.0f, 20.0f, 30.0f}) {
        const float params[] = {-20.0f * n, speed, static_cast<float>(n + 12)};
        t.CreateObject(kObjectBullet, x, y, t.facing, kLayerFront, params, 3);
    }
    for (int i = 0; i < 4; ++i) {
        const float heading = Roll(360);
        const float speed = Roll(50) * 0.1f + 5.0f;
        const float params[] = {heading, speed, static_cast<float>(n + 4)};
        t.CreateObject(kObjectBullet, x, y, t.facing, kLayerFront, params, 3);
    }
}

void UpdateBursts(Grubbar& t) {
    if ((t.frame <= 1 || t.frame > 6) && t.FollowFloor()) return;
    ReleaseClearsHold(t, kButtonB);
    // The recoil of -15 fades by 0.75 a frame and is spent after 20; the cap at zero keeps it from
    // turning into a forward push.
    if (t.vx < 0.0f) t.vx = std::min(0.0f, t.vx + 0.75f);
    if (StepEndsIn(t, kStand)) return;
    if (AtFrame(t, 2)) t.vx = -15.0f;
    if (AtFrame(t, 3)) {
        t.ConsumeSpirit(200, 45);
        MarkContact(t);
        t.GainCardGauge(50);
        t.actionCounters[0] = 1;
        t.PlayCharacterSound(kSoundVolley);
    }
    if (t.actionCounters[0] != 1) return;
    std::int16_t& clock = t.actionCounters[1];
    std::int16_t& fired = t.actionCounters[2];
    // The clock starts at 0, so bursts leave at 0, 3, 6 and 9. The count then blocks further ones
    // although the clock keeps running until the action ends.
    if (clock % kBurstInterval == 0 && fired < kBursts) {
        FireBurst(t, fired);
        ++fired;
    }
    ++clock;
}

// 408: the dash's charge with its hit riding along.
void EnterDashCharge(Grubbar& t) {
    t.vx = 14.5f;
    t.vy = 0.0f;
    t.momentumFlag = 0;
    t.actionCounter() = 0;
    Arm(t, 1);
}

void UpdateDashCharge(Grubbar& t) {
    if (t.FollowFloor()) return;
    BrakeForward(t, 0.5f);
    ReleaseClearsHold(t, kButtonA);
    // This adds to the brake above, so from frame 6 of part 0 the dash is braked by 1.5 a frame in
    // two steps.
    if (t.part == 0 && t.frame >= 6) BrakeForward(t, 1.0f);
    if (t.StepAnimation()) {
        t.SetAction(kStand);
        t.momentumFlag = 0;
        return;
    }
    if (FrameStarted(t, 0, 4)) {
        RideHit(t, 4.0f);
        t.momentumFlag = 0;
        t.PlayCharacterSound(kSoundThud);
    }
}

// 409 (no input starts it): a drop into the landing.
void EnterDrop(Grubbar& t) {
    t.gravity = 0.35f;
    t.momentumFlag = 0;
    t.actionCounter() = 0;
    Arm(t, 1);
}

void UpdateDrop(Grubbar& t) {
    t.vy -= t.gravity;
    // The test looks one move ahead and only while falling: 3 above the floor with vy at -3.5
    // lands now, before the boss could sink below it. A rising boss is never landed.
    if (t.vy < 0.0f && t.y + t.vy <= t.GetFloorHeight()) {
        t.SetAction(kLanding);
        t.StopMotion();
        PutOnFloor(t);
        return;
    }
    StepEndsIn(t, kFall);
}

// 404 and 406 run the same pair of functions, so a change to the air volley alters both.
constexpr Grubbar::Entry kGrubbarNormalsB[] = {
    {400, 400, EnterVolley, UpdateVolley},       {401, 401, EnterVolley, UpdatePlainVolley},
    {402, 402, EnterBursts, UpdateBursts},       {404, 404, EnterAirVolley, UpdateAirVolley},
    {406, 406, EnterAirVolley, UpdateAirVolley}, {408, 408, EnterDashCharge, UpdateDashCharge},
    {409, 409, EnterDrop, UpdateDrop},
};

}  // namespace grubbar_normals_b_local
using namespace grubbar_normals_b_local;
}  // namespace

namespace grubbar {

std::span<const Grubbar::Entry> VolleyActions() {
    return kGrubbarNormalsB;
}

}  // namespace grubbar
