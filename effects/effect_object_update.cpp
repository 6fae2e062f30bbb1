// The per-frame programs of the common battle effects (their table is in
// effect_programs.cpp). Every draw from the shared generator is its own statement, in the
// order the replays and network play depend on.
#include <algorithm>

#include "effects/common_sound.h"
#include "effects/effect_draws.h"
#include "effects/effect_object.h"
#include "effects/effect_sounds.h"
#include "effects/fighter_state.h"
#include "engine/core/cos_table.h"

using effect_draws::R;
using effect_draws::SR;
using effect_draws::SU;
using effect_draws::U;

namespace {

// Channel masks for Fade and LowerChannels; a call that names one limits the change to those
// channels.
constexpr std::uint32_t kRedGreen = kRedChannel | kGreenChannel;
constexpr std::uint32_t kGreenBlue = kGreenChannel | kBlueChannel;
constexpr bool kDieAtOrBelow = false;
constexpr bool kDieBelow = true;

// The centre flash and the sparks and streak pairs a hit burst starts with, by its id.
struct HitBurst {
    std::int32_t centre;  // 0: none
    int sparks;
    int streakPairs;
};
// Indexed by action - 1, so the rows must stay in id order and cover the whole run of ids that
// FindProgram sends to UpdateHitBurst.
constexpr HitBurst kHitBursts[] = {
    {0, 4, 0},     // 1
    {0, 6, 3},     // 2
    {100, 8, 6},   // 3
    {104, 10, 6},  // 4
    {0, 4, 0},     // 5
    {0, 6, 3},     // 6
    {100, 8, 3},   // 7
    {100, 10, 5},  // 8
};
constexpr int kNoSound = -1;

}  // namespace

void EffectObject::UpdateHitBurst() {
    if (FirstTick()) {
        // Drawn before anything is spawned: sparks and streaks draw from the same generator in
        // their own set-ups, so the order of these lines is part of the random sequence.
        rotationZ = static_cast<float>(U(360));
        const HitBurst& burst = kHitBursts[action - 1];
        // Id 3, for example, starts one effect 100, eight of 101 and six streak pairs, while id 1
        // starts four of 101 and nothing else.
        if (burst.centre != 0) Spawn(1, burst.centre);
        Spawn(burst.sparks, 101);
        if (burst.streakPairs != 0) SpawnStreakPairs(burst.streakPairs);
    }
    if (action == 7 || action == 8) GrowUniformly(0.1f);
    PlayOnce();
}

void EffectObject::UpdateSmallTilt() {
    // The draw is shifted down by half its range so that the tilt can go either way.
    if (FirstTick()) rotationZ = static_cast<float>(SU(40) - 20);
    PlayOnce();
}

void EffectObject::UpdateBurstRing() {
    if (FirstTick()) {
        // Effect 105 is spawned before the rotation is drawn, whereas UpdateBurstCentre draws
        // first; the two orders are not interchangeable.
        Spawn(1, 105);
        rotationZ = static_cast<float>(U(360));
        Spawn(4, 102);
    }
    PlayOnce();
}

void EffectObject::UpdateBurstCentre() {
    if (FirstTick()) {
        rotationZ = static_cast<float>(U(360));
        Spawn(1, 106);
        Spawn(6, 102);
    }
    PlayOnce();
}

void EffectObject::UpdateTurnOnce() {
    if (FirstTick()) rotationZ = static_cast<float>(U(360));
    PlayOnce();
}

void EffectObject::UpdateSparksOnce() {
    if (FirstTick()) Spawn(4, 101);
    PlayOnce();
}

void EffectObject::UpdateStreaksOnce() {
    if (FirstTick()) Spawn(4, 103);
    PlayOnce();
}

void EffectObject::UpdateGraze() {
    if (FirstTick()) {
        PlayCommonSound(effect_sound::kGraze);
        Spawn(3, 101);
    }
    PlayOnce();
}

void EffectObject::UpdateGuardCrush() {
    if (FirstTick()) {
        PlayCommonSound(effect_sound::kGuardCrush);
        Spawn(1, 104);
        Spawn(16, 101);
        SpawnStreakPairs(8);
        Spawn(6, 200);
        Spawn(10, 201);
    }
    rotationZ += 5.0f;
    Grow(0.3f);
    // A true result from Fade ends the update at once, so the animation is not stepped again on
    // that tick. The other programs treat it the same way.
    if (Fade(10, 10, kDieAtOrBelow, kRedGreen)) return;
    PlayOnce();
}

// Shared body of effects 54, 64 and 65 to 68, which differ in their sound and in how many sparks
// and streak pairs they start. Their random turn has already been set by EnterRandomTurnWord.
void EffectObject::UpdateHitFlash(int sound, int sparks, int streakPairs) {
    if (FirstTick()) {
        if (sound != kNoSound) PlayCommonSound(sound);
        Spawn(1, 104);
        Spawn(sparks, 101);
        SpawnStreakPairs(streakPairs);
    }
    Grow(0.3f);
    if (Fade(10, 10, kDieAtOrBelow)) return;
    PlayOnce();
}

void EffectObject::UpdateCounterHit() {
    UpdateHitFlash(effect_sound::kCounterHit, 8, 4);
}

void EffectObject::UpdateCardBroken() {
    UpdateHitFlash(effect_sound::kCardBroken, 16, 8);
}

void EffectObject::UpdateBrokenFlash() {
    UpdateHitFlash(kNoSound, 16, 8);
}

void EffectObject::UpdateDust() {
    GrowUniformly(0.4f);
    if (Fade(20, 20, kDieAtOrBelow)) return;
    PlayOnce();
}

void EffectObject::UpdateAirRecovery() {
    if (FirstTick()) PlayCommonSound(effect_sound::kAirRecovery);
    Grow(0.3f);
    if (Fade(20, 20, kDieAtOrBelow, kRedGreen)) return;
    PlayOnce();
}

void EffectObject::UpdateCharge() {
    if (FirstTick()) {
        PlayCommonSound(effect_sound::kCharge);
        Spawn(1, 113);
    }
    Grow(0.2f);
    if (Fade(25, 25, kDieAtOrBelow, kRedGreen)) return;
    PlayOnce();
}

void EffectObject::UpdateEntrance() {
    if (FirstTick()) {
        PlayCommonSound(effect_sound::kAirRecovery);
        Spawn(1, 60, -1);
    }
    // The height grows faster than the width, so the picture stretches as it grows. There is no
    // fade here, which leaves the end of the effect to PlayOnce.
    scaleX += 0.1f;
    scaleY += 0.15f;
    PlayOnce();
}

// 69 (guard cancel) and 70 (weather card).
void EffectObject::UpdateWeatherFlash() {
    if (FirstTick()) {
        PlayCommonSound(action == 69 ? effect_sound::kGuardCancel : effect_sound::kWeatherBegins);
    }
    Grow(0.3f);
    if (Fade(15, 15, kDieAtOrBelow, kGreenBlue)) return;
    rotationZ -= 25.0f;
    PlayOnce();
}

void EffectObject::UpdateCardUsed() {
    if (FirstTick()) PlayCommonSound(effect_sound::kCardUsed);
    // The frame number selects the phase. Frame 0 shrinks the picture by a fifth per tick (1.0,
    // 0.8, 0.64), and frame 1 grows, turns and fades it from whatever size was reached.
    if (frame == 0) {
        scaleX *= 0.8f;
        scaleY = scaleX;
    } else if (frame == 1) {
        GrowUniformly(0.3f);
        rotationZ -= 25.0f;
        if (Fade(15, 15, kDieAtOrBelow, kBlueChannel)) return;
    }
    PlayOnce();
}

void EffectObject::UpdateCentreFlash() {
    GrowUniformly(0.5f);
    if (Fade(20, 20, kDieAtOrBelow, kRedGreen)) return;
    PlayOnce();
}

void EffectObject::UpdateSparkFall() {
    vy -= 1.0f;
    // vx is not multiplied by facing, unlike in UpdateStreakFly: EnterSpark already draws it for
    // both directions.
    x += vx;
    y += vy;
    // The draw comes last in the condition, so it is made only for a spark that is falling below y
    // 0; reordering the tests would change how many numbers are used. A bounce keeps half the
    // speed: vy -8 becomes 4.
    if (vy < 0.0f && y < 0.0f && U(100) < 15) vy = -vy * 0.5f;
    if (Fade(20, 20, kDieAtOrBelow, kRedGreen)) return;
    scaleX *= 0.8f;
    scaleY = scaleX;
    PlayOnce();
}

void EffectObject::UpdateStreakFly() {
    // vx is relative to the way the effect faces, so facing mirrors the path.
    x += facing * vx;
    y += vy;
    if (Fade(10, 10, kDieAtOrBelow)) return;
    // The streak loses 2 percent of its height per tick while its width grows by a fixed amount,
    // so it gets longer and thinner.
    scaleY *= 0.98f;
    scaleX += 0.05f;
    PlayOnce();
}

void EffectObject::UpdateBigFlash() {
    GrowUniformly(1.25f);
    if (Fade(20, 20, kDieAtOrBelow, kRedGreen)) return;
    PlayOnce();
}

void EffectObject::UpdateSmallFlash() {
    GrowUniformly(0.15f);
    if (Fade(15, 15, kDieAtOrBelow, kRedGreen)) return;
    PlayOnce();
}

// 60 and 106.
void EffectObject::UpdateGlowFlash() {
    GrowUniformly(0.4f);
    if (Fade(20, 20, kDieAtOrBelow, kRedGreen)) return;
    PlayOnce();
}

// Effects 112 and 137 follow their parent and fade once the fighter may recover.
void EffectObject::UpdateAura() {
    // The parent pointer is cleared when the parent ends, so this is a normal way for an aura to
    // finish and must be tested before the position is read.
    if (!parent) {
        Die();
        return;
    }
    x = parent->x;
    y = parent->y + 100.0f;
    // The size factor falls to a floor of 1.0. Effect 112 starts at 3.0 and reaches the floor on
    // its seventh update; 137 starts there, so for it this line changes nothing.
    effectParamA = std::max(effectParamA - 0.3f, 1.0f);
    // The phase of the pulse, in degrees: at 3 per tick one swing of the size takes 120 ticks.
    effectParamB += 3.0f;
    if (action == 137) {
        rotationZ += 1.0f;
        scaleX = (1.1f + 0.1f * SinDeg(effectParamB)) * effectParamA;
    } else {
        scaleX = (1.0f + 0.1f * SinDeg(effectParamB)) * effectParamA;
        rotationZ -= 1.0f;
    }
    scaleY = scaleX;
    if (frame == 0) {
        // Only a fighter has a combo limit and an owner to ask.
        const auto* fighter = dynamic_cast<const IFighterState*>(parent);
        // The aura is released when the limit is below 100 or the parent is in action 99, and in
        // both cases only once the owner's recovery timer has run out. A parent that is not a
        // fighter never releases it here.
        if (fighter && (fighter->GetLimit() < 100 || parent->action == 99) &&
            fighter->GetOwnerRecoveryInvulTimer() <= 0) {
            frame = 1;  // the picture of frame 0 stays until the next frame change
            frameTimer = 0;
            return;
        }
    } else if (frame == 1) {
        // Frame 1 doubles as the fading phase, which starts on the update after the release.
        if (Fade(20, 20, kDieAtOrBelow, kRedGreen)) return;
    }
    PlayOnce();
}

void EffectObject::UpdateFlashRing() {
    Grow(0.4f);
    if (Fade(15, 15, kDieAtOrBelow, kRedGreen)) return;
    PlayOnce();
}

void EffectObject::UpdateDeclare() {
    if (FirstTick()) {
        rotationZ = static_cast<float>(U(360));
        ScaleUniformly(2.0f);
    }
    rotationZ += 2.0f;
    // Fade is reached only on frame 41 because the frame is tested first; until then the effect
    // just turns.
    if (frame == 41 && Fade(5, 5, kDieBelow)) return;
    PlayOnce();
}

void EffectObject::UpdateSinking() {
    if (FirstTick()) vy = -10.0f;
    // Fade comes before the move, so the tick that ends the effect leaves its position alone.
    if (Fade(15, 15, kDieBelow, kRedGreen)) return;
    y += vy;
    PlayOnce();
}

void EffectObject::UpdateSliding() {
    if (FirstTick()) vx = -10.0f;
    if (Fade(15, 15, kDieBelow, kRedGreen)) return;
    x += facing * vx;
    PlayOnce();
}

void EffectObject::UpdatePuff() {
    GrowUniformly(0.2f);
    if (Fade(25, 25, kDieBelow, kRedGreen)) return;
    PlayOnce();
}

void EffectObject::UpdatePlayOnce() {
    PlayOnce();
}

void EffectObject::UpdateRising() {
    // Read before anything else changes; the fade waits until the part has run for 60 ticks.
    bool fading = partTicks >= 60;
    if (FirstTick()) vy = 20.0f;
    // The speed drops by 1 per tick from 20, is 19 on the first move and settles at 1 from the
    // nineteenth on, so the effect never stops rising.
    vy = std::max(vy - 1.0f, 1.0f);
    scaleX = std::min(scaleX + 0.1f, 1.0f);
    scaleY = scaleX;
    if (fading && Fade(15, 15, kDieAtOrBelow)) return;
    y += vy;
    PlayOnce();
}

// 135 and 142.
void EffectObject::UpdateInvulnerableGlow() {
    GrowUniformly(0.3f);
    if (Fade(15, 15, kDieBelow)) return;
    PlayOnce();
}

void EffectObject::UpdateInvulnerableSparks() {
    scaleX -= 0.005f;
    scaleY += 0.02f;
    y += 15.0f;
    // Alpha follows half a sine wave: 0 at the start, its peak at tick 15 (90 degrees) and back to
    // 0 at tick 30, where the test below ends the effect. The cast goes through int because
    // converting a negative float straight to an unsigned type is undefined.
    SetAlpha(static_cast<std::uint32_t>(static_cast<int>(SinDegInt(6 * partTicks) * 255.0f)));
    if (6 * partTicks >= 180) {
        Die();
        return;
    }
    PlayOnce();
}

void EffectObject::UpdateBlastRing() {
    // The growth itself decays by 6 percent per tick. From the 1.0 set by EnterBlastRing the steps
    // are 0.5, 0.47, 0.4418 and so on, so the total growth stays below about 8.34.
    scaleX += effectParamA * 0.5f;
    effectParamA *= 0.94f;
    scaleY = scaleX;
    if (Fade(5, 5, kDieBelow, kRedGreen)) return;
    PlayOnce();
}

void EffectObject::UpdateShrinkingFlash() {
    scaleX *= 0.85f;
    scaleY = scaleX;
    if (Fade(15, 15, kDieBelow, kRedGreen)) return;
    PlayOnce();
}

// 150, 152 and 154.
void EffectObject::UpdateGroundFlash() {
    GrowUniformly(0.15f);
    if (Fade(15, 15, kDieBelow)) return;
    PlayOnce();
}

void EffectObject::UpdateFadeInRise() {
    // effectParamA is the phase: 0 while fading in, 1 while fading out. From alpha 0, sixteen
    // updates reach 240, the seventeenth sets 255 and the next one starts the fade out.
    if (effectParamA == 0.0f) {
        // Testing at 240 keeps the addition below within a byte, since 239 + 15 is 254.
        if (Alpha() >= 240) {
            SetAlpha(255);
            effectParamA = 1.0f;
        } else {
            SetAlpha(Alpha() + 15u);
        }
    } else if (Fade(15, 15, kDieBelow)) {
        return;
    }
    y += 10.0f;
    PlayOnce();
}

void EffectObject::UpdateCardBurnt() {
    // The tick test comes first, so the card keeps its full alpha for its first 25 ticks.
    if (partTicks >= 25 && Fade(15, 15, kDieBelow)) return;
    // An ember is left at every tick count divisible by six, the first being 0.
    if (partTicks % 6 == 0) Spawn(1, 161, -1);
    rotationZ += 6.0f;
    vy -= 0.3f;
    vx *= 0.96f;
    Bounce();
    x += facing * vx;
    y += vy;
    PlayOnce();
}

void EffectObject::UpdateEmber() {
    if (Fade(15, 15, kDieBelow)) return;
    vy -= 0.005f;
    y += vy;
    PlayOnce();
}

void EffectObject::UpdateDebris() {
    // EnterDebris draws a whole number into effectParamA, so each piece fades at its own pace;
    // effectParamB is likewise its own turning speed.
    auto step = static_cast<std::uint32_t>(static_cast<int>(effectParamA));
    if (Fade(step, step, kDieBelow)) return;
    rotationZ += effectParamB;
    vy -= 0.3f;
    vx *= 0.92f;
    Bounce();
    x += facing * vx;
    y += vy;
    PlayOnce();
}

void EffectObject::UpdateTurningFlash() {
    if (Fade(15, 15, kDieBelow)) return;
    rotationZ -= 15.0f;
    GrowUniformly(0.3f);
    PlayOnce();
}

void EffectObject::UpdateOrb() {
    bool big = action == 200;
    if (FirstTick()) {
        // Only the draw of the chosen branch is made, and the speed is drawn before the angle.
        float speed = static_cast<float>(big ? R(10) + 5 : R(8) + 4);
        float angle = static_cast<float>(-SR(180));
        SetVelocityPolar(angle, speed);
    }
    rotationZ += big ? 6.0f : -12.0f;
    vy -= big ? 0.5f : 0.25f;
    // Drawn on every update, whether or not a small orb follows, so the use of the generator
    // depends on how long the orb lives.
    if (R(100) < (big ? 20u : 10u)) Spawn(1, 202);
    if (vy < 0.0f && y < 0.0f) {
        if (R(100) < 20) vy = -vy * 0.5f;
        // Falling below y 0 moves the count to the fade threshold, which brings the fade of a
        // young orb forward. The test below is strict, so fading does not start on this tick.
        partTicks = 60;
    }
    if (partTicks > 60) {
        // Tested before lowering, so alpha cannot drop below 0. The weather is fed only here, when
        // the orb has faded out: 40 for effect 200 and 5 for 201.
        if (Alpha() < 15) {
            FeedWeather(big ? 40 : 5);
            Die();
            return;
        }
        LowerChannels(15, kAlphaChannel);
    }
    x += facing * vx;
    y += vy;
    PlayOnce();
}

void EffectObject::UpdateSmallOrb() {
    if (FirstTick()) SetVelocityPolar(static_cast<float>(-SR(360)), 1.0f);
    vy -= 0.05f;
    // scaleX stands for both axes, because EnterSmallOrb sets them equal and they shrink by the
    // same step.
    if (scaleX > 0.0f) {
        scaleX -= 0.01f;
        scaleY -= 0.01f;
    }
    if (Alpha() < 15) {
        Die();
        return;
    }
    LowerChannels(15, kAlphaChannel);
    // Green and blue sink while red is kept, so the orb turns redder as it fades. From full alpha
    // there are 17 such steps, which take at most 170 from each channel.
    LowerChannels(10, kGreenChannel | kBlueChannel);
    x += facing * vx;
    y += vy;
    PlayOnce();
}

void EffectObject::UpdateStep() {
    StepAnimation();
}
