// Clang builds run libFuzzer: when VELMORA_FUZZ_SEED_DIR names a folder, the target's
// seeds are written into it before the search starts, so the folder can be given as
// the corpus.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* folder = std::getenv("VELMORA_FUZZ_SEED_DIR");
    if (!folder) return 0;
    int index = 0;
    for (const std::vector<uint8_t>& seed : FuzzSeeds()) {
        const std::string path = std::string(folder) + "/seed-" + std::to_string(index++);
        if (FILE* out = std::fopen(path.c_str(), "wb")) {
            std::fwrite(seed.data(), 1, seed.size(), out);
            std::fclose(out);
        }
    }
    return 0;
}
