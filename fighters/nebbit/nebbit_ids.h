/*
 * Gives Nebbit's sources one set of numbers, so the code that starts an action or spawns an object
 * and the table entry that runs it agree on the id. The constants are inline, so several sources
 * can include them without clashing at link time. The input and movement tables also write some
 * ids as plain numbers, which do not follow a change made here.
 */
#pragma once

#include <cstdint>

#include "battle/character/guard_spark.h"
#include "battle/fighter_kit/spell_frame.h"

// Action ids, sounds and constants that more than one of Nebbit's files use.
namespace nebbit {

// Fighter actions.
inline constexpr std::int16_t kStand = 0;
inline constexpr std::int16_t kCrouch = 2;
inline constexpr std::int16_t kFall = 9;
inline constexpr std::int16_t kLanding = 10;
// CoverOf in the movement code matches this action by the literal 200, so renumbering one without
// the other drops the strike cover from the dash.
inline constexpr std::int16_t kForwardDash = 200;
// The kit's movement entry with this id is skipped when the list is built, leaving the id to
// Nebbit's own eight-part program.
inline constexpr std::int16_t kFlight = 214;
// Spell card 208 starts this by the literal 608. The counter-attack enters the same action at part
// 3 on the ground or part 4 in the air, so those part numbers must keep their place in the
// sequence.
inline constexpr std::int16_t kCounterStance = 608;
inline constexpr std::int16_t kStoryBeam = 710;
inline constexpr std::int16_t kStoryStrikes = 720;
inline constexpr std::int16_t kStoryFlight = 730;
inline constexpr std::int16_t kStoryAirDeclaration = 740;
inline constexpr std::int16_t kStoryDeclaration = 770;
// Event 130 enters this with actionCounter at 0; events 131 and 132 then set the counter to 1 and
// 3 without restarting the action.
inline constexpr std::int16_t kSceneDescent = 780;
// Event 134 starts this from its beginning, while event 135 sets it again and goes straight to
// part 1.
inline constexpr std::int16_t kSceneDrop = 781;

// Object actions.
inline constexpr std::int16_t kObjectShot = 800;
inline constexpr std::int16_t kObjectBullet = 801;
inline constexpr std::int16_t kObjectSkipShot = 802;
inline constexpr std::int16_t kObjectRowSpark = 807;
inline constexpr std::int16_t kObjectRushAura = 810;
inline constexpr std::int16_t kObjectStanceFollower = 811;
inline constexpr std::int16_t kObjectSkyStrikeSkill = 812;
inline constexpr std::int16_t kObjectChargedShot = 813;
inline constexpr std::int16_t kObjectSkipShotSkill = 816;
inline constexpr std::int16_t kObjectDrop = 817;
// One id covers five parts, from the shot (0) to the puff (4); the third spawn parameter picks the
// part.
inline constexpr std::int16_t kObjectVolleyShot = 818;
inline constexpr std::int16_t kObjectFloorMark = 820;
inline constexpr std::int16_t kObjectGrabPiece = 821;
inline constexpr std::int16_t kObjectBeam = 822;
inline constexpr std::int16_t kObjectSpinBar = 823;
inline constexpr std::int16_t kObjectSpark = 815;
inline constexpr std::int16_t kObjectBurstingShot = 850;
inline constexpr std::int16_t kObjectLungeAura = 851;
inline constexpr std::int16_t kObjectSkyStrike = 852;
inline constexpr std::int16_t kObjectOrb = 853;
inline constexpr std::int16_t kObjectAimedShot = 856;
inline constexpr std::int16_t kObjectCover = 857;
inline constexpr std::int16_t kObjectStanceFlash = 858;
inline constexpr std::int16_t kObjectField = 859;
inline constexpr std::int16_t kObjectSpiralShot = 860;
inline constexpr std::int16_t kObjectStar = 861;
inline constexpr std::int16_t kObjectSceneShape = 898;
inline constexpr std::int16_t kObjectHandSpark = 899;
inline constexpr std::int16_t kObjectStoryBeam = 900;
inline constexpr std::int16_t kObjectStoryStrike = 910;
inline constexpr std::int16_t kObjectStoryField = 920;
inline constexpr std::int16_t kObjectStoryRing = 930;
inline constexpr std::int16_t kObjectTrail = 991;
inline constexpr std::int16_t kObjectSceneLayer = 995;

// Parts of the multi-purpose objects.
inline constexpr float kSparkPart = 2.0f;

// Battle effects.
inline constexpr std::int32_t kEffectCharge = 62;

// Shared sounds.
inline constexpr int kSoundSwing = 27;
inline constexpr int kSoundHeavySwing = 28;
inline constexpr int kSoundStrike = 29;

// Own sounds.
inline constexpr int kSoundShotB = 0;
inline constexpr int kSoundShotC = 1;
inline constexpr int kSoundSplit = 2;
inline constexpr int kSoundSkip = 16;

// Buttons as the attacks read them (index into heldCounts).
inline constexpr int kNebbitButtonA = 0;
inline constexpr int kNebbitButtonB = 1;
inline constexpr int kNebbitButtonC = 2;

// The spell backdrop (picture 2 of the fighter), renewed for 2 frames at a time.
inline constexpr int kSpellBackdropPicture = 2;
// The two values are independent although both are 2: the first is the picture, the second the
// frames.
inline constexpr fighter_kit::SpellBackdrop kSpellBackdrop{kSpellBackdropPicture, 2};

// Layers.
inline constexpr std::int8_t kLayerFront = 1;
inline constexpr std::int8_t kLayerBack = -1;

// The guard flash in front of the guard stances: standing, crouching, in the air.
inline constexpr GuardSparkPlacement kGuardSparkPlacement{
    {71.0f, 137.0f}, {58.0f, 87.0f}, {43.0f, 136.0f}, 1};

}  // namespace nebbit
