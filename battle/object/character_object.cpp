/*
 * Steps and draws a pooled object together with its optional ribbon trail, and gives fighter
 * modules the operations that attach trails, extra attack boxes and group links. The object owns
 * the trail through one pointer, which attaching, detaching and destruction all manage. Updating
 * and drawing test that pointer, so it must be null whenever no trail exists.
 */
#include "battle/object/character_object.h"

#include <algorithm>

#include "battle/character/character.h"
#include "effects/mask_sprite.h"
#include "effects/ribbon_trail.h"

CharacterObject::~CharacterObject() {
    delete ribbonTrail;
    ribbonTrail = nullptr;
}

void CharacterObject::UpdateUnlessFrozen() {
    // Freeze is tested before hit-stop, so hitStop does not run down during a freeze. With hitStop
    // 2, two unfrozen calls only count down and the third runs the action; the trail stands still
    // with it.
    if (comboOwner && comboOwner->freezeTimer > 0 && freezeExempt == 0) return;
    if (hitStop > 0) {
        --hitStop;
        return;
    }
    UpdateAction();
    if (ribbonTrail) ribbonTrail->Update();
}

void CharacterObject::DrawIfLayer(std::int8_t drawLayer) {
    if (layer != drawLayer) return;
    // The trail lies under its object, inside the same cut-out.
    if (mask) {
        mask->BeginMaskedDraw();
        if (ribbonTrail) ribbonTrail->Draw();
        Draw();
        mask->EndMaskedDraw();
    } else {
        if (ribbonTrail) ribbonTrail->Draw();
        Draw();
    }
}

void CharacterObject::ReplaceTarget(Character* from, Character* to) {
    if (target == from) target = to;
}

void CharacterObjectExBase::SetExtraAttackBox(std::int32_t x1, std::int32_t y1, std::int32_t x2,
                                              std::int32_t y2, std::int16_t angle,
                                              std::int16_t centerX, std::int16_t centerY) {
    // The box is allocated once and later calls overwrite its fields. Corners are sorted per axis:
    // x1 = 40 and x2 = -10 store left -10 and right 40.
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
    // A null head clears linkHead and joins no list.
    linkHead = head;
    if (head) head->linkedObjects.push_back(this);
}

void CharacterObjectExBase::AttachRibbonTrail(std::int16_t trailAction, float halfWidth,
                                              std::int32_t history, std::int32_t samples,
                                              std::int32_t blend) {
    AttachRibbonTrailAt(trailAction, 0, halfWidth, history, samples, blend);
}

void CharacterObjectExBase::AttachRibbonTrailAt(std::int16_t trailAction, std::int16_t frameIndex,
                                                float halfWidth, std::int32_t history,
                                                std::int32_t samples, std::int32_t blend) {
    // The old trail goes before the lookup, so a failed lookup leaves the object without one.
    DetachRibbonTrail();
    const CharacterSequence* first = FindSequence(trailAction);
    if (!first || frameIndex < 0 || static_cast<std::size_t>(frameIndex) >= first->frames.size()) {
        return;
    }
    ribbonTrail = new RibbonTrail();
    ribbonTrail->Init(this, first->frames[static_cast<std::size_t>(frameIndex)], halfWidth, history,
                      samples, static_cast<std::uint32_t>(blend));
}

void CharacterObjectExBase::SetRibbonTrailAlpha(std::uint8_t alpha) {
    // Alpha 0x80 gives 0x80FFFFFF.
    if (ribbonTrail) ribbonTrail->SetColor(static_cast<std::uint32_t>(alpha) << 24 | 0xFFFFFFu);
}

void CharacterObjectExBase::DetachRibbonTrail() {
    delete ribbonTrail;
    ribbonTrail = nullptr;
}
