/*
 * Runs down a fighter's countdown one frame per call, with sound and digit for the last ten
 * seconds.
 */
#include "fighters/common/story_countdown.h"

#include <cstdint>

#include "battle/character/character_ex.h"
#include "battle/object/actions/object_program_kit.h"
#include "battle/object/common_object_ids.h"
#include "effects/common_sound.h"

namespace story_countdown {

namespace {

constexpr std::int16_t kFramesASecond = 60;
constexpr std::int16_t kLastDigit = 9;
constexpr int kSoundTick = 74;
constexpr std::int8_t kDigitLayer = 3;
constexpr float kLargeDigit = 6.0f;

}  // namespace

void CountFrame(CharacterObjectExBase& keeper, CharacterEx& fighter) {
    // With 10 seconds and 1 frame left, this call reaches 0, makes the number 9 and shows the
    // first digit. Below 0 the count goes on silently.
    if (--fighter.displayAux > 0) return;
    --fighter.displayNumber;
    fighter.displayAux = kFramesASecond;
    if (fighter.displayNumber < 0 || fighter.displayNumber > kLastDigit) return;
    PlayCommonSound(kSoundTick);
    object_kit::Spawn(keeper, kObjectCounter, 320.0f, 130.0f, 1, kDigitLayer, 0.0f, 0.0f,
                      kLargeDigit);
}

}  // namespace story_countdown
