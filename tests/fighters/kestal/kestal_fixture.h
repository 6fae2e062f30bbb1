#pragma once

#include "fighters/kestal/kestal.h"
#include "support/fighter_test_bench.h"

// Two Kestals on the shared fighter test bench: the fighter at x 480 facing right, the
// opponent at 800 facing left, both standing with full spirit.
class KestalFixture : public FighterTestBench<Kestal> {
  protected:
    KestalFixture() : FighterTestBench<Kestal>(Kestal::kCharacterId, "kestal") {}
};
