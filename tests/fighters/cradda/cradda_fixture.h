#pragma once

#include "fighters/cradda/cradda.h"
#include "support/fighter_test_bench.h"

// Two Craddas on the shared fighter test bench: the fighter at x 480 facing right, the
// opponent at 800 facing left, both standing with full spirit.
class CraddaFixture : public FighterTestBench<Cradda> {
  protected:
    CraddaFixture() : FighterTestBench<Cradda>(Cradda::kCharacterId, "cradda") {}
};
