#pragma once

#include <cstdint>
#include <deque>

#include "battle/player_settings.h"

// A fighter by number: 0 to 19 the playable roster, 21 the story boss; 20 stands for
// "random" while a selection screen is open.
using CharacterId = uint32_t;
constexpr CharacterId kRandomCharacter = 20;

using CardId = uint16_t;

// The set-up of one match, written by the front end and read by the battle system.
struct MatchSettings {
    uint32_t difficulty = 0;  // CPU difficulty 0 to 3
    int8_t stage = 0;
    int8_t music = 0;  // n of "data/bgm/st%02d.ogg"
    PlayerSettings players[2];
    uint32_t seed = 0;  // the battle reseeds the shared generator with it
    // Picked at random on the selection screen (per player, then stage and music). Replays
    // and the network exchange do not carry these.
    uint8_t characterPickedAtRandom[2] = {};
    uint8_t deckPickedAtRandom[2] = {};
    uint8_t stagePickedAtRandom = 0;
    uint8_t musicPickedAtRandom = 0;
};
