#pragma once

#include <cstdint>
#include <span>

#include "fighters/pennoc/pennoc.h"

// Ids of Pennoc's story actions, which the story program, the scenario events and the story
// action files share.
namespace pennoc {

inline constexpr std::int16_t kStoryStand = 700;
inline constexpr std::int16_t kStoryOneShot = 710;
inline constexpr std::int16_t kStoryVolley = 711;
inline constexpr std::int16_t kStoryRingShot = 720;
inline constexpr std::int16_t kStoryBarrage = 730;
inline constexpr std::int16_t kStoryGlide = 731;
inline constexpr std::int16_t kStoryLargeUnits = 740;
inline constexpr std::int16_t kStoryLeapToCentre = 750;
inline constexpr std::int16_t kStoryClockCard = 751;
inline constexpr std::int16_t kStoryCardCleared = 752;
inline constexpr std::int16_t kStoryDeclaration = 770;
inline constexpr std::int16_t kStoryDeclarationInPlace = 771;
inline constexpr std::int16_t kStoryPose = 788;
inline constexpr std::int16_t kStoryFallFromSky = 795;
inline constexpr std::int16_t kStoryEnterLeft = 797;
inline constexpr std::int16_t kStoryEnterRight = 798;

// The declarations 770 and 771 and the scripted entrances 788, 795, 797 and 798
// (pennoc_story_entrances.cpp).
std::span<const Pennoc::Entry> StoryEntranceActions();
// The single shot 710, the charged volley 711, the charged ring 720 and the two large units
// 740 (pennoc_story_shots.cpp).
std::span<const Pennoc::Entry> StoryShotActions();
// The airborne ring barrage 730 and its glide 731 (pennoc_story_barrage.cpp).
std::span<const Pennoc::Entry> StoryBarrageActions();

// The leap to the stage centre 750, the clock card 751 and its end 752
// (pennoc_story_clock.cpp).
std::span<const Pennoc::Entry> StoryClockActions();

// The story card declared: the card and its backdrop shown, the break total cleared, the
// story program's pattern started over (its timer kept) and the declaration's sound.
void AnnounceStoryCard(Pennoc& t);
// One charge particle 970 gathering at the hand of the frame shown.
void SpawnChargeParticle(Pennoc& t);

}  // namespace pennoc
