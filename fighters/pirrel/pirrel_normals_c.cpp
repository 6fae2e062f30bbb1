// Pirrel's C shots 410-416: one rising shot 801, or held through frame 3 a fan of five; each
// mirror image shoots its own. The burst 412 binds shots 802 to the fighter and its images;
// the dash C 418 leaps out of where the fighter vanished.
#include <cmath>

#include "effects/common_sound.h"
#include "fighters/pirrel/pirrel_attack_steps.h"
#include "fighters/pirrel/pirrel_ids.h"

namespace {

using namespace fighter_kit;
using namespace pirrel;

constexpr float kShotSpeed = 5.0f;
constexpr std::int32_t kShotGauge = 50;
constexpr std::int32_t kCShotSpirit = 200;
constexpr std::int16_t kShotSpiritDelay = 60;
constexpr float kFanParts[] = {7.0f, 4.0f};  // the fan's bullets, then the closing shot

// One row for each form: where the shot starts, the limits of its angle, where the charge effect
// sits and how the images spread their fan. With a top of 50 and a step of 25 the third of five
// shots lies on the aim, since 50 - 2 * 25 is 0; 40 and 20 do the same.
struct ShotForm {
    std::int16_t action;
    bool air;
    float dx, dy;
    float lowest, highest;
    float chargeDx, chargeDy;  // along the facing, up
    // The images' fan: first angle above the aim, the step between, and their part.
    float imageFanTop, imageFanStep, imageFanPart;
};

constexpr ShotForm kShots[] = {
    {410, false, 72.0f, 95.0f, -10.0f, 10.0f, -46.0f, 128.0f, 50.0f, 25.0f, 9.0f},
    {411, false, 66.0f, 128.0f, -50.0f, -20.0f, -46.0f, 128.0f, 40.0f, 20.0f, 9.0f},
    {414, true, 62.0f, 127.0f, -10.0f, 10.0f, -47.0f, 142.0f, 40.0f, 20.0f, 9.0f},
    {416, true, 64.0f, 105.0f, 20.0f, 50.0f, -47.0f, 142.0f, 40.0f, 20.0f, 8.0f},
};

// 415 runs 414's program.
const ShotForm& ShotOf(std::int16_t action) {
    const std::int16_t form = action == 415 ? 414 : action;
    for (const ShotForm& s : kShots) {
        if (s.action == form) return s;
    }
    return kShots[0];
}

// The angle in whole degrees, kept in action counter 3.
float ShotFormAngle(Pirrel& t, const ShotForm& s) {
    // Cut to whole degrees first and limited after: for 410 an aim of 37.6 becomes 37 and then 10,
    // and -9.7 becomes -9. The limits are whole numbers too, so the counter holds the exact angle
    // fired.
    const float aimed = std::trunc(AimAt(t, -1000.0f, 1000.0f));
    const float a = std::clamp(aimed, s.lowest, s.highest);
    t.actionCounters[2] = static_cast<std::int16_t>(a);
    return a;
}

void Shoot(Pirrel& t, float x, float y, float angle, float part) {
    Spawn(t, kObjectRisingShot, x, y, kLayerFront, {angle, kShotSpeed, part});
}

// Shared by the single shot and the fan, so both earn the same gauge. In the air the shot also
// throws the fighter back and up and ends the hover that EnterShot began.
void FinishShot(Pirrel& t, const ShotForm& s) {
    t.GainCardGauge(kShotGauge);
    t.PlayCharacterSound(3);
    if (s.air) {
        t.vx = -6.0f;
        t.vy = 5.0f;
        t.gravity = 0.6f;
    }
}

// Fighter and images each send two shots from one point at the same angle; the images use the
// fighter's angle and do not aim for themselves.
void FireSingle(Pirrel& t, const ShotForm& s) {
    t.ConsumeSpirit(kCShotSpirit, kShotSpiritDelay);
    const float a = ShotFormAngle(t, s);
    const float sy = t.y + s.dy;
    Shoot(t, t.x + s.dx * t.facing, sy, a, 0.0f);
    Shoot(t, t.x + s.dx * t.facing, sy, a, 4.0f);
    FromMirrorImages(t, s.dx, [&](float imageX) {
        Shoot(t, imageX, sy, a, 8.0f);
        Shoot(t, imageX, sy, a, 4.0f);
    });
    FinishShot(t, s);
}

void FireFan(Pirrel& t, const ShotForm& s) {
    t.ConsumeSpirit(kCShotSpirit, kShotSpiritDelay);
    const float a = ShotFormAngle(t, s);
    const float sy = t.y + s.dy;
    for (int k = 0; k < 5; ++k) {
        // From 40 above the aim down to 40 below: an aim of 10 gives 50, 30, 10, -10 and -30. The
        // closing shot repeats the last angle.
        Shoot(t, t.x + s.dx * t.facing, sy, a + 40.0f - 20.0f * k, kFanParts[0]);
    }
    Shoot(t, t.x + s.dx * t.facing, sy, a - 40.0f, kFanParts[1]);
    FromMirrorImages(t, s.dx, [&](float imageX) {
        float last = 0.0f;
        for (int k = 0; k < 5; ++k) {
            // For 410 at an aim of 10 this gives 60, 35, 10, -15 and -40; last keeps the -40 for
            // the closing shot.
            last = a + s.imageFanTop - s.imageFanStep * k;
            Shoot(t, imageX, sy, last, s.imageFanPart);
        }
        Shoot(t, imageX, sy, last, kFanParts[1]);
    });
    FinishShot(t, s);
}

void ResetShot(Pirrel& t) {
    t.holdFlag() = 1;
    for (int i = 0; i < 5; ++i) t.actionCounters[i] = 0;
}

void EnterShot(Pirrel& t) {
    const ShotForm& s = ShotOf(t.action);
    ResetShot(t);
    if (s.air) {
        t.hitResult = 1;  // the air shots count as contact from their first frame
        t.vx *= 0.25f;
        t.vy *= 0.25f;
        t.gravity = 0.0f;
    } else {
        // Holds only until the first update, which sets the ground shots to contact as well.
        t.hitResult = 0;
        t.StopMotion();
    }
}

void UpdateShot(Pirrel& t) {
    const ShotForm& s = ShotOf(t.action);
    if (!s.air && FirstTick(t)) {
        t.hitResult = 1;
        t.StopMotion();
        ResetShot(t);
    }
    ReleaseClearsHold(t, kPirrelButtonC);
    // Only parts 0 and 1 are in the air; part 2 is the recovery after landing.
    if (s.air && t.part <= 1) FallAndLand(t, 2);
    const std::int16_t ending = s.air ? kFall : kStand;
    // Standing suits the air forms too: the only part they play to its end is the landed one,
    // because parts 0 and 1 running out in the air are caught below and lead to the fall.
    if (StepEndsIn(t, kStand)) return;
    if (PartStarted(t, 1) || (s.air && PartStarted(t, 2))) {
        t.SetAction(ending);
        return;
    }
    // Frame 3 decides: still held, the attack goes to part 1 and fires the fan at its frame 2;
    // released, it goes on to the single shot at 0:4. Letting go after frame 3 no longer matters.
    // Part 1 is entered after the test above, which would otherwise end the attack.
    if (FrameStarted(t, 0, 3) && t.holdFlag()) {
        Effect(t, kEffectCharge, t.x + s.chargeDx * t.facing, t.y + s.chargeDy);
        t.NextPart();
        return;
    }
    if (FrameStarted(t, 0, 4)) FireSingle(t, s);
    if (FrameStarted(t, 1, 2)) FireFan(t, s);
}

// 412: on the frame after 0:3 a shot 802 bound to the fighter and one to each image.
void EnterBurst(Pirrel& t) {
    t.hitResult = 0;
    t.StopMotion();
}
void UpdateNormalBurst(Pirrel& t) {
    // Tested before StepEndsIn moves the animation on, so this sees the frame as the last tick
    // left it.
    if (t.part == 0 && t.frame == 3 && t.frameTimer == 0) {
        t.PlayCharacterSound(7);
        t.hitResult = 1;
        Spawn(t, kObjectBoundShot, t.x, t.y, kLayerFront, {0.0f, 0.0f, 0.0f});
        const float offset = t.mirrorOffset;
        // The first image is ahead along the facing and the second as far behind: at x 600, facing
        // -1 and offset 100, the shots start at 500 and 700. The signed offset goes along as a
        // parameter.
        if (t.mirrorCount >= 1) {
            Spawn(t, kObjectBoundShot, t.x + t.facing * offset, t.y, kLayerFront,
                  {offset, 0.0f, 4.0f});
        }
        if (t.mirrorCount == 2) {
            Spawn(t, kObjectBoundShot, t.x - t.facing * offset, t.y, kLayerFront,
                  {-offset, 0.0f, 4.0f});
        }
        t.ConsumeSpirit(kCShotSpirit, kShotSpiritDelay);
        t.GainCardGauge(kShotGauge);
    }
    StepEndsIn(t, kCrouch);
}

// 418: a leap at 0:1 out of an image left behind, rebounding off what it hits.
void EnterVanishingLeap(Pirrel& t) {
    t.vx = 12.0f;
    t.hitResult = 0;
    t.momentumFlag = 0;
    t.hitsLeft = 1;
}
void UpdateVanishingLeap(Pirrel& t) {
    // Frame 0 of part 0 is still on the ground and part 5 is the landing; everything between flies
    // under gravity.
    const bool airborne = (t.part >= 1 && t.part <= 4) || (t.part == 0 && t.frame > 0);
    if (airborne) {
        t.vy -= t.gravity;
        if (t.IsLanding()) {
            PutOnFloor(t);
            t.StopMotion();
            t.GotoPart(5);
        }
    }
    // Contact during the leap stops it and jumps to part 4, where frame 3 starts the rebound. The
    // part test keeps the hitResult that remains from restarting it, and a landing in the same
    // tick wins, as the part is then 5.
    if (t.hitResult != 0 && t.part <= 1) {
        t.StopMotion();
        t.GotoPart(4);
    }
    if (t.part == 0 && t.frame == 0) BrakeForward(t, 0.5f);
    if (t.part == 1 && t.partTicks > 23) t.NextPart();
    // Eases the backward speed of the rebound towards 0 without passing it: -10 takes 50 ticks.
    if (t.part == 4 && t.vx < 0.0f) t.vx = std::min(0.0f, t.vx + 0.2f);
    if (StepEndsIn(t, kStand)) return;
    // Part 4 ran out in the air. A landing jumps to part 5 before StepEndsIn and is meant to stay
    // there.
    if (PartStarted(t, 5)) t.GotoPart(3);  // falling until it lands
    if (FrameStarted(t, 0, 1)) {
        t.vx = 12.0f;
        t.vy = 6.0f;
        t.gravity = 0.35f;
        Spawn(t, kObjectStillImage, t.x, t.y, kLayerFront, {0.0f, 12.0f, 9.0f});
    }
    if (FrameStarted(t, 0, 8)) PlayCommonSound(kSoundVanish);
    // Comes after the step, so the fighter is gone in the same tick in which the image appears.
    if (t.part == 0 && t.frame >= 1 && t.frame <= 3) t.alphaLevel = 0;
    if (FrameStarted(t, 4, 3)) {
        t.gravity = 0.5f;
        t.vx = -10.0f;
        t.vy = 7.0f;
    }
}

// The row 414 to 416 takes in 415, which has no form of its own and relies on ShotOf.
constexpr Pirrel::Entry kNormalsCEntries[] = {
    {410, 411, EnterShot, UpdateShot},
    {412, 412, EnterBurst, UpdateNormalBurst},
    {414, 416, EnterShot, UpdateShot},
    {418, 418, EnterVanishingLeap, UpdateVanishingLeap},
};

}  // namespace

namespace pirrel {

std::span<const Pirrel::Entry> NormalShotActions() {
    return kNormalsCEntries;
}

}  // namespace pirrel
