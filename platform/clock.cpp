/*
 * Wraps the steady clock and thread sleep.
 */
#include "platform/clock.h"

#include <chrono>
#include <thread>

namespace platform {

uint32_t GetTimeMs() {
    using namespace std::chrono;
    auto now = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    // Keeps the low 32 bits, so the value restarts from zero about every 49.7 days.
    return static_cast<uint32_t>(now);
}

void SleepMs(uint32_t milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

}  // namespace platform
