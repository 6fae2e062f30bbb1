#pragma once

#include "fighters/grubbar/grubbar.h"
#include "support/fighter_test_bench.h"

// Two Grubbars on the shared fighter test bench: the fighter at x 480 facing right, the
// opponent at 800 facing left, both standing with full spirit.
class GrubbarFixture : public FighterTestBench<Grubbar> {
  protected:
    GrubbarFixture() : FighterTestBench<Grubbar>(Grubbar::kCharacterId, "grubbar") {}
};
