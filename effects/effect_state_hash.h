#pragma once

#include <cstdint>
#include <cstring>

#include "effects/battle_effects.h"

class AnimationObject;
class BattleCamera;
struct WeatherGlobals;

// A 64-bit FNV-1a hash fed field by field (the bytes of each value as stored), so that two
// runs that hold the same values give the same hash whatever the padding of their records.
class StateHash {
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

// The parts of the battle state this layer owns, each added to `hash`: an animated object's
// motion, sequence position and drawing parameters; every live effect in list order; the
// camera; the weather; the position of the shared generator.
void HashAnimationObject(StateHash& hash, const AnimationObject& object);
void HashEffects(StateHash& hash, const CEffectManager<EffectObject>& effects);
void HashCamera(StateHash& hash, const BattleCamera& camera);
void HashWeather(StateHash& hash, const WeatherGlobals& weather);
void HashRandomGenerator(StateHash& hash);

// The effects, the weather globals and the generator: the hash of a battle without fighters.
// Two runs of a battle from the same inputs and seed give the same hash on every frame.
std::uint64_t HashEffectState(const CEffectManager<EffectObject>& effects);
