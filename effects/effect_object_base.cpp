/*
 * Moves an effect through its pattern data: an action selects a chain of linked parts, and a part
 * holds the frames. Part changes go through EnterPart, which swaps the part in and starts it at
 * frame 0, and frame changes end in SetFrame, which picks the frame, restarts its timer and
 * refreshes the sprite. A missing action or an empty part leads to the shared empty sequence.
 * partTicks is reset by the methods that change the part, not by EnterPart.
 */
#include "effects/effect_object_base.h"

const PatternData* EffectObjectBase::FirstPartOfAction() const {
    if (sequenceMap) {
        auto found = sequenceMap->find(static_cast<std::int32_t>(action));
        if (found != sequenceMap->end() && found->second) return found->second;
    }
    return &EmptySequence();
}

void EffectObjectBase::EnterPart(const PatternData* newPart) {
    // Loaded parts always hold frames; anything else plays the empty sequence.
    currentPart = newPart->frames.empty() ? &EmptySequence() : newPart;
    frameCount = static_cast<std::int16_t>(currentPart->frames.size());
    SetFrame(0);
}

void EffectObjectBase::SetFrame(std::int16_t newFrame) {
    if (!currentPart) currentPart = &EmptySequence();
    int count = static_cast<int>(currentPart->frames.size());
    int index = newFrame % count;
    // The remainder keeps the sign of newFrame: PrevFrame at frame 0 of a 5-frame part gives -1,
    // which becomes 4.
    if (index < 0) index += count;
    frame = static_cast<std::int16_t>(index);
    currentFrame = &currentPart->frames[static_cast<std::size_t>(index)];
    frameTimer = 0;
    frameDuration = currentFrame->duration;
    ApplyFrameToSprite();
}

bool EffectObjectBase::NextFrame() {
    SetFrame(static_cast<std::int16_t>(frame + 1));
    // Frame 0 after a step forward means the part wrapped; a part with a nonzero loop wraps
    // without reporting it.
    return frame == 0 && currentPart->loop == 0;
}

void EffectObjectBase::PrevFrame() {
    SetFrame(static_cast<std::int16_t>(frame - 1));
}

bool EffectObjectBase::NextPart() {
    if (!currentPart) currentPart = &EmptySequence();
    const PatternData* target = currentPart;
    if (currentPart->next) {
        part = static_cast<std::int16_t>(part + 1);
        partTicks = 0;
        target = currentPart->next;
    }
    EnterPart(target);
    // A part without prev heads its chain, so arriving there counts as a finished cycle.
    if (!currentPart->prev) {
        part = 0;
        partTicks = 0;
        return true;
    }
    return false;
}

void EffectObjectBase::PrevPart() {
    if (!currentPart) currentPart = &EmptySequence();
    const PatternData* target = currentPart;
    if (currentPart->prev) {
        part = static_cast<std::int16_t>(part - 1);
        partTicks = 0;
        target = currentPart->prev;
    }
    EnterPart(target);
}

void EffectObjectBase::GotoPart(std::int16_t newPart) {
    const PatternData* target = FirstPartOfAction();
    part = newPart;
    partTicks = 0;
    for (std::int16_t i = 0; i < newPart && target->next; ++i) target = target->next;
    EnterPart(target);
}

void EffectObjectBase::RestartAction() {
    part = 0;
    partTicks = 0;
    EnterPart(FirstPartOfAction());
}
