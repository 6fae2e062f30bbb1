#pragma once

#include "fighters/vindra/vindra.h"
#include "fighters/vindra/vindra_ids.h"
#include "support/fighter_test_bench.h"

// Two Vindras on the shared fighter test bench: the fighter at x 480 facing right, the
// opponent at 800 facing left, both standing with full spirit.
class VindraFixture : public FighterTestBench<Vindra> {
  protected:
    VindraFixture() : FighterTestBench<Vindra>(Vindra::kCharacterId, "vindra") {}
};
