#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Loop points of a music track in samples, taken from its companion file by scanning the
// bytes: the u32 16 bytes after the last "cue" is the loop start, the u32 16 bytes after
// the last "adtl" the loop length. A tag whose u32 would run past the end is skipped;
// a number that is not found stays 0.
void ScanLoopPoints(const uint8_t* bytes, size_t size, uint32_t* start, uint32_t* length);

// The companion file's name: the music file's name with its last three characters
// replaced by "sfl". Empty when the name is shorter than that.
std::string LoopPointFileName(const std::string& music_name);

// Reads the companion file of a music track and gives the loop in seconds at the rate.
// Both stay 0 (the track plays once) when the file is missing or either number is 0.
void ReadLoopPoints(const std::string& music_name, uint32_t rate, double* loop_start,
                    double* loop_end);
