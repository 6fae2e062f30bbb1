/*
 * Holds the data mode in an atomic flag, next to two fixed join identifiers. The flag does not
 * choose between them: the caller does, by the function it calls.
 */
#include "frontend/system/limited_data_mode.h"

#include <atomic>
#include <cstring>

namespace {

std::atomic<bool> limited{false};

// Fixed across builds that must meet; they only have to differ from each other.
constexpr uint8_t kFullDataJoin[16] = {0x56, 0x4C, 0x4D, 0x52, 0x34, 0x38, 0x32, 0x2D,
                                       0x46, 0x55, 0x4C, 0x4C, 0x9E, 0x21, 0x7B, 0x03};
constexpr uint8_t kLimitedDataJoin[16] = {0x56, 0x4C, 0x4D, 0x52, 0x34, 0x38, 0x32, 0x2D,
                                          0x4C, 0x49, 0x4D, 0x54, 0x5A, 0xC4, 0x10, 0xE7};

}  // namespace

void SetLimitedDataMode(bool value) {
    limited = value;
}

bool IsLimitedDataMode() {
    return limited;
}

void FullDataJoinIdentifier(JoinIdentifier* out) {
    // The length is that of the destination, 16 bytes, so the table must be no shorter.
    std::memcpy(out->bytes, kFullDataJoin, sizeof(out->bytes));
}

void LimitedDataJoinIdentifier(JoinIdentifier* out) {
    std::memcpy(out->bytes, kLimitedDataJoin, sizeof(out->bytes));
}
