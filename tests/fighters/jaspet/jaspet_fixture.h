#pragma once

#include "fighters/jaspet/jaspet.h"
#include "fighters/jaspet/jaspet_ids.h"
#include "support/fighter_test_bench.h"

// Two Jaspets on the shared fighter test bench: the fighter at x 480 facing right, the
// opponent at 800 facing left, both standing with full spirit.
class JaspetFixture : public FighterTestBench<Jaspet> {
  protected:
    JaspetFixture() : FighterTestBench<Jaspet>(Jaspet::kCharacterId, "jaspet") {}
};
