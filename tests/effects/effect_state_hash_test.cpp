#include "effects/effect_state_hash.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "effects/effect_manager.h"
#include "effects/effect_object.h"
#include "effects/weather_globals.h"
#include "engine/core/random.h"

namespace {

std::uint64_t HashOf(const std::vector<std::uint32_t>& fields) {
    StateHash hash;
    for (std::uint32_t field : fields) hash.Add(field);
    return hash.Value();
}

// The fields are dealt to four lanes in turn: whichever lane a field lands in, its value and
// its place both count, and so does one more field after the last.
TEST(StateHashTest, EveryFieldItsPlaceAndTheCountMoveTheHash) {
    for (std::size_t count = 1; count <= 9; ++count) {
        SCOPED_TRACE(count);
        std::vector<std::uint32_t> fields(count);
        for (std::size_t i = 0; i < count; ++i) fields[i] = static_cast<std::uint32_t>(i * 7 + 1);
        const std::uint64_t start = HashOf(fields);
        for (std::size_t i = 0; i < count; ++i) {
            std::vector<std::uint32_t> changed = fields;
            changed[i] ^= 1u << (i % 32);
            EXPECT_NE(HashOf(changed), start) << "field " << i;
            // Swapped with each of the next four: the same lane's field four on as well.
            for (std::size_t j = i + 1; j < count && j <= i + 4; ++j) {
                std::vector<std::uint32_t> swapped = fields;
                std::swap(swapped[i], swapped[j]);
                EXPECT_NE(HashOf(swapped), start) << "fields " << i << " and " << j;
            }
        }
        std::vector<std::uint32_t> longer = fields;
        longer.push_back(0);
        EXPECT_NE(HashOf(longer), start);
    }
}

// Fields packed into one word each keep bytes of their own: every bit of every field moves the
// hash, and no two of those changes give the same hash (a field spilling into its neighbour,
// such as a negative value widened with its sign, would make two of them meet).
TEST(StateHashTest, EveryBitOfEveryPackedFieldMovesTheHashItsOwnWay) {
    struct Fields {
        std::int8_t a = -3;
        std::int16_t b = -2;
        std::uint8_t c = 200;
        float d = -1.5f;
    };
    const auto hashOf = [](const Fields& f) {
        StateHash hash;
        hash.AddPacked(f.a, f.b, f.c, f.d);
        hash.AddPacked(f.b, f.a);
        return hash.Value();
    };
    const Fields start;
    std::set<std::uint64_t> seen = {hashOf(start)};
    const auto flipEachBit = [&](auto member) {
        for (std::size_t bit = 0; bit < 8 * sizeof(start.*member); ++bit) {
            Fields changed = start;
            std::uint32_t bits = 0;
            std::memcpy(&bits, &(changed.*member), sizeof(changed.*member));
            bits ^= 1u << bit;
            std::memcpy(&(changed.*member), &bits, sizeof(changed.*member));
            EXPECT_TRUE(seen.insert(hashOf(changed)).second) << "bit " << bit;
        }
    };
    flipEachBit(&Fields::a);
    flipEachBit(&Fields::b);
    flipEachBit(&Fields::c);
    flipEachBit(&Fields::d);
}

// A run of fields whose length is known only when the program runs hashes as the same fields
// packed as many to a word as fill it, the last word holding what is left, whatever the
// run's length and whichever lane it starts in.
TEST(StateHashTest, ARunOfFieldsHashesAsItsFieldsPackedInOrder) {
    std::vector<float> floats(19);
    for (std::size_t i = 0; i < floats.size(); ++i) floats[i] = 0.25f * static_cast<float>(i) - 1;
    std::vector<std::int16_t> shorts(19);
    for (std::size_t i = 0; i < shorts.size(); ++i)
        shorts[i] = static_cast<std::int16_t>(5 - 3 * static_cast<int>(i));
    for (int before = 0; before < 4; ++before) {
        for (std::size_t count = 0; count <= floats.size(); ++count) {
            SCOPED_TRACE(testing::Message()
                         << before << " words before, " << count << " in the run");
            StateHash run;
            StateHash packed;
            for (int i = 0; i < before; ++i) {
                run.Add(i);
                packed.Add(i);
            }
            run.AddRange(floats.data(), count);
            run.AddRange(shorts.data(), count);
            std::size_t i = 0;
            for (; i + 2 <= count; i += 2) packed.AddPacked(floats[i], floats[i + 1]);
            if (i < count) packed.Add(floats[i]);
            for (i = 0; i + 4 <= count; i += 4) {
                packed.AddPacked(shorts[i], shorts[i + 1], shorts[i + 2], shorts[i + 3]);
            }
            if (count - i == 3) packed.AddPacked(shorts[i], shorts[i + 1], shorts[i + 2]);
            if (count - i == 2) packed.AddPacked(shorts[i], shorts[i + 1]);
            if (count - i == 1) packed.Add(shorts[i]);
            run.Add(std::int8_t{-1});
            packed.Add(std::int8_t{-1});
            EXPECT_EQ(run.Value(), packed.Value());
        }
    }
}

// Every field of an effect that the hash packs moves the hash of the effects' state, and
// putting it back restores the hash.
TEST(EffectStateHashTest, EveryPackedFieldOfAnEffectMovesTheHash) {
    CEffectManager<EffectObject> effects;
    AnimationObject* const parent = nullptr;
    EffectObject* e = effects.Create(0, 100.0f, 50.0f, 1, 2, parent);
    ASSERT_NE(e, nullptr);
    ResetWeatherGlobals();
    SeedRandom(3);
    const std::uint64_t start = HashEffectState(effects);
    EXPECT_EQ(HashEffectState(effects), start);

    // Each change is undone by applying its opposite.
    struct Change {
        const char* name;
        std::function<void(int)> apply;
    };
    for (const Change& c : {
             Change{"Action", [&](int d) { e->action = static_cast<std::int16_t>(e->action + d); }},
             Change{"FrameTimer",
                    [&](int d) { e->frameTimer = static_cast<std::int16_t>(e->frameTimer + d); }},
             Change{"PartTicks", [&](int d) { e->partTicks += d; }},
             Change{"Alive", [&](int) { e->alive ^= 1; }},
             Change{"Y", [&](int d) { e->y += static_cast<float>(d); }},
             Change{"VelocityX", [&](int d) { e->vx += static_cast<float>(d); }},
             Change{"ScaleY", [&](int d) { e->scaleY += 0.5f * static_cast<float>(d); }},
             Change{"RotationZ", [&](int d) { e->rotationZ += static_cast<float>(d); }},
             Change{"Color", [&](int) { e->color ^= 0x00FF0000u; }},
             Change{"ParamB", [&](int d) { e->effectParamB += static_cast<float>(d); }},
             Change{"Facing", [&](int) { e->facing = static_cast<std::int8_t>(-e->facing); }},
             Change{"Layer", [&](int d) { e->layer = static_cast<std::int8_t>(e->layer + d); }},
             Change{"Parent", [&](int d) { e->parent = d > 0 ? e : nullptr; }},
             Change{"Weather", [&](int d) { GetWeatherGlobals().WeatherTimer += d; }},
         }) {
        SCOPED_TRACE(c.name);
        c.apply(1);
        EXPECT_NE(HashEffectState(effects), start);
        c.apply(-1);
        EXPECT_EQ(HashEffectState(effects), start);
    }
}

}  // namespace
