/*
 * Stands in for the front end in battle tests, answering from tables the test fills and recording
 * what it is told. The decks and banners that FakeFrontEnd makes point back into it: decks read
 * its card table and add to its clear count, banners append to its call log. It must therefore
 * outlive any use of them.
 */
#include "support/fake_front_end.h"

namespace {

// Each card brings its own leading space, so the text can follow an id directly: cards 100 and 101
// for character 3 log "award list 3 100 101", and no cards log "award list 3".
std::string UsedText(const std::deque<std::uint16_t>& used) {
    std::string text;
    for (std::uint16_t card : used) text += " " + std::to_string(card);
    return text;
}

}  // namespace

FakeBattleDeck::FakeBattleDeck(const std::map<std::uint16_t, CardData>* cards, int* clearCount)
    : cards_(cards), clearCount_(clearCount) {}

FakeBattleDeck::~FakeBattleDeck() = default;

// Copies the list, so later changes to the caller's deque do not reach the deck. Null gives an
// empty deck, and the pile is ready without a reset.
void FakeBattleDeck::SetDeck(const std::deque<std::uint16_t>* ids) {
    deck = ids ? *ids : std::deque<std::uint16_t>{};
    pile = deck;
}

void FakeBattleDeck::LoadCards(std::uint32_t characterId, bool story, bool allImages) {
    loadedCharacter = static_cast<std::int64_t>(characterId);
    loadedStory = story;
    loadedAllImages = allImages;
}

// Only the pile is affected: a deck of 19 cards gives an empty pile with validation and 19 cards
// without it.
void FakeBattleDeck::ResetPile(bool validate) {
    ++resets;
    lastResetValidated = validate;
    pile = validate && deck.size() != 20 ? std::deque<std::uint16_t>{} : deck;
}

// The order stays as it was, so a test can predict the draws.
void FakeBattleDeck::Shuffle() {
    ++shuffles;
}

// Cards are unsigned 16-bit values, so -1 cannot be mistaken for one.
std::int32_t FakeBattleDeck::DrawCard() {
    if (pile.empty()) return -1;
    std::uint16_t card = pile.front();
    pile.pop_front();
    return card;
}

void FakeBattleDeck::ReturnCard(std::uint16_t card) {
    pile.push_back(card);
}

// Leaves the deck and pile alone; only the counter shared by the decks changes.
void FakeBattleDeck::ClearCards() {
    ++*clearCount_;
}

// The result points into the test's own table and holds until that entry is erased.
const CardData* FakeBattleDeck::FindCard(std::uint16_t card) const {
    auto it = cards_->find(card);
    return it == cards_->end() ? nullptr : &it->second;
}

std::size_t FakeBattleDeck::PileSize() const {
    return pile.size();
}

// An index past the end throws std::out_of_range.
std::uint16_t FakeBattleDeck::PileCard(std::size_t index) const {
    return pile.at(index);
}

FakeCardBanner::FakeCardBanner(std::vector<std::string>* log) : log_(log) {}

FakeCardBanner::~FakeCardBanner() = default;

void FakeCardBanner::Init(const IBattleDeck*, std::uint8_t side) {
    log_->push_back("banner init " + std::to_string(side));
}

void FakeCardBanner::Show(std::uint16_t card, std::int32_t frames) {
    log_->push_back("banner show " + std::to_string(card) + " " + std::to_string(frames));
}

void FakeCardBanner::Update() {}

void FakeCardBanner::Draw() {}

FakeFrontEnd::FakeFrontEnd() {
    SetFrontEndServices(this);
}

FakeFrontEnd::~FakeFrontEnd() {
    SetFrontEndServices(nullptr);
}

std::string FakeFrontEnd::GetCharacterFolderName(std::uint32_t characterId) {
    auto it = folders.find(characterId);
    return it == folders.end() ? std::string{} : it->second;
}

std::unique_ptr<IBattleDeck> FakeFrontEnd::CreateBattleDeck() {
    auto deck = std::make_unique<FakeBattleDeck>(&cards, &deckClears);
    // The caller gets the ownership and this list keeps a plain pointer, which is not removed when
    // the deck is destroyed; read an entry only while its deck lives.
    decks.push_back(deck.get());
    return deck;
}

// Banners write to the same log as the award calls, so a test can check the order between them.
std::unique_ptr<ICardBanner> FakeFrontEnd::CreateCardBanner() {
    return std::make_unique<FakeCardBanner>(&calls);
}

void FakeFrontEnd::GetCardPictureSize(int* width, int* height) {
    *width = 64;
    *height = 96;
}

std::uint32_t FakeFrontEnd::GetCpuDifficulty() {
    return difficulty;
}

PracticeDummyOptions FakeFrontEnd::GetPracticeOptions() {
    return practice;
}

void FakeFrontEnd::UnlockCharacter(std::uint32_t characterId) {
    calls.push_back("unlock " + std::to_string(characterId));
}

void FakeFrontEnd::CountCardFaced(std::uint32_t player, std::uint32_t owner, std::uint16_t card) {
    calls.push_back("faced " + std::to_string(player) + " " + std::to_string(owner) + " " +
                    std::to_string(card));
}

void FakeFrontEnd::CountCardCleared(std::uint32_t player, std::uint32_t owner, std::uint16_t card,
                                    std::int32_t time) {
    calls.push_back("cleared " + std::to_string(player) + " " + std::to_string(owner) + " " +
                    std::to_string(card) + " " + std::to_string(time));
}

void FakeFrontEnd::ClearPendingCards() {
    calls.push_back("clear pending");
}

bool FakeFrontEnd::AwardRandomCard() {
    calls.push_back("award random");
    return true;
}

bool FakeFrontEnd::AwardCharacterCard(std::uint32_t characterId) {
    calls.push_back("award character " + std::to_string(characterId));
    return true;
}

void FakeFrontEnd::AwardCardsFromList(std::uint32_t characterId,
                                      const std::deque<std::uint16_t>& used) {
    calls.push_back("award list " + std::to_string(characterId) + UsedText(used));
}

void FakeFrontEnd::AwardCardCopies(std::uint32_t characterId,
                                   const std::deque<std::uint16_t>& used) {
    calls.push_back("award copies " + std::to_string(characterId) + UsedText(used));
}
