#pragma once

#include <cstdint>
#include <span>

#include "battle/character/story_armour.h"
#include "fighters/grubbar/grubbar.h"
#include "fighters/grubbar/grubbar_ids.h"

// Ids and steps of Grubbar's story play, which the story program, the scenario events and
// the story action and object files share.
namespace grubbar {

// Story actions.
inline constexpr std::int16_t kStoryNeutralJump = 6;
inline constexpr std::int16_t kStoryFallingBreak = 149;
inline constexpr std::int16_t kStoryLeapAndSlam = 710;
inline constexpr std::int16_t kStoryBurrow = 720;
inline constexpr std::int16_t kStoryWallCharge = 730;
inline constexpr std::int16_t kStoryHighLeap = 731;
inline constexpr std::int16_t kStoryOrbBarrage = 740;
inline constexpr std::int16_t kStoryCrashA = 750;
inline constexpr std::int16_t kStoryRainA = 751;
inline constexpr std::int16_t kStoryCrashB = 752;
inline constexpr std::int16_t kStoryRainB = 753;
inline constexpr std::int16_t kStoryCrashC = 754;
inline constexpr std::int16_t kStoryRainC = 755;
inline constexpr std::int16_t kStoryLastStand = 756;
inline constexpr std::int16_t kStoryDeclaration = 770;
inline constexpr std::int16_t kStoryFinalDeclaration = 771;
inline constexpr std::int16_t kStoryDropFromSky = 780;
inline constexpr std::int16_t kStoryDropIn = 795;
inline constexpr std::int16_t kStoryEnterLeft = 797;
inline constexpr std::int16_t kStoryEnterRight = 798;

// Story objects.
inline constexpr std::int16_t kObjectShockDebris = 900;
inline constexpr std::int16_t kObjectThrownRock = 920;
inline constexpr std::int16_t kObjectRainA = 940;
inline constexpr std::int16_t kObjectRainB = 941;
inline constexpr std::int16_t kObjectRainC = 942;
inline constexpr std::int16_t kObjectLastStandDebris = 943;
inline constexpr std::int16_t kObjectFlashRing = 944;
inline constexpr std::int16_t kObjectCountdownKeeper = 949;
inline constexpr std::int16_t kObjectSkyDebris = 981;
inline constexpr std::int16_t kObjectFloorMask = 995;

// The story opponent's armour: every frame no guard, no stagger, a quarter of the damage
// weighing double; each pattern group takes a tenth of the damage with its own weights, and
// the final group's marked frames take more damage instead and never open a break window.
inline constexpr StoryArmourTable kStoryArmour = {
    .groups = {{{5.0f, 7.5f, 15.0f}, 0.1f},
               {{5.0f, 10.0f, 20.0f}, 0.1f},
               {{3.0f, 5.0f, 10.0f}, 0.1f},
               {{2.5f, 5.0f, 10.0f}, 0.1f},
               {{2.5f, 2.5f, 2.5f}, 0.1f, true, false, {0.1f, 0.2f, 0.3f}}},
    .groupCount = 5,
    .clearedAiWords = kStoryAiWordsBesideFrameRoll,
    .gaugeAfterBreak = true,
    .base = {true, 0.25f, 2.0f},
};

// The story actions by file: the declarations and entrances (grubbar_story_intros.cpp), the
// leap and slam 710 (grubbar_story_leap.cpp), the final pattern 750-756
// (grubbar_story_final.cpp).
std::span<const Grubbar::Entry> StoryIntroActions();
std::span<const Grubbar::Entry> StoryLeapActions();
std::span<const Grubbar::Entry> StoryFinalActions();
// The wall charge 730 and the high leap 731 (grubbar_story_charges.cpp).
std::span<const Grubbar::Entry> StoryChargeActions();

// The story objects: rings, debris and the rock rain 900, 940-944, 981
// (grubbar_story_debris_objects.cpp); the countdown keeper 949 and the charge sparks 970
// (grubbar_story_keeper_objects.cpp).
std::span<const GrubbarObject::Entry> StoryDebrisObjects();
std::span<const GrubbarObject::Entry> StoryKeeperObjects();
// The thrown rocks 920 (grubbar_story_rock_objects.cpp).
std::span<const GrubbarObject::Entry> StoryRockObjects();

// The story actions' work counters 0 to 4.
inline std::int16_t& StoryCounter(Grubbar& t, int n) {
    return t.actionCounters[static_cast<std::size_t>(n)];
}

// A ring of `count` dust objects 971 at headings step·i + RandomInt(10), 100 out along the
// facing and 20 deep about (x, y), launched at RandomInt(spread)·0.1 + base, the half behind
// the boss drawn behind it. Returns the last heading.
struct ImpactRing {
    int count;
    float step;
    std::uint32_t spread;
    float base;
};
float ThrowImpactRing(Grubbar& t, float y, const ImpactRing& ring);
// The story actions' ring: 20 at steps of 18, launched at 15 to 20 (plus `extra`).
float ThrowStoryRing(Grubbar& t, float extra = 0.0f);
// Two objects `id` at the boss: a front ring (heading, 0.4, kind 0) and a back one (0.3,
// kind 1).
void ShockPair(Grubbar& t, std::int16_t id, float heading);
// `count` objects `id` flung up from 100 along the facing: headings -10 - RandomInt(160),
// speeds 15 to 20, kind 2 or 3 at even odds.
void Spray(Grubbar& t, std::int16_t id, int count);
// The heavy landing of a story attack: the crash sound 1, on the floor, stopped, the story
// ring and the shock pair of `shock`. Returns the ring's last heading.
float CrashLanding(Grubbar& t, std::int16_t shock);
// One charge spark 970 about the frame's spawn point (heading, distance 200-599, its look
// at even odds).
void ChargeSpark(Grubbar& t);
// The charge of a story attack: sparks on the even ticks of parts 0 and 1 (part 1 up to
// `frames` - 30), and at `frames` ticks of part 1 the next part facing the opponent.
void Charge(Grubbar& t, std::int32_t frames);
// Follows the floor; true when it fell off it (the frame's program stops).
bool FellOffTheFloor(Grubbar& t);
// The CPU difficulty's column (0-3).
int Difficulty();

}  // namespace grubbar
