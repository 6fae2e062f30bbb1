/*
 * Turns a stage value, the damage taken or the way a stage ended into a score, a banner, a
 * slow-motion length or a scene label. The functions keep no state, so they can be called in any
 * order and as often as needed.
 */
#include "battle/story/story_rules.h"

namespace {

constexpr std::int32_t kHeavyDamage = 5000;
constexpr std::int32_t kMediumDamage = 2500;
constexpr std::int32_t kStageWithoutLoseScene = 6;

}  // namespace

bool StartsIntermission(std::int8_t stageValue) {
    return stageValue >= kFirstIntermissionValue;
}

std::string IntermissionLabel(std::int8_t stageValue) {
    // The 8-bit value is promoted to int here, so 12 gives "Intermission12" and not a character.
    return "Intermission" + std::to_string(stageValue);
}

bool IsSpecialEndValue(std::int8_t stageValue) {
    return stageValue >= 3 && stageValue <= 5;
}

std::int32_t StoryResultScore(std::int32_t damageTaken, std::int32_t previous) {
    // The limits are strict and tested from the top: 5000 scores -2 and 2500 scores -1.
    if (damageTaken > kHeavyDamage) return -3;
    if (damageTaken > kMediumDamage) return -2;
    if (damageTaken > 0) return -1;
    return previous;
}

std::uint32_t StoryRoundOverSlowFrames(std::int8_t stageValue) {
    switch (stageValue) {
        case 1:
        case 4:
            return 120;
        case 2:
        case 5:
            return 180;
        default:
            return 0;
    }
}

std::int32_t StoryCardBeatenBanner(std::int8_t stageValue) {
    switch (stageValue) {
        case 1:
        case 4:
            return kBannerCardBeaten;
        case 2:
        case 5:
            return kBannerStageDecided;
        case 0:
        case 3:
            return kBannerLifeLost;
        default:
            return kNoBanner;
    }
}

const char* StoryClosingLabel(bool playerLost, bool playerSpecialEnd, bool opponentSpecialEnd,
                              std::int32_t currentStage) {
    if (playerLost) {
        // Tested before the stage number, so a special end on stage 6 still gets its "Timeout"
        // scene; only an ordinary loss there returns null, which callers must handle.
        if (playerSpecialEnd) return "Timeout";
        if (currentStage == kStageWithoutLoseScene) return nullptr;
        return "Lose";
    }
    return opponentSpecialEnd ? "Timeout" : "Win";
}
