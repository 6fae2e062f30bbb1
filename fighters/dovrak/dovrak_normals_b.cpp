// The B attacks 400-406: volleys of bursting bullets 800 aimed at the opponent. Held past
// the check, 400, 401, 404 and 406 fire a larger, faster volley from their part 1.
#include "battle/object/actions/object_program_kit.h"
#include "fighters/dovrak/dovrak_attack_steps.h"
#include "fighters/dovrak/dovrak_ids.h"

namespace {

using namespace dovrak;

constexpr int kOwnSoundVolley = 0;
constexpr std::int32_t kVolleySpirit = 200;
constexpr std::int16_t kVolleySpiritDelay = 45;
constexpr std::int32_t kVolleyGauge = 30;
constexpr float kVolleyAirDrag = 0.2f;

// One burst. Bullet i flies at baseSpeed + i, so 6 bullets from 15 leave at 15 to 20 and 10 from
// 25 at 25 to 34. A count of 0 marks a burst that does not exist.
struct Salvo {
    fighter_kit::ActionPoint at;  // part -1: none
    int bullets;
    std::int32_t spread;
    float baseSpeed;
};

// The hold check has to come before the unheld burst, and the held burst has to lie in the part
// the hold switches to. In kStanding the check is at 0:2, ahead of the shot at 0:5, and the
// charged shot waits at 1:4.
struct Volley {
    float muzzleAhead, muzzleUp;
    float aimMin, aimMax;
    Salvo unheld;
    fighter_kit::ActionPoint holdCheck;  // part -1: not chargeable
    Salvo held;
};

constexpr fighter_kit::ActionPoint kNoPoint = fighter_kit::kNever;
constexpr Salvo kNoSalvo = {kNoPoint, 0, 0, 0.0f};
constexpr Volley kStanding = {
    70.0f, 108.0f, -5.0f, 5.0f, {{0, 5}, 6, 10, 15.0f}, {0, 2}, {{1, 4}, 10, 10, 25.0f}};
constexpr Volley kUpward = {
    60.0f, 162.0f, -65.0f, -25.0f, {{0, 5}, 6, 10, 15.0f}, {0, 2}, {{1, 4}, 10, 10, 25.0f}};
constexpr Volley kLow = {30.0f, 135.0f, -55.0f, -45.0f, {{0, 4}, 8, 15, 10.0f}, kNoPoint, kNoSalvo};
constexpr Volley kAir = {
    43.0f, 112.0f, -5.0f, 5.0f, {{0, 4}, 6, 10, 15.0f}, {0, 3}, {{1, 2}, 10, 10, 25.0f}};
constexpr Volley kAirDown = {
    37.0f, 86.0f, 35.0f, 45.0f, {{0, 4}, 6, 10, 15.0f}, {0, 3}, {{1, 2}, 10, 10, 25.0f}};
constexpr float kChargeBehind = -22.0f;
constexpr float kChargeUp = 96.0f;

// The volley: counted as contact at once, aimed, paid, and `bullets` bullets spread around
// the aim, each one faster than the one before.
void Fire(Dovrak& t, const Volley& v, const Salvo& s) {
    t.hitResult = 1;
    const float aim = AimWithin(t, v.aimMin, v.aimMax);
    // Spirit is paid here and not on entry, so an attack interrupted before its firing frame costs
    // none. The price is one per burst, the same for 6 bullets as for 10.
    t.ConsumeSpirit(kVolleySpirit, kVolleySpiritDelay);
    t.GainCardGauge(kVolleyGauge);
    t.PlayCharacterSound(kOwnSoundVolley);
    const float x = t.x + v.muzzleAhead * t.facing;
    const float y = t.y + v.muzzleUp;
    for (int i = 0; i < s.bullets; ++i) {
        const float heading = aim - static_cast<float>(s.spread) +
                              static_cast<float>(fighter_kit::RollSigned(2 * s.spread));
        fighter_kit::Spawn(t, kObjectBullet, x, y, kLayerFront,
                           {heading, s.baseSpeed + static_cast<float>(i), 0.0f});
    }
}

// After the step: the hold check, then whichever volley comes now. True when it fired.
bool RunVolley(Dovrak& t, const Volley& v) {
    if (FrameStarted(t, v.holdCheck.part, v.holdCheck.frame) &&
        HoldSwitches(t, kChargeBehind, kChargeUp)) {
        // Switching to the charge is not a shot: false keeps the air version from recoiling yet.
        return false;
    }
    for (const Salvo* s : {&v.unheld, &v.held}) {
        if (s->bullets > 0 && FrameStarted(t, s->at.part, s->at.frame)) {
            Fire(t, v, *s);
            return true;
        }
    }
    return false;
}

void EnterGroundVolley(Dovrak& t) {
    t.hitResult = 0;
    // The flag starts set and is cleared by a release of B, so the check asks for a hold unbroken
    // since the attack began.
    t.holdFlag() = 1;
    t.StopMotion();
}

void UpdateGroundVolley(Dovrak& t, const Volley& v, std::int16_t end, std::int16_t natural) {
    if (!GroundGoesOn(t)) return;
    // The release is read before the step, so letting go on the check's own tick still counts. The
    // volley runs after it, on the frame just reached, and is skipped once the action has ended.
    ReleaseClearsHold(t, kDovrakButtonB);
    if (StepEnds(t, end, natural)) return;
    RunVolley(t, v);
}
void UpdateStanding(Dovrak& t) {
    UpdateGroundVolley(t, kStanding, kStand, kStand);
}
void UpdateUpward(Dovrak& t) {
    UpdateGroundVolley(t, kUpward, kStand, kStand);
}
void UpdateLow(Dovrak& t) {
    UpdateGroundVolley(t, kLow, kCrouch, -1);
}

void EnterAirVolley(Dovrak& t) {
    t.hitResult = 0;
    t.holdFlag() = 1;
    // With gravity at 0 the fighter drifts at a fifth of its old speed until the burst fires: a vy
    // of 18 becomes a steady 3.6.
    t.gravity = 0.0f;
    t.vx *= kVolleyAirDrag;
    t.vy *= kVolleyAirDrag;
}

// The air volleys fall, recoil as they fire and land into the recovery part 2.
void UpdateAirVolley(Dovrak& t, const Volley& v) {
    if (t.part == 2 && t.FollowFloor()) return;
    ReleaseClearsHold(t, kDovrakButtonB);
    t.vy -= t.gravity;
    // Landing before the shot forfeits it, since no burst is placed in part 2. The air action
    // count is reset here because the recovery ends in standing, without passing through the
    // landing action.
    if (t.part <= 1 && t.IsLanding()) {
        t.GotoPart(2);
        t.airActionCount = 0;
        fighter_kit::PutOnFloor(t);
        t.StopMotion();
    }
    // Taken after the landing move, so only a part change made by the step leads to the fall. The
    // switch to the charge happens later, in RunVolley, and by the next tick part 1 is already the
    // starting value.
    const std::int16_t before = t.part;
    if (StepEnds(t, kStand)) return;
    if (t.part != before && t.partTicks == 0 && t.frame == 0) {
        t.SetAction(kFall);
        return;
    }
    // The recoil also brings gravity back: vy starts at 9, loses 0.65 a tick and turns negative at
    // the 14th.
    if (RunVolley(t, v)) {
        t.vx = -4.0f;
        t.vy = 9.0f;
        t.gravity = 0.65f;
    }
}
void UpdateAir(Dovrak& t) {
    UpdateAirVolley(t, kAir);
}
void UpdateAirDown(Dovrak& t) {
    UpdateAirVolley(t, kAirDown);
}

constexpr Dovrak::Entry kDovrakNormalsBEntries[] = {
    {400, 400, EnterGroundVolley, UpdateStanding}, {401, 401, EnterGroundVolley, UpdateUpward},
    {402, 402, EnterGroundVolley, UpdateLow},      {404, 404, EnterAirVolley, UpdateAir},
    {406, 406, EnterAirVolley, UpdateAirDown},
};

}  // namespace

namespace dovrak {

std::span<const Dovrak::Entry> NormalVolleyActions() {
    return kDovrakNormalsBEntries;
}

}  // namespace dovrak
