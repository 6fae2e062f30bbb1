// velmora-effect-replay SEED FRAMES [WARMUP]: runs FRAMES frames of random battle-effect
// traffic from SEED and prints "frame hash" for each. With WARMUP, that many frames of other
// traffic run first and are cleared away, so the run starts on a used pool. --help prints
// the usage, exit 0; a bad argument is named in one line, exit 2.
#include <cfenv>
#include <cinttypes>
#include <cstdio>
#include <string>

#include "devtools/effects/effect_soak.h"
#include "devtools/io/argument_refusal.h"
#include "devtools/io/number_argument.h"
#include "devtools/io/output_stream.h"
#include "effects/effect_state_hash.h"
#include "effects/weather_globals.h"
#include "engine/core/random.h"
#include "platform/file_system.h"

namespace {

constexpr const char* kTool = "velmora-effect-replay";
constexpr const char* kForm = "SEED FRAMES [WARMUP]";
constexpr long long kMaxSeed = 0xFFFFFFFFll;
constexpr long long kMaxFrames = 1000000000ll;

// Asked for with --help; a bad argument gets one line naming it instead.
int Usage() {
    std::printf(
        "usage: velmora-effect-replay SEED FRAMES [WARMUP] (SEED 0 to 4294967295, FRAMES and "
        "WARMUP 0 to 1000000000)\n");
    return 0;
}

// The count `name` from `text`, 0 to max; false after naming it in one line.
bool ReadCount(const char* name, const char* text, long long max, long long* value) {
    if (ParseNumberArgument(text, 0, max, value)) return true;
    RefuseValue(kTool, name, text, "not a whole number from 0 to " + std::to_string(max));
    return false;
}

int RunReplay(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]) == "--help") return Usage();
    if (argc < 3) {
        return RefuseArguments(kTool, std::string(argc < 2 ? "SEED" : "FRAMES") + " is missing (" +
                                          kForm + "; --help prints the usage)");
    }
    if (argc > 4)
        return RefuseArguments(
            kTool, ShownArgument(argv[4]) + " is one argument too many (" + kForm + ")");
    long long seed = 0;
    long long frames = 0;
    long long warmup = 0;
    if (!ReadCount("SEED", argv[1], kMaxSeed, &seed) ||
        !ReadCount("FRAMES", argv[2], kMaxFrames, &frames) ||
        (argc == 4 && !ReadCount("WARMUP", argv[3], kMaxFrames, &warmup))) {
        return 2;
    }
    // The battle simulation computes rounding toward plus infinity.
    std::fesetround(FE_UPWARD);
    SetBattleEffects(MakeSoakEffects());
    CEffectManager<EffectObject>& effects = *GetBattleEffects();
    if (warmup > 0) {
        SeedRandom(static_cast<std::uint32_t>(seed) ^ 0x9E3779B9u);
        ResetWeatherGlobals();
        for (long long i = 0; i < warmup; ++i) RunSoakFrame(effects);
        effects.ClearObjects();
    }
    SeedRandom(static_cast<std::uint32_t>(seed));
    ResetWeatherGlobals();
    for (long long frame = 0; frame < frames; ++frame) {
        RunSoakFrame(effects);
        std::printf("%lld %016" PRIx64 "\n", frame, HashEffectState(effects));
    }
    SetBattleEffects(nullptr);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    platform::FailWritesPastTheFileSizeLimit();
    return FinishStandardOutput(kTool, RunReplay(argc, argv));
}
