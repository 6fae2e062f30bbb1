/*
 * Runs the head-up display of a story fight. Loading hands the layouts' objects to the two gauge
 * sets, and binding then points those sets, the combo counters, the faces and the card banners at
 * the fighters. The opponent's half goes through a helper of its own, so a new opponent can be
 * bound while the player's half keeps its state. The constructor loads, so the layouts have been
 * tried before a fighter can be bound.
 */
#include "battle/story/info_manager_story.h"

#include "battle/character/character.h"
#include "battle/manager/battle_manager_base.h"

namespace {

constexpr std::uint8_t kPlayerSide = 0;
constexpr std::uint8_t kOpponentSide = 1;

}  // namespace

CInfoManagerStory::CInfoManagerStory() {
    CInfoManagerStory::Load();
}

CInfoManagerStory::~CInfoManagerStory() {
    // Runs while the gauges and the inherited effects still exist; members and the base are
    // destroyed only after this body.
    playerGauges.EndHighlights();
}

void CInfoManagerStory::Load() {
    CInfoManagerBase::Load();
    const bool upper = upperLayout.Load(kUpperLayout);
    const bool lower = lowerLayout.Load(kLowerLayout);
    // A missing file is quiet like every missing data file.
    if (upper && lower) {
        playerGauges.BindDesigns(kPlayerSide, upperLayout, kUpperLayout, lowerLayout, kLowerLayout,
                                 &effects);
        opponentGauges.BindDesigns(upperLayout, lowerLayout, &effects);
    }
}

void CInfoManagerStory::BindCharacters(Character* fighter1, Character* fighter2) {
    ClearEffects();
    comboCounters[kPlayerSide].Bind(&comboLayout, fighter1);
    faces[kPlayerSide] = fighter1 ? &fighter1->faceSprite : nullptr;
    playerGauges.BindCharacter(fighter1);
    if (cardBanners[kPlayerSide] && fighter1) {
        // The banner reads the fighter's deck, so a null fighter leaves it as it was, while the
        // counter and the face above do take the null.
        cardBanners[kPlayerSide]->Init(fighter1->deck.get(), kPlayerSide);
    }
    BindOpponent(fighter2);
    slideOut = kMaxSlideOut;
}

void CInfoManagerStory::BindOpponent(Character* opponent) {
    comboCounters[kOpponentSide].Bind(&comboLayout, opponent);
    faces[kOpponentSide] = opponent ? &opponent->faceSprite : nullptr;
    opponentGauges.BindCharacter(opponent);
    if (cardBanners[kOpponentSide] && opponent) {
        cardBanners[kOpponentSide]->Init(opponent->deck.get(), kOpponentSide);
    }
}

void CInfoManagerStory::RebindOpponent() {
    CBattleManagerBase* manager = GetBattleManager();
    BindOpponent(manager ? manager->fighter2 : nullptr);
}

void CInfoManagerStory::RefreshOpponentGauges() {
    opponentGauges.RebindValues();
}

void CInfoManagerStory::Update() {
    playerGauges.Update();
    opponentGauges.Update();
    for (int side = 0; side < 2; ++side) {
        comboCounters[side].Update();
        if (cardBanners[side]) cardBanners[side]->Update();
    }
    effects.UpdateAll();
}

void CInfoManagerStory::ShowPlayerEffect(std::int32_t effect, std::int32_t side,
                                         std::int32_t element) {
    if (side == kPlayerSide) playerGauges.ShowEffectAt(effect, element);
}

void CInfoManagerStory::Draw() {
    const float f = BeginDraw();
    // The offset has opposite signs, so a growing slide moves the upper layout up and the lower
    // one down, away from each other.
    upperLayout.DrawAt(0.0f, -f);
    lowerLayout.DrawAt(0.0f, f);
    effects.DrawLayer(2);
    comboCounters[0].Draw();
    comboCounters[1].Draw();
    playerGauges.DrawHand(f);
    DrawCardBanners();
    effects.DrawLayer(1);
    effects.DrawLayer(0);
}
