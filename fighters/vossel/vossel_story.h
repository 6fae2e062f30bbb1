#pragma once

#include <cstdint>
#include <span>

#include "battle/character/story_armour.h"
#include "fighters/vossel/vossel.h"
#include "fighters/vossel/vossel_object.h"

// Vossel as a story opponent: the ids and steps its story program, scenario events, story
// actions and story objects share.
namespace vossel {

// Story actions.
inline constexpr std::int16_t kStoryStand = 700;
inline constexpr std::int16_t kStoryJumpUp = 701;
inline constexpr std::int16_t kStoryJumpForward = 702;
inline constexpr std::int16_t kStoryJumpBack = 703;
inline constexpr std::int16_t kStoryRings = 710;
inline constexpr std::int16_t kStoryRush = 720;
inline constexpr std::int16_t kStoryStarRings = 730;
inline constexpr std::int16_t kStoryStarJump = 731;
inline constexpr std::int16_t kStoryStarGlide = 732;
inline constexpr std::int16_t kStoryFinalSpell = 740;
inline constexpr std::int16_t kStoryDeclaration = 770;
inline constexpr std::int16_t kStoryEntrance = 780;
inline constexpr std::int16_t kStoryPose = 788;
inline constexpr std::int16_t kStoryExit = 791;
inline constexpr std::int16_t kStoryDropIn = 795;
inline constexpr std::int16_t kStoryRunInLeft = 797;
inline constexpr std::int16_t kStoryRunInRight = 798;

// Story objects.
inline constexpr std::int16_t kObjectFallingShot = 809;     // the entrance 780
inline constexpr std::int16_t kObjectRingShot = 900;        // 710
inline constexpr std::int16_t kObjectRushOrb = 910;         // 720
inline constexpr std::int16_t kObjectRushBall = 911;        // 720
inline constexpr std::int16_t kObjectStarSatellite = 920;   // 730
inline constexpr std::int16_t kObjectFinalSatellite = 930;  // 740

// The story armour: no guard, a quarter of the damage, no stagger for the pattern cards
// 0-15; the break weight by group, raised on the frames whose phase word is 1 or 2. Cards
// above 15 leave the armour alone.
inline constexpr StoryArmourTable kStoryArmour = {
    .groups = {{{2.0f, 4.0f, 8.0f}},
               {{1.5f, 3.0f, 9.0f}},
               {{1.0f, 3.0f, 6.0f}},
               {{1.0f, 6.0f, 9.0f}}},
    .groupCount = 4,
    .clearedAiWords = kStoryAiWordsBesideFrameRoll,
    .gaugeAfterBreak = true,
};

// The story actions by file: the declaration and the scripted entrances, pose and exit
// (vossel_story_scenes.cpp); the rings of shots 710 (vossel_story_rings.cpp); the rush 720
// (vossel_story_rush.cpp); the star rings 730-732 (vossel_story_stars.cpp); the final spell
// 740 (vossel_story_final.cpp).
std::span<const Vossel::Entry> StorySceneActions();
std::span<const Vossel::Entry> StoryRingActions();
std::span<const Vossel::Entry> StoryRushActions();
std::span<const Vossel::Entry> StoryStarActions();
std::span<const Vossel::Entry> StoryFinalActions();

// The story objects by file: the shots 900 (vossel_story_ring_objects.cpp), the rush's orbs
// 910 and 911 (vossel_story_rush_objects.cpp), the star satellites 920
// (vossel_story_star_objects.cpp), the final satellites 930
// (vossel_story_final_objects.cpp), the falling shot 809 and the carrier 999
// (vossel_story_scene_objects.cpp).
std::span<const VosselObject::Entry> StoryRingObjects();
std::span<const VosselObject::Entry> StoryRushObjects();
std::span<const VosselObject::Entry> StoryStarObjects();
std::span<const VosselObject::Entry> StoryFinalObjects();
std::span<const VosselObject::Entry> StorySceneObjects();

// The pieces of the story objects' bursts (vossel_story_object_steps.cpp). A flash that
// grows by p1, p1 falling by 0.05 a frame to 0.025, tint-fading by 15; a spark or fragment
// spinning by its first work value (which slows by 0.95) along the heading p0 at p1 (slowing
// by 0.9 to 0.5), its vertical speed kept by `rise`, its scale times `scaleFactor` plus
// `scaleStep`, tint-fading by 6, and then drifting up ever faster. True when it ended.
struct BurstSpark {
    float rise;
    float scaleFactor;
    float scaleStep;
};
bool RunBurstFlash(VosselObject& o);
bool RunBurstSpark(VosselObject& o, const BurstSpark& spark);

// The gathering light of the story attacks: a charge particle 970 about the hand on every
// second tick of the part while the tick is at most `until`.
void GatherLight(Vossel& t, std::int32_t until);
// The declaration of a story pattern at the hand: the phase starts (card, backdrop
// `backdrop`, full health, gauge and marker) and the band goes up for 90 frames.
void DeclareStoryPhase(Vossel& t, int backdrop);

}  // namespace vossel
