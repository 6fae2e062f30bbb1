#pragma once

#include <cstdint>
#include <span>

#include "fighters/orvane/orvane.h"
#include "fighters/orvane/orvane_ids.h"

// Ids of Orvane's story actions and objects, which the story program, the scenario events and
// the story action and object files share.
namespace orvane {

inline constexpr std::int16_t kStoryHop = 701;
inline constexpr std::int16_t kStoryHopBack = 703;
inline constexpr std::int16_t kStoryWalk = 705;
inline constexpr std::int16_t kStoryBackWalk = 706;
inline constexpr std::int16_t kStoryRingAttack = 710;
inline constexpr std::int16_t kStoryDropOnOpponent = 720;
inline constexpr std::int16_t kStoryDropAtRandom = 721;
inline constexpr std::int16_t kStorySummoning = 730;
inline constexpr std::int16_t kStoryGapSalvo = 740;
inline constexpr std::int16_t kStoryLineBarrage = 741;
inline constexpr std::int16_t kStoryFinalDeclaration = 750;
inline constexpr std::int16_t kStoryDeclaration = 770;
inline constexpr std::int16_t kStoryToFinalPhase = 771;
inline constexpr std::int16_t kStoryRiseThroughGap = 794;
inline constexpr std::int16_t kStoryFallFromSky = 795;
inline constexpr std::int16_t kStoryEnterLeft = 797;
inline constexpr std::int16_t kStoryEnterRight = 798;

inline constexpr std::int16_t kObjectEntranceGap = 899;
inline constexpr std::int16_t kObjectShotRing = 900;
inline constexpr std::int16_t kObjectStoryDropGap = 910;
inline constexpr std::int16_t kObjectStoryPieceGap = 920;
inline constexpr std::int16_t kObjectStoryLineGap = 930;
inline constexpr std::int16_t kObjectRod = 940;

// The story actions by file: the declarations, the summoning and the salvos
// (orvane_story_actions.cpp), the ring attack (orvane_story_rings.cpp), the entrances
// (orvane_story_entrances.cpp).
std::span<const Orvane::Entry> StoryActions();
std::span<const Orvane::Entry> StoryRingActions();
std::span<const Orvane::Entry> StoryEntranceActions();
// The drops 720 and 721 (orvane_story_drops.cpp).
std::span<const Orvane::Entry> StoryDropActions();

// The story objects: the shot ring 900 (orvane_story_rings.cpp), the entrance gap 899 and the
// rods 940 (orvane_story_objects.cpp).
std::span<const OrvaneObject::Entry> StoryRingObjects();
std::span<const OrvaneObject::Entry> StoryObjects();
// The drops' gaps and rocks 910 (orvane_story_drop_objects.cpp).
std::span<const OrvaneObject::Entry> StoryDropObjects();

// The story actions' working counters 0 to 4.
inline std::int16_t& StoryCounter(Orvane& t, int n) {
    return t.actionCounters[static_cast<std::size_t>(n)];
}

// The declaration of a story card (770 and 750): declared with the story backdrop, full
// health, the program at step 1 and the shared declaration chime.
void DeclareStoryCard(Orvane& t);

}  // namespace orvane
