// The damage factors of an attack object, read from its owner, its target and the fighter
// its combo counts for.
#include "battle/character/character.h"
#include "battle/object/attack_object.h"
#include "battle/object/damage_scale.h"

namespace {

// `frame` gives the attack flags; `hitFrame` chooses the target's health of the box pass
// (hits and guards) or its health now (direct damage).
DamageScaleInputs GatherInputs(const AttackObject& object, const CharacterFrameData* frame,
                               bool hitFrame) {
    DamageScaleInputs in;
    if (const Character* owner = object.owner) {
        in.attackFactor = owner->attackFactor;
        in.specialDamageFactor = owner->specialDamageFactor;
        in.grabDamageFactor = owner->grabDamageFactor;
        if (object.skillSlot >= 0 && object.skillSlot < kSkillSlotCount) {
            in.skillLevel = owner->effectiveSkillLevels[static_cast<std::size_t>(object.skillSlot)];
        }
    }
    if (const Character* target = object.target) {
        in.defenseFactor = target->defenseFactor;
        in.targetHp = hitFrame ? target->boxHp : target->hp;
        in.targetMaxHp = target->maxHp;
    }
    if (const Character* comboOwner = object.comboOwner) {
        in.comboRate = comboOwner->comboRate;
        in.comboFlags = comboOwner->comboFlags;
    }
    if (frame) in.attackFlags = frame->attackFlags;
    return in;
}

}  // namespace

float AttackObject::GetHitDamageScale() const {
    return HitDamageScale(GatherInputs(*this, boxFrame, true));
}

float AttackObject::GetDamageScale() const {
    return DirectDamageScale(GatherInputs(*this, characterFrame, false));
}

std::int32_t AttackObject::GetHitDamage() const {
    if (!boxFrame) return 0;
    return static_cast<std::int32_t>(GetHitDamageScale() * static_cast<float>(boxFrame->damage));
}

std::int32_t AttackObject::GetChipDamage() const {
    if (!boxFrame) return 0;
    return static_cast<std::int32_t>(GetHitDamageScale() *
                                     static_cast<float>(boxFrame->chipDamage));
}
