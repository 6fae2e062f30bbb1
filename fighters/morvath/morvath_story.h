#pragma once

#include <cstdint>
#include <span>

#include "fighters/morvath/morvath.h"

// Ids of Morvath's story actions and objects, which the story program, the scenario events
// and the story action and object files share.
namespace morvath {

inline constexpr std::int16_t kStoryStand = 700;
inline constexpr std::int16_t kStoryHop = 701;
inline constexpr std::int16_t kStoryOrbRing = 710;
inline constexpr std::int16_t kStoryTurrets = 720;
inline constexpr std::int16_t kStoryTurretFlight = 721;
inline constexpr std::int16_t kStoryCardFlight = 730;
inline constexpr std::int16_t kStoryGathering = 740;
inline constexpr std::int16_t kStoryPatternStance = 751;
inline constexpr std::int16_t kStoryPatternRush = 759;
inline constexpr std::int16_t kStoryPatternOpening = 773;
inline constexpr std::int16_t kStoryDeclaration = 770;

inline constexpr std::int16_t kObjectStoryOrbs = 900;
inline constexpr std::int16_t kObjectStoryTurret = 910;
inline constexpr std::int16_t kObjectStoryMote = 970;
inline constexpr std::int16_t kObjectStoryStrike = 941;

// The story moves' set-up 700-709 (morvath_story_moves.cpp).
std::span<const Morvath::Entry> StoryMoveActions();
// The orb ring 710, the turrets 720 and the flight 721 (morvath_story_attacks.cpp).
std::span<const Morvath::Entry> StoryAttackActions();
// The orb ring's pieces 900 (morvath_story_orb_objects.cpp), the turrets and their shots
// 910 (morvath_story_turret_objects.cpp), the motes 970 (morvath_story_mote_objects.cpp).
std::span<const MorvathObject::Entry> StoryOrbObjects();
std::span<const MorvathObject::Entry> StoryTurretObjects();
std::span<const MorvathObject::Entry> StoryMoteObjects();

// The spray of the orb ring's two arms while 710 holds its part 1, part of the frame's
// duties (it runs in hit-stop too).
void StepOrbRingSpray(Morvath& t);

}  // namespace morvath
