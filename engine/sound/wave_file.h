#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/sound/wave_data.h"

// A RIFF wave file: "RIFF", size, "WAVE", a "fmt " chunk, then at once a "data" chunk;
// no other chunk may stand between them. A format chunk longer than the 18-byte record
// has its extra bytes skipped. False, the sound untouched, when a tag differs, a size
// runs past the file, the format is shorter than 16 bytes or names no channels or
// block size, or the data chunk is empty.
bool DecodeRiffWave(const uint8_t* bytes, size_t size, WaveData* wave);

// The packed sound format (".cv3"): the 18-byte format record, u32 data size, samples.
// A data size of 0 gives an empty sound.
bool DecodePackedWave(const uint8_t* bytes, size_t size, WaveData* wave);

// A RIFF wave file of the sound, in the form DecodeRiffWave reads (a 16-byte format
// chunk when the extra size is 0, else the whole 18-byte record).
std::vector<uint8_t> EncodeRiffWave(const WaveData& wave);
std::vector<uint8_t> EncodePackedWave(const WaveData& wave);

// Loaders of sound data files: the plain ".wav", or its packed ".cv3" when packed data
// is on. False when the file cannot be opened or is not a whole, sane sound.
bool ReadRiffWave(WaveData* wave, std::string_view path);
bool ReadPackedWave(WaveData* wave, std::string_view path);
bool LoadWaveFile(WaveData* wave, std::string_view path);
