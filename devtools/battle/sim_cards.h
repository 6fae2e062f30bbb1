#pragma once

#include "devtools/battle/sim_run.h"

// Whether every card a run deals is a card of the fighter it is dealt to: a --hand card that
// no fighter's card table (nor the common one) holds would be played with made-up data, and
// a story card the opponent's story table lacks leaves the opponent standing to the last
// frame. A replay deals from its recorded decks and is not asked. Reads the tables from the
// mounted archives; false after one line naming the first missing card.
bool SimCardsExist(const SimOptions& options);
