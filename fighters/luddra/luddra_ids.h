#pragma once

#include <cstdint>

// Action ids, sounds and constants that more than one of Luddra's files use.
namespace luddra {

// Fighter actions.
inline constexpr std::int16_t kStand = 0;
inline constexpr std::int16_t kCrouch = 2;
inline constexpr std::int16_t kFall = 9;
inline constexpr std::int16_t kLanding = 10;
inline constexpr std::int16_t kChargePunchC = 501;
// The opponent's common poses the grabs put it in.
inline constexpr std::int16_t kHeldPose = 100;
inline constexpr std::int16_t kGrabbedPose = 102;
inline constexpr std::int16_t kCarriedPose = 107;

// Object actions.
inline constexpr std::int16_t kObjectShell = 800;
inline constexpr std::int16_t kObjectRingShell = 801;
inline constexpr std::int16_t kObjectMarchRock = 807;    // skill 599
inline constexpr std::int16_t kObjectVolleyShot = 808;   // skill 562
inline constexpr std::int16_t kObjectBurningShot = 810;  // skill 500 and 501
inline constexpr std::int16_t kObjectRockBurst = 811;
inline constexpr std::int16_t kObjectWalker = 812;
inline constexpr std::int16_t kObjectRockVortex = 813;
inline constexpr std::int16_t kObjectBoulder = 815;      // skills 505-508
inline constexpr std::int16_t kObjectRockShot = 816;     // skills 525 and 526
inline constexpr std::int16_t kObjectMistPuff = 817;     // skills 545-548
inline constexpr std::int16_t kObjectSprayVortex = 818;  // skills 565 and 566
inline constexpr std::int16_t kObjectLandingRing = 820;  // skills 510-513
inline constexpr std::int16_t kObjectFallingMass = 821;  // skills 530 and 531
inline constexpr std::int16_t kObjectHomingOrb = 822;    // skills 550 and 551
inline constexpr std::int16_t kObjectWhirl = 823;        // skills 570 and 571
inline constexpr std::int16_t kObjectSlash = 848;
inline constexpr std::int16_t kObjectMass = 850;
inline constexpr std::int16_t kObjectOrbBreakGlow = 851;  // spell 601
inline constexpr std::int16_t kObjectStompFlash = 852;    // spell 602
inline constexpr std::int16_t kObjectSpinGrab = 853;      // spell 603
inline constexpr std::int16_t kObjectDrainGlow = 854;     // spell 604
inline constexpr std::int16_t kObjectShockWave = 855;     // spell 605
inline constexpr std::int16_t kObjectPillarOrb = 856;     // spell 606
inline constexpr std::int16_t kObjectShatterMass = 857;   // spell 607
inline constexpr std::int16_t kObjectDust = 858;          // skills 570 and 571, spell 608
inline constexpr std::int16_t kObjectSparkRing = 862;     // spell 612

// Parts of the rock burst 811 that the attacks make.
inline constexpr float kRockImpactPart = 0.0f;
inline constexpr float kRockFragmentPart = 1.0f;
inline constexpr float kRockFlashPart = 2.0f;

// Battle effects.
inline constexpr std::int32_t kEffectCharge = 62;
inline constexpr std::int32_t kEffectStamp = 58;
inline constexpr std::int32_t kEffectGroundDust = 127;

// Shared sounds.
inline constexpr int kSoundSwing = 27;
inline constexpr int kSoundHeavySwing = 28;
inline constexpr int kSoundStrike = 29;

// The skill index of slot 0, variant 0 (the charge punch), whose level sets 501's armour.
inline constexpr int kChargePunchSkill = 0;

// The spells' backdrop: picture 5, renewed for 2 frames every frame of a spell.
inline constexpr int kSpellBackdropPicture = 5;
inline constexpr std::int16_t kSpellBackdropFrames = 2;

// Layers.
inline constexpr std::int8_t kLayerFront = 1;
inline constexpr std::int8_t kLayerBack = -1;

}  // namespace luddra
