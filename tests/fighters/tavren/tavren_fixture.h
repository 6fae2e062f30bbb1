#pragma once

#include "fighters/tavren/tavren.h"
#include "support/fighter_test_bench.h"
#include "support/recorded_script_events.h"

// Two Tavrens on the shared fighter test bench: the fighter at x 480 facing right, the
// opponent at 800 facing left, both standing with full spirit.
class TavrenFixture : public FighterTestBench<Tavren> {
  protected:
    TavrenFixture() : FighterTestBench<Tavren>(Tavren::kCharacterId, "tavren") {}

    RecordedScriptEvents scriptEvents;
};
