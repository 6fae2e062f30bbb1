#pragma once

#include <cstdint>
#include <vector>

#include "support/traced_frame.h"

// An object a fighter's action made, with where the action stood at the end of the frame
// that made it.
struct MadeObject : TracedObject {
    int tick = 0;  // the frame of the run that made it (1: the first frame run)
    std::int16_t fighterPart = 0;
    std::int16_t fighterFrame = 0;
    float fighterX = 0.0f;
};

// How the fighter test bench plays one action to its end (FighterTestBench::RunAction).
struct ActionRunSettings {
    int button = -1;    // this button's count is written every frame (-1: none is touched)
    bool held = false;  // and rises from 1 on the first frame while held, else stays 0
    bool air = false;   // the action starts 300 up
    int limit = 400;    // frames at the most
};

// What one action did from its start until it ended (the opponent far away).
struct ActionRun {
    std::vector<MadeObject> made;     // by the action itself, in order
    std::vector<std::int16_t> parts;  // the parts it played, in order
    // Spirit paid and card gauge won: every drop and every rise counted, so spirit that
    // regenerates after a payment cannot hide a second one and gauge that drains is not the
    // action's.
    std::int32_t spent = 0;
    std::int32_t gauge = 0;
    int frames = 0;
    std::int16_t ending = 0;  // the action the fighter was in when the run stopped

    // The objects made with action id `id`, in order.
    std::vector<MadeObject> Only(std::int16_t id) const {
        std::vector<MadeObject> found;
        for (const MadeObject& m : made) {
            if (m.action == id) found.push_back(m);
        }
        return found;
    }
};
