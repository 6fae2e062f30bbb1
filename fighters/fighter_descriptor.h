#pragma once

#include <cstdint>
#include <vector>

#include "battle/manager/character_factory.h"

// A run of action ids, both ends included.
struct ActionIdRange {
    std::int16_t first = 0;
    std::int16_t last = 0;
};

// What the game, the tools and the tests need to know of one fighter module. Each module
// defines its own in "<folder>/<folder>_descriptor.cpp" as `<folder>::Descriptor()`; the
// build lists every folder that has one, so adding a fighter adds files and edits no list.
struct FighterDescriptor {
    std::uint32_t characterId = 0;
    // The data folder word ("data/character/<folder>/", "data/csv/<folder>/").
    const char* folder = "";
    CharacterFactory create = nullptr;
    // The module's velmora-sim runs, a file in scripts/sim_scripts/ ("" for none): one run
    // per line, the arguments after "--p1 ID --p2 ID", a script named by its file name.
    // sim_crosscheck.sh runs each in two build trees.
    const char* simRuns = "";
    // The actions those runs must together enter (the tools tests check it); may be null.
    std::vector<ActionIdRange> (*scriptedActions)() = nullptr;
};

// Every built fighter module, in character-id order.
const std::vector<const FighterDescriptor*>& FighterDescriptors();
// The module of a character id, or null when that fighter is not built yet.
const FighterDescriptor* FindFighterDescriptor(std::uint32_t characterId);
