#include "battle/frontend_services.h"

#include "battle/battle_deck.h"
#include "battle/card_banner.h"

namespace {

// A deck that holds no cards and knows none.
class EmptyBattleDeck : public IBattleDeck {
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

// A banner that never shows anything.
class EmptyCardBanner : public ICardBanner {
  public:
    void Init(const IBattleDeck*, std::uint8_t) override {}
    void Show(std::uint16_t, std::int32_t) override {}
    void Update() override {}
    void Draw() override {}
};

// What the battle sees before the front end has installed its services.
class AbsentFrontEnd : public IFrontEndServices {
  public:
    std::string GetCharacterFolderName(std::uint32_t) override { return {}; }
    std::unique_ptr<IBattleDeck> CreateBattleDeck() override {
        return std::make_unique<EmptyBattleDeck>();
    }
    void GetCardPictureSize(int* width, int* height) override {
        *width = 0;
        *height = 0;
    }
    std::uint32_t GetCpuDifficulty() override { return 0; }
    PracticeDummyOptions GetPracticeOptions() override { return {}; }
    void UnlockCharacter(std::uint32_t) override {}
    void CountCardFaced(std::uint32_t, std::uint32_t, std::uint16_t) override {}
    void CountCardCleared(std::uint32_t, std::uint32_t, std::uint16_t, std::int32_t) override {}
};

AbsentFrontEnd absentFrontEnd;
IFrontEndServices* frontEndServices = nullptr;

}  // namespace

std::unique_ptr<ICardBanner> IFrontEndServices::CreateCardBanner() {
    return std::make_unique<EmptyCardBanner>();
}

void SetFrontEndServices(IFrontEndServices* services) {
    frontEndServices = services;
}

IFrontEndServices& GetFrontEndServices() {
    return frontEndServices ? *frontEndServices : absentFrontEnd;
}
