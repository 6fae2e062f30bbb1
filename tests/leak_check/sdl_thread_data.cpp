// SDL keeps a block of per-thread data (error text, current GL context) for the main thread
// too, reachable only through thread-local storage. When the sanitizer tree reruns a program
// without TLS roots (scripts/run_sanitized_test.sh), that block would be reported as lost, so
// every test program frees it once its tests have run.
#include <SDL.h>
#include <gtest/gtest.h>

namespace {

class FreeSdlThreadData : public ::testing::Environment {
  public:
    void TearDown() override { SDL_TLSCleanup(); }
};

[[maybe_unused]] ::testing::Environment* const kFreeSdlThreadData =
    ::testing::AddGlobalTestEnvironment(new FreeSdlThreadData);

}  // namespace
