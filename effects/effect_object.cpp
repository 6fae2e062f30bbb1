/*
 * Supplies the shared steps from which effect programs are built: random draws, fading, scaling,
 * spawning and weather changes. Draws can be recorded in a log that the caller owns and must keep
 * alive while it is set. Dying only clears a flag, so the object still exists when these helpers
 * return.
 */
#include "effects/effect_object.h"

#include "effects/common_sound.h"
#include "effects/effect_draws.h"
#include "effects/effect_sounds.h"
#include "effects/weather_globals.h"
#include "engine/core/random.h"

namespace {

std::vector<EffectDraw>* drawLog = nullptr;

}  // namespace

void SetEffectDrawLog(std::vector<EffectDraw>* log) {
    drawLog = log;
}

namespace effect_draws {

// `n` must not be 0, since it is the divisor.
std::uint32_t U(std::uint32_t n) {
    if (drawLog) drawLog->push_back({'U', n});
    return RandomU32() % n;
}

std::uint32_t R(std::uint32_t n) {
    if (drawLog) drawLog->push_back({'R', n});
    return RandomInt(n);
}

}  // namespace effect_draws

void EffectObject::SetAlpha(std::uint32_t alpha) {
    color = (color & 0x00FFFFFF) | ((alpha & 0xFF) << 24);
}

void EffectObject::LowerChannels(std::uint32_t step, std::uint32_t channelMask) {
    std::uint32_t result = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        std::uint32_t channel = (color >> shift) & 0xFF;
        // Lowering 5 by 10 gives 251, not 0.
        if (((channelMask >> shift) & 0xFF) != 0) channel = (channel - step) & 0xFF;  // bytes wrap
        result |= channel << shift;
    }
    color = result;
}

bool EffectObject::Fade(std::uint32_t step, std::uint32_t threshold, bool below,
                        std::uint32_t channelMask) {
    std::uint32_t alpha = Alpha();
    // The test comes before the subtraction, so a threshold of at least `step` ends the effect
    // before alpha can wrap. Other channels in the mask have no such guard.
    if (below ? alpha < threshold : alpha <= threshold) {
        Die();
        return true;
    }
    LowerChannels(step, kAlphaChannel | channelMask);
    return false;
}

void EffectObject::PlayOnce() {
    if (StepAnimation()) Die();
}

void EffectObject::Grow(float amount) {
    scaleX += amount;
    scaleY += amount;
}

void EffectObject::GrowUniformly(float amount) {
    scaleX += amount;
    // Copies the x scale, dropping any earlier difference between the two.
    scaleY = scaleX;
}

void EffectObject::ScaleUniformly(float scale) {
    scaleX = scale;
    scaleY = scale;
}

void EffectObject::Spawn(int count, std::int32_t effectId, std::int8_t spawnLayer) {
    for (int i = 0; i < count; ++i) {
        // Each new effect starts at this one's present position and has it as parent.
        CreateEffect(effectId, x, y, facing, static_cast<std::uint8_t>(spawnLayer));
    }
}

void EffectObject::SpawnStreakPairs(int count) {
    for (int i = 0; i < count; ++i) {
        Spawn(1, 102);
        Spawn(1, 103);
    }
}

void EffectObject::Bounce() {
    // Looks one move ahead without moving: y 3 with vy -5 would reach -2, so vy becomes 5.
    if (y + vy <= 0.0f && vy < 0.0f) vy = -vy;
}

void EffectObject::FeedWeather(std::int16_t step) {
    WeatherGlobals& weather = GetWeatherGlobals();
    // Without active weather the timer climbs to at most 999; otherwise it drops but stops at 1.
    // For step 20, 990 becomes 999 in the first case and 15 becomes 1 in the second.
    if (weather.ActiveWeather == kNoWeather) {
        int raised = weather.WeatherTimer + step;
        weather.WeatherTimer = static_cast<std::int16_t>(raised > 999 ? 999 : raised);
    } else {
        weather.WeatherTimer = weather.WeatherTimer < step + 1
                                   ? std::int16_t{1}
                                   : static_cast<std::int16_t>(weather.WeatherTimer - step);
    }
    PlayCommonSound(effect_sound::kWeatherFed);
}
