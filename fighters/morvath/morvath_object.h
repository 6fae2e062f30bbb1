#pragma once

#include <span>

#include "battle/fighter_kit/fighter_kit.h"

class Morvath;

// Morvath's pooled objects (ids 800-999): its shots, throws, bursts and the marks of its
// attacks.
class MorvathObject : public FighterModuleObject<Morvath, MorvathObject> {
  public:
    // The object table, built from the groups below.
    static const ActionTable& Actions();
};

namespace morvath {

// The groups of the object table, each in its own file.
// The normal shot 800 with its shards and rings (morvath_shot_objects.cpp).
std::span<const MorvathObject::Entry> ShotObjects();
// The thrown shots, lobbed shots and sparks 801 (morvath_throw_objects.cpp).
std::span<const MorvathObject::Entry> ThrowObjects();
// The marks 848 that carry the body attacks' hits, flashes and sparks
// (morvath_body_objects.cpp).
std::span<const MorvathObject::Entry> BodyObjects();
// The puffs and shots 820 (morvath_puff_objects.cpp).
std::span<const MorvathObject::Entry> PuffObjects();
// The explosives 810 of skill 500 (morvath_explosive_objects.cpp).
std::span<const MorvathObject::Entry> ExplosiveObjects();
// The tumbling shots 811 and the held blasts 812 (morvath_tumbler_objects.cpp).
std::span<const MorvathObject::Entry> TumblerObjects();
// The pillar 815 of skills 520 and 521 (morvath_pillar_objects.cpp).
std::span<const MorvathObject::Entry> PillarObjects();
// The floating orbs 816 of skills 525-528 (morvath_orb_objects.cpp).
std::span<const MorvathObject::Entry> OrbObjects();
// The holding shots 817 of skills 530-533 (morvath_holding_objects.cpp).
std::span<const MorvathObject::Entry> HoldingObjects();
// The charge 821 of skills 545-548 (morvath_charge_objects.cpp).
std::span<const MorvathObject::Entry> ChargeObjects();
// The beams 822 of skills 550 and 551 (morvath_beam_objects.cpp).
std::span<const MorvathObject::Entry> BeamObjects();
// The tethered strikers 825 of skills 560 and 561 (morvath_striker_objects.cpp).
std::span<const MorvathObject::Entry> StrikerObjects();
// The spinning discs 826 of skills 565-568 (morvath_disc_objects.cpp).
std::span<const MorvathObject::Entry> DiscObjects();
// The rain 827 of skills 570 and 571 (morvath_rain_objects.cpp).
std::span<const MorvathObject::Entry> RainObjects();
// The columns 830 of skills 580 and 581 (morvath_column_objects.cpp).
std::span<const MorvathObject::Entry> ColumnObjects();
// The armour burst's shards 831 and lights 832 (morvath_armour_objects.cpp).
std::span<const MorvathObject::Entry> ArmourObjects();
// The falling body 850 and its companion 890 of spell 600 (morvath_meteor_objects.cpp).
std::span<const MorvathObject::Entry> MeteorObjects();
// The stream orbs 851 and the rising orbs 852 (morvath_stream_objects.cpp).
std::span<const MorvathObject::Entry> StreamObjects();
// The core and blast 853 of spell 603 (morvath_blast_objects.cpp).
std::span<const MorvathObject::Entry> BlastObjects();
// The circle of pillars 854 of spell 604 (morvath_circle_objects.cpp).
std::span<const MorvathObject::Entry> CircleObjects();
// The satellites and bolts 855 of spell 605 (morvath_satellite_objects.cpp).
std::span<const MorvathObject::Entry> SatelliteObjects();
// The barrier 856 of spell 606 (morvath_barrier_objects.cpp).
std::span<const MorvathObject::Entry> BarrierObjects();
// The spiralling bodies and their shots 857 of spell 607 (morvath_spiral_objects.cpp).
std::span<const MorvathObject::Entry> SpiralObjects();
// The paired shots and their waves 861 of spells 611 and 661 (morvath_wave_objects.cpp).
std::span<const MorvathObject::Entry> WaveObjects();
// The masses 862 of spell 612 (morvath_mass_objects.cpp).
std::span<const MorvathObject::Entry> MassObjects();
// The hand glow, centre and satellites 863 of spell 613 (morvath_centre_objects.cpp).
std::span<const MorvathObject::Entry> CentreObjects();
// The healing field 860 (morvath_field_objects.cpp).
std::span<const MorvathObject::Entry> FieldObjects();
// The guard spark 998 (morvath_state_objects.cpp).
std::span<const MorvathObject::Entry> StateObjects();

}  // namespace morvath
