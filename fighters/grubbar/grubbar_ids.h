#pragma once

#include <cstdint>

#include "battle/character/guard_spark.h"
#include "battle/fighter_kit/spell_frame.h"

// Action ids, sounds and constants that more than one of Grubbar's files use.
namespace grubbar {

// Fighter actions.
inline constexpr std::int16_t kStand = 0;
inline constexpr std::int16_t kCrouch = 2;
inline constexpr std::int16_t kNeutralJump = 6;
inline constexpr std::int16_t kFall = 9;
inline constexpr std::int16_t kLanding = 10;
inline constexpr std::int16_t kBounce = 96;
inline constexpr std::int16_t kKnockedOut = 99;
inline constexpr std::int16_t kGetUp = 199;
inline constexpr std::int16_t kDash = 200;
inline constexpr std::int16_t kFlight = 214;
inline constexpr std::int16_t kFlightLanding = 215;
inline constexpr std::int16_t kStoryStand = 700;

// Object actions.
inline constexpr std::int16_t kObjectBullet = 800;         // the B bullets
inline constexpr std::int16_t kObjectOrbShot = 801;        // the C bullets
inline constexpr std::int16_t kObjectSprayDrop = 807;      // the drops of the ground spray 599
inline constexpr std::int16_t kObjectGatlingShot = 808;    // the air gatling 562's shots
inline constexpr std::int16_t kObjectSkillShot = 810;      // card 100's rising shots
inline constexpr std::int16_t kObjectSplitter = 811;       // card 104's splitter and chains
inline constexpr std::int16_t kObjectPod = 812;            // card 108's pods
inline constexpr std::int16_t kObjectBeam = 815;           // card 101's beams and core
inline constexpr std::int16_t kObjectWave = 816;           // card 105's wave
inline constexpr std::int16_t kObjectRingPiece = 820;      // card 102's ring
inline constexpr std::int16_t kObjectStar = 821;           // card 106's star
inline constexpr std::int16_t kObjectRushDust = 825;       // card 103's dust
inline constexpr std::int16_t kObjectCardBurst = 826;      // card 107's bursts
inline constexpr std::int16_t kObjectRidingHit = 848;      // the hit the A attacks carry
inline constexpr std::int16_t kObjectRingOrb = 850;        // spell 600's orbs
inline constexpr std::int16_t kObjectLauncher = 851;       // spell 601's launcher and shots
inline constexpr std::int16_t kObjectDrainShot = 852;      // spell 602's shot and curse
inline constexpr std::int16_t kObjectTwinRingOrb = 853;    // spell 603's orbs
inline constexpr std::int16_t kObjectFloorLauncher = 854;  // spell 604's launcher and bolts
inline constexpr std::int16_t kObjectBlastShot = 855;      // spell 605's shot and curse
inline constexpr std::int16_t kObjectWheelOrb = 856;       // spell 606's orbs
inline constexpr std::int16_t kObjectShockWave = 857;      // spell 607's waves and orbs
inline constexpr std::int16_t kObjectBlade = 858;          // spell 608's blades
inline constexpr std::int16_t kObjectDust = 971;           // the quake ring of a heavy landing
inline constexpr std::int16_t kObjectGuardSpark = 998;     // made by the guard duty

// Battle effects.
inline constexpr std::int32_t kEffectCharge = 62;
inline constexpr std::int32_t kEffectHitFlash = 201;

// Shared sounds.
inline constexpr int kSoundSwing = 27;
inline constexpr int kSoundHeavySwing = 28;
inline constexpr int kSoundStrike = 29;

// Own sounds.
inline constexpr int kSoundThud = 0;
inline constexpr int kSoundVolley = 1;
inline constexpr int kSoundOrbShot = 2;
inline constexpr int kSoundOrb = 3;

// Layers.
inline constexpr std::int8_t kLayerFront = 1;
inline constexpr std::int8_t kLayerBack = -1;

// The per-fighter draw constant: the body's pivot height.
inline constexpr std::int16_t kBodyPivotY = 90;

// The guard spark stands 57 ahead at the height of the guard: 94 standing, 60 crouched, 100
// in the air.
inline constexpr GuardSparkPlacement kGuardSparkPlacement = {
    .standing = {57.0f, 94.0f}, .crouching = {57.0f, 60.0f}, .air = {57.0f, 100.0f}};

// The spell backdrop picture (spell 2 of the pattern's art).
inline constexpr fighter_kit::SpellBackdrop kSpellBackdrop = {2, 2};

}  // namespace grubbar
