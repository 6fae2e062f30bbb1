/*
 * Shows one fighter's health, spirit orbs, cards and round wins through layout objects picked by
 * id. BindDesigns must come first, since BindCharacter attaches the fighter's fields to the gauges
 * found there; Update then runs each frame to move the bars and switch the objects on and off. The
 * orb and card gauges read the fighter directly, while the two health bars read smoothed copies
 * kept here. Highlights belong to the HUD's effect manager and are held here by handle.
 */
#include "battle/hud/gauge_set.h"

#include <algorithm>
#include <memory>

#include "battle/battle_deck.h"
#include "battle/character/character.h"
#include "battle/hud/layout_objects.h"
#include "engine/layout/design_base.h"
#include "engine/layout/design_gage.h"
#include "engine/render/renderer.h"
#include "engine/sprite/gage_value.h"

namespace {

constexpr std::int32_t kCostCutWeather = 2;

// Lower-layout ids of side p: 10p + base + i.
constexpr std::int32_t kOrbChargingBase = 20;
constexpr std::int32_t kOrbFullBase = 40;
constexpr std::int32_t kOrbPresentBase = 60;
constexpr std::int32_t kOrbBrokenBase = 80;
constexpr std::int32_t kOrbRecoveryBase = 100;
constexpr std::int32_t kCardSlotBase = 120;
constexpr std::int32_t kLockedSlotBase = 140;
constexpr std::int32_t kCostMarkBase = 200;
constexpr std::int32_t kFreeSlotBase = 205;
// Upper-layout ids: p + 10, p + 15 and 5p + 20 to 22.
constexpr std::int32_t kHpBarBase = 10;
constexpr std::int32_t kRedBarBase = 15;
constexpr std::int32_t kWinMarkBase = 20;

// The gauge is given the address of the field and not its value, so the fighter, or this set for
// the health bars, must outlive the binding. Binding again replaces the earlier source, and a
// gauge the layout lacks is passed over.
template <typename T>
void Rebind(CDesignGage* gage, const T* field, float minimum, float range) {
    if (gage) gage->gage.value_source = std::make_unique<TGageValue<T>>(field, minimum, range);
}

template <typename T, std::size_t N>
void FetchRow(std::array<T*, N>& row, const CDesignBase& layout, const char* path,
              std::int32_t first) {
    for (std::size_t i = 0; i < N; ++i) {
        row[i] = FetchLayoutObject<T>(layout, path, first + static_cast<std::int32_t>(i));
    }
}

float TruncatedWidth(const CDesignGage* gage) {
    return gage ? static_cast<float>(static_cast<std::int32_t>(gage->gage.width)) : 0.0f;
}

}  // namespace

GaugeSet::~GaugeSet() {
    // The highlights live in the effect manager and would outlast this set, so the manager must
    // still exist when the set is destroyed.
    EndHighlights();
}

void GaugeSet::BindDesigns(std::uint8_t gaugeSide, const CDesignBase& upper, const char* upperPath,
                           const CDesignBase& lower, const char* lowerPath,
                           CEffectManager<InfoEffectObject>* hudEffects) {
    // This has to come before `effects` changes, because the stored handles belong to the old
    // manager.
    EndHighlights();
    side = gaugeSide;
    effects = hudEffects;
    // Side 1 starts ten ids later than side 0, so its charging orbs are 30 to 34. The win marks
    // step by five instead: 20 to 22 and 25 to 27.
    const std::int32_t q = 10 * side;
    hpBar = FetchLayoutObject<CDesignGage>(upper, upperPath, kHpBarBase + side);
    redBar = FetchLayoutObject<CDesignGage>(upper, upperPath, kRedBarBase + side);
    FetchRow(orbCharging, lower, lowerPath, q + kOrbChargingBase);
    FetchRow(orbRecovery, lower, lowerPath, q + kOrbRecoveryBase);
    FetchRow(orbFull, lower, lowerPath, q + kOrbFullBase);
    FetchRow(orbPresent, lower, lowerPath, q + kOrbPresentBase);
    FetchRow(orbBroken, lower, lowerPath, q + kOrbBrokenBase);
    FetchRow(cardSlots, lower, lowerPath, q + kCardSlotBase);
    FetchRow(lockedSlots, lower, lowerPath, q + kLockedSlotBase);
    FetchRow(costMarks, lower, lowerPath, q + kCostMarkBase);
    FetchRow(freeSlots, lower, lowerPath, q + kFreeSlotBase);
    FetchRow(winMarks, upper, upperPath, kWinMarkBase + 5 * side);

    SetVisible(hpBar, true);
    SetVisible(redBar, true);
    for (int i = 0; i < kSlots; ++i) {
        SetVisible(orbCharging[i], true);
        SetVisible(orbPresent[i], true);
        SetVisible(costMarks[i], true);
    }
    // Slot 0 gives the width of the front card and slot 1 that of the others; their ratio later
    // scales the hand's pictures. A missing or zero-width slot 0 gives ratio 0 and avoids a
    // division by zero.
    cardWidth = TruncatedWidth(cardSlots[0]);
    smallCardRatio = cardWidth > 0.0f ? TruncatedWidth(cardSlots[1]) / cardWidth : 0.0f;
}

void GaugeSet::BindCharacter(const Character* boundFighter) {
    fighter = boundFighter;
    if (!fighter) return;
    // The shown values start at the real ones, so the bars do not run from the previous fighter's
    // health.
    shownHp = fighter->hp;
    shownRedHp = fighter->redHp;
    // The range is taken once here, so a later change of maxHp needs another BindCharacter.
    const auto maxHp = static_cast<float>(fighter->maxHp);
    Rebind(hpBar, &shownHp, 0.0f, maxHp);
    Rebind(redBar, &shownRedHp, 0.0f, maxHp);
    for (int i = 0; i < kSlots; ++i) {
        // Each orb covers its own 200 points of spirit: orb 2 starts at 400 and is full at 600.
        Rebind(orbCharging[i], &fighter->spirit, static_cast<float>(kSpiritPerOrb * i),
               static_cast<float>(kSpiritPerOrb));
        Rebind(orbRecovery[i], &fighter->orbRecovery, 0.0f, static_cast<float>(kOrbRecoveryRange));
        Rebind(cardSlots[i], &fighter->cardGauge, 0.0f, static_cast<float>(kCardGaugeRange));
    }
    EndHighlights();
    for (CDesignObjectBase* mark : winMarks) SetVisible(mark, false);
}

void GaugeSet::Update() {
    if (!fighter) return;
    UpdateBars();
    for (int k = 0; k < kWinMarks; ++k) SetVisible(winMarks[k], fighter->roundWins > k);
    UpdateOrbs();
    UpdateCards();
}

// The bar refills over 120 frames; the red part drains over 120 frames once the combo ends.
void GaugeSet::UpdateBars() {
    // Whole-number step: a maxHp of 10000 gives 83 per frame, and the comparisons below stop the
    // last step exactly on the target.
    const std::int32_t step = fighter->maxHp / kBarRefillFrames;
    const std::int32_t hp = fighter->hp;
    const std::int32_t redHp = fighter->redHp;
    // A loss of health shows at once and only a gain is stepped. The red part works the other way
    // round: it jumps up at once and steps down.
    shownHp = shownHp < hp ? (shownHp + step < hp ? shownHp + step : hp) : hp;
    shownRedHp =
        shownRedHp > redHp ? (shownRedHp - step > redHp ? shownRedHp - step : redHp) : redHp;
}

void GaugeSet::UpdateOrbs() {
    for (int i = 0; i < kSlots; ++i) {
        const std::int32_t floor = kSpiritPerOrb * i;
        // With 450 spirit, orbs 0 and 1 are full and orbs 2 to 4 count as charging, the last two
        // being still empty.
        const bool charging = fighter->spirit < floor + kSpiritPerOrb;
        SetVisible(orbCharging[i], charging);
        SetVisible(orbFull[i], !charging);
        const bool present = fighter->spiritMax > floor;
        SetVisible(orbPresent[i], present);
        SetVisible(orbBroken[i], !present);
        // Recovery shows on the first broken orb alone: a spiritMax of 600 leaves orbs 0 to 2
        // present and marks orb 3. At 1000 no orb matches.
        SetVisible(orbRecovery[i], fighter->spiritMax == floor);
    }
}

void GaugeSet::UpdateCards() {
    // All slots look the same here, so neither the size of the hand nor the cost of the front card
    // can be read from them.
    if (fighter->hideHand) {
        for (int i = 0; i < kSlots; ++i) {
            SetVisible(lockedSlots[i], true);
            SetVisible(costMarks[i], true);
            SetVisible(freeSlots[i], false);
        }
        EndHighlights();
        return;
    }
    const std::int32_t n = fighter->handCount;
    const std::int32_t pile =
        fighter->deck ? static_cast<std::int32_t>(fighter->deck->PileSize()) : 0;
    // Hand and pile together are all the cards the fighter can still hold; slots from this count
    // on show no gauge, mark or free slot.
    const std::int32_t total = n + pile;
    std::int32_t cost = 0;
    if (n > 0 && !fighter->hand.empty()) {
        cost = fighter->hand.front().cost;
        // The weather takes one off the cost but leaves a cost of 1 alone: 3 becomes 2.
        if (cost > 1 && fighter->weather == kCostCutWeather) --cost;
        // The raised cost lies past the five slots, so each slot within `total` gets a cost mark
        // and none appears as free.
        if (cost > total) cost = kUnpayableCost;
    }
    for (int i = 0; i < kSlots; ++i) {
        // The card gauge shows in the slot the next card will fill. With 2 cards in hand, 10 in
        // total and a cost of 3, slot 2 shows the gauge, slots 0 to 2 have cost marks, and slots 3
        // and 4 are free.
        SetVisible(cardSlots[i], i == n && i < total);
        SetVisible(lockedSlots[i], false);
        SetVisible(costMarks[i], i < cost && i < total);
        SetVisible(freeSlots[i], i >= cost && i < total);
        // When the cost falls, the highlights past the new cost must go while the others keep
        // running.
        if (i >= cost) EndHighlight(i);
    }
    // Highlights appear only when the hand already covers the cost.
    if (cost > 0 && cost <= n) {
        for (int j = 0; j < cost && j < kSlots; ++j) {
            // A live highlight is kept, so its pulse does not restart every frame; one that ended
            // elsewhere is created again.
            if (Highlight(j) || !effects || !cardSlots[j]) continue;
            InfoEffectObject* highlight = effects->Create(
                j == 0 ? kInfoFrontCardHighlight : kInfoCardHighlight, cardSlots[j]->position_x,
                cardSlots[j]->position_y, EffectFacing(), 1, nullptr);
            // A failed creation stores 0, so the next update tries again.
            highlights[j] = highlight ? highlight->handle : 0;
        }
    } else {
        EndHighlights();
    }
}

InfoEffectObject* GaugeSet::Highlight(int slot) const {
    if (!effects || highlights[slot] == 0) return nullptr;
    return effects->pool.Get(highlights[slot]);
}

void GaugeSet::EndHighlight(int slot) {
    // Ending lowers `alive`, which releases it at the next update of the effects.
    if (InfoEffectObject* highlight = Highlight(slot)) --highlight->alive;
    // Clearing the handle keeps a second call from lowering `alive` twice.
    highlights[slot] = 0;
}

void GaugeSet::EndHighlights() {
    for (int slot = 0; slot < kSlots; ++slot) EndHighlight(slot);
}

CDesignObjectBase* GaugeSet::Element(std::int32_t element) const {
    // The range check leaves 5 as the sole group for the default case. Element 12 is group 2, slot
    // 2, which is a card slot.
    if (element < 0 || element >= 6 * kSlots) return nullptr;
    const int i = element % kSlots;
    switch (element / kSlots) {
        case 0:
            return orbPresent[i];
        case 1:
            return orbBroken[i];
        case 2:
            return cardSlots[i];
        case 3:
            return lockedSlots[i];
        case 4:
            return costMarks[i];
        default:
            return freeSlots[i];
    }
}

void GaugeSet::ShowEffectAt(std::int32_t effect, std::int32_t element) {
    // Null covers both a number out of range and an object the layout lacks.
    const CDesignObjectBase* place = Element(element);
    if (!place || !effects) return;
    effects->Create(effect, place->position_x, place->position_y, EffectFacing(), 1, nullptr);
}

void GaugeSet::DrawHand(float dy) const {
    if (!fighter || fighter->hideHand) return;
    if (CRenderer* renderer = GetRenderer()) renderer->SetBlendMode(1);
    // Takes the smallest of the three counts, so a handCount ahead of the real hand cannot index
    // past its end.
    const std::size_t count = std::min<std::size_t>(
        {fighter->handCount, fighter->hand.size(), static_cast<std::size_t>(kSlots)});
    // The test happens before the decrement, so the unsigned index reaches 0 without wrapping. The
    // front card is drawn last and lies on top.
    for (std::size_t i = count; i-- > 0;) {
        const CDesignGage* slot = cardSlots[i];
        if (!slot) continue;
        const float scale = i == 0 ? 1.0f : smallCardRatio;
        // The fighter's own sprite is left as it is: the HUD draws a scaled copy.
        CSprite picture = fighter->hand[i].picture;
        picture.scale_x = scale;
        picture.scale_y = scale;
        float x = slot->position_x;
        // On side 1 the slot position is the right edge, so the picture moves left by its drawn
        // width: with a card width of 40 and a ratio of 0.5, 40 for the front card and 20 for the
        // rest.
        if (side != 0) x -= cardWidth * scale;
        picture.Draw(x, slot->position_y + dy);
    }
}
