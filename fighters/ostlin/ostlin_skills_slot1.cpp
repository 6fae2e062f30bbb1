// Skill slot 1: the charged volley 500-503 (a cloud above the head gathers spikes while the
// button is held, then fires them in pairs), the trap 505/506 laid ahead on the floor, and
// the beams 510/512.
#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "battle/fighter_kit/skill_frame.h"
#include "battle/floor_table.h"
#include "fighters/ostlin/ostlin.h"
#include "fighters/ostlin/ostlin_ids.h"
#include "fighters/ostlin/ostlin_skill_steps.h"

namespace {
namespace skills_slot1 {

using namespace ostlin;
using namespace fighter_kit;

constexpr int kSoundCharge = 18;
constexpr int kSoundFull = 15;
constexpr int kSoundVolley = 5;
constexpr int kSoundTrap = 6;
constexpr int kSoundBeam = 8;

bool IsAir(const Ostlin& t) {
    return t.action == 502 || t.action == 503 || t.action == 512;
}
bool IsC(const Ostlin& t) {
    return t.action == 501 || t.action == 503;
}

// 500-503 ------------------------------------------------------------------------------
// The charge the volley starts with, by level.
std::int16_t StartingCharge(int level) {
    if (level >= 3) return 5;
    return level >= 1 ? 4 : 3;
}
// A charge count every N frames, N by level.
int ChargeInterval(int level) {
    // The clamp keeps a level outside 0-4 from reading past the table.
    constexpr int kIntervals[5] = {15, 12, 11, 10, 8};
    return kIntervals[std::clamp(level, 0, 4)];
}

void EnterVolley(Ostlin& t) {
    const bool air = IsAir(t);
    EnterSkill(t, air);
    // The counters are the charge left, the ticks spent charging, the firing flag and the firing
    // ticks, in that order.
    t.actionCounters[0] = StartingCharge(Level(t));
    t.actionCounters[1] = t.actionCounters[2] = t.actionCounters[3] = 0;
    // EnterSkill kept the motion in the air; here it is cut to 15 percent with little gravity, so
    // the fighter almost hovers while charging.
    if (air) {
        t.gravity = 0.05f;
        t.vx *= 0.15f;
        t.vy *= 0.15f;
    }
    t.momentumFlag = 0;
    t.holdFlag() = 1;
}

void Charge(Ostlin& t) {
    const std::int16_t most = IsC(t) ? 15 : 10;
    std::int16_t& charge = t.actionCounters[0];
    // The tick count is raised first, so it runs on even at full charge. At level 0 a B volley
    // goes from 3 to 10 in 7 x 15 = 105 ticks.
    if (++t.actionCounters[1] % ChargeInterval(Level(t)) == 0 && charge < most) {
        // Reached once per charge, because a full charge fails the outer test from then on.
        if (++charge == most) {
            Spawn(t, kObjectCloud, t.x, t.y + 220.0f, kLayerFront, {7.0f, 0.4f, 10.0f});
            t.PlayCharacterSound(kSoundFull);
        }
    }
    // SkillButtonUp stands first so that the hold flag is refreshed on each call. The C versions
    // charge for more than 10 ticks even after a quick tap.
    const bool released = SkillButtonUp(t) && (!IsC(t) || t.partTicks > 10);
    if (released || t.partTicks > 180) {
        t.NextPart();
        return;
    }
    // The other button turns the charge into the follow-up (level 1 or more).
    if (Level(t) >= 1 && OtherButtonHeld(t)) {
        t.ConsumeSpirit(200, 120);
        t.GainCardGauge(20);
        // Leaving here skips part 4, where UpdateVolley would restore the gravity.
        if (IsAir(t)) t.gravity = 0.5f;
        t.GotoPart(5);
    }
}

// A pair of spikes every fifth firing frame while charge remains.
void Volley(Ostlin& t) {
    std::int16_t& charge = t.actionCounters[0];
    if (t.actionCounters[2] == 0 || charge <= 0) return;
    // In the air the firing is tied to parts 2-4, so a landing in part 6 stops it with charge left
    // over.
    if (IsAir(t) && (t.part < 2 || t.part > 4)) return;
    // The count is raised after the test, so pairs leave on firing ticks 0, 5, 10 and so on; a
    // charge of 4 is spent on tick 15.
    if (t.actionCounters[3]++ % 5 != 0) return;
    t.PlayCharacterSound(kSoundVolley);
    --charge;
    // The aim is taken again for each pair, so later pairs follow an opponent who moves.
    t.AimAtOpponent(10.0f, -10.0f);
    const float x = t.x + 65.0f * t.facing;
    const float y = t.y + 117.0f;
    Spawn(t, kObjectCloud, x, y, kLayerFront, {t.aimAngle(), 35.0f, 5.0f});
    Spawn(t, kObjectCloud, x, y, kLayerFront, {t.aimAngle(), 35.0f, 4.0f});
}

void UpdateVolley(Ostlin& t) {
    const bool air = IsAir(t);
    BeginSkill(t, !air);
    // The update of the landing ends here. On the following ones part 6 just follows the floor,
    // and the checks below run again.
    if (air && AirSkillFalls(t, 6)) return;
    if (StepSkill(t, kStand)) return;
    if (PartStarted(t, 5)) {
        t.SetAction(air ? kFall : kStand);
        return;
    }
    if (air && PartStarted(t, 6)) {
        t.SetAction(kFall);
        return;
    }
    if (PartStarted(t, 1)) {
        t.PlayCharacterSound(kSoundCharge);
        Spawn(t, kObjectCloud, t.x, t.y + 220.0f, kLayerFront, {0.0f, 0.0f, 0.0f});
    }
    if (t.part == 1) Charge(t);
    if (FrameStarted(t, 2, 2)) {
        Spend(t);
        t.hitResult = 1;
        t.actionCounters[2] = 1;
    }
    Volley(t);
    // Stands after Volley so that part 3 ends in the same update as the last pair. More charge
    // therefore means a longer part 3.
    if (t.part == 3 && t.actionCounters[0] <= 0) t.NextPart();
    if (air && FrameStarted(t, 4, 3)) t.gravity = 0.5f;
}

// 505, 506 -----------------------------------------------------------------------------
void EnterTrap(Ostlin& t) {
    EnterSkill(t);
    t.actionCounters[0] = 3;
    t.actionCounters[1] = t.actionCounters[2] = t.actionCounters[3] = 0;
    t.momentumFlag = 0;
    t.holdFlag() = 1;
}

void UpdateTrap(Ostlin& t) {
    BeginSkill(t, true);
    if (StepSkill(t, kStand)) return;
    if (t.part == 1 && t.partTicks >= 12) t.NextPart();
    // What follows runs once, as frame 2 of part 2 begins.
    if (!FrameStarted(t, 2, 2)) return;
    Spend(t);
    t.hitResult = 1;
    t.PlayCharacterSound(kSoundTrap);
    const float x = t.x + 150.0f * t.facing;
    const float extra = t.action == 506 ? 120.0f : 0.0f;
    // The floor is looked up at the trap's own x, 150 ahead, since its height there may differ
    // from that under the fighter.
    Spawn(t, kObjectTrap, x, FloorHeightAt(x), kLayerFront, {0.0f, 0.0f, 10.0f, extra});
    Spawn(t, kObjectTrap, x, FloorHeightAt(x), kLayerFront, {0.0f, 0.0f, 4.0f, extra});
}

// 510, 512 -----------------------------------------------------------------------------
void EnterBeam(Ostlin& t) {
    // The motion is stopped in the air as well, unlike the volley, so action 512 starts its fall
    // from rest.
    EnterSkill(t);
    t.hitsLeft = 0;
    t.momentumFlag = 0;
}

void UpdateBeam(Ostlin& t) {
    const bool air = IsAir(t);
    BeginSkill(t, !air);
    // True just on the landing update; part 5 then leads to the fall action below.
    if (air && AirSkillFalls(t, 5)) return;
    if (StepSkill(t, kStand)) return;
    if (air && PartStarted(t, 5)) {
        t.SetAction(kFall);
        return;
    }
    if (t.part == 3 && t.partTicks >= 8) t.NextPart();
    if (FrameStarted(t, 2, 2)) {
        t.PlayCharacterSound(kSoundBeam);
        Spend(t);
        t.hitResult = 1;
        const float x = t.x + 86.0f * t.facing;
        const float y = t.y + 117.0f;
        // The three beams share one start point and differ in heading alone.
        for (float heading : {0.0f, -30.0f, 30.0f}) {
            Spawn(t, kObjectBeam, x, y, kLayerFront, {heading, 15.0f, 0.0f});
        }
    }
    if (air && FrameStarted(t, 4, 2)) t.gravity = 0.5f;
}

// 510 and 512 have separate entries because a range would also take in 511.
constexpr Ostlin::Entry kSlot1[] = {
    {500, 503, EnterVolley, UpdateVolley},
    {505, 506, EnterTrap, UpdateTrap},
    {510, 510, EnterBeam, UpdateBeam},
    {512, 512, EnterBeam, UpdateBeam},
};

}  // namespace skills_slot1
}  // namespace

namespace ostlin {

std::span<const Ostlin::Entry> SkillSlot1Actions() {
    return skills_slot1::kSlot1;
}

}  // namespace ostlin
