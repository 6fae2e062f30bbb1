#pragma once

#include "fighters/dovrak/dovrak.h"
#include "support/fighter_test_bench.h"

// Two Dovraks on the shared fighter test bench: the fighter at x 480 facing right, the
// opponent at 800 facing left, both standing with full spirit.
class DovrakFixture : public FighterTestBench<Dovrak> {
  protected:
    DovrakFixture() : FighterTestBench<Dovrak>(Dovrak::kCharacterId, "dovrak") {}
};
