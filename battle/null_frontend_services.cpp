/*
 * Gives a battle without a front end working but inert objects that the caller owns, never null,
 * and answers sizes with zero and decks with none.
 */
#include "battle/null_frontend_services.h"

std::unique_ptr<IBattleDeck> NullFrontEndServices::CreateBattleDeck() {
    return std::make_unique<NullBattleDeck>();
}

std::unique_ptr<ICardBanner> NullFrontEndServices::CreateCardBanner() {
    return std::make_unique<NullCardBanner>();
}

void NullFrontEndServices::GetCardPictureSize(int* width, int* height) {
    *width = 0;
    *height = 0;
}

void NullFrontEndServices::LoadDefaultDeck(std::deque<std::uint16_t>* out, std::uint32_t) {
    if (out) out->clear();
}
