#pragma once

#include <cstdint>

class QolbeyObject;

// The parts of the orbiter object 865 (spell 615) and the programs of those that follow an
// orbiter or the launched orbiter (qolbey_orbiter_parts.cpp); the orbiters and their shots
// are in qolbey_spell_objects_orbiters.cpp.
namespace qolbey {

// Parts 0-3: orbiter 0-3.
inline constexpr int kLastOrbiterPart = 3;
inline constexpr int kVanishPart = 6;  // and 7
inline constexpr int kOrbiterShotPart = 8;
inline constexpr int kShotFlashPart = 9;  // and 10
inline constexpr int kShieldPart = 19;
inline constexpr int kShieldGlowPart = 21;
inline constexpr int kLaunchedOrbiterPart = 22;
inline constexpr int kOrbitTrailPart = 23;
inline constexpr int kOrbitSparkPart = 24;

// The orbiter's angle on its circle now.
float OrbiterAngle(const QolbeyObject& orbiter);

// Set-ups of the following parts.
void EnterShield(QolbeyObject& o);
void EnterShieldGlow(QolbeyObject& o);
void EnterOrbitSpark(QolbeyObject& o);
// One frame of each, false when it ended (no animation step then).
bool UpdateShield(QolbeyObject& o);
bool UpdateShieldGlow(QolbeyObject& o);
bool UpdateLaunchedOrbiter(QolbeyObject& o);
bool UpdateOrbitTrail(QolbeyObject& o);
bool UpdateOrbitSpark(QolbeyObject& o);

}  // namespace qolbey
