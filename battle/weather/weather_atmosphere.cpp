/*
 * Drives the look of the current weather, one call a frame. A frame counter restarts whenever the
 * weather changes; from it, the weather number and the class of the stage, a program sets three
 * colour targets and decides which effects to spawn and which sound to start. The programs hold no
 * state of their own: frame 0 marks one-time work and remainders of the counter time the repeats.
 * Targets and effects go to the weather manager, while the counter lives in the battle globals.
 */
#include "battle/weather/weather_atmosphere.h"

#include "battle/battle_globals.h"
#include "battle/stage/current_stage_id.h"
#include "battle/weather/weather_manager.h"
#include "effects/common_sound.h"
#include "engine/core/random.h"

namespace {

constexpr std::int32_t kRandomWeather = 19;
constexpr std::int32_t kLastCycleWeather = 18;
constexpr std::int8_t kFacingLeft = -1;
constexpr std::int8_t kBehindSky = -2;
constexpr std::int8_t kBehindFighters = -1;
constexpr std::int8_t kFront = 1;

// Sounds played when a weather begins.
constexpr int kSoundWind = 100;
constexpr int kSoundGloom = 101;
constexpr int kSoundStorm = 104;
constexpr int kSoundRain = 105;

float Random(std::uint32_t n) {
    return static_cast<float>(RandomInt(n));
}

// Without a weather manager nothing is spawned, but the callers have made their random draws by
// then, so the generator advances the same either way.
void SpawnWeatherEffect(std::int32_t id, float x, float y, std::int8_t facing = 1,
                        std::int8_t layer = kFront) {
    if (CWeatherManager* weather = GetWeatherManager())
        weather->CreateEffect(id, x, y, facing, layer);
}

// A facing drawn from the generator: right on a roll of 50 or less.
std::int8_t RandomFacing() {
    return RandomInt(100) <= 50 ? std::int8_t{1} : kFacingLeft;
}

// Spawns at a drawn x in 0..width and fixed height (one draw).
void SpawnAcross(std::int32_t id, std::uint32_t width, float y, std::int8_t facing = 1) {
    const float x = Random(width);
    SpawnWeatherEffect(id, x, y, facing);
}

// Spawns in front of or behind the fighters, a little above or below the ground line.
void SpawnSplit(std::int32_t id) {
    float y = 0.0f;
    std::int8_t layer = kFront;
    // The roll ties height to layer: a positive y goes behind the fighters, a zero or negative one
    // in front. Roll, y and x are drawn in separate statements because C++ leaves the order of
    // evaluating call arguments open, and another order would give other positions from the same
    // random sequence.
    if (RandomInt(100) > 50) {
        y = Random(40);
        layer = kBehindFighters;
    } else {
        y = -Random(40);
    }
    const float x = Random(1600);
    SpawnWeatherEffect(id, x, y, 1, layer);
}

// On frames 0, 45, 90 and 135 of every 180, one of four ids across the stage.
void SpawnQuarterly(std::uint32_t c, std::int32_t firstId, std::uint32_t period) {
    // The step within the period picks the id. With period 240 and first id 82, frame 420 is 180
    // frames into its period, step 3, and spawns id 85.
    const std::uint32_t quarter = period / 4;
    if (c % quarter != 0) return;
    SpawnAcross(firstId + static_cast<std::int32_t>(c % period / quarter), 1280, 900.0f);
}

void SetTargets(float red, float green, float blue) {
    if (CWeatherManager* weather = GetWeatherManager()) {
        weather->atmosphereTargets[0] = red;
        weather->atmosphereTargets[1] = green;
        weather->atmosphereTargets[2] = blue;
    }
}
void SetTargets(float value) {
    SetTargets(value, value, value);
}

void StageFiveSet(std::uint32_t c, bool spawns = true) {
    SetTargets(-0.5f, -0.5f, -0.0f);
    // The targets are set even when spawning is off.
    if (!spawns) return;
    if (c == 0) SpawnWeatherEffect(151, 0.0f, 900.0f, 1, kBehindSky);
    if (c % 45 != 0) return;
    // Ids 152 to 155 take turns every 45 frames, the even ones facing right and the odd ones left:
    // frame 225 is 45 into its cycle and gives 153, facing left.
    const std::int32_t id = 152 + static_cast<std::int32_t>(c % 180 / 45);
    const std::int8_t facing = id % 2 == 0 ? std::int8_t{1} : kFacingLeft;
    const float x = 320.0f + Random(640);
    SpawnWeatherEffect(id, x, 1980.0f, facing);
}

// The program of weathers 0 to 18 on stages of classes 0, 3 and 4.
void OpenStage(std::int32_t w, int stageClass, std::uint32_t c) {
    const bool first = c == 0;
    // Class 0 gets the full program. On classes 3 and 4, weathers 0, 8, 11, 14 and 17 lose some or
    // all of their spawns, while the others spawn as usual.
    const bool plain = stageClass == 0;
    switch (w) {
        case 0:
        case 14:
            SetTargets(0.0f);
            if (!plain) break;
            if (first) SpawnWeatherEffect(w == 0 ? 5 : 185, 1280.0f, 900.0f);
            SpawnQuarterly(c, 1, 180);
            break;
        case 1:
        case 18:
            if (first) PlayCommonSound(kSoundWind);
            SetTargets(0.0f);
            if (c % 90 == 0) SpawnWeatherEffect(w == 1 ? 11 : 211, -Random(480), 1560.0f);
            break;
        case 2:
            SetTargets(stageClass == 4 ? 0.0f : -0.03f);
            break;
        case 3:
        case 5:
            SetTargets(0.0f);
            break;
        case 4:
            SetTargets(-0.1f);
            if (first) PlayCommonSound(kSoundRain);
            // One spawn every second frame, alternating between id 41 in front and id 42 behind
            // the fighters. Height is drawn before x.
            if (c % 4 == 0 || c % 4 == 2) {
                const float y = 1560.0f - Random(280);
                const float x = Random(1280) - 480.0f;
                if (c % 4 == 0) {
                    SpawnWeatherEffect(41, x, y, 1, kFront);
                } else {
                    SpawnWeatherEffect(42, x, y, 1, kBehindFighters);
                }
            }
            break;
        case 6:
            SetTargets(0.05f);
            if (first) SpawnWeatherEffect(61, 640.0f, -150.0f);
            // Ids 62 and 63 alternate every 15 frames: 62 on frames 0 and 30, 63 on 15 and 45.
            if (c % 30 == 0 || c % 30 == 15) {
                const float y = Random(480);
                const float x = Random(1280);
                SpawnWeatherEffect(c % 30 == 0 ? 62 : 63, x, y);
            }
            break;
        case 7:
            SetTargets(-0.1f);
            if (first) SpawnWeatherEffect(151, 0.0f, 900.0f, 1, kBehindSky);
            if (c % 6 == 0) {
                const std::int8_t facing = RandomFacing();
                const float y = 480.0f + Random(640);
                const float x = Random(1280);
                SpawnWeatherEffect(71, x, y, facing);
            }
            // 90 is a multiple of 6, so this spawn shares its frame with the one above, whose
            // three draws come first.
            if (c % 90 == 0) {
                const float y = 480.0f + Random(640);
                const float x = Random(1280);
                SpawnWeatherEffect(72, x, y);
            }
            break;
        case 8:
            SetTargets(0.0f);
            if (first) {
                PlayCommonSound(kSoundGloom);
                SpawnWeatherEffect(81, 0.0f, 860.0f);
                if (plain) SpawnWeatherEffect(86, 0.0f, 0.0f, 1, kBehindFighters);
            }
            if (plain) SpawnQuarterly(c, 82, 240);
            break;
        case 9:
            if (first) PlayCommonSound(kSoundWind);
            SetTargets(0.0f);
            if (c % 3 == 0) {
                const std::int8_t facing = RandomFacing();
                const float y = 960.0f + Random(320);
                const float x = Random(1280);
                SpawnWeatherEffect(91, x, y, facing);
            }
            break;
        case 10:
        case 13:
            if (first) PlayCommonSound(kSoundStorm);
            SetTargets(w == 10 ? -0.1f : -0.2f);
            if (c % 20 == 0) SpawnWeatherEffect(w == 10 ? 111 : 141, 556.0f + Random(640), 2400.0f);
            break;
        case 11:
            // On classes 3 and 4 this weather has neither sound nor spawns, only its targets.
            if (plain && first) PlayCommonSound(kSoundStorm);
            SetTargets(0.0f);
            if (plain && c % 15 == 0) {
                // The roll becomes signed before 180 is taken off, so a roll of 100 gives -80 and
                // does not wrap around.
                const float y = static_cast<float>(static_cast<std::int32_t>(RandomInt(640)) - 180);
                const float x = -400.0f - Random(128);
                SpawnWeatherEffect(121, x, y);
            }
            break;
        case 12:
            SetTargets(-0.05f);
            if (first) SpawnWeatherEffect(131, 0.0f, -240.0f);
            if (c % 90 == 0) SpawnSplit(132);
            break;
        case 15:
            SetTargets(0.0f);
            if (first) SpawnWeatherEffect(191, 0.0f, -240.0f);
            // The two rhythms meet every 180 frames: frame 90 is not a multiple of 4 and runs only
            // the split spawn below, while frame 180 runs both, this one drawing first.
            if (c % 4 == 0) {
                const std::int32_t id = RandomInt(100) <= 50 ? 193 : 194;
                const float y = Random(150);
                const float x = Random(1600);
                SpawnWeatherEffect(id, x, y);
            }
            if (c % 90 == 0) SpawnSplit(192);
            break;
        case 16:
            // Only the third target is lowered.
            SetTargets(0.0f, 0.0f, -0.15f);
            if (first) {
                PlayCommonSound(kSoundStorm);
                SpawnWeatherEffect(101, 0.0f, -120.0f);
            }
            break;
        case 17:
            SetTargets(0.05f);
            if (!plain) break;
            if (first) {
                SpawnWeatherEffect(206, 640.0f, 1000.0f);
                SpawnWeatherEffect(205, 640.0f, 1000.0f);
            }
            SpawnQuarterly(c, 201, 180);
            break;
        default:
            break;
    }
}

// Stages of class 1 (closed or special scenery): no spawns, and some weathers leave the
// targets where they were (stage 16 takes weather 6 like an open stage).
void ClosedStage(std::int32_t w, std::int8_t stage, std::uint32_t c) {
    switch (w) {
        case 1:
        case 8:
        case 9:
        case 18:
            // Nothing is written, so the targets of the weather before stay in force, and no sound
            // is played.
            break;
        case 6:
            if (stage == 16) {
                // Class 0 is passed in place of the stage's own class 1, so this stage also gets
                // the weather's spawns.
                OpenStage(w, 0, c);
            } else {
                SetTargets(0.0f);
            }
            break;
        case 17:
            SetTargets(0.05f);
            break;
        default:
            SetTargets(0.0f);
            break;
    }
}

}  // namespace

AtmosphereState& GetAtmosphereState() {
    return GetBattleGlobals().atmosphere;
}

void ResetAtmosphereState() {
    // Assigns a fresh state over the shared one, so references from GetAtmosphereState stay valid.
    GetAtmosphereState() = AtmosphereState{};
}

int AtmosphereStageClass(std::int8_t stage) {
    switch (stage) {
        case 4:
        case 6:
        case 14:
        case 16:
        case 33:
        case 34:
        case 35:
            return 1;
        case 5:
            return 2;
        case 17:
            return 3;
        case 32:
            return 4;
        default:
            return 0;
    }
}

// Coarser than AtmosphereStageClass: stages 17 and 32 to 35 fall to class 0 here. Stage 33, for
// example, is class 1 there and 0 here, so the two results cannot be exchanged.
int EffectStageClass(std::int8_t stage) {
    switch (stage) {
        case 4:
        case 6:
        case 14:
        case 16:
            return 1;
        case 5:
            return 2;
        default:
            return 0;
    }
}

void UpdateWeatherAtmosphere(std::int32_t w) {
    AtmosphereState& atmosphere = GetAtmosphereState();
    atmosphere.frames += 1;
    // The reset comes after the increment, so a new weather's first call sees exactly 0, which the
    // one-time sounds and spawns depend on. The next call sees 1.
    if (w != atmosphere.weather) {
        atmosphere.weather = w;
        atmosphere.frames = 0;
    }
    const std::uint32_t c = atmosphere.frames;
    const auto stage = static_cast<std::int8_t>(GetCurrentStageId());
    const int stageClass = AtmosphereStageClass(stage);
    // The weather is tested before the stage: a number outside 0 to 19 clears the targets on every
    // stage, stage 5 included.
    if (w < 0 || w > kRandomWeather) {
        SetTargets(0.0f);  // 20 and none
    } else if (w == kRandomWeather) {
        // Weather 19 borrows the set of stage 5 everywhere except on class 1, which only gets
        // cleared targets, and class 4, which gets the colours without spawns.
        if (stageClass == 1) {
            SetTargets(0.0f);
        } else {
            StageFiveSet(c, stageClass != 4);
        }
    } else if (stageClass == 2) {
        // Stage 5 looks the same under weathers 0 to 18, but a change of weather still restarts
        // the counter and so spawns id 151 again.
        StageFiveSet(c);
    } else if (stageClass == 1) {
        ClosedStage(w, stage, c);
    } else if (w <= kLastCycleWeather) {
        OpenStage(w, stageClass, c);
    }
}
