/*
 * Forwards each request of the battle to the record that holds the answer: score data, match
 * settings, practice options or the character tables. The battle's character ids are unsigned
 * while the score data, folder names and default decks take an int, so those ids pass through
 * CharacterIndex first. The object keeps no state; what it changes lives in the shared score data.
 */
#include "frontend/system/front_end_services.h"

#include <climits>

#include "frontend/playerdata/battle_deck.h"
#include "frontend/playerdata/card_banner.h"
#include "frontend/playerdata/character_folder_name.h"
#include "frontend/playerdata/common_cards.h"
#include "frontend/playerdata/profile.h"
#include "frontend/playerdata/score_data.h"
#include "frontend/practice/practice_options.h"
#include "frontend/system/game_system.h"
#include "frontend/system/limited_data_mode.h"
#include "frontend/system/system_tables.h"

namespace {

// Character ids past the int range name no character.
int CharacterIndex(std::uint32_t characterId) {
    // Without the check a large id would become some other negative number: 0x80000000 would turn
    // into -2147483648 where callers are meant to see -1.
    return characterId > INT_MAX ? -1 : static_cast<int>(characterId);
}

}  // namespace

// The leading :: reaches the free function of the same name. Without it the member would call
// itself without end, here and in the other forwarders named like their target.
std::string SystemFrontEndServices::GetCharacterFolderName(std::uint32_t characterId) {
    return ::GetCharacterFolderName(CharacterIndex(characterId));
}

// Each call makes a new deck, and the caller owns it.
std::unique_ptr<IBattleDeck> SystemFrontEndServices::CreateBattleDeck() {
    return std::make_unique<BattleDeck>();
}

std::unique_ptr<ICardBanner> SystemFrontEndServices::CreateCardBanner() {
    return std::make_unique<CardBanner>();
}

void SystemFrontEndServices::GetCardPictureSize(int* width, int* height) {
    ::GetCardPictureSize(width, height);
}

std::uint32_t SystemFrontEndServices::GetCpuDifficulty() {
    // Read from the match settings, not the config, so the battle gets the value stored when the
    // match was set up.
    return GetMatchSettings()->difficulty;
}

PracticeDummyOptions SystemFrontEndServices::GetPracticeOptions() {
    return ::GetPracticeOptions()->DummyOptions();
}

void SystemFrontEndServices::UnlockCharacter(std::uint32_t characterId) {
    GetScoreData()->UnlockCharacter(CharacterIndex(characterId));
}

// The two ids are converted separately, so one can become -1 while the other stays valid.
void SystemFrontEndServices::CountCardFaced(std::uint32_t playerCharacter, std::uint32_t cardOwner,
                                            std::uint16_t card) {
    GetScoreData()->CountCardFaced(CharacterIndex(playerCharacter), CharacterIndex(cardOwner),
                                   card);
}

void SystemFrontEndServices::CountCardCleared(std::uint32_t playerCharacter,
                                              std::uint32_t cardOwner, std::uint16_t card,
                                              std::int32_t time) {
    GetScoreData()->CountCardCleared(CharacterIndex(playerCharacter), CharacterIndex(cardOwner),
                                     card, time);
}

void SystemFrontEndServices::UnlockStage(std::int32_t stage) {
    GetScoreData()->UnlockStage(stage);
}

void SystemFrontEndServices::ClearPendingCards() {
    GetScoreData()->ClearPendingCards();
}

bool SystemFrontEndServices::AwardRandomCard() {
    return GetScoreData()->AwardRandomCard();
}

bool SystemFrontEndServices::AwardCharacterCard(std::uint32_t characterId) {
    return GetScoreData()->AwardCharacterCard(CharacterIndex(characterId));
}

void SystemFrontEndServices::AwardCardsFromList(std::uint32_t characterId,
                                                const std::deque<std::uint16_t>& usedCards) {
    GetScoreData()->AwardCardsFromList(CharacterIndex(characterId), usedCards);
}

void SystemFrontEndServices::AwardCardCopies(std::uint32_t characterId,
                                             const std::deque<std::uint16_t>& usedCards) {
    GetScoreData()->AwardCardCopies(CharacterIndex(characterId), usedCards);
}

// The table lookup takes the unsigned id as it is, so an id past the int range arrives here
// unchanged instead of as -1.
std::uint8_t SystemFrontEndServices::GetCharacterStage(std::uint32_t characterId) {
    return ::GetCharacterStage(characterId);
}

std::uint8_t SystemFrontEndServices::GetCharacterMusic(std::uint32_t characterId) {
    return ::GetCharacterMusic(characterId);
}

void SystemFrontEndServices::LoadDefaultDeck(std::deque<std::uint16_t>* out,
                                             std::uint32_t characterId) {
    // A null out is ignored. Clearing comes before the id check, so an id that names no character
    // leaves an empty deck and not the caller's old cards.
    if (!out) return;
    out->clear();
    const int character = CharacterIndex(characterId);
    if (character >= 0) Profile::LoadDefaultDeck(out, character);
}

bool SystemFrontEndServices::IsLimitedDataMode() {
    return ::IsLimitedDataMode();
}
