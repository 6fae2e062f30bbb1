#pragma once

#include "fighters/cradda/cradda.h"
#include "support/fighter_test_bench.h"

// Two Craddas on the shared fighter test bench: the fighter at x 480 facing right, the
// opponent at 800 facing left, both standing with full spirit.
class CraddaFixture : public FighterTestBench<Cradda> {
  protected:
    CraddaFixture() : FighterTestBench<Cradda>(Cradda::kCharacterId, "cradda") {}

    // The bench's StillLive by action id stands beside this one by handle.
    using FighterTestBench<Cradda>::StillLive;
    using ObjectHandle = decltype(CharacterObject::handle);
    // Whether the object made as `o` with `handle` still lives. The pool gives an ended
    // object's slot to the next object made (often of the same action), so a test following an
    // object across ticks never reads `o` itself until it is found among the live objects
    // with the handle it was made with.
    bool StillLive(const CharacterObject* o, ObjectHandle handle) const {
        for (const CharacterObject* live : fighter->objects->GetObjectList()) {
            if (live == o && live->handle == handle && live->alive) return true;
        }
        return false;
    }
};
