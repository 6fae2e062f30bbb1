#pragma once

#include <array>
#include <initializer_list>
#include <memory>
#include <vector>

#include "battle/character/test_fighter.h"
#include "battle/hud/info_manager_base.h"
#include "support/fake_front_end.h"

// A HUD that records the card banners shown.
class BannerHud : public CInfoManagerBase {
  public:
    void ShowPlayerEffect(std::int32_t, std::int32_t, std::int32_t) override {}
    void ShowCardBanner(std::int32_t side, std::uint16_t card, std::int32_t frames) override {
        banners.push_back({side, card, frames});
    }
    std::vector<std::array<std::int32_t, 3>> banners;
};

// A fighter and its opponent over a card table: system cards 0-20 cost 1, skill cards
// 100-115 are of type 1, spell cards 200-202 cost 2, 3 and 4, story cards 50-52 have hit
// points 3000, 4000 and 5000 and timers 60, 70 and 80. The pattern has every movement and
// card action at level 50 (the guards and stances at 0).
class CardTestFixture {
  public:
    explicit CardTestFixture(ControllerKind control = kControllerHuman) {
        SetInfoManager(&hud);
        for (std::uint16_t id = 0; id <= 20; ++id) frontEnd.cards[id] = CardData{0, 1, 0, 0};
        for (std::uint16_t id = 100; id <= 115; ++id) frontEnd.cards[id] = CardData{1, 0, 0, 0};
        for (std::uint16_t id = 200; id <= 202; ++id) {
            frontEnd.cards[id] = CardData{0, static_cast<std::uint16_t>(id - 198), 0, 0};
        }
        for (std::uint16_t id = 50; id <= 52; ++id) {
            frontEnd.cards[id] = CardData{255, static_cast<std::uint16_t>((id - 47) * 1000),
                                          static_cast<std::uint16_t>(60 + (id - 50) * 10), 0};
        }
        for (std::int16_t id : {151, 152, 153, 154, 155, 156, 157, 158}) {
            pattern.Add({id, 0x10, 0});
        }
        for (std::int16_t id :
             {200, 201, 202, 203, 204, 208, 209, 210, 214, 220, 222, 223, 224, 225,
              226, 690, 691, 692, 693, 694, 695, 696, 697, 698, 799, 790, 99}) {
            pattern.Add({id, 0, 50});
        }
        PlayerSettings settings;
        settings.character = 3;
        settings.control = control;
        fighter = std::make_unique<TestFighter>(settings, &pattern);
        PlayerSettings other;
        other.character = 9;
        other.side = 1;
        opponent = std::make_unique<TestFighter>(other, &pattern);
        fighter->ResetForRound();
        opponent->ResetForRound();
        fighter->SetOpponent(opponent.get());
        opponent->SetOpponent(fighter.get());
        fighter->weather = 21;
    }
    ~CardTestFixture() { SetInfoManager(nullptr); }
    CardTestFixture(const CardTestFixture&) = delete;
    CardTestFixture& operator=(const CardTestFixture&) = delete;

    // Replaces the hand with these cards, each with its cost from the table.
    void SetHand(std::initializer_list<std::uint16_t> cards) {
        fighter->hand.clear();
        for (std::uint16_t id : cards) {
            const CardData& data = frontEnd.cards.at(id);
            HandCard& card = fighter->hand.emplace_back();
            card.cardId = id;
            card.cost = data.type == 1 ? 1 : data.value;
        }
        fighter->handCount = static_cast<std::uint8_t>(fighter->hand.size());
    }
    std::vector<std::uint16_t> Hand() const {
        std::vector<std::uint16_t> ids;
        for (const HandCard& card : fighter->hand) ids.push_back(card.cardId);
        return ids;
    }
    FakeBattleDeck& Deck() { return *static_cast<FakeBattleDeck*>(fighter->deck.get()); }

    FakeFrontEnd frontEnd;
    BannerHud hud;
    TestPattern pattern = TestPattern::Standard();
    std::unique_ptr<TestFighter> fighter;
    std::unique_ptr<TestFighter> opponent;
};
