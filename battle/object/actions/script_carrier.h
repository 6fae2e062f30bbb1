#pragma once

#include <cstdint>

class CharacterObjectExBase;

// The scripted carrier 999 of scenario event 8, whose parts each module numbers its own way:
// it carries its owner along (x) until it leaves the stage, or drops in, reports its landing
// (`scriptLanded`), waits for the script's go (`scriptResume`) and flies off.
struct ScriptCarrierParts {
    std::int16_t lastCarrying;  // parts 0 to this carry the owner (none for -1); from part 1
                                // they fall
    std::int16_t dropping;      // p0 and p1 launch it; it falls `dropFall` a frame to the floor
    std::int16_t landed;
    std::int16_t waiting;      // held until the owner's `scriptResume` is 1, then faces right
    std::int16_t leaving;      // falls by its gravity
    bool leavingEndsOffStage;  // the flight off ends once outside x -200..1480, as the carry
    float dropFall = 0.35f;
};

// The entry: the start part p2, and the drop's launch.
void EnterScriptCarrier(CharacterObjectExBase& carrier, const ScriptCarrierParts& parts);
// One frame; as part 1 (of a carrier that carries) and `leaving` begin, it takes off at 15
// both ways under gravity 0.2.
void UpdateScriptCarrier(CharacterObjectExBase& carrier, const ScriptCarrierParts& parts);
