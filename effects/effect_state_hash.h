#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "effects/battle_effects.h"

class AnimationObject;
class BattleCamera;
struct WeatherGlobals;

// A 64-bit hash fed field by field, one word a field (the bytes of each value as stored,
// widened to 64 bits), so that two runs that hold the same values give the same hash
// whatever the padding of their records. A word a field rather than a byte keeps the hash
// of a busy battle frame well below the cost of its update.
class StateHash {
  public:
    template <typename T>
    void Add(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        static_assert(sizeof(T) <= sizeof(std::uint64_t), "a field is one word at most");
        std::uint64_t word = 0;
        std::memcpy(&word, &value, sizeof(T));
        Mix(word);
    }
    // The final mix spreads every field's bits over the whole value.
    std::uint64_t Value() const {
        std::uint64_t h = hash_;
        h ^= h >> 33;
        h *= 0xFF51AFD7ED558CCDull;
        h ^= h >> 33;
        h *= 0xC4CEB9FE1A85EC53ull;
        h ^= h >> 33;
        return h;
    }

  private:
    // The rotation carries the high bits a multiply leaves behind into the next fields' low
    // bits; an odd multiplier keeps every step reversible, so no field's change is lost.
    void Mix(std::uint64_t word) { hash_ = (std::rotl(hash_, 26) ^ word) * 0x9E3779B97F4A7C15ull; }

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
