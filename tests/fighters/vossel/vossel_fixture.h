#pragma once

#include <cstdint>

#include "fighters/vossel/vossel.h"
#include "support/fighter_test_bench.h"

// Two Vossels on the shared fighter test bench: the fighter at x 480 facing right, the
// opponent at 800 facing left, both standing with full spirit. The pool gives an ended
// object's slot to the next object made, of any kind, so a test reads a pointer it keeps
// across frames only while the bench's StillLive holds.
class VosselFixture : public FighterTestBench<Vossel> {
  protected:
    VosselFixture() : FighterTestBench<Vossel>(Vossel::kCharacterId, "vossel") {}

    // Frames until `done` holds while `o` is still a live object of `id` (at most `limit`);
    // -1 when it ended first or the limit ran out.
    template <typename Done>
    int RunUntilLive(const CharacterObject* o, std::int16_t id, Done done, int limit) {
        for (int frame = 1; frame <= limit; ++frame) {
            RunFrame();
            if (!StillLive(o, id)) return -1;
            if (done()) return frame;
        }
        return -1;
    }
};

// The fixture of the tests that follow a move's objects: a hand to cast from and the live
// objects of one part.
class VosselObjectFixture : public VosselFixture {
  protected:
    // The card in front, then `spare` cards `behind` it.
    void HoldCards(std::uint16_t card, int spare = 1, std::uint16_t behind = 100) {
        fighter->hand = {{card, 1, {}}};
        for (int i = 0; i < spare; ++i) fighter->hand.push_back({behind, 1, {}});
        fighter->handCount = static_cast<std::uint8_t>(fighter->hand.size());
    }
    // The first live object of action `id` in `part`, or null.
    VosselObject* Find(std::int16_t id, std::int16_t part) {
        for (CharacterObject* o : Objects(*fighter, id)) {
            if (o->part == part) return static_cast<VosselObject*>(o);
        }
        return nullptr;
    }
    // The objects of `id` made in part `part` (the third parameter) since the trace began.
    int MadeCount(std::int16_t id, float part) {
        int n = 0;
        for (const TracedFrame& traced : Trace(0)) {
            for (const TracedObject& made : traced.created) {
                n += made.action == id && made.params.size() >= 3 && made.params[2] == part;
            }
        }
        return n;
    }
    int Count(std::int16_t id, std::int16_t part) {
        int n = 0;
        for (CharacterObject* o : Objects(*fighter, id)) n += o->part == part;
        return n;
    }
};
