// Skill slot 4: the circle burst 560-563 (a ring of short cones), the wave of spears
// 565/566 rising ahead while the button is held, and the leaping attack 570-573 wrapped in
// its effects.
#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "battle/fighter_kit/skill_frame.h"
#include "engine/core/cos_table.h"
#include "fighters/ostlin/ostlin.h"
#include "fighters/ostlin/ostlin_ids.h"
#include "fighters/ostlin/ostlin_skill_steps.h"

namespace {
namespace skills_slot4 {

using namespace ostlin;
using namespace fighter_kit;

constexpr int kSoundBurst = 17;
constexpr int kSoundSpear = 0;
constexpr int kSoundLaunch = 6;
constexpr int kSoundLeap = 105;
constexpr int kSoundLanding = 106;

// 560-563 ------------------------------------------------------------------------------
bool BurstInAir(const Ostlin& t) {
    return t.action >= 562;
}
bool BurstIsC(const Ostlin& t) {
    return t.action == 561 || t.action == 563;
}

void EnterBurst(Ostlin& t) {
    const bool air = BurstInAir(t);
    EnterSkill(t, air);
    if (air) {
        // With no gravity and a tenth of the speed, the air version nearly hovers until part 1
        // ends. Only the floor version sets the hold flag.
        t.gravity = 0.0f;
        t.vx *= 0.1f;
        t.vy *= 0.1f;
    } else {
        t.holdFlag() = 1;
    }
}

void FireBurst(Ostlin& t) {
    Spend(t);
    t.PlayCharacterSound(kSoundBurst);
    t.hitResult = 1;
    const float speed = BurstIsC(t) ? 25.0f : 18.0f;
    for (int i = 0; i < 8; ++i) {
        // The eight cones sit at 22.5, 67.5 and so on to 337.5 degrees, on a circle of radius 75
        // centred 100 above the fighter's origin. The first is about 69 ahead of that centre and
        // 29 below it, since positive angles point down.
        const float a = 45.0f * i + 22.5f;
        Spawn(t, kObjectCone, t.x + t.facing * CosDeg(-a) * 75.0f,
              t.y + 100.0f + SinDeg(-a) * 75.0f, kLayerFront, {a, speed, 0.0f});
    }
    // A ninth object of the same kind starts in the centre, with 3 as its last parameter where the
    // ring has 0.
    Spawn(t, kObjectCone, t.x, t.y + 100.0f, kLayerFront, {337.5f, speed, 3.0f});
}

// The wind-up frames 0-2 are shorter at level 2 and more.
void HurryWindUp(Ostlin& t) {
    const int level = Level(t);
    const int shorter = level >= 4 ? 2 : (level >= 2 ? 1 : 0);
    if (shorter == 0 || t.part != 0 || t.frame > 2) return;
    // At level 4 a frame of 5 ticks ends once its timer reaches 3. The duration is read from the
    // frame, so each wind-up frame loses the same number of ticks.
    if (t.frameTimer >= t.frameDuration - shorter) t.NextFrame();
}

void UpdateBurst(Ostlin& t) {
    const bool air = BurstInAir(t);
    BeginSkill(t, !air);
    if (air) {
        if (t.part == 3) {
            t.FollowFloor();
        } else {
            t.vy -= t.gravity;
            // The floor is not tested in part 1, so the burst can't be cut short by a landing. The
            // gravity step above has no effect until part 1 ends, because gravity is still 0.
            if (t.part != 1 && LandIn(t, 3)) return;
        }
    }
    if (StepSkill(t, kStand)) return;
    if (air && PartStarted(t, 3)) {
        t.SetAction(kFall);
        return;
    }
    if (!air) HurryWindUp(t);
    if (FrameStarted(t, 0, 3)) FireBurst(t);
    // Part 1 holds for 40 ticks, or 48 for 561 and 563. Only then does the air version start to
    // fall.
    if (t.part == 1 && t.partTicks > (BurstIsC(t) ? 47 : 39)) {
        t.NextPart();
        if (air) t.gravity = 0.5f;
    }
}

// 565, 566 -----------------------------------------------------------------------------
void EnterWave(Ostlin& t) {
    EnterSkill(t);
    t.actionCounter() = 0;
    t.holdFlag() = 1;
}

// Spears rise ahead, farther with each; under the fighter's feet they are drawn in front.
void RaiseSpear(Ostlin& t) {
    const bool wide = t.action == 566;
    const int tick = t.partTicks;
    const int every = wide ? 4 : 6;
    // At level 4, 566 may raise 15 spears, one each 4 ticks, which just fits ticks 0 to 56 of a
    // full hold. 565 may raise 9, one each 6 ticks, and is done by tick 48.
    const int most = wide ? 2 * Level(t) + 7 : Level(t) + 5;
    if (tick % every != 0 || t.actionCounter() >= most) return;
    const float n = static_cast<float>(t.actionCounter());
    const float y1 = t.y + 15.0f * SinDeg(23.0f * tick);
    // The count sets the distance, 60 or 20 per spear, and sines of the tick add a sway. The
    // scatter looks random but repeats exactly, as no random number is drawn.
    const float d =
        wide ? 60.0f * n + 10.0f * SinDeg(47.0f * tick) : 20.0f * n + 20.0f * SinDeg(47.0f * tick);
    const std::int8_t layer = y1 >= t.y ? kLayerBack : kLayerFront;
    Spawn(t, kObjectSpear, t.x + t.facing * d, y1 - 120.0f, layer,
          {-60.0f - 15.0f * SinDeg(17.0f * tick), 20.0f, 6.0f});
    t.PlayCharacterSound(kSoundSpear);
    ++t.actionCounter();
}

void UpdateWave(Ostlin& t) {
    BeginSkill(t, true);
    if (StepSkill(t, kStand)) return;
    if (PartStarted(t, 1)) {
        Spend(t);
        Spawn(t, kObjectSpear, t.x, t.y, kLayerBack, {0.0f, 0.0f, 4.0f});
        t.hitResult = 1;
    }
    if (t.part == 1) {
        const bool released = SkillButtonUp(t);
        // A tap still gives 15 ticks of spears, and a full hold ends at 60. No spear is raised on
        // the frame that leaves the part.
        if ((released && t.partTicks > 14) || t.partTicks > 59) {
            t.NextPart();
        } else {
            RaiseSpear(t);
        }
    }
    if (FrameStarted(t, 2, 4)) t.PlayCharacterSound(kSoundLaunch);
}

// 570-573 ------------------------------------------------------------------------------
bool LeapIsC(const Ostlin& t) {
    // These two leap high and short, the others low and far. Nothing else in this action depends
    // on the id, so 570 and 572 behave alike here, as do 571 and 573.
    return t.action == 571 || t.action == 573;
}

void EnterLeap(Ostlin& t) {
    EnterSkill(t);
    t.actionCounter() = 0;
    t.hitsLeft = 1;
}

void Rearm(Ostlin& t) {
    t.hitResult = 0;
    t.hitsLeft = 1;
}

void UpdateLeap(Ostlin& t) {
    BeginSkill(t, false);
    const bool strong = Level(t) >= 3;
    if (t.part == 2) {
        t.FollowFloor();
    } else {
        t.vy -= t.gravity;
        if (LandIn(t, 2)) {
            // Touching down spawns its own effect and rearms the attack, so the landing can hit
            // even if the flight already did.
            Spawn(t, kObjectLeapEffect, t.x, t.y, kLayerFront, {0.0f, 0.0f, strong ? 12.0f : 9.0f});
            Rearm(t);
            return;
        }
    }
    // After a hit the attack stays spent for 10 updates and is then rearmed, so one leap can hit
    // repeatedly.
    if (t.hitResult != 0 && ++t.actionCounter() > 9) {
        t.actionCounter() = 0;
        Rearm(t);
    }
    if (StepSkill(t, kStand)) return;
    // Part 3 has two roles: stepping into it from the landing ends the action, while a strong leap
    // jumps to it below, after this check, and uses it as its flight.
    if (PartStarted(t, 3)) {
        t.SetAction(kStand);
        return;
    }
    if (PartStarted(t, 1)) {
        Spend(t);
        const bool c = LeapIsC(t);
        t.vx = c ? 12.5f : 17.5f;
        t.vy = c ? 25.0f : 10.0f;
        // 25 / 1.0 gives 25 frames up to the peak, and 10 / 0.75 about 13.
        t.gravity = c ? 1.0f : 0.75f;
        Spawn(t, kObjectLeapEffect, t.x, t.y, kLayerFront, {0.0f, 0.0f, strong ? 10.0f : 7.0f});
        if (strong) t.GotoPart(3);
    }
    if ((t.part == 1 || t.part == 3) && t.partTicks % 10 == 0) t.PlayCharacterSound(kSoundLeap);
    // The attack is rearmed once more on landing frame 1, on top of the rearming at touch-down.
    if (FrameStarted(t, 2, 1)) {
        t.PlayCharacterSound(kSoundLanding);
        Rearm(t);
    }
}

constexpr Ostlin::Entry kSlot4[] = {
    {560, 563, EnterBurst, UpdateBurst},
    {565, 566, EnterWave, UpdateWave},
    {570, 573, EnterLeap, UpdateLeap},
};

}  // namespace skills_slot4
}  // namespace

namespace ostlin {

std::span<const Ostlin::Entry> SkillSlot4Actions() {
    return skills_slot4::kSlot4;
}

}  // namespace ostlin
