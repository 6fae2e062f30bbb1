#pragma once

class CharacterEx;

// What a fighter shows when it plays system card 0 (action 695): the card's sound and its
// light, three glows in front of the fighter's chest, a back glow behind it there and a glow
// on the floor behind it, all with the fighter's facing. Each fighter's action calls it on
// its own frame.
namespace card_shown {

void Show(CharacterEx& t);

}  // namespace card_shown
