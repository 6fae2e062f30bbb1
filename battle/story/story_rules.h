#pragma once

#include <cstdint>
#include <string>

// The rules of a story stage that depend only on numbers: the stage values that the story
// tables hand out one by one, the result score, the banners and the closing scene.

// HUD banners of story battles (information effect ids).
constexpr std::int32_t kStoryBannerRoundCall = 13;
constexpr std::int32_t kBannerStageDecided = 17;
constexpr std::int32_t kBannerCardBeaten = 18;
constexpr std::int32_t kBannerLifeLost = 22;
constexpr std::int32_t kNoBanner = -1;

// Stage values of 10 or more start an intermission scene ("Intermission" plus the value).
constexpr std::int8_t kFirstIntermissionValue = 10;
bool StartsIntermission(std::int8_t stageValue);
std::string IntermissionLabel(std::int8_t stageValue);

// Stage values 3, 4 and 5 taken when the player runs out of lives lead to the special end
// ("Timeout") instead of a lost stage.
bool IsSpecialEndValue(std::int8_t stageValue);

// The score for the damage the player took: -3 above 5000, -2 above 2500, -1 above 0; no
// damage keeps the previous score.
std::int32_t StoryResultScore(std::int32_t damageTaken, std::int32_t previous);

// Frames of slow motion after a beaten spell card: 120 for stage values 1 and 4, 180 for 2
// and 5, none otherwise.
std::uint32_t StoryRoundOverSlowFrames(std::int8_t stageValue);

// The banner after the opponent's spell card is beaten: 18 for stage values 1 and 4, 17 for
// 2 and 5, 22 for 0 and 3, none otherwise.
std::int32_t StoryCardBeatenBanner(std::int8_t stageValue);

// The closing scene's label: "Timeout" for the special end of either side, "Lose" or
// "Win". Null when the player lost on stage 6, which has no closing scene (game over at
// once).
const char* StoryClosingLabel(bool playerLost, bool playerSpecialEnd, bool opponentSpecialEnd,
                              std::int32_t currentStage);
