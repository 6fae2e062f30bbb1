#include "devtools/net/duel_input.h"

#include "battle/character/character.h"
#include "battle/manager/battle_manager_base.h"
#include "engine/input/key_config.h"

namespace {

// Chance in 100, per decision, that the CPU of a level presses a button.
constexpr uint32_t kPressPercent[] = {20, 35, 50, 65};
constexpr uint16_t kButtonMask = 0x3F0;  // buttons 1 to 6

}  // namespace

void DuelInput::UseCpu(int level, uint32_t seed) {
    kind_ = Kind::kCpu;
    level_ = level < 0 ? 0 : level > 3 ? 3 : level;
    random_.seed(seed);
}

bool DuelInput::LoadScript(const std::string& path, std::string* error) {
    kind_ = Kind::kScript;
    return script_.LoadOneSide(path, error);
}

uint16_t DuelInput::Word(int64_t frame, const CBattleManagerBase* manager, int side) {
    if (kind_ == Kind::kScript) return static_cast<uint16_t>(script_.WordAt(frame, 0) & 0x3FF);
    if (kind_ != Kind::kCpu) return 0;
    if (holdFrames_ > 0) {
        --holdFrames_;
        return held_;
    }
    // A new decision every few frames: walk towards the other fighter, or hold still, and
    // maybe press a button or two.
    uint16_t word = 0;
    if (manager && manager->fighter1 && manager->fighter2) {
        const Character* self = side == 0 ? manager->fighter1 : manager->fighter2;
        const Character* other = side == 0 ? manager->fighter2 : manager->fighter1;
        if (random_() % 4 != 0) word |= other->x < self->x ? kInputLeft : kInputRight;
        if (random_() % 8 == 0) word |= random_() % 2 ? kInputUp : kInputDown;
    }
    if (random_() % 100 < kPressPercent[level_]) {
        word |= static_cast<uint16_t>((kInputButton1 << (random_() % 6)) & kButtonMask);
    }
    held_ = word;
    holdFrames_ = static_cast<int>(2 + random_() % (12 - 2 * level_));
    return word;
}
