#pragma once

#include <cstdint>

// What the damage factor of an attack reads of the three fighters involved.
struct DamageScaleInputs {
    float attackFactor = 1.0f;   // the owner's
    float defenseFactor = 1.0f;  // the target's
    float comboRate = 1.0f;      // the combo owner's
    std::int32_t targetHp = 0;   // the target's health for the guts factor
    std::int32_t targetMaxHp = 0;
    int skillLevel = -1;  // the owner's effective level of the object's skill slot; -1 none
    std::uint32_t attackFlags = 0;
    float specialDamageFactor = 1.0f;  // the owner's, for attack flag 0x1000
    float grabDamageFactor = 1.0f;     // the owner's, for attack flag 0x800
    std::uint8_t comboFlags = 0;       // the combo owner's
};

// The factor of a hit's or a guard's damage: rates, guts, skill level, special and grab
// factors, then the combo penalties; every step in float.
float HitDamageScale(const DamageScaleInputs& in);
// The factor of direct damage: the skill bonus right after the rates and guts last.
float DirectDamageScale(const DamageScaleInputs& in);
