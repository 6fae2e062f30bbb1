/*
 * Tracks one fighter's combo for display and draws it through a layout that both sides share.
 * Update watches the hit count, turns newly earned bonus bits into label entries and runs the
 * display and slide timers. Draw then hands the fighter and the entries to ComboLayout, which
 * overwrites its number fields just before drawing, so one side's values do not show up in the
 * other's picture.
 */
#include "battle/hud/combo_counter.h"

#include "battle/character/character.h"
#include "battle/hud/layout_objects.h"
#include "engine/core/cos_table.h"
#include "engine/layout/design_number.h"
#include "engine/render/renderer.h"
#include "engine/sprite/number_value.h"

namespace {

constexpr const char* kComboLayout = "data/battle/combo.dat";
constexpr std::int32_t kHitsNumber = 1000;
constexpr std::int32_t kRateNumber = 1001;
constexpr std::int32_t kLimitNumber = 1002;
constexpr std::int32_t kDamageNumber = 1003;
// The label of each bonus bit, in bit order.
constexpr std::int32_t kBonusLabelIds[ComboLayout::kBonusCount] = {2103, 2104, 2105,
                                                                   2100, 2101, 2102};

// The number object is given the address of the field, so the layout must stay at the same place
// in memory for as long as its numbers are drawn.
template <typename T>
void BindNumber(CDesignBase& layout, std::int32_t id, const T* field) {
    if (auto* number = FetchLayoutObject<CDesignNumber>(layout, kComboLayout, id)) {
        number->number.value_source = std::make_unique<TNumberValue<T>>(field);
        number->visible = 1;
    }
}

// The slide of a counter or label with `frames` of its slide left.
float SlideOffset(std::int32_t frames) {
    // Nine degrees per frame: 10 frames left give the full 300, 5 give about 88 and 0 gives none,
    // so the movement slows as it arrives.
    return (1.0f - CosDegInt(9 * frames)) * ComboCounter::kSlideDistance;
}

}  // namespace

bool ComboLayout::Load() {
    // Cleared before the file is read, so a failed load leaves no pointers from an earlier one.
    bonusLabels.fill(nullptr);
    // A missing file is quiet like every missing data file; missing objects are reported.
    if (!CDesignBase::Load(kComboLayout)) return false;
    BindNumber(*this, kHitsNumber, &hits);
    BindNumber(*this, kRateNumber, &rate);
    BindNumber(*this, kLimitNumber, &limit);
    BindNumber(*this, kDamageNumber, &damage);
    for (int bit = 0; bit < kBonusCount; ++bit) {
        bonusLabels[bit] =
            FetchLayoutObject<CDesignObjectBase>(*this, kComboLayout, kBonusLabelIds[bit]);
    }
    return true;
}

void ComboLayout::Draw(float x, float y, const Character& fighter,
                       const std::deque<ComboBonusEntry>& entries) {
    damage = fighter.comboDamage;
    hits = fighter.comboHits > kMaxShownHits ? kMaxShownHits : fighter.comboHits;
    rate = fighter.comboRate * 100.0f;
    limit = fighter.comboLimit;
    // The other side's counter may have left its labels showing in this shared layout.
    for (CDesignObjectBase* label : bonusLabels) SetVisible(label, false);
    float row = 0.0f;
    for (const ComboBonusEntry& entry : entries) {
        if (entry.bonusIndex < kBonusCount) {
            if (CDesignObjectBase* label = bonusLabels[entry.bonusIndex]) {
                label->visible = 1;
                label->offset_x = entry.xOffset;
                label->offset_y = row;
            }
        }
        // The row moves on even when a label is missing, so the third entry sits at 24 whatever
        // happened to the first two.
        row += kLabelSpacing;
    }
    DrawAt(x, y);
}

void ComboCounter::Bind(ComboLayout* comboLayout, const Character* comboFighter) {
    layout = comboLayout;
    fighter = comboFighter;
    slideFrames = kBindSlideFrames;
    displayTime = 0;
    lastBonusBits = 0;
}

void ComboCounter::Reset() {
    slideFrames = kSlideFrames;
    displayTime = 0;
    lastHits = 0;
    lastBonusBits = 0;
    entries.clear();
}

void ComboCounter::Update() {
    if (!fighter) return;
    if (fighter->comboHits != lastHits) {
        lastHits = fighter->comboHits;
        // A first hit is remembered but does not show the counter; the second one starts the 180
        // frames, and each later change above one hit restarts them.
        if (lastHits > 1) displayTime = kDisplayFrames;
        const std::uint8_t bits = fighter->comboFlags;
        if (bits > lastBonusBits) {
            // Bits only accumulate within a combo, so the difference is the new ones.
            const std::uint8_t earned = static_cast<std::uint8_t>(bits - lastBonusBits);
            // Going from bits 1 to 5 earns 4, which adds a single entry for bit 2.
            for (std::uint8_t bit = 0; bit < ComboLayout::kBonusCount; ++bit) {
                if (earned & (1u << bit)) entries.push_back({0.0f, kSlideFrames, bit});
            }
            lastBonusBits = bits;
        }
    }
    // The slides stand still while the counter is hidden, so a bonus earned on the first hit still
    // slides in once the counter appears.
    if (displayTime == 0) return;
    --displayTime;
    if (slideFrames > 0) {
        xOffset = SlideOffset(slideFrames);
        --slideFrames;
    } else {
        xOffset = 0.0f;
    }
    // Labels come in from the outer edge of their side: from the left for side 0, from the right
    // for the other.
    const float direction = fighter->side == 0 ? -1.0f : 1.0f;
    for (ComboBonusEntry& entry : entries) {
        if (entry.slideFrames <= 0) continue;
        --entry.slideFrames;
        entry.xOffset = direction * SlideOffset(entry.slideFrames);
    }
}

std::uint32_t ComboCounter::Alpha() const {
    if (displayTime >= kFadeFrames) return 255;
    // Whole-number division: 15 frames left give 127.
    return static_cast<std::uint32_t>(displayTime * 255 / kFadeFrames);
}

float ComboCounter::DrawX() const {
    return fighter && fighter->side != 0 ? kSide1X + xOffset : -xOffset;
}

void ComboCounter::Draw() {
    if (displayTime == 0 || !layout || !fighter) return;
    if (CRenderer* renderer = GetRenderer()) renderer->SetBlendMode(1);
    // The alpha goes into the top byte over white, which leaves the layout's own colours as they
    // are.
    layout->SetColor(Alpha() << 24 | 0x00FFFFFFu);
    layout->Draw(DrawX(), 0.0f, *fighter, entries);
}
