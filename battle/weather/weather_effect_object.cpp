/*
 * Drives the weather's pictures from one table that maps an object's action id to a set-up and a
 * per-frame program. EnterAction clears the object's own state and runs the set-up; UpdateAction
 * then compares the object with the shown weather and the stage, marks one that no longer fits as
 * leaving, lowers its alpha and still runs its program so that it keeps moving. Programs raise
 * alpha only while told that the object belongs, otherwise the rise would work against that fade.
 * Many objects also end by themselves, through age, position, alpha or the end of their animation.
 */
#include "battle/weather/weather_effect_object.h"

#include <array>
#include <cstdint>

#include "battle/stage/current_stage_id.h"
#include "battle/weather/weather_atmosphere.h"
#include "engine/core/cos_table.h"
#include "engine/core/random.h"

namespace {

// The weathers of the stage-5 set (see Belongs).
constexpr std::int32_t kStageFiveSet = -1;
constexpr std::int32_t kEffectRandomWeather = 19;
constexpr std::int32_t kEventWeather = 20;
constexpr std::int32_t kNone = 21;
constexpr std::int8_t kStageFive = 5;

float EffectRandom(std::uint32_t n) {
    return static_cast<float>(RandomInt(n));
}

using Enter = void (*)(WeatherEffectObject&);
// The per-frame program; `belongs` is false once the object is leaving.
using Update = void (*)(WeatherEffectObject&, bool belongs);

// One table row: the ids from firstId to lastId, both included, share a weather, a fade and a pair
// of functions.
struct WeatherProgram {
    std::int16_t firstId;
    std::int16_t lastId;
    std::int32_t weather;  // the weather it belongs to, or kStageFiveSet
    int fadeOutStep;       // alpha lost per frame while leaving; 0 never fades
    Enter enter;
    Update update;
};

// The effects of the stage-5 set belong while weather 19 shows anywhere, or on stage 5
// while any weather but 20 and 21 shows; every other effect while its own weather shows
// on a stage of effect class 0.
bool Belongs(const WeatherEffectObject& effect, const WeatherProgram& program) {
    const std::int32_t shown = GetAtmosphereState().weather;
    const auto stage = static_cast<std::int8_t>(GetCurrentStageId());
    if (program.weather == kStageFiveSet) {
        const bool setShows = shown == kEffectRandomWeather ||
                              (stage == kStageFive && shown != kEventWeather && shown != kNone);
        // Id 151 also needs the weather it was made under. When stage 5 goes from weather 3 to 4,
        // the 151 made under 3 starts leaving while ids 152 to 155 stay, since for them the set
        // still shows.
        if (effect.action == 151) return setShows && shown == effect.spawnWeather;
        return setShows;
    }
    // Stages 4, 5, 6, 14 and 16 have a class other than 0, so an object of this kind made there
    // starts leaving at its first update.
    return shown == program.weather && EffectStageClass(stage) == 0;
}

int Age(const WeatherEffectObject& effect) {
    return effect.partTicks;
}

// Die only clears the alive flag, so the caller's remaining lines still run in that frame.
void StepOrDie(WeatherEffectObject& effect) {
    if (effect.StepAnimation()) effect.Die();
}

// Rises from 0 to 255 and back to 0 over 180 frames.
void SineFade(WeatherEffectObject& effect, bool belongs) {
    if (!belongs) return;
    // Age 30 gives about 127 and age 90 gives 255. The callers kill the object at age 180, before
    // the sine turns negative: at 181 the value would be -4, which the mask turns into 252, almost
    // opaque.
    const auto value = static_cast<std::int32_t>(255.0f * SinDegInt(Age(effect)));
    effect.SetAlpha(value & 0xFF);
}

// Set-ups.
void Invisible(WeatherEffectObject& effect) {
    effect.SetAlpha(0);
}
void InvisibleTilted(WeatherEffectObject& effect) {
    effect.SetAlpha(0);
    effect.rotationZ = 10.0f;
}
// Tilt and flight come from one angle, so they stay matched. A roll of 0 gives 80 degrees, and
// speed 60 then gives vx near 10.4 and vy near -59.1; y grows upward, so a negative vy falls.
void RainDrop(WeatherEffectObject& effect, float speed) {
    effect.rotationZ = 80.0f - EffectRandom(25);
    effect.vx = CosDeg(effect.rotationZ) * speed;
    effect.vy = -SinDeg(effect.rotationZ) * speed;
}
void EnterFog(WeatherEffectObject& effect) {
    effect.SetAlpha(0);
    if (effect.y >= 480.0f) effect.rotationZ = 180.0f;
}
void EnterCloud(WeatherEffectObject& effect) {
    effect.SetAlpha(0);
    effect.scaleX = 1.0f + 0.01f * EffectRandom(100);
    effect.scaleY = 1.0f + 0.01f * EffectRandom(100);
}
// Fall speed and size are each a base changed by a roll in hundredths. For id 71, rolls of 100 and
// 50 give vy = -2.0 - 1.0 = -3.0 and a scale of 0.25 + 0.5 = 0.75.
void EnterPetal(WeatherEffectObject& effect, float fall, std::uint32_t fallRange, float size,
                std::uint32_t sizeRange) {
    effect.SetAlpha(0);
    effect.vx = 0.1f * EffectRandom(40) - 2.0f;
    effect.vy = fall - 0.01f * EffectRandom(fallRange);
    effect.scaleX = effect.scaleY = size + 0.01f * EffectRandom(sizeRange);
}
void EnterStreak(WeatherEffectObject& effect) {
    effect.SetAlpha(0);
    // RainStreak negates this angle for its path: 95 becomes -95, which at speed 60 moves y by
    // about -59.8 and x by about -5.2 times facing. At 90 the streak falls straight down.
    effect.rotationZ = 95.0f - EffectRandom(10);
    effect.scaleX = effect.scaleY = 1.0f + 0.01f * EffectRandom(100);
}
void EnterWideBand(WeatherEffectObject& effect) {
    effect.scaleX = 1.5f;
    effect.SetAlpha(0);
}
void EnterSlantedStreak(WeatherEffectObject& effect) {
    // SnowStreak and HailStreak take their path as minus this angle minus 90. A tilt of 30 gives
    // -120, so at speed 40 the streak moves about -20 in x and -34.6 in y each frame.
    effect.rotationZ = 30.0f + EffectRandom(15);
    effect.SetAlpha(0);
}
void EnterGust(WeatherEffectObject& effect) {
    effect.scaleX = effect.scaleY = 1.0f + 0.01f * EffectRandom(100);
    effect.rotationZ = -10.0f;
}
void EnterStageFiveVeil(WeatherEffectObject& effect) {
    effect.SetAlpha(0);
    effect.scaleY = 2.0f;
    // Belongs compares this with the weather shown later. EnterAction zeroes the field before the
    // set-up runs, so the value written here survives.
    effect.spawnWeather = GetAtmosphereState().weather;
}
void EnterStageFiveFlake(WeatherEffectObject& effect) {
    // The roll is made signed before 25 is taken off, so a roll of 10 gives -15 whatever the
    // roll's own type.
    effect.rotationZ = static_cast<float>(static_cast<std::int32_t>(RandomInt(50)) - 25);
    effect.SetAlpha(0);
    effect.rate = 0.01f * EffectRandom(10);
}
void EnterShard(WeatherEffectObject& effect) {
    effect.SetAlpha(0);
    // MoveShard multiplies vx by facing, so this sign is the direction for facing 1.
    effect.vx = -12.5f - 0.1f * EffectRandom(50);
    effect.vy = 0.1f * EffectRandom(100) - 5.0f;
    effect.scaleX = effect.scaleY = 0.5f + 0.1f * EffectRandom(10);
}
void EnterNothing(WeatherEffectObject&) {}

// Programs.
void DriftLeftOnce(WeatherEffectObject& effect, bool belongs) {
    SineFade(effect, belongs);
    StepOrDie(effect);
    effect.x -= 1.0f;
    if (Age(effect) >= 180) effect.Die();
}
void DriftRightOnce(WeatherEffectObject& effect, bool belongs) {
    SineFade(effect, belongs);
    effect.x += 1.0f;
    StepOrDie(effect);
    if (Age(effect) >= 180) effect.Die();
}
// Disregards the end of the animation, so the object stays until UpdateAction fades it away.
void Backdrop(WeatherEffectObject& effect, bool belongs) {
    if (belongs) effect.RampIn(20, 255);
    effect.StepAnimation();
}
// Falls along an angle; fades out once below 480 or 180 frames old.
void Streak(WeatherEffectObject& effect, bool belongs, int rampStep, int rampFrames, float angle,
            float speed, float facing, int fadeStep) {
    // At 15 a frame, alpha is full after 17 frames. The ramp stops after rampFrames so that it
    // cannot keep holding up the fade below.
    if (belongs && Age(effect) <= rampFrames) effect.RampIn(rampStep, 255);
    StepOrDie(effect);
    effect.y += speed * SinDeg(angle);
    effect.x += facing * speed * CosDeg(angle);
    if (effect.y < 480.0f || Age(effect) >= 180) {
        // From 255 with a step of 25, ten frames bring alpha to 5 and the next one ends the
        // object. A streak already under 480 after its first move has an alpha of only 15 and dies
        // at once, so it has to start well above that line.
        if (effect.Alpha() <= fadeStep) {
            effect.Die();
        } else {
            effect.SetAlpha(effect.Alpha() - fadeStep);
        }
    }
}
// Works like Streak with a fixed angle of -100, about 5.9 down and 1.0 to the left each frame.
// Under 480 at an age of 60 or less, the ramp of 5 and the fade of 10 both act, so alpha falls by
// only 5 a frame.
void Sunbeam(WeatherEffectObject& effect, bool belongs) {
    if (belongs && Age(effect) <= 60) effect.RampIn(5, 255);
    StepOrDie(effect);
    effect.y += 6.0f * SinDegInt(-100);
    effect.x += 6.0f * CosDegInt(-100);
    if (effect.y < 480.0f || Age(effect) >= 180) {
        if (effect.Alpha() <= 10) {
            effect.Die();
        } else {
            effect.SetAlpha(effect.Alpha() - 10);
        }
    }
}
void RainStreak(WeatherEffectObject& effect, bool belongs) {
    Streak(effect, belongs, 15, 20, -effect.rotationZ, 60.0f, effect.facing, 25);
}
void SnowStreak(WeatherEffectObject& effect, bool belongs) {
    Streak(effect, belongs, 15, 20, -effect.rotationZ - 90.0f, 40.0f, 1.0f, 25);
}
void HailStreak(WeatherEffectObject& effect, bool belongs) {
    Streak(effect, belongs, 15, 20, -effect.rotationZ - 90.0f, 60.0f, 1.0f, 25);
}

// A drop falls on frame 0 until it splashes: always once the next step would take it to
// `floor`, and at `rollHeight` or below on a roll of 30 or less; then it plays its splash.
struct RainKind {
    float floor;
    float rollHeight;
    // Share of the fall speed turned upward by a rolled splash; a splash forced by the floor uses
    // 0.15 instead.
    float rollBounce;
    float splashGravity;
};
void Rain(WeatherEffectObject& effect, const RainKind& kind) {
    if (effect.frame == 0) {
        // Stays negative when no splash starts in this frame.
        float bounce = -1.0f;
        if (effect.y + effect.vy <= kind.floor) {
            bounce = 0.15f;
        } else if (effect.y <= kind.rollHeight && RandomInt(100) <= 30) {
            bounce = kind.rollBounce;
        }
        if (bounce >= 0.0f) {
            effect.vx *= 0.5f;
            effect.SetFrame(1);
            effect.frameTimer = 0;
            // Turns the fall into a small hop: a vy of -59.1 with a bounce of 0.25 becomes about
            // 14.8. The return skips the move, so the splash starts where the drop was.
            effect.vy = -effect.vy * bounce;
            return;
        }
    } else {
        // Gravity bends the hop back down while alpha drops by 10 a frame. From 255 the splash
        // dies on its 26th frame at the latest; while leaving, the table's step of 20 comes on
        // top.
        effect.vy -= kind.splashGravity;
        if (effect.Alpha() < 10) {
            effect.Die();
            return;
        }
        effect.SetAlpha(effect.Alpha() - 10);
    }
    effect.x += effect.vx;
    effect.y += effect.vy;
    StepOrDie(effect);
}
void HeavyRain(WeatherEffectObject& effect, bool) {
    Rain(effect, {-100.0f, 0.0f, 0.25f, 0.75f});
}
void LightRain(WeatherEffectObject& effect, bool) {
    Rain(effect, {0.0f, 50.0f, 0.15f, 0.5f});
}

void ScrollingFog(WeatherEffectObject& effect, bool belongs) {
    if (belongs) effect.RampIn(3, 128);
    effect.rate += 0.25f;
    effect.SetTextureOrigin(effect.rate, 0.0f);
    StepOrDie(effect);
}
// Has no end of its own: the band scrolls until UpdateAction fades it out. The sign of `speed`
// sets the direction.
void ScrollBand(WeatherEffectObject& effect, bool belongs, float speed) {
    if (belongs) effect.RampIn(3, 128);
    effect.rate += speed;
    effect.SetTextureOrigin(effect.rate, 0.0f);
}
void ScrollBandSlow(WeatherEffectObject& effect, bool belongs) {
    ScrollBand(effect, belongs, 0.5f);
}
void ScrollBandBack(WeatherEffectObject& effect, bool belongs) {
    ScrollBand(effect, belongs, -0.5f);
}
void ScrollBandFast(WeatherEffectObject& effect, bool belongs) {
    ScrollBand(effect, belongs, 2.5f);
}
// Fades in over its first frames up to `cap`, then out 3 a frame, drifting sideways.
void Cloud(WeatherEffectObject& effect, bool belongs, int cap, float drift) {
    if (belongs) {
        if (Age(effect) <= 180) {
            effect.RampIn(3, cap);
        } else {
            effect.FadeOut(3);
        }
    }
    effect.x += drift;
    StepOrDie(effect);
}
void FogCloud(WeatherEffectObject& effect, bool belongs) {
    Cloud(effect, belongs, 128, -0.6f);
}
void DarkCloud(WeatherEffectObject& effect, bool belongs) {
    Cloud(effect, belongs, 255, -0.8f);
}
void RedCloud(WeatherEffectObject& effect, bool belongs) {
    Cloud(effect, belongs, 192, 3.5f);
}
void Petal(WeatherEffectObject& effect, bool belongs, float sway) {
    if (belongs) {
        if (Age(effect) <= 240) {
            effect.RampIn(3, 255);
        } else {
            effect.FadeOut(3);
        }
    }
    if (effect.y < -200.0f) {
        effect.Die();
        return;
    }
    // Four degrees a frame make one sway last 90 frames. With a sway of 0.02, vx climbs by about
    // 0.57 over the first 45 frames and loses it again over the next 45.
    effect.vx += sway * SinDegInt(4 * Age(effect));
    effect.x += static_cast<float>(effect.facing) * effect.vx;
    effect.y += effect.vy;
    StepOrDie(effect);
}
void SmallPetal(WeatherEffectObject& effect, bool belongs) {
    Petal(effect, belongs, 0.02f);
}
void LargePetal(WeatherEffectObject& effect, bool belongs) {
    effect.rotationZ += 1.0f;
    Petal(effect, belongs, 0.05f);
}
void RampPlayOnce(WeatherEffectObject& effect, bool belongs) {
    if (belongs) effect.RampIn(3, 255);
    StepOrDie(effect);
}
void RampStill(WeatherEffectObject& effect, bool belongs) {
    if (belongs) effect.RampIn(20, 255);
}
void Gust(WeatherEffectObject& effect, bool) {
    effect.SetVelocityPolar(-10.0f, 100.0f);
    // The one end of this object: its table row has a fade step of 0, so a change of weather
    // leaves it flying until it is past 1880.
    if (effect.x > 1880.0f) {
        effect.Die();
        return;
    }
    effect.x += effect.vx;
    effect.y += effect.vy;
}
void StageFiveFlake(WeatherEffectObject& effect, bool belongs) {
    SineFade(effect, belongs);
    StepOrDie(effect);
    effect.rotationZ += effect.rate;
    effect.scaleY += 0.01f;
    if (Age(effect) >= 180) effect.Die();
}
void MoveShard(WeatherEffectObject& effect) {
    effect.x += static_cast<float>(effect.facing) * effect.vx;
    effect.y += effect.vy;
    StepOrDie(effect);
}
void Shard(WeatherEffectObject& effect, bool belongs) {
    if (belongs) {
        if (Age(effect) <= 50) {
            effect.RampIn(5, 255);
        } else {
            effect.FadeOut(6);
        }
    }
    // Uses vx before facing is applied, so both facings get the same angle.
    effect.rotationZ = -Atan2Deg(effect.vy, effect.vx);
    MoveShard(effect);
}
void TumblingShard(WeatherEffectObject& effect, bool belongs) {
    if (belongs) {
        if (Age(effect) <= 50) {
            effect.RampIn(5, 255);
            // Some 51 steps of 0.99 shrink the shard to about 60 percent. Setting both scales from
            // scaleX works because EnterShard made them equal.
            effect.scaleX = effect.scaleY = 0.99f * effect.scaleX;
        } else {
            effect.FadeOut(6);
        }
    }
    effect.rotationZ += 2.0f;
    MoveShard(effect);
}
void SpinSlowly(WeatherEffectObject& effect, bool belongs, float spin) {
    if (belongs) effect.RampIn(20, 255);
    effect.rotationZ += spin;
}

// Columns follow WeatherProgram: id range, weather, fade step, set-up, program. Ids do not follow
// the weather's number: 101 belongs to weather 16 and 111 to weather 10. Keep the ranges apart,
// because the first row that matches is used.
constexpr WeatherProgram kPrograms[] = {
    {1, 1, 0, 20, InvisibleTilted, DriftLeftOnce},
    {2, 2, 0, 20, InvisibleTilted, DriftRightOnce},
    {3, 3, 0, 20, InvisibleTilted, DriftLeftOnce},
    {4, 4, 0, 20, InvisibleTilted, DriftRightOnce},
    {5, 5, 0, 20, EnterNothing, Backdrop},
    {11, 11, 1, 20, InvisibleTilted, Sunbeam},
    {41, 41, 4, 20, [](WeatherEffectObject& e) { RainDrop(e, 60.0f); }, HeavyRain},
    {42, 42, 4, 20, [](WeatherEffectObject& e) { RainDrop(e, 50.0f); }, LightRain},
    {61, 61, 6, 10, EnterFog, ScrollingFog},
    {62, 63, 6, 3, EnterCloud, FogCloud},
    {71, 71, 7, 3, [](WeatherEffectObject& e) { EnterPetal(e, -2.0f, 150, 0.25f, 75); },
     SmallPetal},
    {72, 72, 7, 3, [](WeatherEffectObject& e) { EnterPetal(e, -3.0f, 200, 0.5f, 100); },
     LargePetal},
    {81, 81, 8, 20, Invisible, RampPlayOnce},
    {82, 82, 8, 20, InvisibleTilted, DriftLeftOnce},
    {83, 83, 8, 20, InvisibleTilted, DriftRightOnce},
    {84, 84, 8, 20, InvisibleTilted, DriftLeftOnce},
    {85, 85, 8, 20, InvisibleTilted, DriftRightOnce},
    {86, 86, 8, 20, EnterNothing, RampStill},
    {91, 91, 9, 20, EnterStreak, RainStreak},
    {101, 101, 16, 20, EnterWideBand, ScrollBandSlow},
    {111, 111, 10, 20, EnterSlantedStreak, SnowStreak},
    {121, 121, 11, 0, EnterGust, Gust},
    {131, 131, 12, 20, Invisible, ScrollBandBack},
    {132, 132, 12, 3, EnterCloud, DarkCloud},
    {141, 141, 13, 20, EnterSlantedStreak, HailStreak},
    {151, 151, kStageFiveSet, 20, EnterStageFiveVeil, RampPlayOnce},
    {152, 155, kStageFiveSet, 20, EnterStageFiveFlake, StageFiveFlake},
    {185, 185, 14, 20, EnterNothing, Backdrop},
    {191, 191, 15, 20, Invisible, ScrollBandFast},
    {192, 192, 15, 3, EnterCloud, RedCloud},
    {193, 193, 15, 6, EnterShard, Shard},
    {194, 194, 15, 6, EnterShard, TumblingShard},
    {201, 201, 17, 20, InvisibleTilted, DriftLeftOnce},
    {202, 202, 17, 20, InvisibleTilted, DriftRightOnce},
    {203, 203, 17, 20, InvisibleTilted, DriftLeftOnce},
    {204, 204, 17, 20, InvisibleTilted, DriftRightOnce},
    {205, 205, 17, 20, Invisible, [](WeatherEffectObject& e, bool b) { SpinSlowly(e, b, 0.2f); }},
    {206, 206, 17, 20, Invisible, [](WeatherEffectObject& e, bool b) { SpinSlowly(e, b, -0.2f); }},
    {211, 211, 18, 20, InvisibleTilted, Sunbeam},
};

// Null for an id without a row; such an object gets no set-up and no updates.
const WeatherProgram* FindProgram(std::int16_t id) {
    for (const WeatherProgram& program : kPrograms) {
        if (id >= program.firstId && id <= program.lastId) return &program;
    }
    return nullptr;
}

}  // namespace

void WeatherEffectObject::SetAlpha(int alpha) {
    color = (color & 0x00FFFFFFu) | static_cast<std::uint32_t>(alpha & 0xFF) << 24;
}

// Alpha equal to the step becomes 0 and the object lives until the next call. From 255 in steps of
// 20, twelve calls leave 15 and the thirteenth kills it.
void WeatherEffectObject::FadeOut(int step) {
    if (Alpha() < step) {
        Die();
        return;
    }
    SetAlpha(Alpha() - step);
}

// The sum is made as an int, so 250 + 20 is cut to the cap instead of wrapping in a byte. An alpha
// already above the cap drops to it.
void WeatherEffectObject::RampIn(int step, int cap) {
    const int raised = Alpha() + step;
    SetAlpha(raised > cap ? cap : raised);
}

// The resets come before the set-up because some set-ups write spawnWeather or rate themselves.
void WeatherEffectObject::EnterAction() {
    leaving = 0;
    spawnWeather = 0;
    rate = 0.0f;
    if (const WeatherProgram* program = FindProgram(action)) program->enter(*this);
}

void WeatherEffectObject::UpdateAction() {
    const WeatherProgram* program = FindProgram(action);
    if (!program) return;
    // One-way: if the weather comes back during the fade, the object still goes on leaving.
    if (!leaving && !Belongs(*this, *program)) leaving = 1;
    if (leaving && program->fadeOutStep > 0) {
        FadeOut(program->fadeOutStep);
        // FadeOut may just have killed the object, and its program must not move or animate it
        // after that.
        if (!alive) return;
    }
    program->update(*this, leaving == 0);
}
