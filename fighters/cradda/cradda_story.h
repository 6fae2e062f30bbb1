#pragma once

#include <cstdint>
#include <span>

#include "battle/character/story_armour.h"
#include "fighters/cradda/cradda.h"
#include "fighters/cradda/cradda_object.h"

// Cradda as a story opponent: the ids its story program, story actions, scenario events and
// story objects share.
namespace cradda {

// Story actions.
inline constexpr std::int16_t kStoryStand = 700;
inline constexpr std::int16_t kStoryJump = 701;
inline constexpr std::int16_t kStoryJumpForward = 702;
inline constexpr std::int16_t kStoryJumpBack = 703;
inline constexpr std::int16_t kStoryDash = 707;
inline constexpr std::int16_t kStoryHopBack = 708;
inline constexpr std::int16_t kStoryPillars = 710;
inline constexpr std::int16_t kStoryStageWalls = 711;
inline constexpr std::int16_t kStoryWhirlFlight = 720;
inline constexpr std::int16_t kStoryIdleSetUp = 721;
inline constexpr std::int16_t kStoryHoverStones = 730;
inline constexpr std::int16_t kStoryHoverStonesLow = 731;
inline constexpr std::int16_t kStoryLeap = 740;
inline constexpr std::int16_t kStoryLeaps = 741;
inline constexpr std::int16_t kStoryLastLeap = 742;
inline constexpr std::int16_t kStoryFinalDeclaration = 750;
inline constexpr std::int16_t kStoryBarrage = 751;
inline constexpr std::int16_t kStoryDefeat = 758;
inline constexpr std::int16_t kStoryGlide = 759;
inline constexpr std::int16_t kStoryDeclaration = 770;
inline constexpr std::int16_t kStoryDescent = 771;
inline constexpr std::int16_t kStoryFinalTransition = 772;
inline constexpr std::int16_t kStoryFinalOpening = 773;
inline constexpr std::int16_t kScenePerformance = 780;
inline constexpr std::int16_t kSceneStrike = 788;
inline constexpr std::int16_t kSceneFall = 795;
inline constexpr std::int16_t kSceneSlide = 797;
inline constexpr std::int16_t kSceneHopBack = 798;

// Story objects.
inline constexpr std::int16_t kObjectWaterWall = 900;
inline constexpr std::int16_t kObjectStoryWhirl = 910;
inline constexpr std::int16_t kObjectBouncingRing = 911;
inline constexpr std::int16_t kObjectStoneColumn = 920;
inline constexpr std::int16_t kObjectWaterBomb = 930;
inline constexpr std::int16_t kObjectRainbowRing = 940;
inline constexpr std::int16_t kObjectRisingRock = 941;
inline constexpr std::int16_t kObjectBackgroundScroll = 948;
inline constexpr std::int16_t kObjectFinalCountdown = 949;
inline constexpr std::int16_t kObjectStageWater = 970;
inline constexpr std::int16_t kObjectCarrier = 999;

// The parts of the stage water 970 that the story actions create.
inline constexpr float kWaterLight = 0.0f;
inline constexpr float kWaterFlood = 2.0f;
inline constexpr float kWaterSwell = 3.0f;
inline constexpr float kWaterfall = 4.0f;
inline constexpr float kWaterSpouts = 5.0f;
inline constexpr float kWaterLevels = 7.0f;

// The story object groups: the walls 900 (cradda_story_wall_objects.cpp), the whirl 910 and
// the bouncing ring 911 (cradda_story_ring_objects.cpp), the stones and columns 920
// (cradda_story_stone_objects.cpp), the water bombs 930 (cradda_story_bomb_objects.cpp), the
// rainbow rings 940 and the rising rock 941 (cradda_story_rainbow_objects.cpp), and the
// background scroll 948, the countdown 949, the stage water 970 and the carrier 999
// (cradda_story_stage_objects.cpp).
std::span<const CraddaObject::Entry> StoryWallObjects();
std::span<const CraddaObject::Entry> StoryRingObjects();
std::span<const CraddaObject::Entry> StoryStoneObjects();
std::span<const CraddaObject::Entry> StoryBombObjects();
std::span<const CraddaObject::Entry> StoryRainbowObjects();
std::span<const CraddaObject::Entry> StoryStageObjects();

// The story armour of her pattern groups (cards 0-3, 4-7, 8-11, 12-15 and 16-19): no guard,
// no stagger, a quarter of the damage (the final group 0.4), and the weight of the damage
// toward a break by the frame's signal value (0, 1, 2); the final group marks no frames.
inline constexpr StoryArmourTable kStoryArmour = {
    .groups = {{{2.0f, 3.0f, 5.0f}, 0.25f},
               {{1.0f, 4.0f, 8.0f}, 0.25f},
               {{1.0f, 3.0f, 4.5f}, 0.25f},
               {{1.0f, 6.0f, 6.0f}, 0.25f},
               {{1.0f, 1.0f, 1.0f}, 0.4f, false}},
    .groupCount = 5,
    .clearedAiWords = kStoryAiWordsBesideFrameRoll,
    .gaugeAfterBreak = true,
};

// The story block of her frame (a story opponent only, before its own duties): the music's
// fade when the final pattern is beaten, the pattern's armour and break, the camera held
// between the fighters in the final pattern, and the trap's condition drawn anew.
void RunStoryBlock(Cradda& t);

// The story action groups: the pattern attacks 710-742 (cradda_story_pillars.cpp,
// cradda_story_flight.cpp, cradda_story_hover.cpp, cradda_story_quakes.cpp), the
// declarations, the final pattern and the descent 750-773 (cradda_story_final.cpp), and the
// dashes and scene actions 707, 708, 780-798 (cradda_story_scenes.cpp).
std::span<const Cradda::Entry> StoryPillarActions();
std::span<const Cradda::Entry> StoryFlightActions();
std::span<const Cradda::Entry> StoryHoverActions();
std::span<const Cradda::Entry> StoryQuakeActions();
std::span<const Cradda::Entry> StoryFinalActions();
std::span<const Cradda::Entry> StorySceneActions();

// The sparkles of a story attack: light 970 converging on her hand on every even tick while
// the part's tick is at most `limit` - 30; at `limit` the part ends (true then).
bool Sparkles(Cradda& t, std::int32_t limit);

}  // namespace cradda
