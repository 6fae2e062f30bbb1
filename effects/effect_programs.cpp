// The common battle effects by id: one entry per id or run of ids with its set-up and its
// per-frame program (effect_setups.cpp, effect_object_update.cpp).
#include <array>

#include "effects/effect_object.h"

// One row of the table. first and last are both inclusive, and the ids of a run share their
// functions, which read action where they need to tell the ids apart.
struct EffectObject::Program {
    std::int16_t first;
    std::int16_t last;
    void (EffectObject::*enter)();   // null: nothing to set up
    void (EffectObject::*update)();  // null: no program, the creator drives and ends it
};

const EffectObject::Program* EffectObject::FindProgram(std::int16_t id) {
    using E = EffectObject;
    // Rows are found through the index below, so their order does not affect the lookup. A row
    // without a set-up leaves its starting values to the FirstTick branch of its program or to
    // whatever created the effect.
    static constexpr Program kPrograms[] = {
        {1, 8, nullptr, &E::UpdateHitBurst},
        {9, 12, nullptr, &E::UpdateSmallTilt},
        {13, 13, nullptr, &E::UpdateBurstRing},
        {14, 14, nullptr, &E::UpdateBurstCentre},
        {15, 16, nullptr, &E::UpdateTurnOnce},
        {38, 38, nullptr, &E::UpdateTurnOnce},
        {50, 50, nullptr, &E::UpdateSparksOnce},
        {51, 51, &E::EnterDoubleScale, &E::UpdateStreaksOnce},
        {52, 52, nullptr, &E::UpdateGraze},
        {53, 53, &E::EnterRandomTurnWord, &E::UpdateGuardCrush},
        {54, 54, &E::EnterRandomTurnWord, &E::UpdateCounterHit},
        {58, 58, nullptr, &E::UpdateDust},
        {59, 59, &E::EnterUpright, &E::UpdateDust},
        {60, 60, nullptr, &E::UpdateGlowFlash},
        {61, 61, nullptr, &E::UpdateAirRecovery},
        {62, 62, &E::EnterTinyScale, &E::UpdateCharge},
        {63, 63, nullptr, &E::UpdateEntrance},
        {64, 64, &E::EnterRandomTurnWord, &E::UpdateCardBroken},
        {65, 68, &E::EnterRandomTurnWord, &E::UpdateBrokenFlash},
        {69, 69, &E::EnterRandomTurnWord, &E::UpdateWeatherFlash},
        {70, 70, nullptr, &E::UpdateWeatherFlash},
        {71, 71, nullptr, &E::UpdateCardUsed},
        {100, 100, nullptr, &E::UpdateCentreFlash},
        {101, 101, &E::EnterSpark, &E::UpdateSparkFall},
        {102, 103, &E::EnterStreak, &E::UpdateStreakFly},
        {104, 104, nullptr, &E::UpdateBigFlash},
        {105, 105, nullptr, &E::UpdateSmallFlash},
        {106, 106, nullptr, &E::UpdateGlowFlash},
        {112, 112, &E::EnterLimitAura, &E::UpdateAura},
        {113, 113, nullptr, &E::UpdateFlashRing},
        {115, 115, nullptr, &E::UpdateDeclare},
        {123, 123, nullptr, &E::UpdateSinking},
        {124, 124, nullptr, &E::UpdateSliding},
        {125, 125, &E::EnterSpinPuff, &E::UpdatePuff},
        {126, 129, nullptr, &E::UpdatePlayOnce},
        {131, 134, nullptr, &E::UpdateRising},
        {135, 135, &E::EnterTiltedGlow, &E::UpdateInvulnerableGlow},
        {136, 136, &E::EnterRisingSparks, &E::UpdateInvulnerableSparks},
        {137, 137, &E::EnterLimitRing, &E::UpdateAura},
        {138, 138, &E::EnterCardRush, &E::UpdatePlayOnce},
        {139, 139, nullptr, &E::UpdateRising},
        {140, 140, &E::EnterBlastRing, &E::UpdateBlastRing},
        {141, 141, nullptr, &E::UpdateShrinkingFlash},
        {142, 142, nullptr, &E::UpdateInvulnerableGlow},
        {150, 150, nullptr, &E::UpdateGroundFlash},
        {151, 151, &E::EnterFadeIn, &E::UpdateFadeInRise},
        {152, 152, nullptr, &E::UpdateGroundFlash},
        {153, 153, &E::EnterFadeIn, &E::UpdateFadeInRise},
        {154, 154, nullptr, &E::UpdateGroundFlash},
        {155, 155, &E::EnterFadeIn, &E::UpdateFadeInRise},
        {160, 160, &E::EnterCardBurnt, &E::UpdateCardBurnt},
        {161, 161, &E::EnterEmber, &E::UpdateEmber},
        {162, 164, &E::EnterDebris, &E::UpdateDebris},
        {165, 165, &E::EnterRandomTurn, &E::UpdateTurningFlash},
        {200, 201, &E::EnterRandomTurn, &E::UpdateOrb},
        {202, 202, &E::EnterSmallOrb, &E::UpdateSmallOrb},
        {300, 300, &E::EnterFadeInTilted, &E::UpdateStep},
        {301, 301, &E::EnterFadeInTilted, nullptr},
        {302, 303, &E::EnterShot, nullptr},
        {304, 304, &E::EnterFadeInLeaning, nullptr},
        {306, 309, &E::EnterFadeInTilted, nullptr},
    };
    // One more than the highest id in the table, 309, and to be raised along with it.
    constexpr std::size_t kIdCount = 310;
    // Entry index + 1 of every id, 0 for an id without an entry. An id in two entries, or
    // past the index, stops the build (a throw is no constant expression).
    static constexpr auto kIndex = [] {
        // Filled with zeros first, so the gaps between runs, such as 17 to 37, keep the value for
        // no entry.
        std::array<std::uint8_t, kIdCount> index{};
        for (std::size_t i = 0; i < std::size(kPrograms); ++i) {
            for (int each = kPrograms[i].first; each <= kPrograms[i].last; ++each) {
                // The bounds-checked at() comes before the plain write below, so that write needs
                // no check of its own.
                if (index.at(static_cast<std::size_t>(each)) != 0) {
                    throw "an effect id in two entries";
                }
                // The first row writes 1 for ids 1 to 8 and the second writes 2 for ids 9 to 12. A
                // byte holds the row number plus one, which allows for at most 255 rows.
                index[static_cast<std::size_t>(each)] = static_cast<std::uint8_t>(i + 1);
            }
        }
        return index;
    }();
    // Ids outside the index are answered before it is read; the sign is tested first because a
    // negative id would turn into a huge number when cast.
    if (id < 0 || static_cast<std::size_t>(id) >= kIdCount) return nullptr;
    const std::uint8_t entry = kIndex[static_cast<std::size_t>(id)];
    // Id 10 reads 2 and gives the second row, UpdateSmallTilt; id 17 reads 0 and gives null. The
    // pointer is into static data, so it stays valid and is not owned by the caller.
    return entry == 0 ? nullptr : &kPrograms[entry - 1];
}

// Runs the set-up that belongs to action, which must therefore be set before the call. An id
// without a row or without a set-up is left as it is.
void EffectObject::EnterAction() {
    const Program* program = FindProgram(action);
    if (program && program->enter) (this->*program->enter)();
}

// The row is looked up anew on every call, so a change of action switches the program from the
// next update on, without running the set-up of the new id. Ids with no program do nothing here.
void EffectObject::UpdateAction() {
    const Program* program = FindProgram(action);
    if (program && program->update) (this->*program->update)();
}
