/*
 * Fills a fixed-size name field, zeroed first so that nothing of an earlier name remains, and
 * reads it back.
 */
#include "battle/player_name.h"

#include <cstring>

void PlayerNameField::Assign(const void* data, std::size_t length) {
    bytes_.fill('\0');
    if (!data) return;
    const char* text = static_cast<const char*>(data);
    // Leaves the last byte zero: 40 bytes of input keep 31.
    const std::size_t limit = length < kSize - 1 ? length : kSize - 1;
    for (std::size_t i = 0; i < limit && text[i] != '\0'; ++i) bytes_[i] = text[i];
}

std::string PlayerNameField::Text() const {
    return std::string(bytes_.data(), strnlen(bytes_.data(), kSize));
}
