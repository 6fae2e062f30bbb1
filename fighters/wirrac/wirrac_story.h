#pragma once

#include <cstdint>
#include <span>

#include "fighters/wirrac/wirrac.h"
#include "fighters/wirrac/wirrac_object.h"

// What Wirrac's story programs share: the story actions' and objects' ids, and the scratch
// words of the fighter under the names the story actions give them.
namespace wirrac {

// Story actions.
inline constexpr std::int16_t kStoryStand = 700;
inline constexpr std::int16_t kStoryHop = 701;
inline constexpr std::int16_t kStoryRollingOrb = 710;
inline constexpr std::int16_t kStoryFloorWave = 720;
inline constexpr std::int16_t kStoryAnchorFan = 730;
inline constexpr std::int16_t kStoryVolley = 731;
inline constexpr std::int16_t kStoryRaisedFloor = 740;
inline constexpr std::int16_t kStoryRotatingVolley = 741;
inline constexpr std::int16_t kStoryBoss = 750;
inline constexpr std::int16_t kStoryDeclaration = 770;
inline constexpr std::int16_t kStoryFinalEntrance = 771;
inline constexpr std::int16_t kStoryScriptedDrop = 780;
inline constexpr std::int16_t kStoryStamp = 781;
inline constexpr std::int16_t kStoryHeavyStamp = 782;
inline constexpr std::int16_t kStoryCameraRise = 788;
inline constexpr std::int16_t kStoryDrop = 795;
inline constexpr std::int16_t kStoryJumpIn = 796;
inline constexpr std::int16_t kStoryEnterLeft = 797;
inline constexpr std::int16_t kStoryEnterRight = 798;

// The patterns of the final battle, 16-19 (one a difficulty).
inline constexpr std::uint16_t kFirstFinalPattern = 16;
inline constexpr std::uint16_t kLastFinalPattern = 19;

// Story objects.
inline constexpr std::int16_t kObjectStoryPiece = 899;
inline constexpr std::int16_t kObjectRollingOrb = 900;
inline constexpr std::int16_t kObjectAnchor = 920;
inline constexpr std::int16_t kObjectLobbedShot = 930;
inline constexpr std::int16_t kObjectBossCore = 940;
inline constexpr std::int16_t kObjectRaisedSegment = 960;
inline constexpr std::int16_t kObjectWaveSegment = 961;
inline constexpr std::int16_t kObjectBrokenSegment = 962;
inline constexpr std::int16_t kObjectSegmentMask = 989;
inline constexpr std::int16_t kObjectDefeatMarker = 997;

// The final battle's defeat (the fighter's story defeat stage): the marker 997 flies, then
// it has landed.
inline constexpr std::int16_t kDefeatMarkerFlying = 1;
inline constexpr std::int16_t kDefeatMarkerLanded = 2;

// The boss core 940's parts that the fighter starts: the core, and the shock of a new phase.
inline constexpr float kCorePart = 0.0f;
inline constexpr float kPhaseShockPart = 18.0f;
// The core's attack modes (the fighter's attack mode, set by the boss steps): resting, the
// converging motes, the ring volleys, the rotating beams, the aimed stream, the turret (the
// ground shakes) and the turret set up with rings.
inline constexpr std::int16_t kModeRest = 0;
inline constexpr std::int16_t kModeMotes = 1;
inline constexpr std::int16_t kModeRings = 2;
inline constexpr std::int16_t kModeBeams = 3;
inline constexpr std::int16_t kModeStream = 4;
inline constexpr std::int16_t kModeTurret = 5;
inline constexpr std::int16_t kModeTurretRings = 6;

// The anchor 920's parts that other programs start.
inline constexpr float kAnchorEmerging = 0.0f;
inline constexpr float kAnchorRising = 1.0f;
inline constexpr float kAnchorVolley = 8.0f;
inline constexpr float kAnchorFallingPiece = 9.0f;
// The dust of the floor segments: the falling stone 815's puff.
inline constexpr std::int16_t kObjectSegmentDust = 815;
inline constexpr float kSegmentDustPart = 4.0f;

// The weather the story stage shows, and the stage whose background the floor lifts.
inline constexpr std::int32_t kStoryWeather = 19;
inline constexpr std::int32_t kLiftingStage = 5;

// The scratch words as the story actions use them: the action's tick count, the story stage
// (a second count), the segment a leap landed on, the rings (or the final battle's phase)
// and the core's attack mode; the angle or count of the fans, the background's lift speed.
inline std::int16_t& ScriptedCounter(CharacterEx& t) {
    return t.actionCounters[0];
}
inline std::int16_t& StoryStage(CharacterEx& t) {
    return t.actionCounters[1];
}
inline std::int16_t& LandingSegment(CharacterEx& t) {
    return t.actionCounters[2];
}
inline std::int16_t& BossPhase(CharacterEx& t) {
    return t.actionCounters[3];
}
inline std::int16_t& AttackMode(CharacterEx& t) {
    return t.actionCounters[4];
}
inline float& ScriptedValue(CharacterEx& t) {
    return t.actionValues[0];
}
inline float& LiftSpeed(CharacterEx& t) {
    return t.flightAngle();
}
// Counted down from 2 as a boss phase begins: the core's ring bullets and beams end meanwhile.
inline float& PhaseCooldown(CharacterEx& t) {
    return t.actionParam4();
}
// The story program's own count and first-visit latch.
inline std::int16_t& StoryCounter(CharacterEx& t) {
    return t.aiIdleRoll();
}
inline std::int16_t& StoryLatch(CharacterEx& t) {
    return t.aiFollowUpRoll();
}

// The stage of the match (0 when the game tells none).
std::int32_t CurrentStoryStage();
// The weather display shows `weather` (21: none).
void ShowWeatherBanner(std::int32_t weather);
// A pattern's card declared (770 and 771): the card shown and its timer started, full
// health, the story words from step 1, the chime.
void DeclarePatternCard(Wirrac& t);
// The pattern on the front card, or -1 with an empty hand.
std::int32_t FrontPattern(const Wirrac& t);
// Eight dust puffs 848 about the fighter's feet.
void LandingDust(Wirrac& t);

// The story actions (wirrac_story_actions.cpp) and the raised floor's 740 / 741
// (wirrac_story_floor_actions.cpp).
std::span<const Wirrac::Entry> StoryActions();
std::span<const Wirrac::Entry> StoryFloorActions();
// The final battle's entrance 771, boss 750 and knock-out 99 (wirrac_story_final.cpp), and its
// story program, patterns 16-19 (wirrac_story_boss_ai.cpp).
std::span<const Wirrac::Entry> StoryFinalActions();
void RunFinalBattle(Wirrac& t);

// The story objects: the rolling orb 899 / 900 (wirrac_story_orb_objects.cpp), the anchors
// 920 (wirrac_story_anchor_objects.cpp), the lobbed shots 930 (wirrac_story_lob_objects.cpp)
// and the floor segments 960-962 (wirrac_story_floor_objects.cpp).
std::span<const WirracObject::Entry> StoryOrbObjects();
std::span<const WirracObject::Entry> AnchorObjects();
std::span<const WirracObject::Entry> LobbedShotObjects();
std::span<const WirracObject::Entry> FloorSegmentObjects();
// The boss core 940 with its motes, rings, beams, turrets and sparks
// (wirrac_story_core_objects.cpp).
std::span<const WirracObject::Entry> BossCoreObjects();
// The final battle's defeat marker 997 (wirrac_defeat_marker_objects.cpp).
std::span<const WirracObject::Entry> DefeatMarkerObjects();

// The story defeat of the fighter's prologue, also in hit-stop: the weather shown no more
// and the floor segments let go once it is beaten in a pattern, and in the final battle's
// last card the marker 997 thrown up as the music fades out (wirrac_story_defeat.cpp).
void RunStoryDefeat(Wirrac& t);

}  // namespace wirrac
