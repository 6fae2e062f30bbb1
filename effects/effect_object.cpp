#include "effects/effect_object.h"

#include "effects/common_sound.h"
#include "effects/effect_draws.h"
#include "effects/weather_globals.h"
#include "engine/core/cos_table.h"
#include "engine/core/random.h"

namespace {

std::vector<EffectDraw>* drawLog = nullptr;

}  // namespace

void SetEffectDrawLog(std::vector<EffectDraw>* log) {
    drawLog = log;
}

namespace effect_draws {

std::uint32_t U(std::uint32_t n) {
    if (drawLog) drawLog->push_back({'U', n});
    return RandomU32() % n;
}

std::uint32_t R(std::uint32_t n) {
    if (drawLog) drawLog->push_back({'R', n});
    return RandomInt(n);
}

}  // namespace effect_draws

using effect_draws::R;
using effect_draws::SR;
using effect_draws::SU;
using effect_draws::U;

void EffectObject::SetAlpha(std::uint32_t alpha) {
    color = (color & 0x00FFFFFF) | ((alpha & 0xFF) << 24);
}

void EffectObject::LowerChannels(std::uint32_t step, std::uint32_t channelMask) {
    std::uint32_t result = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        std::uint32_t channel = (color >> shift) & 0xFF;
        if (((channelMask >> shift) & 0xFF) != 0) channel = (channel - step) & 0xFF;  // bytes wrap
        result |= channel << shift;
    }
    color = result;
}

bool EffectObject::Fade(std::uint32_t step, std::uint32_t threshold, bool below,
                        std::uint32_t channelMask) {
    std::uint32_t alpha = Alpha();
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
    scaleY = scaleX;
}

void EffectObject::ScaleUniformly(float scale) {
    scaleX = scale;
    scaleY = scale;
}

void EffectObject::Spawn(int count, std::int32_t effectId, std::int8_t spawnLayer) {
    for (int i = 0; i < count; ++i) {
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
    if (y + vy <= 0.0f && vy < 0.0f) vy = -vy;
}

void EffectObject::FeedWeather(std::int16_t step) {
    WeatherGlobals& weather = GetWeatherGlobals();
    if (weather.ActiveWeather == kNoWeather) {
        int raised = weather.WeatherTimer + step;
        weather.WeatherTimer = static_cast<std::int16_t>(raised > 999 ? 999 : raised);
    } else {
        weather.WeatherTimer = weather.WeatherTimer < step + 1
                                   ? std::int16_t{1}
                                   : static_cast<std::int16_t>(weather.WeatherTimer - step);
    }
    PlayCommonSound(26);
}

void EffectObject::EnterAction() {
    switch (action) {
        case 51:
            ScaleUniformly(2.0f);
            break;
        case 53:
        case 54:
        case 64:
        case 65:
        case 66:
        case 67:
        case 68:
        case 69:
            rotationZ = static_cast<float>(U(360));
            break;
        case 59:
            rotationZ = 90.0f;
            break;
        case 62:
            ScaleUniformly(0.1f);
            break;
        case 101: {
            ScaleUniformly(static_cast<float>(U(200)) * 0.01f + 0.1f);
            vx = static_cast<float>(SU(60) - 30);
            vy = static_cast<float>(SU(60) - 30);
            break;
        }
        case 102:
        case 103: {
            scaleX = static_cast<float>(U(1400)) * 0.01f + 2.0f;
            scaleY = static_cast<float>(U(300)) * 0.01f + 1.0f;
            float angle = static_cast<float>(U(360));
            float speed = static_cast<float>(U(20) + 5);
            vx = CosDeg(angle) * speed;
            vy = SinDeg(angle) * speed;
            rotationZ = -angle;
            break;
        }
        case 112:
            ScaleUniformly(3.0f);
            effectParamA = 3.0f;
            effectParamB = 0.0f;
            rotationZ = static_cast<float>(R(360));
            break;
        case 125:
            // Turns with the fighter's spin (action 214); without a parent there is nothing
            // to follow.
            if (parent && parent->action == 214) {
                if (parent->part == 1 || parent->part == 2) {
                    rotationZ = parent->rotationZ;
                } else if (parent->part == 3 || parent->part == 4) {
                    rotationZ = parent->rotationZ + 180.0f;
                }
            }
            break;
        case 135:
            rotationX = 80.0f;
            break;
        case 136:
            scaleX = static_cast<float>(R(15)) * 0.1f + 0.5f;
            SetAlpha(0);
            scaleY = static_cast<float>(R(10)) * 0.1f + 1.0f;
            break;
        case 137:
            ScaleUniformly(1.0f);
            effectParamA = 1.0f;
            effectParamB = 0.0f;
            rotationZ = static_cast<float>(R(360));
            break;
        case 138:
            rotationZ = static_cast<float>(R(360));
            ScaleUniformly(2.0f);
            break;
        case 140:
            effectParamA = 1.0f;
            rotationZ = static_cast<float>(R(360));
            rotationX = static_cast<float>(SR(140) - 70);
            rotationY = static_cast<float>(SR(140) - 70);
            break;
        case 151:
        case 153:
        case 155:
            SetAlpha(0);
            effectParamA = 0.0f;
            break;
        case 160:
            rotationZ = static_cast<float>(R(360));
            vy = static_cast<float>(R(30)) * 0.1f + 6.0f;
            vx = static_cast<float>(R(50)) * 0.1f + 10.0f;
            Spawn(2, 162);
            Spawn(2, 163);
            Spawn(2, 164);
            Spawn(1, 165);
            PlayCommonSound(58);
            break;
        case 161:
            rotationZ = static_cast<float>(R(360));
            vy = 0.0f;
            break;
        case 162:
        case 163:
        case 164:
            rotationZ = static_cast<float>(R(360));
            ScaleUniformly(static_cast<float>(R(60)) * 0.01f + 0.7f);
            effectParamA = static_cast<float>(R(6) + 4);
            effectParamB = static_cast<float>(7 - SR(14));
            vy = static_cast<float>(R(120)) * 0.1f + 2.0f;
            vx = static_cast<float>(R(300)) * 0.1f + 20.0f;
            break;
        case 165:
        case 200:
        case 201:
            rotationZ = static_cast<float>(R(360));
            break;
        case 202:
            ScaleUniformly(static_cast<float>(R(100)) * 0.01f + 0.5f);
            rotationZ = static_cast<float>(R(360));
            break;
        case 300:
        case 301:
        case 306:
        case 307:
        case 308:
        case 309:
            SetAlpha(0);
            rotationZ = 10.0f;
            break;
        case 302:
        case 303: {
            float speed = action == 302 ? 60.0f : 50.0f;
            rotationZ = static_cast<float>(80 - SR(25));
            vx = CosDeg(rotationZ) * speed;
            vy = SinDeg(rotationZ) * -speed;
            break;
        }
        case 304:
            SetAlpha(0);
            rotationZ = static_cast<float>(R(15) + 30);
            break;
        default:
            break;
    }
}
