#pragma once

#include <cstdint>
#include <span>

#include "battle/character/story_armour.h"
#include "fighters/grubbar/grubbar.h"
#include "fighters/grubbar/grubbar_ids.h"

// Ids and steps of Grubbar's story play, which the story program, the scenario events and
// the story action and object files share.
namespace grubbar {

// The pattern cards: 0-19 the story program fights, 248-255 hand the boss to its CPU slot.
inline constexpr std::uint16_t kLastFoughtPattern = 19;
inline constexpr std::uint16_t kFirstCpuPattern = 248;

// Story actions.
inline constexpr std::int16_t kStoryNeutralJump = 6;
inline constexpr std::int16_t kStoryFallingBreak = 149;
inline constexpr std::int16_t kStoryLeapAndSlam = 710;
inline constexpr std::int16_t kStoryBurrow = 720;
inline constexpr std::int16_t kStorySlideForward = 725;
inline constexpr std::int16_t kStorySlideBack = 726;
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

// The kinds of the burrow's bursts 910: a breach of the floor, a burst of grit, grit, a
// flung clod and the marker under an eruption.
inline constexpr int kBurstBreach = 1;
inline constexpr int kBurstGrit = 2;
inline constexpr int kBurstSpeck = 3;
inline constexpr int kBurstClod = 4;
inline constexpr int kBurstMarker = 5;

// The kinds of the barrage's orbs 930: a bouncing orb, its burst, a puff, a trail segment, a
// homing orb, its spark and a charging orb.
inline constexpr float kOrbBouncing = 0.0f;
inline constexpr float kOrbPuff = 2.0f;
inline constexpr float kOrbTrail = 3.0f;
inline constexpr float kOrbHoming = 4.0f;
inline constexpr float kOrbSpark = 5.0f;
inline constexpr float kOrbCharging = 6.0f;

// Story objects.
inline constexpr std::int16_t kObjectShockDebris = 900;
inline constexpr std::int16_t kObjectBurst = 910;
inline constexpr std::int16_t kObjectThrownRock = 920;
inline constexpr std::int16_t kObjectOrb = 930;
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
// The burrow 720 and the slides 725/726 (grubbar_story_burrow.cpp); the orb barrage 740
// (grubbar_story_barrage.cpp).
std::span<const Grubbar::Entry> StoryBurrowActions();
std::span<const Grubbar::Entry> StoryBarrageActions();

// The story objects: rings, debris and the rock rain 900, 940-944, 981
// (grubbar_story_debris_objects.cpp); the countdown keeper 949 and the charge sparks 970
// (grubbar_story_keeper_objects.cpp).
std::span<const GrubbarObject::Entry> StoryDebrisObjects();
std::span<const GrubbarObject::Entry> StoryKeeperObjects();
// The thrown rocks 920 (grubbar_story_rock_objects.cpp).
std::span<const GrubbarObject::Entry> StoryRockObjects();
// The burrow's bursts 910 (grubbar_story_burst_objects.cpp) and the barrage's orbs 930
// (grubbar_story_orb_objects.cpp).
std::span<const GrubbarObject::Entry> StoryBurstObjects();
std::span<const GrubbarObject::Entry> StoryOrbObjects();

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
// A spray's draws: headings -`headingBase` - RandomInt(`headingSpread`), speeds
// RandomInt(`speedSpread`)·0.1 + `speedBase`, of kind `kind` (kCoinFlipKind: 2 or 3 at even
// odds).
struct SprayShape {
    std::int32_t headingSpread;
    float headingBase;
    std::uint32_t speedSpread;
    float speedBase;
    int kind;
};
inline constexpr int kCoinFlipKind = -1;
// `count` objects `id` flung from 100 along the facing and 20 deep about (x, `y`).
void Spray(Grubbar& t, std::int16_t id, int count, float y, const SprayShape& shape);
// The story attacks' spray of `count` objects `id` from the boss: headings -10 -
// RandomInt(160), speeds 15 to 20, kind 2 or 3 at even odds.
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
