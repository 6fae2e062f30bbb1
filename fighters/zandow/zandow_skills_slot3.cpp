// The skills of slot 3: a fan of snaking shots 825, more when held (560, 561), hovering
// mines 827 (565, 566), and the burst that leaves a life-draining strike 830 and opens the
// follow-up window briefly (570, 571); the air forms 562 and 567 that no input starts; the
// set-up of 599.
#include "battle/fighter_kit/fighter_kit.h"
#include "engine/core/cos_table.h"
#include "engine/core/random.h"
#include "fighters/zandow/zandow.h"
#include "fighters/zandow/zandow_attack_steps.h"
#include "fighters/zandow/zandow_ids.h"

namespace {

using namespace fighter_kit;
using namespace zandow;

constexpr int kOwnSoundSkillShot = 14;
constexpr int kOwnSoundBurst = 21;
constexpr int kOwnSoundShard = 9;
constexpr int kOwnSoundSpike = 29;
constexpr std::int32_t kBurstWindow = 2;

// The volley's shared state. actionCounter() is the go signal, since RunFan and RunMines return
// until StartVolley sets it to 1. Counters 1 to 3 hold the ticks and the shots fired, so values
// left from an earlier skill would put the shots off beat or leave some out.
void ClearVolleyCounters(Zandow& t) {
    t.actionCounter() = 0;
    t.actionCounters[1] = 0;
    t.actionCounters[2] = 0;
    t.actionCounters[3] = 0;
}

// Held past frame 3 of part 0: the charged part 1 (true then: the frame ends).
bool ChargeCheck(Zandow& t) {
    // The callers run ReleaseClearsHold earlier in the same update, so a button let go by this
    // frame keeps the uncharged part 0. True tells the caller to stop there, because the part has
    // already changed.
    if (!FrameStarted(t, 0, 3) || !t.holdFlag()) return false;
    t.NextPart();
    Effect(t, kEffectCharge, t.x + 10.0f * t.facing, t.y + 135.0f);
    return true;
}
// Spirit and card gauge are settled once for the whole volley, at the frame it starts. A skill cut
// short before that frame has paid nothing here.
void StartVolley(Zandow& t) {
    t.actionCounter() = 1;
    SpendSkillSpirit(t);
    GainSkillCardGauge(t);
}

// 560, 561: every sixth frame a shot 825, fanning 25 degrees apart around the aim.
void EnterFan(Zandow& t) {
    t.skillSlot = 3;
    t.hitResult = 0;
    t.StopMotion();
    ClearVolleyCounters(t);
    // The hold counts as on from the start and can only be lost by a release, so ChargeCheck needs
    // no record of how long the button was down.
    t.holdFlag() = 1;
}
void FireFanShot(Zandow& t, float heading) {
    t.PlayCharacterSound(kOwnSoundSkillShot);
    Spawn(t, kObjectFanShot, t.x + 90.0f * t.facing, t.y + 180.0f, kLayerFront,
          {heading, 7.0f, 0.0f});
}
// The first series fires at ticks 0, 6, 12 and so on. When it is used up, part 1 goes on with a
// second series on the same beat: 3 and then 2 shots, or 4 and then 3 at the top level.
void RunFan(Zandow& t) {
    if (t.actionCounter() != 1) return;
    std::int16_t& ticks = t.actionCounters[1];
    std::int16_t& n = t.actionCounters[2];
    std::int16_t& m = t.actionCounters[3];
    if (ticks % 6 == 0) {
        t.hitResult = 1;
        const bool top = SkillLevel(t, 3) == kTopSkillLevel;
        const bool c = t.action == 561;
        const float aim = t.aimAngle();
        if (n < (top ? 4 : 3)) {
            // With the aim at 0, action 560 fires at 25, 0 and -25, then -50 at the top level; 561
            // fires at -25, -50 and -75, then -100.
            FireFanShot(t, aim - 25.0f * n + (c ? -25.0f : 25.0f));
            ++n;
        } else if (t.part == 1 && m < (top ? 3 : 2)) {
            // The charged shots are shifted by half a step and fill the gaps: with the aim at 0,
            // 560 gives 12.5 and -12.5, and 561 gives -37.5 and -62.5.
            FireFanShot(t, aim - 25.0f * m + (c ? -37.5f : 12.5f));
            ++m;
        }
    }
    ++ticks;
}
void UpdateFan(Zandow& t) {
    t.FollowFloor();
    t.skillSlot = 3;
    if (t.part <= 1) ReleaseClearsHold(t, SkillButton(t.action));
    // Runs before the start below, so the first shot leaves on the update after StartVolley, when
    // the aim has been taken.
    RunFan(t);
    if (EndsOrPlayedOut(t)) return;
    if (ChargeCheck(t)) return;
    // A held skill leaves part 0 at frame 3 and so misses frame 5. One of the two frames starts
    // the volley, and the cost is not paid twice.
    if (FrameStarted(t, 0, 5) || FrameStarted(t, 1, 2)) {
        StartVolley(t);
        t.AimAtOpponent(10.0f, -20.0f);
    }
}

// 565, 566: one mine 827 (held: two, 90 degrees apart).
void EnterMines(Zandow& t) {
    // The mine object reads its level with this same 7, as the fan uses 3 and the burst 11.
    t.skillSlot = 7;
    t.hitResult = 1;
    t.StopMotion();
    ClearVolleyCounters(t);
    t.holdFlag() = 1;
}
void RunMines(Zandow& t) {
    if (t.actionCounter() != 1 || t.part > 1) return;
    std::int16_t& ticks = t.actionCounters[1];
    std::int16_t& n = t.actionCounters[2];
    // Ticks 0 and 5 can fire. The plain form stops after one mine, so its n is 0 and the heading
    // is 0; the charged form sends one at 45 and one at -45.
    if (ticks % 5 == 0 && n < (t.part == 0 ? 1 : 2)) {
        const float heading = t.part == 0 ? -60.0f * n : 45.0f - 90.0f * n;
        t.PlayCharacterSound(kOwnSoundSkillShot);
        Spawn(t, kObjectMine, t.x + 90.0f * t.facing, t.y + 180.0f, kLayerFront,
              {heading, 7.0f, 0.0f});
        ++n;
    }
    ++ticks;
}
void UpdateMines(Zandow& t) {
    t.FollowFloor();
    ReleaseClearsHold(t, SkillButton(t.action));
    RunMines(t);
    if (EndsOrPlayedOut(t)) return;
    if (ChargeCheck(t)) return;
    if (FrameStarted(t, 0, 4) || FrameStarted(t, 1, 2)) StartVolley(t);
}

// 570, 571: the burst.
void EnterBurst(Zandow& t) {
    t.skillSlot = 11;
    t.hitResult = 0;
    t.StopMotion();
    t.holdFlag() = 1;
}
// The skill's whole effect falls on one frame. The strike's third parameter picks its starting
// part: 5 for action 571, 0 for 570.
void Burst(Zandow& t) {
    SpendSkillSpirit(t);
    GainSkillCardGauge(t);
    t.hitResult = 1;
    t.PlayCharacterSound(kOwnSoundBurst);
    ThrowRing(t, t.x + 180.0f * t.facing, t.y, 6, 30, 10.0f);
    Spawn(t, kObjectDrain, t.x, t.y, kLayerFront, {0.0f, 0.0f, t.action == 571 ? 5.0f : 0.0f});
    // Mines already hovering test this in their own update, and one that finds it nonzero turns
    // into its strike.
    t.followUpWindow = kBurstWindow;
    ReleaseFlash(t);
}
void UpdateSlot3Burst(Zandow& t) {
    t.FollowFloor();
    t.skillSlot = 11;
    ReleaseClearsHold(t, kZandowButtonB);
    if (StepEndsIn(t, kStand)) return;
    // Action 571 bursts four frames later than 570, at 11 instead of 7.
    if (FrameStarted(t, 0, t.action == 571 ? 11 : 7)) Burst(t);
}

// 562 and 567, the air forms of the slot: they fall, land into part 5, and play out
// standing; held C lengthens their parts.
constexpr std::int16_t kAirLandingPart = 5;
// Shared frame of both air forms. False means the action has ended or changed, so the caller must
// return at once and spawn nothing for it.
bool AirFormGoesOn(Zandow& t) {
    if (t.part == kAirLandingPart) t.FollowFloor();
    t.vy -= t.gravity;
    // Looks one step ahead: a fall that would reach the floor on this move is set down exactly on
    // it. Without that the fighter would sink below it first.
    if (t.part < kAirLandingPart && t.vy < 0.0f && t.y + t.vy <= t.GetFloorHeight()) {
        t.GotoPart(kAirLandingPart);
        // Gravity must go too, because the line that takes it from vy also runs in the landing
        // part and would build up a fall while standing.
        t.gravity = 0.0f;
        t.airActionCount = 0;
        t.y = t.GetFloorHeight();
        t.StopMotion();
    }
    if (t.part <= 1) ReleaseClearsHold(t, kZandowButtonC);
    if (StepEndsIn(t, kStand)) return false;
    if (PartStarted(t, kAirLandingPart)) {
        t.SetAction(kFall);
        return false;
    }
    // From here vy drops by 0.6 an update until the landing sets gravity back to 0.
    if (FrameStarted(t, 4, 5)) t.gravity = 0.6f;
    return true;
}
// Part `part` ends after `held` part ticks, or `released` once the flag is clear.
void EndPartAfter(Zandow& t, std::int16_t part, std::int32_t released, std::int32_t held) {
    if (t.part == part && t.partTicks >= (t.holdFlag() ? held : released)) t.NextPart();
}
// The aim clamped to -10..10 degrees, as a whole number.
std::int16_t ClampedAim(const Zandow& t) {
    const Character& o = *t.target;
    const float aim = -Atan2Deg(o.y - t.y, (o.x - t.x) * t.facing);
    const int whole = static_cast<int>(aim);
    return static_cast<std::int16_t>(whole < -10 ? -10 : whole > 10 ? 10 : whole);
}
void UpdateAirShards(Zandow& t) {
    t.skillSlot = 3;
    if (!AirFormGoesOn(t)) return;
    EndPartAfter(t, 1, 5, 26);
    // Release is not read after part 1, so the flag left from there decides between 11 and 26
    // ticks here.
    EndPartAfter(t, 3, 11, 26);
    if (PartStarted(t, 1)) {
        if (t.holdFlag()) Effect(t, kEffectCharge, t.x - 23.0f * t.facing, t.y + 107.0f);
        Spawn(t, kObjectAirShard, t.x - 23.0f * t.facing, t.y + 107.0f, kLayerFront,
              {0.0f, 0.0f, 4.0f});
    }
    if (FrameStarted(t, 2, 2)) {
        t.actionCounter() = 1;
        SpendSkillSpirit(t);
    }
    if ((t.part == 2 || t.part == 3) && t.actionCounter() >= 1) {
        // The counter starts at 1, so shards leave at 1, 5, 9 and so on. It also runs on without a
        // target, which keeps the beat. Spirit was spent once at the start, while the card gauge
        // grows with each shard.
        if (t.actionCounter() % 4 == 1 && t.target) {
            t.GainCardGauge(10);
            t.hitResult = 1;
            t.actionCounters[2] = ClampedAim(t);
            t.PlayCharacterSound(kOwnSoundShard);
            const float heading =
                static_cast<float>(t.actionCounters[2] + 30) - static_cast<float>(RandomU32() % 60);
            Spawn(t, kObjectAirShard, t.x + 44.0f * t.facing, t.y + 85.0f, kLayerFront,
                  {heading, 15.0f, static_cast<float>(RandomInt(4))});
        }
        ++t.actionCounter();
    }
}
void UpdateAirSpike(Zandow& t) {
    t.skillSlot = 7;
    if (!AirFormGoesOn(t)) return;
    EndPartAfter(t, 1, 11, 26);
    if (t.part == 3 && t.partTicks >= 41) t.NextPart();
    if (PartStarted(t, 1)) {
        Spawn(t, kObjectAirSpike, t.x - 48.0f * t.facing, t.y + 104.0f, kLayerFront,
              {0.0f, 0.0f, 4.0f});
    }
    // Without a target the whole attack is skipped, its sound and spirit cost included.
    if (FrameStarted(t, 2, 2) && t.target) {
        t.actionCounters[2] = ClampedAim(t);
        t.PlayCharacterSound(kOwnSoundSpike);
        t.hitResult = 1;
        t.ConsumeSpirit(200, 60);
        GainSkillCardGauge(t);
        Spawn(t, kObjectAirSpike, t.x + 48.0f * t.facing, t.y + 104.0f, kLayerFront,
              {0.0f, 0.0f, 0.0f});
    }
}

void EnterClearedSkill(Zandow& t) {
    t.hitResult = 1;
    t.StopMotion();
    t.actionCounters[1] = 0;
    t.actionCounters[3] = 0;
    t.actionCounter() = 0;
    t.actionCounters[4] = 0;
}

// Each row gives the first and last action it covers, then the enter and update functions. Paired
// actions share both, and the functions tell them apart by t.action.
constexpr Zandow::Entry kZandowSlot3Entries[] = {
    {560, 561, EnterFan, UpdateFan},          {562, 562, nullptr, UpdateAirShards},
    {565, 566, EnterMines, UpdateMines},      {567, 567, nullptr, UpdateAirSpike},
    {570, 571, EnterBurst, UpdateSlot3Burst}, {599, 599, EnterClearedSkill, nullptr},
};

}  // namespace

namespace zandow {

std::span<const Zandow::Entry> SkillSlot3Actions() {
    return kZandowSlot3Entries;
}

}  // namespace zandow
