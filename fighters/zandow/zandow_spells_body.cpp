// The spell cards Zandow plays with his body: the long rolling charge of card 200 (600)
// and the slow advance under a storm of waves of card 203 (603), each ending in a hop back;
// the grab of card 201 (601) that halves the opponent's health; the grab of card 204 (604)
// that sends orbiting pairs 854 out and exchanges the two fighters' health.
#include <algorithm>
#include <utility>

#include "battle/fighter_kit/fighter_kit.h"
#include "effects/battle_camera.h"
#include "engine/core/random.h"
#include "fighters/zandow/zandow.h"
#include "fighters/zandow/zandow_attack_steps.h"
#include "fighters/zandow/zandow_ids.h"
#include "fighters/zandow/zandow_spell_frame.h"

namespace {

using namespace fighter_kit;
using namespace zandow;

constexpr int kOwnSoundBodyRoll = 50;
constexpr int kOwnSoundGrab = 51;
constexpr int kOwnSoundSlam = 52;
constexpr int kOwnSoundOrbs = 55;
constexpr int kOwnSoundExchange = 56;
constexpr std::int32_t kEffectSlam = 12;
constexpr std::int16_t kHeldReaction = 102;
constexpr std::int16_t kLaunchedReaction = 74;
constexpr std::int16_t kThrownReaction = 71;

// The parts of the charges: 0 the declaration, 1 the run, 2 the brake, 3 the hop back, 4
// the landing.
namespace charge {
constexpr std::int16_t kRun = 1;
constexpr std::int16_t kBrake = 2;
constexpr std::int16_t kHop = 3;
constexpr std::int16_t kBodyLanding = 4;
}  // namespace charge

// What differs between the two charges.
struct Charge {
    std::int16_t debris;
    float debrisPart;
    float hopBack;
    float brake;
};
constexpr Charge kRollingCharge = {kObjectRollDebris, 1.0f, -10.0f, 1.0f};
constexpr Charge kStormCharge = {kObjectStormWave, 3.0f, -3.0f, 0.1f};
const Charge& ChargeOf(const Zandow& t) {
    return t.action == 600 ? kRollingCharge : kStormCharge;
}

void EnterRollingCharge(Zandow& t) {
    t.actionCounter() = 0;
    t.hitResult = 0;
    t.hitsLeft = 1;
    t.StopMotion();
}
void EnterStormCharge(Zandow& t) {
    t.actionCounter() = 0;
    t.hitsLeft = 0;
    t.hitResult = 1;
    t.StopMotion();
}

// 600's run: it speeds up (past 25 back to 17.5), hits again ten ticks after each contact
// and throws debris; after 50 ticks it brakes.
void RollingRun(Zandow& t) {
    t.vx += t.motionAux;
    if (t.vx > 25.0f) t.vx = 17.5f;
    if (t.hitResult != 0 && ++t.actionCounter() >= 10) {
        t.actionCounter() = 0;
        t.hitsLeft = 1;
        t.hitResult = 0;
    }
    if (t.partTicks % 2 == 0) ThrowDebris(t, kObjectRollDebris, 90, 45, 5.0f, 1.0f);
    if (t.partTicks >= 50) {
        t.hitsLeft = 1;
        t.hitResult = 0;
        t.NextPart();
    }
}

// 603's advance: between 3 and 4 a tick, waves ahead, and waves from behind the view's
// edge for its first 120 ticks; after 150 ticks it brakes.
void StormRun(Zandow& t) {
    t.vx += 0.1f;
    if (t.vx > 4.0f) t.vx = 3.0f;
    if (t.partTicks % 2 == 0) ThrowDebris(t, kObjectStormWave, 90, 45, 5.0f, 3.0f);
    if (t.partTicks % 4 == 0 && t.partTicks < 121) {
        const BattleCamera& camera = GetBattleCamera();
        const float x = t.facing > 0 ? camera.viewLeft - 50.0f : camera.viewRight + 50.0f;
        const float start = static_cast<float>(RandomInt(12) + 6);
        const float swing = static_cast<float>(RandomInt(8) + 2);
        const float y = t.y + 20.0f + static_cast<float>(RandomInt(300));
        Spawn(t, kObjectStormWave, x, y, kLayerFront, {start, swing, 0.0f});
    }
    if (t.partTicks >= 150) t.NextPart();
}

void RunChargePart(Zandow& t, const Charge& c) {
    switch (t.part) {
        case charge::kRun:
            if (t.action == 600) {
                RollingRun(t);
            } else {
                StormRun(t);
            }
            break;
        case charge::kBrake:
            if (t.frame <= 1) {
                BrakeForward(t, c.brake);
                ThrowDebris(t, c.debris, 60, 10, 10.0f, c.debrisPart);
            }
            break;
        case charge::kHop:
            HopFrame(t, charge::kBodyLanding);
            break;
        default:
            break;
    }
}

bool ChargeFollowsFloor(const Zandow& t) {
    return (t.part == 0 && t.frame >= 10) || t.part == charge::kRun ||
           t.part == charge::kBodyLanding;
}

void UpdateCharge(Zandow& t) {
    const Charge& c = ChargeOf(t);
    if (ChargeFollowsFloor(t) && t.FollowFloor()) return;
    ShowZandowBackdrop(t);
    RunChargePart(t, c);
    if (t.StepAnimation()) {
        t.SetAction(kStand);
        t.StopMotion();
        return;
    }
    if (PartStarted(t, charge::kHop)) {
        t.vx = c.hopBack;
        t.vy = 8.0f;
        t.gravity = 0.75f;
    }
    if (FrameStarted(t, 0, 2)) DeclareZandowSpell(t, 0.0f, 100.0f);
    if (t.action == 600 && FrameStarted(t, 0, 11)) {
        t.vx = 5.0f;
        t.motionAux = 1.0f;
        t.PlayCharacterSound(kOwnSoundBodyRoll);
    }
}

// The grabs: the strike of part 0 that connects (a hit result of exactly 1) holds the
// opponent and moves on; true then.
bool Grabbed(Zandow& t) {
    if (t.part != 0 || t.hitResult != 1 || !t.target) return false;
    Character& opponent = *t.target;
    if (t.action == 601) {
        Spawn(t, kObjectGate, opponent.x, opponent.y + 100.0f, kLayerFront, {0.0f, 0.0f, 1.0f});
    }
    opponent.SetAction(kHeldReaction);
    opponent.StopMotion();
    t.NextPart();
    return true;
}
void ThrowGrabRing(Zandow& t) {
    ThrowRing(t, t.x + 120.0f * t.facing, t.y, 8, 40, 13.0f);
}

void EnterGrab(Zandow& t) {
    t.hitResult = 0;
    t.hitsLeft = 1;
    t.StopMotion();
    if (t.action == 604) {
        t.actionCounter() = 0;
        t.actionCounters[1] = 0;
    }
}

// 601 at 1:14: half the opponent's health (none left at 1 or less), and it is launched.
void Slam(Zandow& t) {
    Character& opponent = *t.target;
    float damage = static_cast<float>(opponent.hp) * 0.5f;
    if (damage <= 1.0f) damage = 0.0f;
    t.DealDirectDamage(static_cast<std::int32_t>(damage), 850, 1, false);
    opponent.knockbackX = 35.0f;
    opponent.knockbackY = 15.0f;
    opponent.limit = 100;
    opponent.SetAction(kLaunchedReaction);
    t.PlayCharacterSound(kOwnSoundSlam);
    ShakeCamera(20.0f);
    Effect(t, kEffectSlam, opponent.x, opponent.y + 100.0f);
    ThrowGrabRing(t);
}

void UpdateHalvingGrab(Zandow& t) {
    t.FollowFloor();
    ShowZandowBackdrop(t);
    if (Grabbed(t)) return;
    if (EndsOrPlayedOut(t)) return;
    if (FrameStarted(t, 0, 2)) DeclareZandowSpell(t, 71.0f, 73.0f);
    if (FrameStarted(t, 0, 4)) t.vx = 20.0f;
    if (FrameStarted(t, 0, 7)) ThrowGrabRing(t);
    if (FrameStarted(t, 0, 8)) t.vx = 0.0f;
    if (FrameStarted(t, 1, 3)) t.PlayCharacterSound(kOwnSoundGrab);
    if (FrameStarted(t, 1, 14) && t.target) Slam(t);
}

// 604 part 2: the pairs orbit out from both fighters; once one of the owner's is home the
// health is exchanged and 30 ticks later the opponent is thrown.
void SendPairs(Zandow& t) {
    const Character& opponent = *t.target;
    for (int k = 0; k < 8; ++k) {
        Spawn(t, kObjectPair, t.x, t.y + 100.0f, kLayerFront,
              {45.0f * static_cast<float>(k), 0.0f, 0.0f});
    }
    for (int k = 0; k < 8; ++k) {
        Spawn(t, kObjectPair, opponent.x, opponent.y + 100.0f, kLayerFront,
              {45.0f * static_cast<float>(k), 0.0f, 1.0f});
    }
    t.PlayCharacterSound(kOwnSoundOrbs);
}
void Sparks(Zandow& t, float x, float y) {
    Spawn(t, kObjectPair, x, y, kLayerFront, {0.0f, 0.0f, 5.0f});
    for (int i = 0; i < 6; ++i) {
        const float heading = static_cast<float>(RandomInt(360));
        const float speed = static_cast<float>(RandomInt(75)) * 0.1f + 10.0f;
        Spawn(t, kObjectPair, x, y, kLayerFront, {heading, speed, 4.0f});
    }
}
void Exchange(Zandow& t) {
    Character& opponent = *t.target;
    std::swap(t.hp, opponent.hp);
    ShakeCamera(3.0f);
    ThrowGrabRing(t);
    Sparks(t, opponent.x, opponent.y + 100.0f);
    Sparks(t, t.x, t.y + 100.0f);
    t.PlayCharacterSound(kOwnSoundExchange);
    t.actionCounter() = 2;
    t.actionCounters[1] = 0;
}
void RunExchange(Zandow& t) {
    if (t.part != 2 || !t.target) return;
    if (t.actionCounter() == 1) Exchange(t);
    if (t.actionCounter() == 2 && ++t.actionCounters[1] >= 30) {
        t.target->knockbackX = 5.0f;
        t.target->knockbackY = 10.0f;
        t.target->SetAction(kThrownReaction);
        t.NextPart();
    }
}

void UpdateExchangingGrab(Zandow& t) {
    t.FollowFloor();
    ShowZandowBackdrop(t);
    if (Grabbed(t)) return;
    if (EndsOrPlayedOut(t)) return;
    if (FrameStarted(t, 0, 2)) DeclareZandowSpell(t, 71.0f, 73.0f);
    if (FrameStarted(t, 0, 6)) ThrowGrabRing(t);
    if (FrameStarted(t, 1, 3)) t.PlayCharacterSound(kOwnSoundGrab);
    if (PartStarted(t, 2) && t.target) SendPairs(t);
    RunExchange(t);
}

constexpr Zandow::Entry kZandowBodySpellEntries[] = {
    {600, 600, EnterRollingCharge, UpdateCharge},
    {601, 601, EnterGrab, UpdateHalvingGrab},
    {603, 603, EnterStormCharge, UpdateCharge},
    {604, 604, EnterGrab, UpdateExchangingGrab},
};

}  // namespace

namespace zandow {

std::span<const Zandow::Entry> BodySpellActions() {
    return kZandowBodySpellEntries;
}

}  // namespace zandow
