#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <utility>

#include "effects/animation_object.h"
#include "effects/battle_effects.h"

class BattleCamera;
struct WeatherGlobals;

// A 64-bit hash fed field by field, one word a field (the bytes of each value as stored,
// widened to 64 bits), so that two runs that hold the same values give the same hash
// whatever the padding of their records. The fields are dealt in turn to four lanes: each
// field's mix waits only on the one four fields back, so that a frame's thousands of fields
// cost the processor's throughput rather than a chain of multiplies one after another.
class StateHash {
  public:
    template <typename T>
    void Add(const T& value) {
        Mix(Word(value));
    }
    // Several fields in order, and the elements of an array in order: written out one call a
    // field rather than as a loop, whose every turn would move the lanes round.
    template <typename First, typename... Rest>
    void AddAll(const First& first, const Rest&... rest) {
        Add(first);
        (Add(rest), ...);
    }
    template <typename T, std::size_t N>
    void AddEach(const T (&values)[N]) {
        AddIndexed(values, std::make_index_sequence<N>{});
    }
    // The `count` elements at `values` in order, as one call each would: four at a time, one
    // to each lane, which leaves the lanes where they were, so that the loop moves none round.
    template <typename T>
    void AddRange(const T* values, std::size_t count) {
        std::size_t i = 0;
        for (; i + kLanes <= count; i += kLanes) {
            for (int lane = 0; lane < kLanes; ++lane) {
                lanes_[lane] = Step(lanes_[lane], Word(values[i + static_cast<std::size_t>(lane)]));
            }
        }
        // The last few written out, for the same reason.
        switch (count - i) {
            case 3:
                AddAll(values[i], values[i + 1], values[i + 2]);
                break;
            case 2:
                AddAll(values[i], values[i + 1]);
                break;
            case 1:
                Add(values[i]);
                break;
            default:
                break;
        }
    }
    // The lanes folded in order; the final mix spreads every field's bits over the whole value.
    std::uint64_t Value() const {
        std::uint64_t h = lanes_[0];
        for (int lane = 1; lane < kLanes; ++lane) h = Step(h, lanes_[lane]);
        h ^= h >> 33;
        h *= 0xFF51AFD7ED558CCDull;
        h ^= h >> 33;
        h *= 0xC4CEB9FE1A85EC53ull;
        h ^= h >> 33;
        return h;
    }

  private:
    static constexpr int kLanes = 4;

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

    template <typename T, std::size_t N, std::size_t... I>
    void AddIndexed(const T (&values)[N], std::index_sequence<I...>) {
        (Add(values[I]), ...);
    }

    // The rotation carries the high bits a multiply leaves behind into the next fields' low
    // bits; an odd multiplier keeps every step reversible, so no field's change is lost.
    static std::uint64_t Step(std::uint64_t lane, std::uint64_t word) {
        return (std::rotl(lane, 26) ^ word) * 0x9E3779B97F4A7C15ull;
    }
    // The oldest lane takes the field and becomes the newest; the shift is a renaming of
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
// motion, sequence position and drawing parameters (here, so that the battle's hash of each
// of a frame's objects is compiled in one piece with it); every live effect in list order;
// the camera; the weather; the position of the shared generator.
inline void HashAnimationObject(StateHash& hash, const AnimationObject& o) {
    hash.AddAll(o.action, o.part, o.frame, o.frameTimer, o.partTicks, o.x, o.y, o.vx, o.vy,
                o.motionAux, o.gravity, o.facing, o.color, o.scaleX, o.scaleY, o.rotationX,
                o.rotationY, o.rotationZ);
}
void HashEffects(StateHash& hash, const CEffectManager<EffectObject>& effects);
void HashCamera(StateHash& hash, const BattleCamera& camera);
void HashWeather(StateHash& hash, const WeatherGlobals& weather);
void HashRandomGenerator(StateHash& hash);

// The effects, the weather globals and the generator: the hash of a battle without fighters.
// Two runs of a battle from the same inputs and seed give the same hash on every frame.
std::uint64_t HashEffectState(const CEffectManager<EffectObject>& effects);
