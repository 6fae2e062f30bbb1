/*
 * Parses a text script of input changes into one ordered map per side and answers which word a
 * side holds at a given frame. Both loaders run through Read and differ only in whether a side
 * field is expected; WordAt then searches the maps they filled. Loading adds to what the maps
 * already hold, so a second script merges over the first, and a load that fails midway keeps the
 * lines stored before the bad one.
 */
#include "devtools/battle/sim_script.h"

#include <cstdlib>
#include <sstream>
#include <vector>

#include "engine/io/file_reader.h"

namespace {

// Far above any script of inputs a person or a tool writes; a device or a runaway file is
// refused before it is read.
constexpr size_t kMaxScriptBytes = size_t{16} << 20;

// The digit test rules out signs and spaces, and at most twelve digits stay far below the range of
// long long, so strtoll cannot overflow. `out` is written only on success.
bool ParseDecimal(const std::string& text, std::int64_t max, std::int64_t* out) {
    if (text.empty() || text.size() > 12) return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    if (value > max) return false;
    *out = value;
    return true;
}

// Takes one to four hex digits after an optional 0x, so the value fits sixteen bits: "0x1F" is cut
// to "1F" and gives 31. A bare "0x" is too short to lose its prefix and fails on the 'x'.
bool ParseWord(const std::string& text, std::uint16_t* out) {
    std::string digits = text;
    if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
        digits = digits.substr(2);
    }
    if (digits.empty() || digits.size() > 4) return false;
    for (char c : digits) {
        const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        if (!hex) return false;
    }
    *out = static_cast<std::uint16_t>(std::strtoul(digits.c_str(), nullptr, 16));
    return true;
}

}  // namespace

bool SimScript::Load(const std::string& path, std::string* error) {
    return Read(path, error, false);
}

bool SimScript::LoadOneSide(const std::string& path, std::string* error) {
    return Read(path, error, true);
}

bool SimScript::Read(const std::string& path, std::string* error, bool oneSide) {
    std::vector<uint8_t> bytes;
    if (!ReadWholeFile(path, &bytes, error, kMaxScriptBytes)) return false;
    std::istringstream file(std::string(bytes.begin(), bytes.end()));
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::istringstream fields(line);
        std::string frameText, sideText, wordText, extra;
        // A line of blanks yields no first field and is skipped too; `number` still advances, so
        // messages count every line.
        if (!(fields >> frameText) || frameText[0] == '#') continue;
        std::int64_t frame = 0;
        std::int64_t side = 1;
        std::uint16_t word = 0;
        const bool read = oneSide ? static_cast<bool>(fields >> wordText)
                                  : (fields >> sideText >> wordText) &&
                                        ParseDecimal(sideText, 2, &side) && side >= 1;
        if (!read || (fields >> extra) || !ParseDecimal(frameText, 100000000, &frame) ||
            !ParseWord(wordText, &word)) {
            *error = path + ":" + std::to_string(number) +
                     (oneSide ? ": expected FRAME WORD" : ": expected FRAME SIDE WORD");
            return false;
        }
        // A repeated frame of the same side overwrites the earlier word, and lines may come in any
        // frame order because the map sorts them.
        changes_[side - 1][frame] = word;
    }
    if (file.bad()) {
        *error = "cannot read " + path;
        return false;
    }
    return true;
}

std::uint16_t SimScript::WordAt(std::int64_t frame, int side) const {
    const auto& changes = changes_[side & 1];
    // The entry before the first later change is the one in force. With changes at 10 and 20,
    // frame 15 finds 20 and steps back to 10; frame 9 finds the first entry and gives 0, as an
    // empty map does.
    auto next = changes.upper_bound(frame);
    if (next == changes.begin()) return 0;
    return std::prev(next)->second;
}
