#pragma once

#include <span>

#include "battle/fighter_kit/fighter_kit.h"

class Orvane;

// Orvane's pooled objects (ids 800-999): its bullets, shots, gaps, beams, barriers, marks and
// effects.
class OrvaneObject : public FighterModuleObject<Orvane, OrvaneObject> {
  public:
    // The object table, built from the groups below.
    static const ActionTable& Actions();
};

namespace orvane {

// The groups of the object table, each in its own file.
// The dash trail 849, roll effect 981, guard effect 998 and hit effect 999
// (orvane_state_objects.cpp).
std::span<const OrvaneObject::Entry> StateObjects();
// The bullet 800, the turning shot 801 and the strike effect 848 (orvane_shot_objects.cpp).
std::span<const OrvaneObject::Entry> ShotObjects();
// The slot-0 skills' block 810, fan 811 and line gap 812 (orvane_block_objects.cpp).
std::span<const OrvaneObject::Entry> BlockObjects();
// The slot-1 skills' discs 815 and 816 and beam 817 (orvane_disc_objects.cpp).
std::span<const OrvaneObject::Entry> DiscObjects();
// The slot-2 skills' barrier 820 and line ends 821 (orvane_barrier_objects.cpp).
std::span<const OrvaneObject::Entry> BarrierObjects();
// The slot-2 skills' gap with an eye 822 (orvane_eye_objects.cpp).
std::span<const OrvaneObject::Entry> EyeObjects();
// The slot-3 skills' gaps 825 and 826 and warp markers 827 (orvane_travel_objects.cpp).
std::span<const OrvaneObject::Entry> TravelObjects();
// The orbs 850, 851, 853 and 854 of the spell cards (orvane_spell_objects.cpp).
std::span<const OrvaneObject::Entry> SpellObjects();
// The border runners 852 and 855 (orvane_edge_objects.cpp).
std::span<const OrvaneObject::Entry> EdgeObjects();
// The gaps 856, 857 and 858, the trains 865 and the story's gaps 920 and 930
// (orvane_spell_gap_objects.cpp).
std::span<const OrvaneObject::Entry> SpellGapObjects();

}  // namespace orvane
