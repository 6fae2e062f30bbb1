#pragma once

#include "fighters/orvane/orvane.h"
#include "support/fighter_test_bench.h"

// Two Orvanes on the shared fighter test bench: the fighter at x 480 facing right, the
// opponent at 800 facing left, both standing with full spirit.
class OrvaneFixture : public FighterTestBench<Orvane> {
  protected:
    OrvaneFixture() : FighterTestBench<Orvane>(Orvane::kCharacterId, "orvane") {}
};
