#pragma once

#include <cstdint>

class PennocObject;

// The unit 849 of the A attacks and the dash B and C: one id for about a dozen kinds of unit
// and their pieces, the kind being the part. The handlers of each family; true when the
// frame's program stops (the unit ended or changed part), skipping the animation step.
namespace pennoc::normal_unit {

// The parts of 849.
inline constexpr std::int16_t kDashOut = 1;
inline constexpr std::int16_t kDashShooting = 2;
inline constexpr std::int16_t kReturning = 3;
inline constexpr std::int16_t kKnockedAway = 4;
inline constexpr std::int16_t kShotStreak = 5;
inline constexpr std::int16_t kRingSpreading = 6;
inline constexpr std::int16_t kRingFiring = 7;
inline constexpr std::int16_t kRingCarrier = 8;
inline constexpr std::int16_t kMuzzleFlash = 9;
inline constexpr std::int16_t kLink = 10;
inline constexpr std::int16_t kThrusting = 11;
inline constexpr std::int16_t kThrustStriking = 12;
inline constexpr std::int16_t kFadingStreak = 13;
inline constexpr std::int16_t kAirRingSpreading = 14;
inline constexpr std::int16_t kAirRingFiring = 15;
inline constexpr std::int16_t kAirRingCarrier = 16;
inline constexpr std::int16_t kDownPiercing = 17;
inline constexpr std::int16_t kDownPiercingStrike = 18;
inline constexpr std::int16_t kDashBOut = 19;
inline constexpr std::int16_t kDashBShooting = 20;
inline constexpr std::int16_t kLowOrbit = 21;
inline constexpr std::int16_t kOrbitGlow = 22;
inline constexpr std::int16_t kHighOrbit = 23;
inline constexpr std::int16_t kUpPiercing = 24;
inline constexpr std::int16_t kUpPiercingStrike = 25;
inline constexpr std::int16_t kHeldRingCarrier = 26;

// Parts 1-3 and 19-20 (pennoc_normal_unit_dash.cpp).
bool UpdateDashUnit(PennocObject& o);
// Parts 6-8, 14-16 and 26 (pennoc_normal_unit_rings.cpp).
void EnterRingCarrier(PennocObject& o, int units, float firstAngle, float step, float spread,
                      bool withSpread);
bool UpdateRing(PennocObject& o);
// Parts 11-12, 17-18, 24-25 (pennoc_normal_unit_thrusts.cpp).
bool UpdateThrust(PennocObject& o);
bool UpdatePiercing(PennocObject& o);
// Parts 21-23 (pennoc_normal_unit_orbits.cpp).
bool UpdateOrbit(PennocObject& o);
bool UpdateOrbitGlow(PennocObject& o);
void EnterOrbitGlow(PennocObject& o);

// Sends the unit home: part 3 with its anchor offsets cleared.
void Recall(PennocObject& o);
// Anchored at (ax, ay) from the owner: the offsets move by the velocity.
void Anchor(PennocObject& o, float ax, float ay);
// The unit's contact counts as the fighter's.
void HandContactToOwner(PennocObject& o);
// A fading streak 849 at the unit along `angle` at `speed`.
void SpawnFadingStreak(PennocObject& o, float angle, float speed);

}  // namespace pennoc::normal_unit
