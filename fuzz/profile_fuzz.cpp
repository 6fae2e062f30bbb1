// Reads the input as a profile file: a refused one leaves the profile untouched, and an
// accepted one writes back to the bytes it was read from, up to the end of its decks.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "frontend/playerdata/profile.h"
#include "fuzz/fuzz_target.h"

std::vector<std::vector<uint8_t>> FuzzSeeds() {
    Profile profile;
    profile.SetDefaults();
    std::vector<std::vector<uint8_t>> seeds = {profile.Encode()};
    profile.decks[3][2] = CardDeck(255, 201);
    profile.decks[19][3].clear();
    profile.SetDevice(1);
    seeds.push_back(profile.Encode());
    return seeds;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Profile profile;
    const std::vector<uint8_t> before = profile.Encode();
    std::string problem;
    if (!profile.Decode(data, size, &problem)) {
        if (problem.empty() || profile.Encode() != before) std::abort();
        return 0;
    }
    const std::vector<uint8_t> written = profile.Encode();
    if (written.size() > size || !std::equal(written.begin(), written.end(), data)) std::abort();
    return 0;
}
