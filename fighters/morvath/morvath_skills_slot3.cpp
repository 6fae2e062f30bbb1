// Morvath's skills of slot 3. Variant 0 (560, 561): fans of tethered strikers 825 set out
// around the fighter while the button is held (560 straight ahead and widening, 561 in two
// arms), launched together as the skill's third part begins. Variant 1 (565-568): spinning
// discs 826 aimed at the opponent (one, or two 45 degrees either side for C). Variant 2
// (570, 571): emitters 827 set above the fighter, six to eight by level, that rain shots
// down once the skill moves on or, held, once the button is let go.
#include <algorithm>

#include "engine/core/cos_table.h"
#include "engine/core/random.h"
#include "fighters/morvath/morvath.h"
#include "fighters/morvath/morvath_attack_steps.h"
#include "fighters/morvath/morvath_ids.h"
#include "fighters/morvath/morvath_skill_steps.h"

namespace {
namespace morvath_skills_slot3_local {

using namespace morvath;

// Variant 0: the strikers --------------------------------------------------------------------
constexpr std::int8_t kStrikerIndex = 3;
constexpr int kSoundVolley = 0;
constexpr int kSoundLaunch = 8;
constexpr std::int16_t kFiring = 1;
constexpr std::int16_t kLaunched = 2;

std::int16_t& VolleyClock(Morvath& t) {
    return t.actionCounters[1];
}
float& VolleysFired(Morvath& t) {
    return t.actionValues[2];
}

void EnterStrikers(Morvath& t) {
    t.skillSlot = kStrikerIndex;
    t.hitResult = 0;
    t.StopMotion();
    t.actionCounters[0] = 0;
    VolleysFired(t) = 0.0f;
    VolleyClock(t) = 0;
    t.holdFlag() = 1;
}

// The frames between volleys and the last volley's number, by form, level and button.
struct Cadence {
    int interval;
    int lastVolley;
};
Cadence CadenceOf(Morvath& t) {
    const int level = LevelOf(t, kStrikerIndex);
    if (t.action == 561) return {7, level == 0 ? 2 : (level <= 2 ? 3 : level + 1)};
    if (t.holdFlag() == 0) return {7 - std::max(level - 1, 0), 2};
    return {7 - std::max(level - 1, 0), std::max(level, 1) + 1};
}

// A striker at `angle` on a circle of 200 around a point 100 behind and 100 above the fighter.
void Striker(Morvath& t, float angle) {
    fighter_kit::Spawn(t, kObjectStriker, t.x + t.facing * (CosDeg(-angle) * 200.0f - 100.0f),
                       t.y + SinDeg(-angle) * 200.0f + 100.0f, kLayerFront, {angle, 40.0f, 0.0f});
}

void Volley(Morvath& t, int k) {
    const auto step = static_cast<float>(k);
    if (t.action == 561) {
        Striker(t, 7.0f * step + 20.0f);
        Striker(t, -(7.0f * step + 20.0f));
    } else if (k == 0) {
        Striker(t, 0.0f);
    } else {
        Striker(t, 6.0f * step);
        Striker(t, -6.0f * step);
    }
}

// Parts 0 and 1: the volleys while firing; true when the skill moved on (the frame ends).
bool FireStrikers(Morvath& t) {
    if (t.part > 1) return false;
    if (t.actionCounters[0] == kFiring) {
        const Cadence cadence = CadenceOf(t);
        const auto fired = static_cast<int>(VolleysFired(t));
        if (VolleyClock(t) % cadence.interval == 0 && fired <= cadence.lastVolley) {
            t.PlayCharacterSound(kSoundVolley);
            Volley(t, fired);
            VolleysFired(t) += 1.0f;
        }
    }
    ++VolleyClock(t);
    if ((t.holdFlag() == 0 && t.partTicks >= 10) || t.partTicks >= 90) {
        t.NextPart();
        return true;
    }
    return false;
}

void UpdateStrikers(Morvath& t) {
    if (t.FollowFloor()) return;
    t.skillSlot = kStrikerIndex;
    fighter_kit::ReleaseClearsHold(t, t.action == 560 ? kMorvathButtonB : kMorvathButtonC);
    if (FireStrikers(t)) return;
    if (fighter_kit::StepEndsIn(t, kStand)) return;
    if (FrameStarted(t, 0, 2)) {
        Release(t);
        t.hitResult = 1;
        t.actionCounters[0] = kFiring;
    }
    if (FrameStarted(t, 2, 1)) {
        t.actionCounters[0] = kLaunched;
        t.PlayCharacterSound(kSoundLaunch);
    }
}

// Variant 1: the discs ------------------------------------------------------------------------
constexpr std::int8_t kDiscIndex = 8;
constexpr int kSoundDisc = 16;
constexpr float kAimLimit = 45.0f;

void EnterGroundDiscs(Morvath& t) {
    t.skillSlot = kDiscIndex;
    t.hitResult = 0;
    t.StopMotion();
    t.holdFlag() = 1;
}

void EnterAirDiscs(Morvath& t) {
    t.skillSlot = kDiscIndex;
    t.hitResult = 0;
    t.holdFlag() = 1;
    t.gravity = 0.0f;
    t.vx *= 0.2f;
    t.vy *= 0.2f;
}

// The aim at the opponent, at most 45 degrees up or down, kept in the action's value 3.
float Aim(Morvath& t) {
    float aim = 0.0f;
    if (t.target) {
        aim = -Atan2Deg(t.target->y - t.y, t.facing * (t.target->x - t.x));
    }
    t.actionValues[2] = std::clamp(aim, -kAimLimit, kAimLimit);
    return t.actionValues[2];
}

void ThrowDiscs(Morvath& t, float ahead) {
    t.PlayCharacterSound(kSoundDisc);
    const float aim = Aim(t);
    if (t.action == 565 || t.action == 567) {
        Shoot(t, kObjectDisc, ahead, 110.0f, aim, 15.0f, 0.0f);
    } else {
        Shoot(t, kObjectDisc, ahead, 110.0f, aim + 45.0f, 15.0f, 0.0f);
        Shoot(t, kObjectDisc, ahead, 110.0f, aim - 45.0f, 15.0f, 0.0f);
    }
    Release(t);
    t.hitResult = 1;
}

void UpdateGroundDiscs(Morvath& t) {
    if (t.FollowFloor()) return;
    t.skillSlot = kDiscIndex;
    if (EndsOrEntersPart1(t, kStand)) return;
    if (FrameStarted(t, 0, 5)) ThrowDiscs(t, 70.0f);
}

void UpdateAirDiscs(Morvath& t) {
    if (t.part == 1 && t.FollowFloor()) return;
    t.vy -= t.gravity;
    if (t.part == 0 && t.IsLanding()) {
        t.GotoPart(1);
        t.airActionCount = 0;
        fighter_kit::PutOnFloor(t);
        t.StopMotion();
        return;
    }
    t.skillSlot = kDiscIndex;
    if (fighter_kit::StepEndsIn(t, kStand)) return;
    if (PartStarted(t, 1)) {
        t.SetAction(kFall);
        return;
    }
    if (FrameStarted(t, 0, 5)) ThrowDiscs(t, 60.0f);
    if (FrameStarted(t, 0, 9)) t.gravity = 0.5f;
}

// Variant 2: the rain ------------------------------------------------------------------------
constexpr std::int8_t kRainIndex = 13;
constexpr int kSoundRain = 23;
constexpr std::int16_t kHeldPart = 4;

void EnterRain(Morvath& t) {
    t.skillSlot = kRainIndex;
    t.holdFlag() = 1;
    t.actionCounters[0] = 0;
    t.StopMotion();
}

// An emitter every third tick of part 1 until the level's count, somewhere above the fighter;
// its delay before firing is the tick it was set on.
void SetEmitter(Morvath& t) {
    const bool b = t.action == 570;
    const float angle = static_cast<float>(RandomInt(30)) + (b ? 30.0f : 5.0f);
    const float up = static_cast<float>(RandomInt(75)) + 200.0f;
    const float ahead = static_cast<float>(fighter_kit::RollSigned(300) - 150);
    fighter_kit::Spawn(t, kObjectRain, t.x + ahead, t.y + up, kLayerFront,
                       {angle, 40.0f, b ? 0.0f : 1.0f, static_cast<float>(t.partTicks)});
    ++t.actionCounters[0];
}

// True when the part changed (the frame ends).
bool RunRainParts(Morvath& t) {
    if (t.part == 1) {
        if (t.actionCounters[0] < t.actionCounters[1] && t.partTicks % 3 == 0) SetEmitter(t);
        if (t.partTicks >= 24) {
            // Held, the emitters wait for the button (part 4); let go, they fire.
            if (t.holdFlag() == 1) {
                t.GotoPart(kHeldPart);
            } else {
                t.NextPart();
            }
            return true;
        }
    }
    if (t.part == kHeldPart && t.partTicks >= 16) t.NextPart();
    return false;
}

void UpdateRain(Morvath& t) {
    if (t.FollowFloor()) return;
    t.skillSlot = kRainIndex;
    fighter_kit::ReleaseClearsHold(t, t.action == 570 ? kMorvathButtonB : kMorvathButtonC);
    if (RunRainParts(t)) return;
    if (EndsOrEntersPart(t, kHeldPart, kStand)) return;
    if (PartStarted(t, 1)) {
        t.PlayCharacterSound(kSoundRain);
        Release(t);
        t.hitResult = 1;
        const int level = LevelOf(t, kRainIndex);
        t.actionCounters[1] = static_cast<std::int16_t>(level < 2 ? 6 : (level < 4 ? 7 : 8));
    }
}

constexpr Morvath::Entry kSkillsSlot3Entries[] = {
    {570, 571, EnterRain, UpdateRain},
    {560, 561, EnterStrikers, UpdateStrikers},
    {565, 566, EnterGroundDiscs, UpdateGroundDiscs},
    {567, 568, EnterAirDiscs, UpdateAirDiscs},
};

}  // namespace morvath_skills_slot3_local
}  // namespace

namespace morvath {

std::span<const Morvath::Entry> SkillSlot3Actions() {
    return morvath_skills_slot3_local::kSkillsSlot3Entries;
}

}  // namespace morvath
