/*
 * Builds an effects manager over pattern data made in memory and feeds it random spawns, one frame
 * per call. The same id list drives both halves, so each spawn names an id that has a sequence.
 */
#include "devtools/effects/effect_soak.h"

#include "devtools/effects/pattern_writer.h"
#include "engine/core/random.h"

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference.
const std::vector<std::int32_t>& ProgrammedEffectIds() {
    static const std::vector<std::int32_t> ids = [] {
        std::vector<std::int32_t> all;
        for (int id = 1; id <= 16; ++id) all.push_back(id);
        for (int id :
             {38,  50,  51,  52,  53,  54,  58,  59,  60,  61,  62,  63,  64,  65,  66,  67,  68,
              69,  70,  71,  100, 101, 102, 103, 104, 105, 106, 112, 113, 115, 123, 124, 125, 126,
              127, 128, 129, 131, 132, 133, 134, 135, 136, 137, 138, 139, 140, 141, 142, 150, 151,
              152, 153, 154, 155, 160, 161, 162, 163, 164, 165, 200, 201, 202, 300}) {
            all.push_back(id);
        }
        return all;
    }();
    return ids;
}

std::unique_ptr<CEffectManager<EffectObject>> MakeSoakEffects() {
    PatternWriter writer;
    int index = 0;
    for (std::int32_t id : ProgrammedEffectIds()) {
        // Indexes 3, 10, 17 and so on loop. The lengths step by 13 modulo 33 and start 8, 21, 34,
        // 14, so neighbouring ids end at different times.
        writer.BeginSequence(id, index % 7 == 3);
        writer.AddFrames(8 + (index * 13) % 33);
        ++index;
    }
    std::vector<std::uint8_t> bytes = writer.Bytes();
    auto effects = std::make_unique<CEffectManager<EffectObject>>();
    effects->LoadPatternBuffer(bytes.data(), bytes.size(), "", nullptr);
    effects->Prebuild(256);
    return effects;
}

void RunSoakFrame(CEffectManager<EffectObject>& effects) {
    const std::vector<std::int32_t>& ids = ProgrammedEffectIds();
    std::uint32_t count = RandomInt(4);
    // Each draw has its own statement to fix the order: inside the argument list of Create the
    // order of evaluation would be unspecified, and one seed could give different traffic.
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint32_t pick = RandomInt(static_cast<std::uint32_t>(ids.size()));
        float x = static_cast<float>(RandomInt(1280));
        float y = static_cast<float>(RandomInt(400)) - 50.0f;
        std::int8_t facing = RandomInt(2) == 0 ? std::int8_t{1} : std::int8_t{-1};
        effects.Create(ids[pick], x, y, facing, 1, nullptr);
    }
    effects.UpdateAll();
}
