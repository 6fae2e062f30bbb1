// Reads the input as a stored progress file and as its plain content: a damaged one is
// refused without reading outside the input, and an accepted plain content writes back
// to content that reads the same.
#include <cstdlib>
#include <string>

#include "frontend/playerdata/score_data.h"
#include "fuzz/fuzz_target.h"

std::vector<std::vector<uint8_t>> FuzzSeeds() {
    ScoreData score;
    score.loaded = 1;
    score.storyClearMask = 3;
    score.heardMusic = {1, 2};
    score.availableStages = {10, 31};
    score.commonCardCounts = {{1, 4}};
    score.characterCardCounts[0] = {{100, 2}};
    score.storyCards[0] = {{2, 0, 7, 1, 0, 50}};
    const std::vector<uint8_t> plain = EncodeScorePlain(score, 210);
    return {plain, PackScoreFile(plain)};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<uint8_t> plain;
    if (UnpackScoreFile(data, size, &plain) && plain.size() > kScoreFileMaxSize) std::abort();
    plain.assign(data, data + size);
    ScoreData score;
    std::string problem;
    if (!DecodeScorePlain(plain.data(), plain.size(), &score, &problem)) {
        if (problem.empty()) std::abort();
        return 0;
    }
    const std::vector<uint8_t> written = EncodeScorePlain(score, 0);
    ScoreData again;
    if (!DecodeScorePlain(written.data(), written.size(), &again, &problem)) std::abort();
    if (EncodeScorePlain(again, 0) != written) std::abort();
    return 0;
}
