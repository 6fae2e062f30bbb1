#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "battle/character/character_ex.h"
#include "fighters/fighter_descriptor.h"
#include "support/fighter_test_bench.h"

// Two fighters of the module a descriptor names on the shared fighter test bench, made by
// the descriptor's factory: the checks every fighter module shares run over every
// registered descriptor, so a new fighter is checked once its descriptor is built.
class FighterConformance : public ::testing::WithParamInterface<const FighterDescriptor*>,
                           public FighterTestBench<CharacterEx> {
  protected:
    FighterConformance()
        : FighterTestBench<CharacterEx>(GetParam()->characterId, GetParam()->folder,
                                        GetParam()->create) {}

    static const FighterDescriptor& Module() { return *GetParam(); }
    bool HasSequence(int id) const { return fighter->sequenceMap->count(id) != 0; }
    static bool Unbuilt(std::int16_t spell) {
        return std::ranges::find(Module().unbuiltSpells, spell) != Module().unbuiltSpells.end();
    }
};

// The test name of a module: its folder word.
inline std::string ModuleName(const ::testing::TestParamInfo<const FighterDescriptor*>& info) {
    return info.param->folder;
}

// Runs a conformance fixture's tests over every registered fighter module.
#define VELMORA_CONFORMANCE_SUITE(fixture)                                                     \
    INSTANTIATE_TEST_SUITE_P(EveryFighter, fixture, ::testing::ValuesIn(FighterDescriptors()), \
                             ModuleName)
