#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/battle_deck.h"
#include "battle/card_banner.h"
#include "battle/frontend_services.h"

// A deck over a card table given by the test: the pile is the deck in order (a reset
// neither validates nor shuffles unless the test asks), and every call is counted.
class FakeBattleDeck : public IBattleDeck {
  public:
    FakeBattleDeck(const std::map<std::uint16_t, CardData>* cards, int* clearCount)
        : cards_(cards), clearCount_(clearCount) {}

    void SetDeck(const std::deque<std::uint16_t>* ids) override {
        deck = ids ? *ids : std::deque<std::uint16_t>{};
        pile = deck;
    }
    void LoadCards(std::uint32_t characterId, bool story, bool allImages) override {
        loadedCharacter = static_cast<std::int64_t>(characterId);
        loadedStory = story;
        loadedAllImages = allImages;
    }
    // With validation, a deck of other than 20 cards gives an empty pile.
    void ResetPile(bool validate) override {
        ++resets;
        lastResetValidated = validate;
        pile = validate && deck.size() != 20 ? std::deque<std::uint16_t>{} : deck;
    }
    void Shuffle() override { ++shuffles; }
    std::int32_t DrawCard() override {
        if (pile.empty()) return -1;
        std::uint16_t card = pile.front();
        pile.pop_front();
        return card;
    }
    void ReturnCard(std::uint16_t card) override { pile.push_back(card); }
    void ClearCards() override { ++*clearCount_; }
    const CardData* FindCard(std::uint16_t card) const override {
        auto it = cards_->find(card);
        return it == cards_->end() ? nullptr : &it->second;
    }
    std::size_t PileSize() const override { return pile.size(); }
    std::uint16_t PileCard(std::size_t index) const override { return pile.at(index); }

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
    explicit FakeCardBanner(std::vector<std::string>* log) : log_(log) {}
    void Init(const IBattleDeck*, std::uint8_t side) override {
        log_->push_back("banner init " + std::to_string(side));
    }
    void Show(std::uint16_t card, std::int32_t frames) override {
        log_->push_back("banner show " + std::to_string(card) + " " + std::to_string(frames));
    }
    void Update() override {}
    void Draw() override {}

  private:
    std::vector<std::string>* log_;
};

// Front-end services for tests: a folder table, a card table shared by every deck it makes,
// settable difficulty and practice options, and a log of the progress, award and banner
// calls. Installs itself for its lifetime.
class FakeFrontEnd : public IFrontEndServices {
  public:
    FakeFrontEnd() { SetFrontEndServices(this); }
    ~FakeFrontEnd() override { SetFrontEndServices(nullptr); }
    FakeFrontEnd(const FakeFrontEnd&) = delete;
    FakeFrontEnd& operator=(const FakeFrontEnd&) = delete;

    std::string GetCharacterFolderName(std::uint32_t characterId) override {
        auto it = folders.find(characterId);
        return it == folders.end() ? std::string{} : it->second;
    }
    std::unique_ptr<IBattleDeck> CreateBattleDeck() override {
        auto deck = std::make_unique<FakeBattleDeck>(&cards, &deckClears);
        decks.push_back(deck.get());
        return deck;
    }
    std::unique_ptr<ICardBanner> CreateCardBanner() override {
        return std::make_unique<FakeCardBanner>(&calls);
    }
    void GetCardPictureSize(int* width, int* height) override {
        *width = 64;
        *height = 96;
    }
    std::uint32_t GetCpuDifficulty() override { return difficulty; }
    PracticeDummyOptions GetPracticeOptions() override { return practice; }
    void UnlockCharacter(std::uint32_t characterId) override {
        calls.push_back("unlock " + std::to_string(characterId));
    }
    void CountCardFaced(std::uint32_t player, std::uint32_t owner, std::uint16_t card) override {
        calls.push_back("faced " + std::to_string(player) + " " + std::to_string(owner) + " " +
                        std::to_string(card));
    }
    void CountCardCleared(std::uint32_t player, std::uint32_t owner, std::uint16_t card,
                          std::int32_t time) override {
        calls.push_back("cleared " + std::to_string(player) + " " + std::to_string(owner) + " " +
                        std::to_string(card) + " " + std::to_string(time));
    }
    void ClearPendingCards() override { calls.push_back("clear pending"); }
    bool AwardRandomCard() override {
        calls.push_back("award random");
        return true;
    }
    bool AwardCharacterCard(std::uint32_t characterId) override {
        calls.push_back("award character " + std::to_string(characterId));
        return true;
    }
    void AwardCardsFromList(std::uint32_t characterId,
                            const std::deque<std::uint16_t>& used) override {
        calls.push_back("award list " + std::to_string(characterId) + UsedText(used));
    }
    void AwardCardCopies(std::uint32_t characterId,
                         const std::deque<std::uint16_t>& used) override {
        calls.push_back("award copies " + std::to_string(characterId) + UsedText(used));
    }

    std::map<std::uint32_t, std::string> folders;
    std::map<std::uint16_t, CardData> cards;
    std::uint32_t difficulty = 3;
    PracticeDummyOptions practice;
    std::vector<FakeBattleDeck*> decks;  // not owned: the fighters own their decks
    int deckClears = 0;                  // ClearCards calls of every deck
    std::vector<std::string> calls;

  private:
    static std::string UsedText(const std::deque<std::uint16_t>& used) {
        std::string text;
        for (std::uint16_t card : used) text += " " + std::to_string(card);
        return text;
    }
};
