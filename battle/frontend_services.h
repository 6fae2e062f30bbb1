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
    // A card-name banner for one side of the battle HUD.
    virtual std::unique_ptr<ICardBanner> CreateCardBanner() = 0;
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
    // draw from the progress record's own generator, never the battle's.
    virtual void ClearPendingCards() = 0;
    virtual bool AwardRandomCard() = 0;
    // The common card whose defeat key is the character.
    virtual bool AwardCharacterCard(std::uint32_t characterId) = 0;
    // The generous award for a local human player's used cards.
    virtual void AwardCardsFromList(std::uint32_t characterId,
                                    const std::deque<std::uint16_t>& usedCards) = 0;
    // The sparse award for the other side's used cards.
    virtual void AwardCardCopies(std::uint32_t characterId,
                                 const std::deque<std::uint16_t>& usedCards) = 0;
    // Progress: a stage has been fought on.
    virtual void UnlockStage(std::int32_t stage) = 0;
    // The character table: a fighter's home stage and music number, and its default deck.
    virtual std::uint8_t GetCharacterStage(std::uint32_t characterId) = 0;
    virtual std::uint8_t GetCharacterMusic(std::uint32_t characterId) = 0;
    virtual void LoadDefaultDeck(std::deque<std::uint16_t>* out, std::uint32_t characterId) = 0;
    // Only this game's data is present (the predecessor's archives are not): fewer
    // opponents are offered.
    virtual bool IsLimitedDataMode() = 0;
};

// Null restores the stand-in: until the front end installs its services the accessor
// returns a NullFrontEndServices (null_frontend_services.h).
void SetFrontEndServices(IFrontEndServices* services);
IFrontEndServices& GetFrontEndServices();
