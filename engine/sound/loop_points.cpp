/*
 * Finds a music track's loop by searching its companion file for tags and reading a number at a
 * fixed distance after each. ReadLoopPoints derives the name, loads the bytes, scans them and
 * converts samples to seconds. Its early returns leave both results at 0.
 */
#include "engine/sound/loop_points.h"

#include <cstring>
#include <vector>

#include "engine/io/data_file.h"

namespace {

// Companion files hold a cue chunk and a short list; anything larger is not one.
constexpr size_t kMaxLoopPointFileBytes = 1 << 20;

uint32_t ReadU32(const uint8_t* bytes) {
    return uint32_t{bytes[0]} | uint32_t{bytes[1]} << 8 | uint32_t{bytes[2]} << 16 |
           uint32_t{bytes[3]} << 24;
}

}  // namespace

void ScanLoopPoints(const uint8_t* bytes, size_t size, uint32_t* start, uint32_t* length) {
    *start = 0;
    *length = 0;
    // The 20 is the 16-byte distance plus the 4 bytes of the number, so both reads stay inside the
    // data.
    for (size_t i = 0; i + 20 <= size; ++i) {
        if (std::memcmp(bytes + i, "cue", 3) == 0) *start = ReadU32(bytes + i + 16);
        if (std::memcmp(bytes + i, "adtl", 4) == 0) *length = ReadU32(bytes + i + 16);
    }
}

std::string LoopPointFileName(const std::string& music_name) {
    if (music_name.size() < 3) return {};
    return music_name.substr(0, music_name.size() - 3) + "sfl";
}

void ReadLoopPoints(const std::string& music_name, uint32_t rate, double* loop_start,
                    double* loop_end) {
    *loop_start = 0;
    *loop_end = 0;
    const std::string name = LoopPointFileName(music_name);
    CDataFile file;
    if (name.empty() || rate == 0 || !file.Open(name)) return;
    std::vector<uint8_t> bytes;
    if (!ReadRemainingBytes(*file.GetReader(), kMaxLoopPointFileBytes, &bytes)) {
        ReportRejectedFile(name, "unreadable or too large for loop points");
        return;
    }
    uint32_t start = 0, length = 0;
    ScanLoopPoints(bytes.data(), bytes.size(), &start, &length);
    // The length counts from the start: start 44100 and length 88200 at rate 44100 loop from 1.0
    // to 3.0 seconds.
    if (start == 0 || length == 0) return;
    *loop_start = static_cast<double>(start) / rate;
    *loop_end = (static_cast<double>(start) + length) / rate;
}
