// The skills of slot 2 (623): the rising slash 540/541 that hits every 4 frames, the thrown
// shot 545/546 and the bite 550/551, a command grab that drains the opponent for 90 frames
// and throws it.
#include "battle/object/frame_point_position.h"
#include "effects/common_sound.h"
#include "fighters/dovrak/dovrak_attack_steps.h"
#include "fighters/dovrak/dovrak_ids.h"

namespace {

using namespace dovrak;
using fighter_kit::Effect;
using fighter_kit::PutOnFloor;

// 540 and 541 -------------------------------------------------------------------------------
constexpr int kSoundRise = 12;
constexpr std::int16_t kSlashRehit = 3;  // the counter passes it: every 4 frames
constexpr std::int16_t kSlashLanding = 6;

void EnterRisingSlash(Dovrak& t) {
    t.actionCounter() = 0;
    // The slash may connect four times. UpdateRisingSlash clears the result between hits while any
    // are left.
    t.hitsLeft = 4;
    t.skillSlot = kCardRisingSlash;
    t.hitResult = 0;
    t.StopMotion();
    t.holdFlag() = 1;
    if (CardLevel(t, kCardRisingSlash) >= 1) t.strikeInvulTimer = 2;
}

void UpdateRisingSlash(Dovrak& t) {
    if (!SkillGoesOn(t, t.part == 0 || t.part == kSlashLanding)) return;
    // The timer is topped up to 2 on each frame of part 0, so the protection covers the whole
    // start-up and runs out shortly after the fighter leaves that part.
    if (t.part == 0 && CardLevel(t, kCardRisingSlash) > 0) t.strikeInvulTimer = 2;
    if (t.part < kSlashLanding && fighter_kit::FallAndLand(t, kSlashLanding)) return;
    // The order of the tests matters: the counter goes up just when there is a contact and hits
    // remain. It reads 1, 2, 3 and then 4, and at 4 the result is cleared so the slash can connect
    // again.
    if ((t.part == 2 || t.part == 3) && t.hitsLeft > 0 && t.hitResult != 0 &&
        ++t.actionCounter() > kSlashRehit) {
        t.actionCounter() = 0;
        t.hitResult = 0;
    }
    if (StepEnds(t, kStand)) return;
    if (PartStarted(t, 1)) {
        PaySkill(t);
        t.PlayCharacterSound(kSoundRise);
        const bool b = t.action == 540;
        // 540 goes steeper and 541 further. Both use up their upward speed after about 31 steps of
        // gravity, as 12.5 / 0.4 and 11 / 0.35 are nearly equal.
        t.vx = b ? 10.0f : 15.0f;
        t.vy = b ? 12.5f : 11.0f;
        t.gravity = b ? 0.4f : 0.35f;
        // The third value is the effect's part, and it must match the action: the effect removes
        // itself if part 0 finds the fighter outside 540 or part 1 outside 541.
        fighter_kit::Spawn(t, kObjectRiseEffect, t.x, t.y, kLayerFront,
                           {0.0f, 0.0f, b ? 0.0f : 1.0f});
    }
    // The fighter slows down at part 4, the same part at which the rise effect stops following and
    // starts to fade.
    if (PartStarted(t, 4)) t.vx *= 0.5f;
}

// 545 and 546 -------------------------------------------------------------------------------
constexpr int kSoundThrow = 23;

void EnterThrownShot(Dovrak& t) {
    t.skillSlot = kCardThrownShot;
    t.hitResult = 0;
    t.StopMotion();
    for (int i : {0, 1, 3, 4}) t.actionCounters[i] = 0;
    t.holdFlag() = 0;
}

void UpdateThrownShot(Dovrak& t) {
    if (!SkillGoesOn(t, true)) return;
    if (StepEnds(t, kStand)) return;
    if (!FrameStarted(t, 0, 4)) return;
    fighter_kit::FireSkill(t);
    const int level = CardLevel(t, kCardThrownShot);
    // These are the shot's three flying parts. Level 4 leaves a ring every 5 ticks, levels 2 and 3
    // every 7, and lower levels every 10.
    const float part = level == 4 ? 4.0f : (level >= 2 ? 3.0f : 0.0f);
    // The values are angle, speed and part. 545 throws at -70 and 546 at -50, both at speed 20.
    // The second spawn is the flash at foot height, with 0.5 as its first growth step.
    fighter_kit::Spawn(t, kObjectRingShot, t.x + 110.0f * t.facing, t.y + 227.0f, kLayerFront,
                       {t.action == 545 ? -70.0f : -50.0f, 20.0f, part});
    fighter_kit::Spawn(t, kObjectRingShot, t.x + 80.0f * t.facing, t.y, kLayerBack,
                       {0.0f, 0.5f, 2.0f});
    t.PlayCharacterSound(kSoundThrow);
}

// 550 and 551 -------------------------------------------------------------------------------
constexpr int kSoundBite = 26;
constexpr int kSoundDrain = 25;
constexpr std::int16_t kHeldAction = 100;
constexpr std::int16_t kHeldHitStop = 600;
constexpr std::int16_t kThrownAction = 74;
constexpr std::int32_t kDrainFrames = 89;  // part 2 ends once its ticks pass this
constexpr std::int32_t kSlamWeather = 4;
constexpr std::int32_t kEffectBiteSpark = 6;
constexpr std::int32_t kEffectThrowSpark = 2;
constexpr int kCommonSoundBite = 6;
constexpr int kCommonSoundThrow = 3;

void EnterBite(Dovrak& t) {
    t.skillSlot = kCardBite;
    // The bite starts without a hit. UpdateBite grants one during part 0, and just while the
    // fighter is on the ground.
    t.hitsLeft = 0;
    t.hitResult = 0;
    t.StopMotion();
}

// Levels 0 and 1 return 0.5, level 2 returns 0.65, level 3 returns 0.75 and level 4 returns 0.8.
float BiteLifeDrain(int level) {
    return level > 3 ? 0.8f : (level > 2 ? 0.75f : (level > 1 ? 0.65f : 0.5f));
}

// The grab's damage scaled by card 110's level and the throw-damage factor.
std::int32_t GrabDamage(const Dovrak& t, float base) {
    const float level = static_cast<float>(CardLevel(t, kCardBite));
    return static_cast<std::int32_t>((1.0f + 0.1f * level) * base * t.grabDamageFactor);
}

void Catch(Dovrak& t) {
    Character& foe = *t.target;
    t.StopMotion();
    t.NextPart();
    foe.SetAction(kHeldAction);
    // The long hit-stop keeps the opponent frozen through the bite and the drain. Release replaces
    // it with 5 when the throw comes.
    foe.hitStop = kHeldHitStop;
    // The fighter is placed 50 short of the opponent and at its height, so the grab lines up
    // wherever the bite connected.
    t.x = foe.x - 50.0f * t.facing;
    t.y = foe.y;
}

void Release(Dovrak& t) {
    std::int32_t damage = 0;
    // This form scales with the card: 100 becomes 140 at level 4, or 175 in the matching weather.
    // The other form is flat, 300 or 375, the same quarter more.
    if (t.action == kBiteLifeDrain) {
        damage = GrabDamage(t, 100.0f);
        if (t.weather == kSlamWeather) damage = static_cast<std::int32_t>(damage * 1.25f);
    } else {
        damage = t.weather == kSlamWeather ? 375 : 300;
    }
    t.DealDirectDamage(damage, 850, 1, true);
    const WorldPoint hand = FramePointPosition(t, kEffectPoint);
    Effect(t, kEffectThrowSpark, hand.x, hand.y);
    PlayCommonSound(kCommonSoundThrow);
    Character& foe = *t.target;
    foe.knockbackX = 24.5f;
    foe.knockbackY = 12.5f;
    foe.limit = 100;
    foe.SetAction(kThrownAction);
    // Set after the action change, so that the thrown opponent leaves the long freeze of the grab
    // after a few frames.
    foe.hitStop = 5;
    t.vx = -12.0f;
    t.vy = 12.5f;
    t.gravity = 0.75f;
}

void UpdateBite(Dovrak& t) {
    const bool grounded = t.part == 0 || t.part == 5;
    if (!SkillGoesOn(t, grounded)) return;
    if (!grounded) {
        t.vy -= t.gravity;
        // After the throw the fighter drifts backwards from -12, easing by 0.1 a frame. The cap at
        // -2 keeps it moving away until it lands in part 4.
        if (t.part == 4 || (t.part == 3 && t.frame >= 3)) t.vx = std::min(t.vx + 0.1f, -2.0f);
        if (t.part == 4 && fighter_kit::LandIn(t, 5)) return;
    }
    if (t.part == 0) {
        const bool b = t.action == kBiteLifeDrain;
        if (t.frame >= (b ? 11 : 13)) fighter_kit::BrakeForward(t, 0.5f);
        // The hit is granted or taken away anew each frame, so sliding off the ground during the
        // lunge makes the bite unable to grab.
        t.hitsLeft = t.IsOnGround() ? 1 : 0;
        // A guarded bite doesn't catch; these two results do. Returning at once keeps the lunge's
        // events from running in the new part.
        if (t.hitResult == kHitStaggered || t.hitResult == kHitNoStagger) {
            Catch(t);
            return;
        }
    }
    if (t.part == 2) {
        // The factor is set ahead of the damage on each tick of part 2, and both forms of the bite
        // drain.
        t.drainFactor = BiteLifeDrain(CardLevel(t, kCardBite));
        t.DealDirectDamage(GrabDamage(t, 10.0f), 1000, 0, true);
        // Ticks 0 to 89 drain, and the pass at tick 90 moves on to the throw.
        if (t.partTicks > kDrainFrames) t.NextPart();
    }
    if (StepEnds(t, kStand, kStand)) return;
    if (FrameStarted(t, 0, 5)) {
        PaySkill(t);
        t.vx = t.action == kBiteLifeDrain ? 10.0f : 22.5f;
        t.PlayCharacterSound(kSoundBite);
    }
    if (FrameStarted(t, 1, 4)) {
        const WorldPoint hand = FramePointPosition(t, kEffectPoint);
        Effect(t, kEffectBiteSpark, hand.x, hand.y);
        PlayCommonSound(kCommonSoundBite);
    }
    if (PartStarted(t, 2)) t.PlayCharacterSound(kSoundDrain);
    // The throw comes at frame 2, one frame before the backward drift above starts to adjust the
    // speed that Release sets.
    if (FrameStarted(t, 3, 2)) Release(t);
}

constexpr Dovrak::Entry kSkillsSlot2Entries[] = {
    {540, 541, EnterRisingSlash, UpdateRisingSlash},
    {545, 546, EnterThrownShot, UpdateThrownShot},
    {550, 551, EnterBite, UpdateBite},
};

}  // namespace

namespace dovrak {

std::span<const Dovrak::Entry> SkillSlot2Actions() {
    return kSkillsSlot2Entries;
}

}  // namespace dovrak
