#include "frontend/system/limited_data_mode.h"

#include <atomic>

namespace {

std::atomic<bool> g_limited{false};

}  // namespace

void SetLimitedDataMode(bool limited) {
    g_limited = limited;
}
bool IsLimitedDataMode() {
    return g_limited;
}
