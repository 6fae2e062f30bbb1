#pragma once

#include "fighters/ostlin/ostlin.h"
#include "fighters/ostlin/ostlin_ids.h"
#include "support/fighter_test_bench.h"

// Two Ostlins on the shared fighter test bench: the fighter at x 480 facing right, the
// opponent at 800 facing left, both standing with full spirit.
class OstlinFixture : public FighterTestBench<Ostlin> {
  protected:
    OstlinFixture() : FighterTestBench<Ostlin>(Ostlin::kCharacterId, "ostlin") {}
};
