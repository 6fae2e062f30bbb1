#pragma once

#include "fighters/nebbit/nebbit.h"
#include "support/fighter_test_bench.h"

// Two Nebbits on the shared fighter test bench: the fighter at x 480 facing right, the
// opponent at 800 facing left, both standing with full spirit.
class NebbitFixture : public FighterTestBench<Nebbit> {
  protected:
    NebbitFixture() : FighterTestBench<Nebbit>(Nebbit::kCharacterId, "nebbit") {}
};
