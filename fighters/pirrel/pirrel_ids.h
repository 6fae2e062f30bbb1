#pragma once

#include <cstdint>

// Action ids, sounds and numbers that more than one of Pirrel's files use.
namespace pirrel {

// Fighter actions.
inline constexpr std::int16_t kStand = 0;
inline constexpr std::int16_t kCrouchDown = 1;
inline constexpr std::int16_t kCrouch = 2;
inline constexpr std::int16_t kFall = 9;
inline constexpr std::int16_t kLanding = 10;
inline constexpr std::int16_t kAirAttackFall = 11;
inline constexpr std::int16_t kForwardDash = 200;
inline constexpr std::int16_t kDashStop = 204;
inline constexpr std::int16_t kStoryStance = 700;

// Object actions.
inline constexpr std::int16_t kObjectBullet = 800;
inline constexpr std::int16_t kObjectRisingShot = 801;
inline constexpr std::int16_t kObjectBoundShot = 802;
inline constexpr std::int16_t kObjectSeekingShot = 810;
inline constexpr std::int16_t kObjectSplittingShot = 811;
inline constexpr std::int16_t kObjectMine = 812;
inline constexpr std::int16_t kObjectLance = 815;
inline constexpr std::int16_t kObjectBeamFan = 816;
inline constexpr std::int16_t kObjectRollingDisc = 817;
inline constexpr std::int16_t kObjectStealthField = 820;
inline constexpr std::int16_t kObjectMirrorField = 821;
inline constexpr std::int16_t kObjectOrb = 822;
inline constexpr std::int16_t kObjectGunner = 825;
inline constexpr std::int16_t kObjectBladeRing = 826;
inline constexpr std::int16_t kObjectOrbiter = 827;
inline constexpr std::int16_t kObjectMirrorImage = 847;
inline constexpr std::int16_t kObjectStillImage = 848;
inline constexpr std::int16_t kObjectAttackFlash = 849;
inline constexpr std::int16_t kObjectDisc = 850;
inline constexpr std::int16_t kObjectTimedBomb = 852;
inline constexpr std::int16_t kObjectDiscStream = 853;
inline constexpr std::int16_t kObjectSpellLance = 854;
inline constexpr std::int16_t kObjectShield = 855;
inline constexpr std::int16_t kObjectBurningOrb = 856;
inline constexpr std::int16_t kObjectBurningBeam = 857;
inline constexpr std::int16_t kObjectGroundField = 858;
inline constexpr std::int16_t kObjectAura = 859;
inline constexpr std::int16_t kObjectMirrorOrb = 860;
inline constexpr std::int16_t kObjectSpellStealthField = 861;
inline constexpr std::int16_t kObjectTrail = 991;
inline constexpr std::int16_t kObjectGuardEffect = 998;

// Battle effects.
// The hit result that ends most objects on their next frame.
inline constexpr std::int32_t kResultVanish = 5;

inline constexpr std::int32_t kEffectCharge = 62;
inline constexpr std::int32_t kEffectHitSpark = 200;
inline constexpr std::int32_t kEffectImpactSpark = 201;

// Shared sounds.
inline constexpr int kSoundSwing = 27;
inline constexpr int kSoundLunge = 28;
inline constexpr int kSoundVanish = 29;

// Buttons as the attacks read them (index into heldCounts).
inline constexpr int kPirrelButtonA = 0;
inline constexpr int kPirrelButtonB = 1;
inline constexpr int kPirrelButtonC = 2;

// Layers.
inline constexpr std::int8_t kLayerFront = 1;
inline constexpr std::int8_t kLayerBack = -1;

// The body pivot every frame (the spinning hit reactions and the flight turn about it).
inline constexpr std::int16_t kBodyPivotY = 95;

// The display: the alpha level climbs back by this a frame, and snaps to full above the
// last step; the visibility factor moves by its step, and toward half while attacking
// under stealth.
inline constexpr std::int16_t kFullAlpha = 255;
inline constexpr std::int16_t kAlphaClimb = 20;
inline constexpr float kVisibilityStep = 0.05f;
inline constexpr float kVisibilityUnderAttack = 0.5f;
inline constexpr float kDashFade = 0.15f;

// The mirror images stand this far along the facing; the mirror hold and the stealth hold
// that objects keep alive.
inline constexpr float kMirrorOffset = 200.0f;
inline constexpr std::int16_t kHoldFrames = 3;
// Skill card index 6 (slot 2, variant 1): from this level a mirror hold shows both images.
inline constexpr int kMirrorFieldIndex = 6;
inline constexpr int kBothImagesLevel = 3;

inline constexpr std::int32_t kMaxAuraLevel = 4;

}  // namespace pirrel
