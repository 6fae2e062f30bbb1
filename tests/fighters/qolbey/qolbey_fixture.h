#pragma once

#include "fighters/qolbey/qolbey.h"
#include "support/fighter_test_bench.h"

// Two Qolbeys on the shared fighter test bench: the fighter at x 480 facing right, the
// opponent at 800 facing left, both standing with full spirit.
class QolbeyFixture : public FighterTestBench<Qolbey> {
  protected:
    QolbeyFixture() : FighterTestBench<Qolbey>(Qolbey::kCharacterId, "qolbey") {}
};
