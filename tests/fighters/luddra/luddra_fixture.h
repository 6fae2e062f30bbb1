#pragma once

#include "fighters/luddra/luddra.h"
#include "support/fighter_test_bench.h"

// Two Luddras on the shared fighter test bench: the fighter at x 480 facing right, the
// opponent at 800 facing left, both standing with full spirit.
class LuddraFixture : public FighterTestBench<Luddra> {
  protected:
    LuddraFixture() : FighterTestBench<Luddra>(Luddra::kCharacterId, "luddra") {}
};
