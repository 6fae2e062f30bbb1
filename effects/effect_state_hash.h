#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>

#include "effects/animation_object.h"
#include "effects/battle_effects.h"

class BattleCamera;
struct WeatherGlobals;

// A 64-bit hash fed word by word: each word one field, or several small fields packed side
// by side (the bytes of each value as stored, the first in the lowest bytes), so that two runs
// that hold the same values give the same hash whatever the padding of their records, and a
// change of any one field changes its word. The words are dealt in turn to four lanes: each
// word's mix waits only on the one four words back, so that a frame's thousands of fields
// cost the processor's throughput rather than a chain of multiplies one after another; packing
// two to four fields a word halves the mixes again.
class StateHash {
  public:
    template <typename T>
    void Add(const T& value) {
        Mix(Word(value));
    }
    // Fields that fill one word at most between them, as that one word.
    template <typename... T>
    void AddPacked(const T&... fields) {
        static_assert((sizeof(T) + ...) <= sizeof(std::uint64_t), "the fields fill a word at most");
        Mix(Packed(fields...));
    }
    // The `count` elements at `values` in order, as many to a word as fill it (the last word
    // may hold fewer): the words of four lanes at a time go one to each lane, which leaves the
    // lanes where they were, so that the loop moves none round.
    template <typename T>
    void AddRange(const T* values, std::size_t count) {
        constexpr std::size_t kPerWord = sizeof(std::uint64_t) / sizeof(T);
        constexpr std::size_t kPerTurn = kPerWord * kLanes;
        std::size_t i = 0;
        for (; i + kPerTurn <= count; i += kPerTurn) {
            for (std::size_t lane = 0; lane < kLanes; ++lane) {
                lanes_[lane] = Step(lanes_[lane], Packed(values + i + lane * kPerWord, kPerWord));
            }
        }
        for (; i < count; i += kPerWord) Mix(Packed(values + i, std::min(kPerWord, count - i)));
    }
    // The lanes folded in order; the final mix spreads every field's bits over the whole value.
    std::uint64_t Value() const {
        std::uint64_t h = lanes_[0];
        for (std::size_t lane = 1; lane < kLanes; ++lane) h = Step(h, lanes_[lane]);
        h ^= h >> 33;
        h *= 0xFF51AFD7ED558CCDull;
        h ^= h >> 33;
        h *= 0xC4CEB9FE1A85EC53ull;
        h ^= h >> 33;
        return h;
    }

  private:
    static constexpr std::size_t kLanes = 4;

    template <typename T>
    static std::uint64_t Word(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        static_assert(sizeof(T) <= sizeof(std::uint64_t), "a field is one word at most");
        // Read as its own type: a byte copy out of the record could alias the lanes, which
        // the compiler would then store after every field instead of keeping them in registers.
        const T field = value;
        std::uint64_t word = 0;
        std::memcpy(&word, &field, sizeof(T));
        return word;
    }
    // The fields side by side in one word, the first in the lowest bytes. Fields that lie
    // side by side in memory too, in this order and without a gap (the compiler knows whether
    // they do), are read with one load: on a little-endian machine the same word.
    template <typename... T>
    static std::uint64_t Packed(const T&... fields) {
        std::uint64_t word = 0;
        if constexpr (std::endian::native == std::endian::little) {
            if (SideBySide(fields...)) {
                std::memcpy(&word, std::addressof(First(fields...)), (sizeof(T) + ...));
                return word;
            }
        }
        std::size_t shift = 0;
        ((word |= Word(fields) << shift, shift += 8 * sizeof(T)), ...);
        return word;
    }
    template <typename F, typename... Rest>
    static const F& First(const F& first, const Rest&...) {
        return first;
    }
    template <typename A>
    static bool SideBySide(const A&) {
        return true;
    }
    template <typename A, typename B, typename... Rest>
    static bool SideBySide(const A& a, const B& b, const Rest&... rest) {
        return reinterpret_cast<const char*>(std::addressof(a)) + sizeof(A) ==
                   reinterpret_cast<const char*>(std::addressof(b)) &&
               SideBySide(b, rest...);
    }
    // The first `count` of `values` side by side in one word.
    template <typename T>
    static std::uint64_t Packed(const T* values, std::size_t count) {
        std::uint64_t word = 0;
        for (std::size_t i = 0; i < count; ++i) word |= Word(values[i]) << (8 * sizeof(T) * i);
        return word;
    }

    // The rotation carries the high bits a multiply leaves behind into the next fields' low
    // bits; an odd multiplier keeps every step reversible, so no field's change is lost.
    static std::uint64_t Step(std::uint64_t lane, std::uint64_t word) {
        return (std::rotl(lane, 26) ^ word) * 0x9E3779B97F4A7C15ull;
    }
    // The oldest lane takes the word and becomes the newest; the shift is a renaming of
    // registers once the calls are inlined.
    void Mix(std::uint64_t word) {
        const std::uint64_t next = Step(lanes_[0], word);
        lanes_[0] = lanes_[1];
        lanes_[1] = lanes_[2];
        lanes_[2] = lanes_[3];
        lanes_[3] = next;
    }

    std::uint64_t lanes_[kLanes] = {0xCBF29CE484222325ull, 0x84222325CBF29CE4ull,
                                    0x9CE484222325CBF2ull, 0x2325CBF29CE48422ull};
};

// The parts of the battle state this layer owns, each added to `hash`: an animated object's
// motion, sequence position and drawing parameters, an effect's and a fighter object's alike
// (here, so that the hash of each of a frame's objects is compiled in one piece with it);
// every live effect in list order; the camera; the weather; the position of the shared
// generator.
inline void HashAnimationObject(StateHash& hash, const AnimationObject& o) {
    hash.AddPacked(o.action, o.part, o.frame, o.frameTimer);
    hash.AddPacked(o.partTicks, o.color);
    hash.AddPacked(o.x, o.y);
    hash.AddPacked(o.vx, o.vy);
    hash.AddPacked(o.motionAux, o.gravity);
    hash.AddPacked(o.scaleX, o.scaleY);
    hash.AddPacked(o.rotationX, o.rotationY);
    hash.AddPacked(o.rotationZ, o.facing);
}
void HashEffects(StateHash& hash, const CEffectManager<EffectObject>& effects);
void HashCamera(StateHash& hash, const BattleCamera& camera);
void HashWeather(StateHash& hash, const WeatherGlobals& weather);
void HashRandomGenerator(StateHash& hash);

// The effects, the weather globals and the generator: the hash of a battle without fighters.
// Two runs of a battle from the same inputs and seed give the same hash on every frame.
std::uint64_t HashEffectState(const CEffectManager<EffectObject>& effects);
