#pragma once

#include <cstdint>

// Object actions every fighter's object class shares: the drift particle (its class may run
// it itself), and the objects that CharacterObjectExBase::EnterCommonAction and
// UpdateCommonAction run for ids the module does not handle.
inline constexpr std::int16_t kObjectDriftParticle = 980;
// The particle that gathers while a story spell charges (each module's own object program).
inline constexpr std::int16_t kObjectStoryChargeParticle = 970;
// The guard spark of every fighter's guard (each module's own object program).
inline constexpr std::int16_t kObjectGuardSpark = 998;
// The carrier a fighter boards in scenario event 8 (each module's own object program).
inline constexpr std::int16_t kObjectScriptCarrier = 999;
inline constexpr std::int16_t kObjectTimeStopBackdrop = 1002;
inline constexpr std::int16_t kObjectFollower = 1006;
inline constexpr std::int16_t kObjectHomingShot = 1007;
inline constexpr std::int16_t kObjectGrowingMark = 1010;
inline constexpr std::int16_t kObjectVortex = 1016;
inline constexpr std::int16_t kObjectDroppedSlab = 1020;
inline constexpr std::int16_t kObjectDroppedSlabMask = 1099;  // a sequence, never an object
inline constexpr std::int16_t kObjectHealGlow = 1110;
inline constexpr std::int16_t kObjectGauge = 1201;
inline constexpr std::int16_t kObjectMarker = 1202;
inline constexpr std::int16_t kObjectCounter = 1203;
inline constexpr std::int16_t kObjectScreenPicture = 1250;
inline constexpr std::int16_t kObjectScreenPictureAlt = 1251;
inline constexpr std::int16_t kObjectLockSparkle = 1260;
