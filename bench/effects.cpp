#include <benchmark/benchmark.h>

#include <vector>

#include "devtools/effects/effect_soak.h"
#include "devtools/effects/pattern_writer.h"
#include "effects/pattern_store.h"
#include "engine/core/random.h"

namespace {

// One battle frame with 256 live effects of every programmed id: the update pass and the
// two drawn layers. Effects that end are replaced between frames, outside the timing.
void BM_UpdateAndDraw256Effects(benchmark::State& state) {
    SetBattleEffects(MakeSoakEffects());
    CEffectManager<EffectObject>& effects = *GetBattleEffects();
    const std::vector<std::int32_t>& ids = ProgrammedEffectIds();
    SeedRandom(1);
    std::size_t next = 0;
    for (auto _ : state) {
        state.PauseTiming();
        effects.ClearObjects();
        while (effects.live.size() < 256) {
            std::int32_t id = ids[next++ % ids.size()];
            effects.Create(id, static_cast<float>(RandomInt(1280)), 100.0f, 1, next % 2 ? 1 : -1,
                           nullptr);
        }
        state.ResumeTiming();
        effects.UpdateAll();
        effects.DrawLayer(-1);
        effects.DrawLayer(1);
    }
    SetBattleEffects(nullptr);
}
BENCHMARK(BM_UpdateAndDraw256Effects);

// A pattern file of 1,000 sequences of one to three parts, some frames with blend records.
void BM_LoadPatternFile1000Sequences(benchmark::State& state) {
    PatternWriter writer;
    writer.AddTexture("effect.bmp");
    for (int id = 0; id < 1000; ++id) {
        writer.BeginSequence(id);
        for (int part = 0; part <= id % 3; ++part) {
            if (part > 0) writer.AddPart(part == 2);
            writer.AddFrames(6);
            PatternWriter::Frame blended;
            blended.renderMode = 2;
            writer.AddFrame(blended);
        }
        if (id % 10 == 0) writer.AddAlias(5000 + id, id);
    }
    std::vector<std::uint8_t> bytes = writer.Bytes();
    for (auto _ : state) {
        PatternStore store;
        bool loaded = store.LoadPatternBuffer(bytes.data(), bytes.size(), "", nullptr);
        benchmark::DoNotOptimize(loaded);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_LoadPatternFile1000Sequences);

}  // namespace
