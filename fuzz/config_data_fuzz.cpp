// Reads the input as a settings file: a refused file leaves the record untouched, and an
// accepted one holds values in range and writes back to a file that reads back to it.
#include <cstdlib>

#include "frontend/playerdata/config_data.h"
#include "fuzz/fuzz_target.h"

std::vector<std::vector<uint8_t>> FuzzSeeds() {
    ConfigData full;
    full.profileFile[0] = "player.pf";
    full.connectionHistory = {"10.0.0.2:10800", "192.168.1.20:7000", ""};
    full.difficulty = 3;
    full.replaySaving = 0;
    return {EncodeConfigData(ConfigData(), 210), EncodeConfigData(full, 210 + 0x10000)};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const ConfigData defaults;
    ConfigData config;
    const ConfigDecodeResult result = DecodeConfigData(data, size, &config);
    if (!result.accepted) {
        if (EncodeConfigData(config, 0) != EncodeConfigData(defaults, 0)) std::abort();
        return 0;
    }
    if (config.connectionHistory.size() > kConfigHistoryCap) std::abort();
    if (config.difficulty > 3 || config.musicVolume > 100 || config.replaySaving > 4) std::abort();
    const std::vector<uint8_t> written = EncodeConfigData(config, result.stamp);
    ConfigData again;
    const ConfigDecodeResult reread = DecodeConfigData(written.data(), written.size(), &again);
    if (!reread.accepted || !reread.problem.empty()) std::abort();
    // An empty name is stored with length 0, which reads back as "keep the name".
    for (int i = 0; i < 2; ++i) {
        if (config.profileFile[i].empty()) config.profileFile[i] = defaults.profileFile[i];
    }
    if (EncodeConfigData(again, result.stamp) != EncodeConfigData(config, result.stamp)) {
        std::abort();
    }
    return 0;
}
