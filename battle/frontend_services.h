#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

class IBattleDeck;
class ICardBanner;

// The practice-mode options that fighters read every frame of a practice match.
struct PracticeDummyOptions {
    std::int32_t stance = 0;       // 0 stand, 1 crouch, 2 jump, 3 free
    std::int32_t guard = 0;        // above 0: the dummy guards
    std::int32_t position = 16;    // 0 left wall, 1-14 x = 80 n + 40, 15 right wall, 16 stay
    std::int32_t guardStance = 0;  // 2 stand, 3 crouch, other values as the CPU
    std::int32_t recovery = 3;     // 0 forward, 1 back, 2 random, other values never
};

// What the battle system asks of the front end (card tables, decks, progress, practice
// options, character table, match settings). The front end implements it and installs it
// with SetFrontEndServices; tests install doubles.
class IFrontEndServices {
  public:
    virtual ~IFrontEndServices() = default;
    // The folder word of a character, used in every per-character path.
    virtual std::string GetCharacterFolderName(std::uint32_t characterId) = 0;
    // A new, empty deck for one fighter.
    virtual std::unique_ptr<IBattleDeck> CreateBattleDeck() = 0;
    // A card-name banner for one side of the battle HUD; by default one that shows nothing.
    virtual std::unique_ptr<ICardBanner> CreateCardBanner();
    // Width and height of the card pictures.
    virtual void GetCardPictureSize(int* width, int* height) = 0;
    // The CPU difficulty of the match, 0 to 3.
    virtual std::uint32_t GetCpuDifficulty() = 0;
    virtual PracticeDummyOptions GetPracticeOptions() = 0;
    // Progress: a character becomes available; story records of faced and cleared cards.
    virtual void UnlockCharacter(std::uint32_t characterId) = 0;
    virtual void CountCardFaced(std::uint32_t playerCharacter, std::uint32_t cardOwner,
                                std::uint16_t card) = 0;
    virtual void CountCardCleared(std::uint32_t playerCharacter, std::uint32_t cardOwner,
                                  std::uint16_t card, std::int32_t time) = 0;
    // Card awards, queued as pending cards that the end menu adds to the collection. They
    // draw from the progress record's own generator, never the battle's. By default
    // nothing is awarded.
    virtual void ClearPendingCards() {}
    virtual bool AwardRandomCard() { return false; }
    // The common card whose defeat key is the character.
    virtual bool AwardCharacterCard(std::uint32_t characterId) {
        (void)characterId;
        return false;
    }
    // The generous award for a local human player's used cards.
    virtual void AwardCardsFromList(std::uint32_t characterId,
                                    const std::deque<std::uint16_t>& usedCards) {
        (void)characterId;
        (void)usedCards;
    }
    // The sparse award for the other side's used cards.
    virtual void AwardCardCopies(std::uint32_t characterId,
                                 const std::deque<std::uint16_t>& usedCards) {
        (void)characterId;
        (void)usedCards;
    }
    // Progress: a stage has been fought on.
    virtual void UnlockStage(std::int32_t stage) { (void)stage; }
    // The character table: a fighter's home stage and music number, and its default deck.
    // By default stage 0, music 0 and an empty deck.
    virtual std::uint8_t GetCharacterStage(std::uint32_t characterId) {
        (void)characterId;
        return 0;
    }
    virtual std::uint8_t GetCharacterMusic(std::uint32_t characterId) {
        (void)characterId;
        return 0;
    }
    virtual void LoadDefaultDeck(std::deque<std::uint16_t>* out, std::uint32_t characterId) {
        (void)characterId;
        if (out) out->clear();
    }
    // Only this game's data is present (the predecessor's archives are not): fewer
    // opponents are offered. By default the full data is present.
    virtual bool IsLimitedDataMode() { return false; }
};

// Null until the front end installs its services; the accessor then returns a stand-in
// that knows no folders, gives decks without cards and banners that show nothing,
// difficulty 0 and default options, and records and awards nothing.
void SetFrontEndServices(IFrontEndServices* services);
IFrontEndServices& GetFrontEndServices();
