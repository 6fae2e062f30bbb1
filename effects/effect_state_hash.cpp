#include "effects/effect_state_hash.h"

#include <cstring>

#include "effects/weather_globals.h"
#include "engine/core/random.h"

namespace {

class Fnv1a {
  public:
    template <typename T>
    void Add(const T& value) {
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        for (unsigned char byte : bytes) {
            hash_ ^= byte;
            hash_ *= 0x100000001B3ull;
        }
    }
    std::uint64_t Value() const { return hash_; }

  private:
    std::uint64_t hash_ = 0xCBF29CE484222325ull;
};

}  // namespace

std::uint64_t HashEffectState(const CEffectManager<EffectObject>& effects) {
    Fnv1a hash;
    for (const EffectObject* e : effects.live) {
        hash.Add(e->alive);
        hash.Add(e->action);
        hash.Add(e->part);
        hash.Add(e->frame);
        hash.Add(e->frameTimer);
        hash.Add(e->partTicks);
        hash.Add(e->x);
        hash.Add(e->y);
        hash.Add(e->vx);
        hash.Add(e->vy);
        hash.Add(e->facing);
        hash.Add(e->color);
        hash.Add(e->scaleX);
        hash.Add(e->scaleY);
        hash.Add(e->rotationX);
        hash.Add(e->rotationY);
        hash.Add(e->rotationZ);
        hash.Add(e->layer);
        hash.Add(e->effectParamA);
        hash.Add(e->effectParamB);
        hash.Add(e->parent != nullptr);
    }
    hash.Add(GetWeatherGlobals().ActiveWeather);
    hash.Add(GetWeatherGlobals().WeatherTimer);
    MersenneTwister generator = GetMersenneTwister();
    hash.Add(generator.Next());
    return hash.Value();
}
