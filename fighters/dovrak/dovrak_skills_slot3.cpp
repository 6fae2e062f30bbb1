// The skills of slot 3 (2N2): the wall dive 560/561 (a leap to the wall, a cling and a dive
// at the opponent, with its rebound 564), the meteor stomp 565/566 whose landing sends ground
// waves both ways, and the disc throw 570/571.
#include "battle/stage_services.h"
#include "engine/core/random.h"
#include "fighters/dovrak/dovrak_attack_steps.h"
#include "fighters/dovrak/dovrak_ids.h"

namespace {

using namespace dovrak;
using fighter_kit::FallAndLand;
using fighter_kit::PutOnFloor;

constexpr int kSoundLeap = 13;

// 560, 561 and the rebound 564 ------------------------------------------------------------
constexpr std::int16_t kWallDiveBack = 560;
// 560 leaps backwards and 561 forwards; the action number is all that tells them apart in
// UpdateWallDive.
constexpr int kSoundDive = 14;
constexpr float kDiveSpeed = 50.0f;
constexpr float kDivePivotY = 80.0f;
// Compared with a strict greater-than, so the dive gives way on tick 45 of part 4.
constexpr std::int32_t kDiveFlies = 44;  // part 4 gives way to the rebound after this
constexpr std::int16_t kDiveLanding = 5;

void EnterWallDive(Dovrak& t) {
    t.skillSlot = kCardWallDive;
    t.hitsLeft = 1;
    t.hitResult = 0;
    t.StopMotion();
    for (int i : {0, 1, 3}) t.actionCounters[i] = 0;
    t.holdFlag() = 1;
}

// A wall in the direction the fighter faces.
bool WallAhead(const Dovrak& t) {
    // CheckWall gives 1 or -1 for the side of the wall, and 0 for none. A wall behind the fighter
    // does not count here: 1 matches only facing left and -1 only facing right.
    const int wall = t.CheckWall();
    return (wall == 1 && t.facing < 0) || (wall == -1 && t.facing > 0);
}

// Drops the dive's tilt and pivot before the action changes, then writes the speeds after
// SetAction, because 564 has no enter function of its own to set them.
void Rebound(Dovrak& t) {
    t.ResetDrawParams();
    t.SetAction(kDiveRebound);
    t.vx = -12.5f;
    t.vy = 10.0f;
    t.gravity = 0.5f;
}

// Part 4: the dive; false when the frame ended.
bool Dive(Dovrak& t) {
    // Landing comes before the rebound test, so a dive that reaches the floor and a wall in the
    // same tick lands. NextPart then leads from 4 to kDiveLanding.
    if (t.IsLanding()) {
        t.ResetDrawParams();
        PutOnFloor(t);
        t.vy = 0.0f;
        t.NextPart();
        return true;
    }
    if (WallAhead(t) || t.hitResult == kHitGuarded || t.hitResult == kHitNoStagger) {
        Rebound(t);
        return false;
    }
    // The dive met nothing. It enters 564 at part 2 and not at its start, and without the backward
    // kick that Rebound gives.
    if (t.partTicks > kDiveFlies) {
        t.ResetDrawParams();
        t.SetActionAtPart(kDiveRebound, 2);
        return false;
    }
    return true;
}

// Parts run as leap (1, 2), cling (3), dive (4) and landing (5). Movement and part changes are
// settled before StepEnds advances the animation; the PartStarted blocks after it then set up
// whichever part has just begun.
void UpdateWallDive(Dovrak& t) {
    if (!SkillGoesOn(t, t.part == kDiveLanding)) return;
    const bool back = t.action == kWallDiveBack;
    if (t.part == 1 || t.part == 2) t.vy -= t.gravity;
    if (t.part == 2) {
        // Either side counts as a wall here. 561 leapt forwards and so faces the wall, and has to
        // turn round; 560 backed into it and already looks away.
        if (t.CheckWall() != 0) {
            t.StopMotion();
            t.NextPart();
            if (!back) t.facing = static_cast<std::int8_t>(-t.facing);
        } else if (fighter_kit::LandIn(t, kDiveLanding)) {
            return;
        }
    }
    // From card level 1 the cling's frame 2 is cut short: after timer 1 for 560, after 15 for 561.
    // At level 0 the frame runs its full length.
    if (t.part == 3 && t.frame == 2 && CardLevel(t, kCardWallDive) > 0 &&
        t.frameTimer > (back ? 1 : 15)) {
        t.NextFrame();
    }
    // False means that Dive has already switched to action 564, so nothing more of this update may
    // run on it.
    if (t.part == 4 && !Dive(t)) return;
    if (t.part == kDiveLanding) fighter_kit::BrakeForward(t, 5.0f);
    if (StepEnds(t, kStand)) return;
    if (PartStarted(t, 1)) {
        fighter_kit::SpendSkillSpirit(t);
        t.actionCounter() = 1;
        // Leap speed grows with the card: 30 at level 0, 40 at level 2, 50 at level 4.
        const float speed = 30.0f + 5.0f * static_cast<float>(CardLevel(t, kCardWallDive));
        t.vx = back ? -speed : speed;
        t.vy = 15.0f;
        t.gravity = 0.3f;
        t.PlayCharacterSound(kSoundLeap);
    }
    if (PartStarted(t, 4)) {
        // One angle, held between 10 and 70 degrees, serves the velocity, the sprite's rotation
        // and the effect, so the three agree. The raised pivot makes the body turn about a point
        // 80 above its origin.
        const float aim = AimWithin(t, 10.0f, 70.0f);
        t.SetVelocityPolar(aim, kDiveSpeed);
        t.GainCardGauge(50);
        t.pivotX = 0.0f;
        t.pivotY = kDivePivotY;
        t.rotationZ = aim;
        t.PlayCharacterSound(kSoundDive);
        fighter_kit::Spawn(t, kObjectDiveEffect, t.x, t.y, kLayerBack, {aim, 0.0f, 0.0f});
    }
}

// 564: falling back from the dive, braking to at most -2, landing into part 3.
void UpdateRebound(Dovrak& t) {
    if (t.part == 3 && t.FollowFloor()) return;
    if (!t.IsOnGround()) {
        t.vy -= t.gravity;
        // From Rebound's -12.5 this takes 21 airborne updates to reach -2, where the cap holds it,
        // so the fighter keeps drifting backwards until it lands.
        t.vx = std::min(t.vx + 0.5f, -2.0f);
    }
    // Falling onto the floor (also when the dive's timeout left it there).
    if (t.part < 3 && t.vy <= 0.0f && t.y <= t.GetFloorHeight()) {
        t.GotoPart(3);
        t.airActionCount = 0;
        PutOnFloor(t);
        t.StopMotion();
    }
    StepEnds(t, kStand);
}

// 565 and 566 -------------------------------------------------------------------------------
constexpr int kSoundStomp = 18;
constexpr float kStompAimHeight = 700.0f;
constexpr int kStompDebris = 6;

void EnterStomp(Dovrak& t) {
    t.skillSlot = kCardStomp;
    t.hitResult = 0;
    t.StopMotion();
    t.hitsLeft = 1;
    t.holdFlag() = 1;
}

void SendWaves(Dovrak& t) {
    const int level = CardLevel(t, kCardStomp);
    // Levels 0 and 1 send waves at 35, levels 2 and 3 at 42.5, and level 4 at 50. Level 4 also
    // starts them in part 6 instead of 4.
    const float speed = level == 4 ? 50.0f : (level >= 2 ? 42.5f : 35.0f);
    const float part = level == 4 ? 6.0f : 4.0f;
    // Both waves start from the same point, 50 ahead of the fighter; the one sent backwards
    // differs only in its facing.
    const float x = t.x + 50.0f * t.facing;
    const float params[] = {0.0f, speed, part};
    t.CreateObject(kObjectStompWave, x, t.y, t.facing, kLayerFront, params, 3);
    t.CreateObject(kObjectStompWave, x, t.y, static_cast<std::int8_t>(-t.facing), kLayerFront,
                   params, 3);
}

// Runs once, from part 3's landing, and moves on to part 4. The fighter does not stay down: it
// bounces up and backwards, and falls again in parts 4 and 5.
void Impact(Dovrak& t) {
    t.NextPart();
    ShakeCamera(8.0f);
    t.PlayCharacterSound(kSoundStomp);
    PutOnFloor(t);
    t.vx = -15.0f;
    t.vy = 12.5f;
    t.gravity = 0.5f;
    fighter_kit::Spawn(t, kObjectStompWave, t.x, t.y, kLayerBack, {0.0f, 0.0f, 0.0f});
    for (int i = 0; i < kStompDebris; ++i) {
        // Each piece has its own 60-degree sector, so the debris goes all round. The first gets 30
        // to 59 degrees, the last 330 to 359. The three below 180 are drawn in front, the other
        // three behind.
        const float angle = static_cast<float>(i * 60 + 30) + static_cast<float>(RandomInt(30));
        fighter_kit::Spawn(t, kObjectStompWave, t.x, t.y, angle > 180.0f ? kLayerBack : kLayerFront,
                           {angle, 15.0f, 1.0f});
    }
    SendWaves(t);
}

// Part 1 rises, part 2 hangs, part 3 drops, parts 4 and 5 bounce, and part 6 is the landing on the
// ground.
void UpdateStomp(Dovrak& t) {
    if (!SkillGoesOn(t, t.part == 6)) return;
    if (t.part == 3) {
        if (t.partTicks % 2 == 0) {
            fighter_kit::Spawn(t, kObjectStompWave, t.x, t.y + 100.0f, kLayerBack,
                               {0.0f, 0.0f, 3.0f});
        }
        // Impact has already changed the part, so the update returns without also stepping the
        // animation.
        if (t.IsLanding()) {
            Impact(t);
            return;
        }
    }
    if (t.part == 4 || t.part == 5) {
        // The bounce's -15 fades by 0.3 a tick, reaching 0 after 50 ticks, and never turns into
        // forward motion.
        t.vx = std::min(0.0f, t.vx + 0.3f);
        if (FallAndLand(t, 6)) return;
    }
    if (StepEnds(t, kStand)) return;
    if (PartStarted(t, 1)) {
        fighter_kit::SpendSkillSpirit(t);
        t.PlayCharacterSound(kSoundLeap);
        t.vx = t.action == 565 ? 20.0f : 40.0f;
        // The rise shrinks with the height already gained: 35 from y 0, but 10 from y 500. Used in
        // the air, the leap therefore peaks at a similar height.
        t.vy = (kStompAimHeight - t.y) * 0.05f;
    }
    if (PartStarted(t, 2)) t.StopMotion();
    if (PartStarted(t, 3)) {
        fighter_kit::Spawn(t, kObjectStompWave, t.x, t.y, kLayerFront, {0.0f, 0.0f, 2.0f});
        t.vy = -50.0f;
        t.GainCardGauge(50);
    }
}

// 570 and 571 -------------------------------------------------------------------------------
void EnterDiscThrow(Dovrak& t) {
    t.skillSlot = kCardDisc;
    t.hitResult = 0;
    t.StopMotion();
    t.holdFlag() = 1;
}

// Parts 0 and 3 are on the ground. The parts between are the backward hop, and a landing in them
// jumps straight to part 3, even before the disc has been thrown.
void UpdateDiscThrow(Dovrak& t) {
    const bool grounded = t.part == 0 || t.part == 3;
    if (!SkillGoesOn(t, grounded)) return;
    if (!grounded && FallAndLand(t, 3)) return;
    if (StepEnds(t, kStand)) return;
    const bool b = t.action == 570;
    if (PartStarted(t, 1)) {
        t.PlayCharacterSound(kSoundLeap);
        t.vx = b ? -4.0f : -6.0f;
        t.vy = 17.5f;
        t.gravity = 0.5f;
    }
    if (FrameStarted(t, 1, 11)) {
        fighter_kit::FireSkill(t);
        const float angle = b ? 45.0f : 30.0f;
        // Card level 3 and up starts the disc in part 0, lower levels in part 5. The second
        // object, in part 4, shares its position and angle but has a speed of just 0.3.
        const float part = CardLevel(t, kCardDisc) >= 3 ? 0.0f : 5.0f;
        const float x = t.x + 60.0f * t.facing;
        const float y = t.y + 20.0f;
        fighter_kit::Spawn(t, kObjectDisc, x, y, kLayerFront, {angle, 20.0f, part});
        fighter_kit::Spawn(t, kObjectDisc, x, y, kLayerFront, {angle, 0.3f, 4.0f});
        // The recoil replaces the hop's velocity instead of adding to it, so 570 and 571 move
        // alike after the throw although their hops differ.
        t.vy = 10.0f;
        t.vx = -7.5f;
        t.gravity = 0.75f;
    }
}

constexpr Dovrak::Entry kSkillsSlot3Entries[] = {
    {560, 561, EnterWallDive, UpdateWallDive},
    {564, 564, nullptr, UpdateRebound},
    {565, 566, EnterStomp, UpdateStomp},
    {570, 571, EnterDiscThrow, UpdateDiscThrow},
};

}  // namespace

namespace dovrak {

std::span<const Dovrak::Entry> SkillSlot3Actions() {
    return kSkillsSlot3Entries;
}

}  // namespace dovrak
