// Decodes the input as a RIFF wave and as a packed sound.
#include "engine/sound/wave_file.h"
#include "fuzz/fuzz_target.h"

std::vector<std::vector<uint8_t>> FuzzSeeds() {
    WaveData wave;
    wave.format = {1, 2, 44100, 176400, 4, 16, 0};
    wave.samples.assign(64, 0x40);
    wave.size = 64;
    WaveData extended = wave;
    extended.format.extra_size = 2;
    return {EncodeRiffWave(wave), EncodeRiffWave(extended), EncodePackedWave(wave)};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    WaveData wave;
    DecodeRiffWave(data, size, &wave);
    DecodePackedWave(data, size, &wave);
    return 0;
}
