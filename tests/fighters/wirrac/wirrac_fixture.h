#pragma once

#include "fighters/wirrac/wirrac.h"
#include "support/fighter_test_bench.h"

// Two Wirracs on the shared fighter test bench: the fighter at x 480 facing right, the
// opponent at 800 facing left, both standing with full spirit.
class WirracFixture : public FighterTestBench<Wirrac> {
  protected:
    WirracFixture() : FighterTestBench<Wirrac>(Wirrac::kCharacterId, "wirrac") {}
};
