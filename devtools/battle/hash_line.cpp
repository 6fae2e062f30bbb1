/*
 * Formats one line in a stack buffer and sends it to stdio in one write, after a separate write
 * for any prefix.
 */
#include "devtools/battle/hash_line.h"

#include <charconv>
#include <cstring>

void WriteHashLine(std::FILE* file, std::string_view prefix, std::int64_t frame,
                   std::uint64_t hash) {
    if (!prefix.empty()) std::fwrite(prefix.data(), 1, prefix.size(), file);
    // "frame ", at most 20 characters of a frame, " hash ", 16 digits and the newline.
    char line[64];
    constexpr std::string_view kFrame = "frame ";
    constexpr std::string_view kHash = " hash ";
    char* at = line;
    std::memcpy(at, kFrame.data(), kFrame.size());
    at = std::to_chars(at + kFrame.size(), line + sizeof line, frame).ptr;
    std::memcpy(at, kHash.data(), kHash.size());
    at += kHash.size();
    constexpr char kDigits[] = "0123456789abcdef";
    // Starts at the top four bits and keeps leading zeros, so the width is fixed: 0x2a gives
    // fourteen zeros, then 2a.
    for (int shift = 60; shift >= 0; shift -= 4) *at++ = kDigits[(hash >> shift) & 0xF];
    *at++ = '\n';
    std::fwrite(line, 1, static_cast<std::size_t>(at - line), file);
}
