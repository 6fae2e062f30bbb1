#pragma once

#include "battle/battle_deck.h"
#include "battle/card_banner.h"
#include "battle/frontend_services.h"

// A deck that holds no cards and knows none.
class NullBattleDeck : public IBattleDeck {
  public:
    void SetDeck(const std::deque<std::uint16_t>*) override {}
    void LoadCards(std::uint32_t, bool, bool) override {}
    void ResetPile(bool) override {}
    void Shuffle() override {}
    std::int32_t DrawCard() override { return -1; }
    void ReturnCard(std::uint16_t) override {}
    void ClearCards() override {}
    const CardData* FindCard(std::uint16_t) const override { return nullptr; }
    std::size_t PileSize() const override { return 0; }
    std::uint16_t PileCard(std::size_t) const override { return 0; }
};

// A card-name banner that never shows anything.
class NullCardBanner : public ICardBanner {
  public:
    void Init(const IBattleDeck*, std::uint8_t) override {}
    void Show(std::uint16_t, std::int32_t) override {}
    void Update() override {}
    void Draw() override {}
};

// The front end as the battle sees it before one is installed: no folders, decks without
// cards, banners that show nothing, difficulty 0, default practice options, stage 0, music 0
// and an empty default deck for every character, the full data set, and no progress
// recorded or cards awarded. GetFrontEndServices returns one while no services are
// installed; tool and test front ends derive from it and answer only what they care about.
class NullFrontEndServices : public IFrontEndServices {
  public:
    std::string GetCharacterFolderName(std::uint32_t) override { return {}; }
    std::unique_ptr<IBattleDeck> CreateBattleDeck() override;
    std::unique_ptr<ICardBanner> CreateCardBanner() override;
    void GetCardPictureSize(int* width, int* height) override;
    std::uint32_t GetCpuDifficulty() override { return 0; }
    PracticeDummyOptions GetPracticeOptions() override { return {}; }
    void UnlockCharacter(std::uint32_t) override {}
    void CountCardFaced(std::uint32_t, std::uint32_t, std::uint16_t) override {}
    void CountCardCleared(std::uint32_t, std::uint32_t, std::uint16_t, std::int32_t) override {}
    void ClearPendingCards() override {}
    bool AwardRandomCard() override { return false; }
    bool AwardCharacterCard(std::uint32_t) override { return false; }
    void AwardCardsFromList(std::uint32_t, const std::deque<std::uint16_t>&) override {}
    void AwardCardCopies(std::uint32_t, const std::deque<std::uint16_t>&) override {}
    void UnlockStage(std::int32_t) override {}
    std::uint8_t GetCharacterStage(std::uint32_t) override { return 0; }
    std::uint8_t GetCharacterMusic(std::uint32_t) override { return 0; }
    void LoadDefaultDeck(std::deque<std::uint16_t>* out, std::uint32_t) override;
    bool IsLimitedDataMode() override { return false; }
};
