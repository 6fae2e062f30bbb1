#include "battle/object/damage_scale.h"

#include "battle/pattern/character_frame_data.h"

namespace {

// Low health makes a fighter take less: 0.7 at 0 and below, rising to 1 at full health.
float Guts(float d, const DamageScaleInputs& in) {
    if (in.targetHp < 0) return d * 0.7f;
    if (in.targetHp < in.targetMaxHp) {
        const float share =
            0.3f * static_cast<float>(in.targetHp) / static_cast<float>(in.targetMaxHp);
        return d * (0.7f + share);
    }
    return d;
}

float Skill(float d, const DamageScaleInputs& in) {
    if (in.skillLevel < 0) return d;
    return d * (1.0f + static_cast<float>(in.skillLevel) / 10.0f);
}

float SpecialAndGrab(float d, const DamageScaleInputs& in) {
    if (in.attackFlags & attack_flag::kSpecialDamage) d *= in.specialDamageFactor;
    if (in.attackFlags & attack_flag::kGrabDamage) d *= in.grabDamageFactor;
    return d;
}

// Each combo bonus bit the attacker has used lowers the damage of the rest of the combo.
float ComboPenalties(float d, std::uint8_t flags) {
    if (flags & 0x1) d *= 0.8f;
    if (flags & 0x2) d *= 0.8f;
    if (flags & 0x4) d *= 0.8f;
    if (flags & 0x8) d *= 0.85f;
    if (flags & 0x10) d *= 0.925f;
    return d;
}

float Rates(const DamageScaleInputs& in) {
    float d = in.attackFactor * in.defenseFactor;
    return d * in.comboRate;
}

}  // namespace

float HitDamageScale(const DamageScaleInputs& in) {
    float d = Rates(in);
    d = Guts(d, in);
    d = Skill(d, in);
    d = SpecialAndGrab(d, in);
    return ComboPenalties(d, in.comboFlags);
}

float DirectDamageScale(const DamageScaleInputs& in) {
    float d = Rates(in);
    d = Skill(d, in);
    d = SpecialAndGrab(d, in);
    d = ComboPenalties(d, in.comboFlags);
    return Guts(d, in);
}
