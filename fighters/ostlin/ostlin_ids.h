#pragma once

#include <cstdint>

#include "battle/character/actions/common_action_ids.h"
#include "battle/character/guard_spark.h"
#include "battle/character/story_armour.h"
#include "battle/fighter_kit/spell_frame.h"
#include "battle/object/common_object_ids.h"

// Action ids, object ids, effects and sounds that more than one of Ostlin's files use.
namespace ostlin {

// Fighter actions.
inline constexpr std::int16_t kStand = 0;
inline constexpr std::int16_t kCrouch = 2;
inline constexpr std::int16_t kWalkForward = 4;
inline constexpr std::int16_t kWalkBack = 5;
inline constexpr std::int16_t kJumpUp = 6;
inline constexpr std::int16_t kJumpForward = 7;
inline constexpr std::int16_t kJumpBack = 8;
inline constexpr std::int16_t kFall = 9;
inline constexpr std::int16_t kLanding = 10;
inline constexpr std::int16_t kFastFall = 11;
inline constexpr std::int16_t kDash = 200;
inline constexpr std::int16_t kHighJumpUp = 208;
inline constexpr std::int16_t kHighJumpBack = 210;
inline constexpr std::int16_t kFlight = 214;

// The spells that lock the card gauge; the other spell actions end the lock.
inline constexpr std::int16_t kSpellLockingGround = 610;
inline constexpr std::int16_t kSpellLockingAir = 660;
inline constexpr std::int16_t kFirstSpellAction = 600;
inline constexpr std::int16_t kLastSpellAction = 689;

// Object actions: the shots of the B and C attacks, the mist and the glint of the normal
// attacks.
inline constexpr std::int16_t kObjectSpreadShard = 800;
inline constexpr std::int16_t kObjectPierceShard = 801;
inline constexpr std::int16_t kObjectFallingBlock = 802;
inline constexpr std::int16_t kObjectShot = 805;
inline constexpr std::int16_t kObjectOrb = 806;
inline constexpr std::int16_t kObjectHeldBlock = 808;
inline constexpr std::int16_t kObjectMist = 848;
// Object actions of the skills.
inline constexpr std::int16_t kObjectCloud = 810;
inline constexpr std::int16_t kObjectTrap = 811;
inline constexpr std::int16_t kObjectBeam = 812;
inline constexpr std::int16_t kObjectBall = 815;
inline constexpr std::int16_t kObjectArmour = 816;
inline constexpr std::int16_t kObjectTrail = 817;
inline constexpr std::int16_t kObjectThrownBlock = 820;
inline constexpr std::int16_t kObjectMine = 821;
inline constexpr std::int16_t kObjectGrab = 822;
inline constexpr std::int16_t kObjectCone = 825;
inline constexpr std::int16_t kObjectSpear = 826;
inline constexpr std::int16_t kObjectLeapEffect = 827;
// Object actions of the spells.
inline constexpr std::int16_t kObjectSpellOrb = 850;
inline constexpr std::int16_t kObjectGroundWave = 851;
inline constexpr std::int16_t kObjectSpellBall = 852;
inline constexpr std::int16_t kObjectHangingOrb = 854;
inline constexpr std::int16_t kObjectSpellShard = 855;
inline constexpr std::int16_t kObjectSpellVortex = 856;
inline constexpr std::int16_t kObjectDebris = 857;
inline constexpr std::int16_t kObjectImpact = 858;
inline constexpr std::int16_t kObjectAura = 860;
inline constexpr std::int16_t kObjectSpellBeam = 863;
// Object actions of the story and the scenario.
inline constexpr std::int16_t kObjectStorm = 900;
inline constexpr std::int16_t kObjectBomb = 910;
inline constexpr std::int16_t kObjectCarrier = 999;
inline constexpr std::int16_t kObjectGlint = 990;

// The guard spark stands 57 ahead, at heights 94, 60 and 100 by stance.
inline constexpr GuardSparkPlacement kGuardSparkPlacement{};

// Shared sounds of the attacks.
inline constexpr int kSoundSwing = 27;
inline constexpr int kSoundHeavySwing = 28;
inline constexpr int kSoundStrike = 29;

// Layers.
inline constexpr std::int8_t kLayerFront = 1;
inline constexpr std::int8_t kLayerBack = -1;

// The spell cards' backdrop: picture 0, renewed each frame for 2 frames.
inline constexpr fighter_kit::SpellBackdrop kSpellCardBackdrop{0, 2};

// The story opponent's armour: the break weights of its pattern groups by phase word.
inline constexpr StoryArmourTable kStoryArmour = {
    .groups = {{{2.0f, 3.5f, 5.0f}}, {{1.0f, 6.0f, 6.0f}}},
    .groupCount = 2,
    .clearedAiWords = kStoryAiWordsBesideFrameRoll,
};

}  // namespace ostlin
