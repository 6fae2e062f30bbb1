#pragma once

#include "fighters/vossel/vossel.h"
#include "support/fighter_test_bench.h"

// Two Vossels on the shared fighter test bench: the fighter at x 480 facing right, the
// opponent at 800 facing left, both standing with full spirit.
class VosselFixture : public FighterTestBench<Vossel> {
  protected:
    VosselFixture() : FighterTestBench<Vossel>(Vossel::kCharacterId, "vossel") {}
};
