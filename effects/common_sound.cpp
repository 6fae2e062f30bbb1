/*
 * Forwards sound ids to a replaceable callback kept in a function-local static, ignoring them
 * while it is empty.
 */
#include "effects/common_sound.h"

#include <utility>

namespace {

CommonSoundPlayer& Player() {
    static CommonSoundPlayer player;
    return player;
}

}  // namespace

void PlayCommonSound(int id) {
    if (Player()) Player()(id);
}

void SetCommonSoundPlayer(CommonSoundPlayer player) {
    Player() = std::move(player);
}
