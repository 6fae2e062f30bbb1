/*
 * Converts whole strings with iconv and single codes with a lookup table. Both string functions go
 * through Convert, which opens a converter for each call. ShiftJisCodeToUnicode reads a table
 * built once, on the first lookup, so that lookup is much slower than later ones.
 */
#include "platform/shift_jis.h"

#include <iconv.h>

#include <array>
#include <cerrno>
#include <mutex>
#include <vector>

namespace platform {
namespace {

// "CP932" and not "SHIFT_JIS": the latter maps 0x5C, 0x7E and 0x8160 differently and
// rejects the vendor extensions.
constexpr const char* kCodePage = "CP932";

bool Convert(const char* to, const char* from, std::string_view in, std::string* out) {
    out->clear();
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return false;
    // Four bytes per input byte covers the growth: a one-byte half-width katakana takes three in
    // UTF-8.
    std::vector<char> buffer(in.size() * 4 + 16);
    char* src = const_cast<char*>(in.data());
    size_t src_left = in.size();
    char* dst = buffer.data();
    size_t dst_left = buffer.size();
    size_t result = iconv(cd, &src, &src_left, &dst, &dst_left);
    // The second call flushes what the converter still holds. A character cut off at the end of
    // the input makes the first call fail, and with it the whole conversion.
    bool ok = result != static_cast<size_t>(-1) &&
              iconv(cd, nullptr, nullptr, &dst, &dst_left) != static_cast<size_t>(-1);
    iconv_close(cd);
    if (!ok) return false;
    out->assign(buffer.data(), buffer.size() - dst_left);
    return true;
}

// The gap from 0xA0 to 0xDF is left out because half-width katakana there are single bytes.
bool IsLeadByte(uint32_t b) {
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

// Every one- and two-byte code, converted once.
const std::vector<uint16_t>& CodeTable() {
    static std::vector<uint16_t> table;
    static std::once_flag once;
    std::call_once(once, [] {
        table.assign(0x10000, 0);
        iconv_t cd = iconv_open("UTF-32LE", kCodePage);
        // The table then stays all zeros, and since the once flag is set, no later call tries
        // again.
        if (cd == reinterpret_cast<iconv_t>(-1)) return;
        for (uint32_t code = 0; code < 0x10000; ++code) {
            char bytes[2];
            size_t length;
            if (code < 0x100) {
                if (IsLeadByte(code)) continue;
                bytes[0] = static_cast<char>(code);
                length = 1;
            } else {
                if (!IsLeadByte(code >> 8) || (code & 0xFF) < 0x40) continue;
                bytes[0] = static_cast<char>(code >> 8);
                bytes[1] = static_cast<char>(code & 0xFF);
                length = 2;
            }
            char* src = bytes;
            uint32_t unicode = 0;
            char* dst = reinterpret_cast<char*>(&unicode);
            size_t dst_left = sizeof(unicode);
            // Resets the converter so that a rejected code cannot affect the next.
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
            // Only a code that yields exactly one character of at most 16 bits is stored: 0x82A0
            // becomes 0x3042. Others keep 0.
            if (iconv(cd, &src, &length, &dst, &dst_left) != static_cast<size_t>(-1) &&
                dst_left == 0 && unicode <= 0xFFFF) {
                table[code] = static_cast<uint16_t>(unicode);
            }
        }
        iconv_close(cd);
    });
    return table;
}

}  // namespace

bool Utf8ToShiftJis(std::string_view utf8, std::string* sjis) {
    return Convert(kCodePage, "UTF-8", utf8, sjis);
}

bool ShiftJisToUtf8(std::string_view sjis, std::string* utf8) {
    return Convert("UTF-8", kCodePage, sjis, utf8);
}

uint32_t ShiftJisCodeToUnicode(uint32_t code) {
    if (code == 0 || code > 0xFFFF) return 0;
    return CodeTable()[code];
}

}  // namespace platform
