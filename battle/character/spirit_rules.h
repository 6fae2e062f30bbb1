#pragma once

#include <cstdint>

// What a broken orb's recovery gauge gains in one frame: 50 under weather 8, otherwise more
// the fewer orbs are left (5, 7, 10, 18 or 28), nothing at full capacity.
std::int16_t OrbRecoveryGain(std::int16_t spiritMax, std::int32_t weather);

// The spirit a fighter regenerates in one frame: 6 (12 under weather 4) plus the bonus of
// its regeneration level (0 to 4) on the frames that level pays out.
std::int32_t SpiritRegeneration(std::int32_t weather, std::int16_t regenLevel,
                                std::uint32_t frameCounter);
