/*
 * Holds the process-wide packed-data switch, off until set, and derives packed file names.
 */
#include "engine/io/packed_data.h"

#include <atomic>

namespace {
std::atomic<bool> packed_data_enabled{false};
}  // namespace

bool IsPackedDataEnabled() {
    return packed_data_enabled.load(std::memory_order_relaxed);
}

void SetPackedDataEnabled(bool enabled) {
    packed_data_enabled.store(enabled, std::memory_order_relaxed);
}

std::optional<std::string> PackedName(std::string_view name, std::string_view packed_extension) {
    // The extension lengths must match: "a/b.txt" with ".cv0" gives "a/b.cv0", while "txt" gives
    // none.
    if (name.size() < 4 || packed_extension.size() != 4) return std::nullopt;
    std::string packed(name.substr(0, name.size() - 4));
    packed += packed_extension;
    return packed;
}
