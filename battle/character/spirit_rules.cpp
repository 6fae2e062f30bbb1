/*
 * Computes two per-frame gains purely from the arguments; the caller applies the result and any
 * upper limit.
 */
#include "battle/character/spirit_rules.h"

namespace {

constexpr std::int16_t kFullCapacity = 1000;
constexpr std::int32_t kWeatherFastOrbs = 8;
constexpr std::int32_t kWeatherFastSpirit = 4;

}  // namespace

std::int16_t OrbRecoveryGain(std::int16_t spiritMax, std::int32_t weather) {
    if (spiritMax >= kFullCapacity) return 0;
    if (weather == kWeatherFastOrbs) return 50;
    std::int16_t gain = 0;
    // The steps add up rather than exclude each other: 300 passes the first three for 5 + 2 + 3 =
    // 10, and 0 passes all five for 28.
    if (spiritMax <= 800) gain += 5;
    if (spiritMax <= 600) gain += 2;
    if (spiritMax <= 400) gain += 3;
    if (spiritMax <= 200) gain += 8;
    if (spiritMax <= 0) gain += 10;
    return gain;
}

std::int32_t SpiritRegeneration(std::int32_t weather, std::int16_t regenLevel,
                                std::uint32_t frameCounter) {
    std::int32_t amount = weather == kWeatherFastSpirit ? 12 : 6;
    // Levels outside 0 to 4 are clamped, so a negative level cannot reduce the base amount.
    const std::int32_t level = regenLevel < 0 ? 0 : (regenLevel > 4 ? 4 : regenLevel);
    // Each level adds one more payout on every rhythm it shares with the lower levels.
    if (frameCounter % 2 == 0) amount += level;
    // At level 4, frame 12 pays 6 + 4 + 3 + 2 = 15 without the weather, while frame 9 pays only 6
    // + 1 = 7.
    if (frameCounter % 4 == 0 && level >= 2) amount += level - 1;
    if (frameCounter % 6 == 0 && level >= 3) amount += level - 2;
    if (frameCounter % 6 == 3 && level >= 4) amount += 1;
    return amount;
}
