#pragma once

#include "fighters/morvath/morvath.h"
#include "support/fighter_test_bench.h"

// Two Morvaths on the shared fighter test bench: the fighter at x 480 facing right, the
// opponent at 800 facing left, both standing with full spirit.
class MorvathFixture : public FighterTestBench<Morvath> {
  protected:
    MorvathFixture() : FighterTestBench<Morvath>(Morvath::kCharacterId, "morvath") {}
};
