// velmora-effect-replay SEED FRAMES [WARMUP]: runs FRAMES frames of random battle-effect
// traffic from SEED and prints "frame hash" for each. With WARMUP, that many frames of other
// traffic run first and are cleared away, so the run starts on a used pool.
#include <cerrno>
#include <cfenv>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "devtools/effects/effect_soak.h"
#include "devtools/io/output_stream.h"
#include "effects/effect_state_hash.h"
#include "effects/weather_globals.h"
#include "engine/core/random.h"
#include "platform/file_system.h"

namespace {

// Digits only: strtoul would take "-1" as the largest count there is.
bool ParseCount(const char* text, unsigned long max, unsigned long* value) {
    if (*text < '0' || *text > '9') return false;
    char* end = nullptr;
    errno = 0;
    *value = std::strtoul(text, &end, 10);
    return *end == '\0' && errno != ERANGE && *value <= max;
}

}  // namespace

int main(int argc, char** argv) {
    platform::FailWritesPastTheFileSizeLimit();
    unsigned long seed = 0;
    unsigned long frames = 0;
    unsigned long warmup = 0;
    constexpr unsigned long kMaxSeed = 0xFFFFFFFFul;
    constexpr unsigned long kMaxFrames = 1000000000ul;
    if ((argc != 3 && argc != 4) || !ParseCount(argv[1], kMaxSeed, &seed) ||
        !ParseCount(argv[2], kMaxFrames, &frames) ||
        (argc == 4 && !ParseCount(argv[3], kMaxFrames, &warmup))) {
        std::fprintf(stderr,
                     "usage: velmora-effect-replay SEED FRAMES [WARMUP] (SEED 0 to 4294967295, "
                     "FRAMES and WARMUP 0 to 1000000000)\n");
        return 2;
    }
    // The battle simulation computes rounding toward plus infinity.
    std::fesetround(FE_UPWARD);
    SetBattleEffects(MakeSoakEffects());
    CEffectManager<EffectObject>& effects = *GetBattleEffects();
    if (warmup > 0) {
        SeedRandom(static_cast<std::uint32_t>(seed) ^ 0x9E3779B9u);
        ResetWeatherGlobals();
        for (unsigned long i = 0; i < warmup; ++i) RunSoakFrame(effects);
        effects.ClearObjects();
    }
    SeedRandom(static_cast<std::uint32_t>(seed));
    ResetWeatherGlobals();
    for (unsigned long frame = 0; frame < frames; ++frame) {
        RunSoakFrame(effects);
        std::printf("%lu %016" PRIx64 "\n", frame, HashEffectState(effects));
    }
    SetBattleEffects(nullptr);
    return FinishStandardOutput("velmora-effect-replay", 0);
}
