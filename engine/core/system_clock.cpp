/*
 * Backs the engine's clock interface with the platform's time, sleep and event wait, through one
 * shared instance built on the first call to GetSystemClock.
 */
#include "engine/core/iclock.h"
#include "platform/clock.h"

namespace {

class SystemClock : public IClock {
  public:
    uint32_t NowMs() override { return platform::GetTimeMs(); }
    void SleepMs(uint32_t milliseconds) override { platform::SleepMs(milliseconds); }
    void SleepMsUnlessWoken(uint32_t milliseconds, platform::AutoResetEvent* wake) override {
        wake->WaitFor(milliseconds);
    }
};

}  // namespace

IClock* GetSystemClock() {
    static SystemClock clock;
    return &clock;
}
