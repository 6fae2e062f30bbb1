// Reads the input as a replay file: a refused one leaves the contents untouched and says
// why, and an accepted one writes back to the bytes it was read from, up to the end of its
// last record.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "frontend/playerdata/replay_file.h"
#include "fuzz/fuzz_target.h"

std::vector<std::vector<uint8_t>> FuzzSeeds() {
    ReplayFileContents contents;
    contents.stamp = 210;
    contents.header[kReplayHeaderGameMode] = 3;
    contents.header[kReplayHeaderRecordCount] = 1;
    contents.header[kReplayHeaderRecordedPlayers] = 3;
    ReplayMatchRecord& record = contents.records.emplace_back();
    record.character[1] = 1;
    record.deck[0] = {100, 101, 102, 200};
    record.seed = 0x12345678;
    for (uint16_t word = 0; word < 64; ++word) record.inputs.push_back(word * 37 & 0xFFFF);
    std::vector<std::vector<uint8_t>> seeds = {EncodeReplayFile(contents)};
    contents.header[kReplayHeaderGameMode] = 0;
    contents.header[kReplayHeaderRecordCount] = 3;
    contents.header[kReplayHeaderRecordedPlayers] = 1;
    contents.records.resize(3);
    contents.records[2].deck[1] = {7};
    seeds.push_back(EncodeReplayFile(contents));
    return seeds;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ReplayFileContents contents;
    contents.stamp = 0xFEEDFACE;
    std::string problem;
    if (!DecodeReplayFile(data, size, &contents, &problem)) {
        if (problem.empty() || contents.stamp != 0xFEEDFACE || !contents.records.empty()) {
            std::abort();
        }
        return 0;
    }
    if (contents.records.size() != contents.header[kReplayHeaderRecordCount]) std::abort();
    const std::vector<uint8_t> written = EncodeReplayFile(contents);
    if (written.size() > size || !std::equal(written.begin(), written.end(), data)) std::abort();
    return 0;
}
