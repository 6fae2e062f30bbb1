#pragma once

#include "fighters/zandow/zandow.h"
#include "support/fighter_test_bench.h"

// Two Zandows on the shared fighter test bench: the fighter at x 480 facing right, the
// opponent at 800 facing left, both standing with full spirit.
class ZandowFixture : public FighterTestBench<Zandow> {
  protected:
    ZandowFixture() : FighterTestBench<Zandow>(Zandow::kCharacterId, "zandow") {}
};
