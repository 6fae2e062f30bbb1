#pragma once

#include <cstdint>
#include <vector>

// Encodes interleaved 16-bit samples as an Ogg Vorbis file (variable bit rate at the
// given quality, -0.1 to 1).
std::vector<uint8_t> EncodeVorbis(const std::vector<int16_t>& samples, int channels, int rate,
                                  float quality = 0.4f);

// Decodes a whole Ogg Vorbis file to interleaved 16-bit samples; empty when it is not one.
std::vector<int16_t> DecodeVorbis(const std::vector<uint8_t>& file);

// A test tune whose every stretch differs from every other: a tone gliding upwards, with
// the right channel a quarter period behind the left.
std::vector<int16_t> MakeGlideTune(int channels, int rate, int frames, float amplitude = 12000.0f);
