// The soak's verdict must see a link that loses more than the faults it injected.
#include <gtest/gtest.h>

#include "devtools/net/net_soak.h"

namespace {

TEST(SoakVerdict, LossBeyondTheInjectedFaultsFailsTheRun) {
    struct Case {
        double injectedLoss;
        uint64_t sent;
        uint64_t received;
        bool passes;
    };
    const Case cases[] = {
        {0.0, 1000, 1000, true},  {0.0, 1000, 960, true},  // a few in flight at the end
        {0.0, 1000, 820, false},                           // 18 % lost on a clean link
        {0.2, 1000, 800, true},   {0.2, 1000, 600, false},
        {0.05, 1000, 1010, true},  // duplicates arrive twice
    };
    for (const Case& test : cases) {
        SoakResult result;
        result.joined = result.nodes = 1;
        result.expectedDelivery = 1 - test.injectedLoss;
        result.sent = test.sent;
        result.received = test.received;
        EXPECT_EQ(result.Passed(), test.passes)
            << "loss " << test.injectedLoss << ", " << test.received << " of " << test.sent;
    }
    SoakResult backedUp;
    backedUp.expectedDelivery = 1;
    backedUp.backlog = SoakResult::kMaxBacklog + 1;
    EXPECT_FALSE(backedUp.Passed());
}

}  // namespace
