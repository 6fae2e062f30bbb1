#pragma once

#include <cstdint>
#include <vector>

// A loop-point companion file of a music track: a RIFF file with one cue point at the
// loop start and one labelled-text entry whose sample length is the loop's length.
std::vector<uint8_t> MakeLoopPointFile(uint32_t loop_start_samples, uint32_t loop_length_samples);
