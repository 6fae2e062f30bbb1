#pragma once

#include "fighters/halmet/halmet.h"
#include "fighters/halmet/halmet_ids.h"
#include "support/fighter_test_bench.h"

// Two Halmets on the shared fighter test bench: the fighter at x 480 facing right, the
// opponent at 800 facing left, both standing with full spirit.
class HalmetFixture : public FighterTestBench<Halmet> {
  protected:
    HalmetFixture() : FighterTestBench<Halmet>(Halmet::kCharacterId, "halmet") {}
};
