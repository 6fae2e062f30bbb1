#include "battle/object/character_object.h"

#include <algorithm>

#include "battle/character/character.h"
#include "effects/mask_sprite.h"

// The trail type arrives with the ribbon renderer; until then no object holds one.
CharacterObject::~CharacterObject() = default;

void CharacterObject::UpdateUnlessFrozen() {
    if (comboOwner && comboOwner->freezeTimer > 0 && freezeExempt == 0) return;
    if (hitStop > 0) {
        --hitStop;
        return;
    }
    UpdateAction();
}

void CharacterObject::DrawIfLayer(std::int8_t drawLayer) {
    if (layer != drawLayer) return;
    if (mask) {
        mask->BeginMaskedDraw();
        Draw();
        mask->EndMaskedDraw();
    } else {
        Draw();
    }
}

void CharacterObject::ReplaceTarget(Character* from, Character* to) {
    if (target == from) target = to;
}

void CharacterObjectExBase::SetExtraAttackBox(std::int32_t x1, std::int32_t y1, std::int32_t x2,
                                              std::int32_t y2, std::int16_t angle,
                                              std::int16_t centerX, std::int16_t centerY) {
    if (!extraAttackBox) extraAttackBox = new ExtraAttackBox();
    extraAttackBox->box.left = std::min(x1, x2);
    extraAttackBox->box.right = std::max(x1, x2);
    extraAttackBox->box.top = std::min(y1, y2);
    extraAttackBox->box.bottom = std::max(y1, y2);
    extraAttackBox->angle = angle;
    extraAttackBox->centerX = centerX;
    extraAttackBox->centerY = centerY;
}

void CharacterObjectExBase::JoinObjectList(AttackObject* head) {
    linkHead = head;
    if (head) head->linkedObjects.push_back(this);
}

void CharacterObjectExBase::AttachRibbonTrail(std::int16_t, float, std::int32_t, std::int32_t,
                                              std::int32_t) {
    DetachRibbonTrail();
}

void CharacterObjectExBase::AttachRibbonTrailAt(std::int16_t, std::int16_t, float, std::int32_t,
                                                std::int32_t, std::int32_t) {
    DetachRibbonTrail();
}

void CharacterObjectExBase::SetRibbonTrailAlpha(std::uint8_t) {}

void CharacterObjectExBase::DetachRibbonTrail() {
    ribbonTrail = nullptr;
}
