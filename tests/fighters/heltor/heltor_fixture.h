#pragma once

#include "fighters/heltor/heltor.h"
#include "fighters/heltor/heltor_ids.h"
#include "support/fighter_test_bench.h"

// Two Heltors on the shared fighter test bench: the fighter at x 480 facing right, the
// opponent at 800 facing left, both standing with full spirit.
class HeltorFixture : public FighterTestBench<Heltor> {
  protected:
    HeltorFixture() : FighterTestBench<Heltor>(Heltor::kCharacterId, "heltor") {}
};
