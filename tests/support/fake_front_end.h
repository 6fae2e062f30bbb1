#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/battle_deck.h"
#include "battle/card_banner.h"
#include "battle/null_frontend_services.h"

// The bodies live in fake_front_end.cpp: this header reaches most battle and fighter tests,
// and its deque and string work would otherwise be compiled again in every one of them.

// A deck over a card table given by the test: the pile is the deck in order (a reset
// neither validates nor shuffles unless the test asks), and every call is counted.
class FakeBattleDeck : public IBattleDeck {
  public:
    FakeBattleDeck(const std::map<std::uint16_t, CardData>* cards, int* clearCount);
    ~FakeBattleDeck() override;

    void SetDeck(const std::deque<std::uint16_t>* ids) override;
    void LoadCards(std::uint32_t characterId, bool story, bool allImages) override;
    // With validation, a deck of other than 20 cards gives an empty pile.
    void ResetPile(bool validate) override;
    void Shuffle() override;
    std::int32_t DrawCard() override;
    void ReturnCard(std::uint16_t card) override;
    void ClearCards() override;
    const CardData* FindCard(std::uint16_t card) const override;
    std::size_t PileSize() const override;
    std::uint16_t PileCard(std::size_t index) const override;

    std::deque<std::uint16_t> deck;
    std::deque<std::uint16_t> pile;
    std::int64_t loadedCharacter = -1;
    bool loadedStory = false;
    bool loadedAllImages = true;
    int resets = 0;
    bool lastResetValidated = false;
    int shuffles = 0;

  private:
    const std::map<std::uint16_t, CardData>* cards_;
    int* clearCount_;
};

// A banner that logs what it was asked to show ("show CARD FRAMES").
class FakeCardBanner : public ICardBanner {
  public:
    explicit FakeCardBanner(std::vector<std::string>* log);
    ~FakeCardBanner() override;
    void Init(const IBattleDeck*, std::uint8_t side) override;
    void Show(std::uint16_t card, std::int32_t frames) override;
    void Update() override;
    void Draw() override;

  private:
    std::vector<std::string>* log_;
};

// Front-end services for tests: a folder table, a card table shared by every deck it makes,
// settable difficulty and practice options, and a log of the progress, award and banner
// calls. Installs itself for its lifetime.
class FakeFrontEnd : public NullFrontEndServices {
  public:
    FakeFrontEnd();
    ~FakeFrontEnd() override;
    FakeFrontEnd(const FakeFrontEnd&) = delete;
    FakeFrontEnd& operator=(const FakeFrontEnd&) = delete;

    std::string GetCharacterFolderName(std::uint32_t characterId) override;
    std::unique_ptr<IBattleDeck> CreateBattleDeck() override;
    std::unique_ptr<ICardBanner> CreateCardBanner() override;
    void GetCardPictureSize(int* width, int* height) override;
    std::uint32_t GetCpuDifficulty() override;
    PracticeDummyOptions GetPracticeOptions() override;
    void UnlockCharacter(std::uint32_t characterId) override;
    void CountCardFaced(std::uint32_t player, std::uint32_t owner, std::uint16_t card) override;
    void CountCardCleared(std::uint32_t player, std::uint32_t owner, std::uint16_t card,
                          std::int32_t time) override;
    void ClearPendingCards() override;
    bool AwardRandomCard() override;
    bool AwardCharacterCard(std::uint32_t characterId) override;
    void AwardCardsFromList(std::uint32_t characterId,
                            const std::deque<std::uint16_t>& used) override;
    void AwardCardCopies(std::uint32_t characterId, const std::deque<std::uint16_t>& used) override;

    std::map<std::uint32_t, std::string> folders;
    std::map<std::uint16_t, CardData> cards;
    std::uint32_t difficulty = 3;
    PracticeDummyOptions practice;
    std::vector<FakeBattleDeck*> decks;  // not owned: the fighters own their decks
    int deckClears = 0;                  // ClearCards calls of every deck
    std::vector<std::string> calls;
};
