#pragma once

#include <cstdint>

#include "fighters/pennoc/pennoc_object.h"

// The steered unit 858 of spell 608: its parts, and the pieces it leaves (link, marker,
// streaks, trails, aura, bullets, laser, explosion), which live in the parts from 20 on.
namespace pennoc::steered {

inline constexpr std::int16_t kStanding = 0;
inline constexpr std::int16_t kMoving = 1;
inline constexpr std::int16_t kDash = 2;
inline constexpr std::int16_t kPunch = 3;
inline constexpr std::int16_t kPunchStrike = 4;
inline constexpr std::int16_t kPunchRecovery = 5;
inline constexpr std::int16_t kSpin = 6;
inline constexpr std::int16_t kDive = 7;
inline constexpr std::int16_t kDiveEnd = 8;
inline constexpr std::int16_t kRiseWindUp = 9;
inline constexpr std::int16_t kRise = 10;
inline constexpr std::int16_t kShooterAim = 11;
inline constexpr std::int16_t kShooterFire = 12;
inline constexpr std::int16_t kLaserAim = 13;
inline constexpr std::int16_t kLaserFire = 14;
inline constexpr std::int16_t kFalling = 15;
inline constexpr std::int16_t kReturning = 16;
inline constexpr std::int16_t kFirstPiece = 20;
inline constexpr std::int16_t kLink = 20;
inline constexpr std::int16_t kStreak = 21;
inline constexpr std::int16_t kTrail = 22;
inline constexpr std::int16_t kAura = 23;
inline constexpr std::int16_t kMarker = 24;
inline constexpr std::int16_t kBullet = 26;
inline constexpr std::int16_t kLastBullet = 32;
inline constexpr std::int16_t kLaserEmitter = 33;
inline constexpr std::int16_t kLaserBeam = 34;
inline constexpr std::int16_t kExplosionRing = 35;
inline constexpr std::int16_t kExplosionShockRing = 36;
inline constexpr std::int16_t kExplosionCore = 37;

// A piece's set-up (pennoc_steered_unit_pieces.cpp).
void EnterPiece(PennocObject& o);
// A piece's frame; true when it ended the update.
bool UpdatePiece(PennocObject& o);

}  // namespace pennoc::steered
