// CharacterEx::UpdateStatus: the per-frame status step that runs before each fighter's
// action code. The factors it rebuilds hold for this frame's collision and damage.
#include <algorithm>
#include <cstdint>

#include "battle/character/actions/common_action_ids.h"
#include "battle/character/actions/common_action_steps.h"
#include "battle/character/actions/weather_start.h"
#include "battle/character/character_ex.h"
#include "battle/character/clamp_wide.h"
#include "battle/character/weather_rules.h"
#include "battle/floor_table.h"
#include "battle/frontend_services.h"
#include "effects/weather_globals.h"
#include "engine/core/cos_table.h"
#include "engine/core/random.h"

namespace {

using namespace common_action;

constexpr std::int16_t kFirstSpellAction = 600;
constexpr std::int16_t kLastSpellAction = 689;
constexpr std::int16_t kSystemCardAction = 691;
constexpr std::int16_t kCardGainBlockFrames = 120;
constexpr std::int16_t kLockSparkleInterval = 15;
constexpr float kWallPushbackDecay = 5.0f;
constexpr std::int16_t kRegenPerFrame = 4;
constexpr std::int16_t kWeatherRushStep = 3;
constexpr std::int16_t kFullLimit = 100;
constexpr float kLimitFlashHeight = 100.0f;
constexpr std::int16_t kSpiritBoostPerFrame = 10;
constexpr float kWalkWeatherFactor = 1.4f;
constexpr std::int32_t kWalkWeather = 10;
constexpr std::int16_t kSteadyTintBase = 64;
constexpr float kSuperModeWalkFactor = 1.2f;
constexpr float kSuperModeWalkMax = 2.0f;
constexpr std::uint32_t kColorModeGrey = 1;
constexpr std::uint32_t kColorModeTinted = 3;

// Floating mode, for a human against a story opponent on a stage without a floor.
constexpr std::int16_t kFloatRecoveryInvul = 60;
constexpr std::int32_t kFloatRecoveryTick = 18;
constexpr float kFloatBottom = -600.0f;
constexpr float kFloatLow = -200.0f;
constexpr float kFloatHome = 240.0f;
constexpr float kFloatPull = 0.025f;
constexpr float kFloatMaxPull = 12.0f;
constexpr std::int32_t kFloatKnockOutTicks = 300;
constexpr float kFloatSpeedX = 8.0f;
constexpr float kFloatSpeedY = 12.0f;
constexpr float kFloatSteer = 0.5f;

// Replaces the colour bytes and keeps the top byte of the tint. Each component is masked to 8 bits
// so that it cannot spill into its neighbour.
void SetTint(CharacterEx& f, int red, int green, int blue) {
    f.tint = (f.tint & 0xFF000000u) | (static_cast<std::uint32_t>(red & 0xFF) << 16) |
             (static_cast<std::uint32_t>(green & 0xFF) << 8) |
             static_cast<std::uint32_t>(blue & 0xFF);
}

bool InRange(std::int16_t id, std::int16_t first, std::int16_t last) {
    return id >= first && id <= last;
}

// 1. A locked fighter is surrounded by sparkles.
void LockSparkles(CharacterEx& f) {
    // UpdateTimers leaves lockTimer alone during hit stop. Without the hitStop test, a timer
    // resting on 30 would create a sparkle on every frame.
    if (f.lockTimer <= 0 || f.freezeTimer != 0 || f.hitStop != 0 ||
        f.lockTimer % kLockSparkleInterval != 0) {
        return;
    }
    // The sparkle lands between 99 left and 100 right of the fighter and 100 to 249 above its
    // position.
    const float dy = static_cast<float>(RandomInt(150));
    const float dx = static_cast<float>(RandomInt(200));
    const float params[3] = {};
    f.CreateObject(kObjectLockSparkle, f.x + 100.0f - dx, f.y + 100.0f + dy, 1, kLayerFront, params,
                   3);
}

// 7. Health comes back 4 a frame; a hit stops it after this frame.
void Regenerate(CharacterEx& f) {
    if (f.regenTimer <= 0) return;
    if (f.IsInHitStun()) f.regenTimer = 0;
    // The sum is formed in 32 bits and capped before it is narrowed: 2 below maxHp, the fighter
    // gains 2 instead of 4.
    f.hp = static_cast<std::int16_t>(std::min<std::int32_t>(f.hp + kRegenPerFrame, f.maxHp));
    if (f.regenTimer % 15 == 0) EffectAt(f, kEffectRegen, 0.0f, 0.0f, kLayerFront);
    if (f.regenTimer % 10 == 0 && IsOnFloorAt(f.x, f.y)) {
        EffectAt(f, kEffectRegenGround, 0.0f, 0.0f, kLayerBack);
    }
    --f.regenTimer;
}

// 8. System card 14 runs the weather in force down, 3 a frame.
void RushWeather(CharacterEx& f) {
    if (f.weatherRushFlag != 1) return;
    // A reference to the shared timer, so the weather runs down for both fighters. From 7 it goes
    // 4, 1, 0, and the flag drops on the step that reaches 0.
    std::int16_t& timer = GetWeatherGlobals().WeatherTimer;
    if (GetWeatherGlobals().ActiveWeather == kNoWeather) {
        f.weatherRushFlag = 0;
    } else if (timer >= kWeatherRushStep) {
        timer = static_cast<std::int16_t>(timer - kWeatherRushStep);
    } else {
        timer = 0;
        f.weatherRushFlag = 0;
    }
}

// Back to a fall, protected for a while.
void FloatReset(CharacterEx& f) {
    f.rotationZ = 0.0f;
    f.SetAction(kFall);
    f.vy = 0.0f;
    f.recoveryInvulTimer = kFloatRecoveryInvul;
    f.vx = 0.0f;
    f.limit = kFullLimit;
}

// Moves `v` by `step` toward 0 without crossing it.
float TowardZero(float v, float step) {
    if (v > 0.0f) return std::max(v - step, 0.0f);
    if (v < 0.0f) return std::min(v + step, 0.0f);
    return v;
}

// vx counts along facing, so the stick is multiplied by facing first, while a negative stickY
// means up. The speed limits are tested before the step: 7.8 still becomes 8.3, and a speed
// already above the limit is left alone instead of being cut.
void FloatSteer(CharacterEx& f) {
    const int along = f.stickX * f.facing;
    if (along > 0) {
        if (f.vx < kFloatSpeedX) f.vx += kFloatSteer;
    } else if (along < 0) {
        if (f.vx > -kFloatSpeedX) f.vx -= kFloatSteer;
    } else {
        f.vx = TowardZero(f.vx, kFloatSteer);
    }
    if (f.stickY < 0) {
        if (f.vy < kFloatSpeedY) f.vy += kFloatSteer;
    } else if (f.stickY > 0) {
        if (f.vy > -kFloatSpeedY) f.vy -= kFloatSteer;
    } else {
        f.vy = TowardZero(f.vy, kFloatSteer);
    }
}

// 10. True when the status step ends here.
// The player facing a story opponent floats whether a person or the CPU plays it (the tools'
// CPU players play story stages too).
bool FloatingMode(CharacterEx& f) {
    const bool player = f.controllerKind == kControllerHuman || f.controllerKind == kControllerCpu;
    if (!player || !f.target || !f.target->IsStoryOpponent()) return false;
    const bool recovering = InRange(f.action, kRollForward, kGetUp) ||
                            (f.action == 70 && f.part == 0 && f.partTicks >= kFloatRecoveryTick) ||
                            (InRange(f.action, 180, 181) && f.part == 0);
    if (recovering) {
        f.recoveryInvulTimer = kFloatRecoveryInvul;
        f.limit = kFullLimit;
    }
    if (f.recoveryInvulTimer > 0) {
        --f.recoveryInvulTimer;
        // Written again on each call while the protection lasts, so after the final call two
        // counted frames of it remain.
        f.strikeInvulTimer = 2;
        f.projectileInvulTimer = 2;
    }
    if (!f.noFloor) return false;
    if (f.action == kFall) f.FaceOpponent();
    // ApplyVelocity must not pull a floating fighter to a floor height, and a count put back to 0
    // each frame keeps its air actions from running out.
    f.snapToFloor = 0;
    f.airActionCount = 0;
    if (f.IsInHitStun()) {
        if (f.hp > 0) {
            // A living fighter in hit stun drops freely until it is below -600, then starts over
            // in a protected fall.
            if (!(f.y < kFloatBottom)) return false;
            FloatReset(f);
            return true;
        }
        // A knocked-out fighter is held at -600 instead. After 300 ticks in the part it returns to
        // a fall, no longer knocked out and marked ready.
        if (f.y < kFloatBottom) f.y = kFloatBottom;
        if (f.partTicks < kFloatKnockOutTicks) return false;
        FloatReset(f);
        f.knockOutState = kNotKnockedOut;
        f.roundReady = 1;
        return true;
    }
    f.vy *= 0.98f;
    f.gravity *= 0.9f;
    if (f.hitStop != 0 || f.target->freezeTimer != 0) return false;
    // Below -200 gravity is switched off and a downward speed shrinks by a further tenth, so the
    // pull toward the home height can win.
    if (f.y < kFloatLow) {
        f.gravity = 0.0f;
        if (f.vy < 0.0f) f.vy *= 0.9f;
    }
    // Moves the fighter 2.5% of the way to height 240, at most 12 a frame. From y 0 that is 6;
    // from -400 it would be 16 and is cut to 12. The cap takes hold 480 away from home.
    f.y += std::clamp((kFloatHome - f.y) * kFloatPull, -kFloatMaxPull, kFloatMaxPull);
    if (InRange(f.action, 0, kFall) || InRange(f.action, 200, 299)) FloatSteer(f);
    return false;
}

// 11. A fighter at the stagger limit flashes once until it is out of the combo.
void LimitFlash(CharacterEx& f) {
    // The flag keeps the two effects from being created again on each frame spent at the limit. It
    // is lowered below once hit stun, stagger grace and recovery protection are all over.
    if (f.limit >= kFullLimit && f.limitFlashFlag() == 0) {
        f.CreateEffect(kEffectLimitFlash, f.x, f.y + kLimitFlashHeight, f.facing,
                       static_cast<std::uint8_t>(kLayerBack));
        f.CreateEffect(kEffectLimitRing, f.x, f.y + kLimitFlashHeight, f.facing,
                       static_cast<std::uint8_t>(kLayerBack));
        f.limitFlashFlag() = 1;
    }
    if (!f.IsInHitStun() && f.staggerGrace <= 0 && f.recoveryInvulTimer == 0) {
        f.limitFlashFlag() = 0;
    }
}

// 12. The drift emitters, one every 60 to 119 frames while the emission runs.
void EmitDrift(CharacterEx& f) {
    if (!f.driftEmission) return;
    if (f.driftEmitDuration > 0) --f.driftEmitDuration;
    // The flag was tested on entry, so the call that ends the emission can still create a last
    // particle.
    if (f.driftEmitDuration <= 0) f.driftEmission = 0;
    if (f.driftEmitTimer > 0) --f.driftEmitTimer;
    if (f.driftEmitTimer > 0) return;
    f.driftEmitTimer = 60 + static_cast<std::int32_t>(RandomInt(60));
    const float angle = static_cast<float>(RandomInt(360));
    const float life = 90.0f + static_cast<float>(RandomInt(60));
    // The offset runs from -24 to 25. Particles at or above the fighter's position go behind it
    // and lower ones in front.
    const float dy = 25.0f - static_cast<float>(RandomInt(50));
    const float dx = static_cast<float>(RandomInt(100)) - 50.0f;
    const float params[3] = {angle, life, 0.0f};
    f.CreateObject(kObjectDriftParticle, f.x + dx, f.y + dy, f.facing,
                   static_cast<std::int8_t>(dy >= 0.0f ? kLayerBack : kLayerFront), params, 3);
}

// 15. The factors and flags that hold for one frame start from neutral.
void NeutralFactors(CharacterEx& f) {
    f.cardGainFactor = f.attackFactor = f.defenseFactor = 1.0f;
    f.counterHitDamageFactor = f.grabDamageFactor = f.specialDamageFactor = 1.0f;
    f.walkFactor = f.staggerFactor = f.limitFactor = 1.0f;
    f.drainFactor = f.cardDrainFactor = f.recoilFactor = f.prorationFactor = 0.0f;
    f.armourTimer = 0;
    f.grazesStrikes = f.crushesGuard = f.maxSkillLevels = 0;
    f.alwaysCounterHit = f.hideHand = f.groundBounce = 0;
    // cardDashFlag survives just the first two frames of holding the card button; releasing it or
    // holding it longer clears the flag.
    const std::int32_t held = f.heldCounts[kButtonCard];
    if (held != 1 && held != 2) f.cardDashFlag = 0;
}

// 16. A story opponent hits harder on the higher difficulties.
void StoryDifficulty(CharacterEx& f) {
    if (!f.IsStoryOpponent()) return;
    constexpr float kAttackByDifficulty[] = {0.95f, 1.0f, 1.2f, 1.5f};
    const std::uint32_t difficulty = GetFrontEndServices().GetCpuDifficulty();
    // This assigns instead of multiplying, so it has to come after NeutralFactors and before
    // CardLevels, which scales the result. A difficulty of 4 or more leaves the factor at 1.
    if (difficulty < 4) f.attackFactor = kAttackByDifficulty[difficulty];
}

// 19. System card 2: the opponent stands still and grey.
void TimeStop(CharacterEx& f) {
    if (f.timeStopTimer <= 0) return;
    --f.timeStopTimer;
    // Renewing the value each frame keeps it positive after UpdateCounters takes one off, so the
    // opponent stays frozen for as long as timeStopTimer runs.
    f.freezeTimer = 2;
    // The step that counts the timer to 0 also gives the opponent its normal colours back.
    if (f.target) f.target->colorMode = f.timeStopTimer == 0 ? 0 : kColorModeGrey;
}

// 20. System card 1 (and super mode): spirit comes back fast.
void SpiritBoost(CharacterEx& f) {
    if (!(f.spiritBoostTimer > 0.0f)) return;
    const std::int32_t ticks = TruncWide(f.spiritBoostTimer);
    if (ticks % 15 == 0) EffectAt(f, kEffectSpirit, 0.0f, 0.0f, kLayerFront);
    if (ticks % 10 == 0) {
        // The offset from the fighter down to the floor keeps this effect on the ground while the
        // fighter is in the air.
        EffectAt(f, kEffectSpiritGround, 0.0f, FloorHeightAt(f.x) - f.y, kLayerBack);
    }
    // The cap is spiritMax, so broken orbs are not refilled by the boost.
    f.spirit = std::min<std::int16_t>(static_cast<std::int16_t>(f.spirit + kSpiritBoostPerFrame),
                                      f.spiritMax);
    f.spiritBoostTimer -= 1.0f;
}

// 22. The attack and defence cards.
void CardLevels(CharacterEx& f) {
    f.attackFactor *= 1.0f + 0.1f * f.attackCardLevel;
    // The attack card raises both factors: level 2 gives 1.2 for attack and 1.15 for defence.
    f.defenseFactor *= 1.0f + 0.075f * f.attackCardLevel;
    const float level = f.defenseCardLevel;
    // The tests run from the highest step down, so one step applies and they do not multiply
    // together. Level 3 gives 0.88, and on top of attack level 2 that makes 1.15 * 0.88 = 1.012.
    if (level >= 4.0f) {
        f.defenseFactor *= 0.8f;
    } else if (level >= 3.0f) {
        f.defenseFactor *= 0.88f;
    } else if (level >= 2.0f) {
        f.defenseFactor *= 0.93f;
    } else if (level >= 1.0f) {
        f.defenseFactor *= 0.97f;
    }
}

// 23. System card 17: half the stagger, and a pulsing yellow tint.
void Steady(CharacterEx& f) {
    if (f.steadyTimer <= 0) return;
    f.staggerFactor *= 0.5f;
    // Takes over the colour mode when it is free, so a mode set by another step, such as the grey
    // of a time stop, is kept.
    if (f.colorMode == 0) f.colorMode = kColorModeTinted;
    const std::int16_t before = f.steadyTimer--;
    // The wave runs between 0 and 128 and repeats every 45 frames, because 8 degrees a frame make
    // 360 in 45. It starts from 0 where the cosine is 1.
    const int pulse =
        TruncWide(static_cast<float>(kSteadyTintBase) -
                  static_cast<float>(kSteadyTintBase) * CosDeg(8.0f * static_cast<float>(before)));
    SetTint(f, pulse, pulse, 0);
    if (f.steadyTimer == 0) f.colorMode = 0;
}

// The super mode's tint cycles through the hues, one turn a minute.
void RainbowTint(CharacterEx& f) {
    // Six degrees a frame make one turn in 60 frames. At counter 25 the hue is 150: sector 2 with
    // ramp 30, so up is 127 and the tint is (0, 255, 127).
    const int h = static_cast<int>((GetBattleGlobals().BattleFrameCounter * 6u) % 360u);
    const int ramp = h % 60;
    const int up = 255 * ramp / 60;
    const int down = 255 - up;
    switch (h / 60) {
        case 0:
            SetTint(f, 255, up, 0);
            break;
        case 1:
            SetTint(f, down, 255, 0);
            break;
        case 2:
            SetTint(f, 0, 255, up);
            break;
        case 3:
            SetTint(f, 0, down, 255);
            break;
        case 4:
            SetTint(f, up, 0, 255);
            break;
        default:
            SetTint(f, 255, 0, down);
            break;
    }
}

// 25. System card 19.
void SuperMode(CharacterEx& f) {
    if (f.superModeTimer <= 0) return;
    // The maximum leaves a longer protection from another source as it is; this step just
    // guarantees one frame.
    f.strikeInvulTimer = std::max<std::int16_t>(f.strikeInvulTimer, 1);
    f.projectileInvulTimer = std::max<std::int16_t>(f.projectileInvulTimer, 1);
    // Scales what earlier steps left: the walking weather's 1.4 becomes 1.68. The cap of 2 holds
    // after the multiplication.
    f.walkFactor = std::min(f.walkFactor * kSuperModeWalkFactor, kSuperModeWalkMax);
    // SpiritBoost takes 1 off per frame and has already run, so this adds the frame it will use
    // next time and keeps the boost alive.
    f.spiritBoostTimer += 1.0f;
    // The timer stands still while the system card's own action plays, so that action costs no
    // super mode time.
    if (f.action != kSystemCardAction) --f.superModeTimer;
    if (f.colorMode == 0) f.colorMode = kColorModeTinted;
    RainbowTint(f);
    if (f.superModeTimer == 0) {
        f.colorMode = 0;
        f.superModeCount = 0;
    }
}

}  // namespace

// The order carries meaning. Steps that may end the status early come before the factors are
// reset; after the reset, difficulty, weather, cards and system cards build on one another, and
// SuperMode goes last so that it scales the final walkFactor.
void CharacterEx::UpdateStatus() {
    LockSparkles(*this);
    // Suppressed weather keeps the drift running. Otherwise it lasts as long as driftEmitDuration,
    // which script event 170 sets.
    if (weatherSuppressTimer > 0 && freezeTimer == 0) {
        driftEmission = 1;
    } else if (driftEmitDuration <= 0) {
        driftEmission = 0;
    }
    opponentSpellActive =
        target && InRange(target->action, kFirstSpellAction, kLastSpellAction) ? 1 : 0;
    if (InRange(action, kFirstSpellAction, kLastSpellAction)) {
        // Renewed throughout the spell action, so the 120 frames without card gain count from its
        // last frame. Further down the timer forces cardGainFactor to 0, which makes GainCardGauge
        // add nothing.
        cardGainBlockTimer = kCardGainBlockFrames;
    }
    if (hp <= 0) lockTimer = weatherSuppressTimer = regenTimer = 0;
    // When the opponent is down, the lock and the weather suppression end, but this fighter's
    // regeneration goes on.
    if (target && target->hp <= 0) lockTimer = weatherSuppressTimer = 0;
    if (IsStoryOpponent() && hp <= 0 && IsInHitStun()) {
        DeclareCard(0);
        ShowSpellBackground(0, 0);
    }
    if (hitStop == 0 && wallPushbackSpeed > 0.0f && wallPushback) {
        // pushVelocity moves the opponent, not this fighter: ApplyVelocity reads it from the
        // target. The push fades by 5 a frame, so a speed of 12 pushes 12, 7 and 2.
        pushVelocity -= wallPushbackSpeed;
        wallPushbackSpeed = std::max(wallPushbackSpeed - kWallPushbackDecay, 0.0f);
    }
    Regenerate(*this);
    RushWeather(*this);
    // The frame flag keeps the count from being cleared on frames marked airborne while the
    // position is still at floor height.
    if (IsOnFloorAt(x, y) && !TestFrameFlags(frame_flag::kAirborne)) airActionCount = 0;
    if (FloatingMode(*this)) return;
    LimitFlash(*this);
    EmitDrift(*this);
    skillSlot = -1;
    ClearOtherWeatherState(*this, weather);
    NeutralFactors(*this);
    StoryDifficulty(*this);
    if (cardGainBlockTimer != 0) {
        --cardGainBlockTimer;
        // Has to follow NeutralFactors, which has just put this factor back to 1.
        cardGainFactor = 0.0f;
    }
    if (weatherSuppressTimer == 0) ApplyWeatherRule(*this, weather);
    TimeStop(*this);
    SpiritBoost(*this);
    // Sets the factor outright, so it must come before SuperMode multiplies it.
    if (weather == kWalkWeather && weatherSuppressTimer == 0) walkFactor = kWalkWeatherFactor;
    CardLevels(*this);
    Steady(*this);
    // Adds to the push on the opponent and fades by 1 a frame: a force of 3 pushes 3, 2 and 1.
    // UpdateCounters clears pushVelocity, so it does not build up across frames.
    pushVelocity -= pushGuardForce;
    pushGuardForce = std::max(pushGuardForce - 1.0f, 0.0f);
    SuperMode(*this);
}
