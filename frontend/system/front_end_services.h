/*
 * Gives the battle its decks, progress and settings through an abstract interface, so battle code
 * need not know the front end's own types. The class has no fields, so every instance works on the
 * same shared records.
 */
#pragma once

#include "battle/frontend_services.h"

// What the battle system asks of the front end, answered from the game system's records:
// decks and banners over the card lists, the progress record, the match settings.
class SystemFrontEndServices : public IFrontEndServices {
  public:
    std::string GetCharacterFolderName(std::uint32_t characterId) override;
    // The returned pointer owns a fresh object, as does the banner's below.
    std::unique_ptr<IBattleDeck> CreateBattleDeck() override;
    std::unique_ptr<ICardBanner> CreateCardBanner() override;
    void GetCardPictureSize(int* width, int* height) override;
    std::uint32_t GetCpuDifficulty() override;
    PracticeDummyOptions GetPracticeOptions() override;
    // Changes the shared score data; this class itself asks for no save.
    void UnlockCharacter(std::uint32_t characterId) override;
    void CountCardFaced(std::uint32_t playerCharacter, std::uint32_t cardOwner,
                        std::uint16_t card) override;
    void CountCardCleared(std::uint32_t playerCharacter, std::uint32_t cardOwner,
                          std::uint16_t card, std::int32_t time) override;
    void ClearPendingCards() override;
    bool AwardRandomCard() override;
    bool AwardCharacterCard(std::uint32_t characterId) override;
    void AwardCardsFromList(std::uint32_t characterId,
                            const std::deque<std::uint16_t>& usedCards) override;
    void AwardCardCopies(std::uint32_t characterId,
                         const std::deque<std::uint16_t>& usedCards) override;
    void UnlockStage(std::int32_t stage) override;
    std::uint8_t GetCharacterStage(std::uint32_t characterId) override;
    std::uint8_t GetCharacterMusic(std::uint32_t characterId) override;
    // Replaces whatever out holds. The result is empty when the id is past the int range.
    void LoadDefaultDeck(std::deque<std::uint16_t>* out, std::uint32_t characterId) override;
    bool IsLimitedDataMode() override;
};
