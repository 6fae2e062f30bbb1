/*
 * Plays sequences by walking a ring of parts and the frames inside each, and keeps hit results,
 * ownership and links consistent across groups of objects. Changing the action runs the base class
 * first and then the concrete class's EnterAction; part and frame steps end in SetFrame or
 * ApplyFrame, which publishes the frame to the sprite and restarts its timer. Hit results are
 * spread over a link group using the hit count that BuildBoxes saved, so BuildBoxes has to run
 * before contacts are resolved. Links are raw pointers in both directions, and the destructor
 * undoes them.
 */
#include "battle/object/attack_object.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include "battle/floor_table.h"
#include "effects/mask_sprite.h"

namespace {

// Ids already reported missing: each is reported once, not every frame it is asked for.
bool FirstReportOf(std::int32_t id) {
    // The set is shared by all objects for the whole run, so an id missing from one fighter's map
    // is not reported again for another's.
    static std::set<std::int32_t> reported;
    return reported.insert(id).second;
}

}  // namespace

AttackObject::AttackObject() {
    screenSpace = false;
    castsShadow = false;
}

AttackObject::~AttackObject() {
    delete extraAttackBox;
    extraAttackBox = nullptr;
    // Both directions must be cut, or the survivors would follow a dangling pointer. When a head
    // dies, each object linked to it becomes its own head.
    if (linkHead) {
        auto& list = linkHead->linkedObjects;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
        linkHead = nullptr;
    }
    for (AttackObject* linked : linkedObjects) linked->linkHead = nullptr;
    linkedObjects.clear();
    // The mask goes with AnimationObject's destructor.
}

CharacterSequence* AttackObject::FindSequence(std::int32_t id) const {
    if (sequenceMap) {
        auto it = sequenceMap->find(id);
        if (it != sequenceMap->end()) return it->second;
    }
    if (FirstReportOf(id)) {
        std::fprintf(stderr,
                     "velmora: fighter action %d has no sequence; the object keeps its frame\n",
                     static_cast<int>(id));
    }
    return nullptr;
}

void AttackObject::SetActionAtPart(std::int16_t newAction, std::int16_t newPart) {
    AnimationObject::SetActionAtPart(newAction, newPart);
    // EnterAction comes after the base call because it dispatches on the new action.
    EnterAction();
}

void AttackObject::SetAction(std::int16_t newAction) {
    AnimationObject::SetAction(newAction);
    EnterAction();
}

void AttackObject::RestartAction() {
    // The lookup comes before any write, so an unknown action leaves part, ticks and frame as they
    // were. EnterAction is not run again.
    CharacterSequence* first = FindSequence(action);
    if (!first) return;
    partTicks = 0;
    part = 0;
    currentSequence = first;
    frameCount = static_cast<std::int16_t>(first->frames.size());
    SetFrame(0);
}

void AttackObject::GotoPart(std::int16_t newPart) {
    CharacterSequence* sequence = FindSequence(action);
    if (!sequence) return;
    partTicks = 0;
    part = newPart;
    // A part index past the last part wraps through the ring while `part` keeps it.
    for (std::int16_t i = 0; i < newPart; ++i) sequence = sequence->next;
    currentSequence = sequence;
    frameCount = static_cast<std::int16_t>(sequence->frames.size());
    SetFrame(0);
}

bool AttackObject::NextPart() {
    if (!currentSequence) return false;
    part = static_cast<std::int16_t>(part + 1);
    partTicks = 0;
    currentSequence = currentSequence->next;
    frameCount = static_cast<std::int16_t>(currentSequence->frames.size());
    SetFrame(0);
    // Parts form a ring through `next`, but the first has no `prev`, which is how the wrap is
    // noticed. With two parts, stepping from part 1 returns to the first, resets `part` to 0 and
    // returns true. The first frame is already showing by then.
    if (currentSequence->prev) return false;
    part = 0;
    partTicks = 0;
    return true;
}

void AttackObject::PrevPart() {
    if (!currentSequence) return;
    // On the first part there is nothing to go back to, so only its frames restart; partTicks
    // keeps counting.
    if (currentSequence->prev) {
        part = static_cast<std::int16_t>(part - 1);
        partTicks = 0;
        currentSequence = currentSequence->prev;
    }
    frameCount = static_cast<std::int16_t>(currentSequence->frames.size());
    SetFrame(0);
}

void AttackObject::SetFrame(std::int16_t newFrame) {
    frame = newFrame;
    ApplyFrame();
}

bool AttackObject::NextFrame() {
    if (!currentSequence || frameCount <= 0) return false;
    frame = static_cast<std::int16_t>((frame + 1) % frameCount);
    ApplyFrame();
    // True means a part that does not loop has just wrapped, with frame 0 already applied. A
    // one-frame part of that kind returns true on every call.
    return frame == 0 && currentSequence->loop == 0;
}

void AttackObject::PrevFrame() {
    if (!currentSequence || frameCount <= 0) return;
    // Adding frameCount - 1 avoids a negative remainder: frame 0 of 4 goes to 3.
    frame = static_cast<std::int16_t>((frame + frameCount - 1) % frameCount);
    ApplyFrame();
}

void AttackObject::ApplyFrame() {
    // An index out of range keeps the last picture and timer, although SetFrame has already stored
    // the number.
    if (!currentSequence || frame < 0 ||
        static_cast<std::size_t>(frame) >= currentSequence->frames.size()) {
        return;
    }
    // This points into the sequence's own vector, so its frames must not be added or removed while
    // an object shows them.
    characterFrame = &currentSequence->frames[static_cast<std::size_t>(frame)];
    currentFrame = characterFrame;
    frameTimer = 0;
    frameDuration = characterFrame->duration;
    ApplyFrameToSprite();
}

void AttackObject::StopMotion() {
    vx = 0.0f;
    vy = 0.0f;
    motionAux = 0.0f;
    gravity = 0.0f;
}

AttackObject& AttackObject::LinkGroupHead() {
    AttackObject* head = this;
    while (head->linkHead) head = head->linkHead;
    return *head;
}

void AttackObject::SetClashResult(std::int32_t result) {
    AttackObject& head = LinkGroupHead();
    auto apply = [result](AttackObject& object) {
        object.hitResult = result;
        // Counting from the snapshot makes this repeatable within a frame: with 3 saved, a second
        // clash still leaves 2, not 1.
        object.hitsLeft = static_cast<std::int8_t>(object.boxHitsLeft - 1);
    };
    apply(head);
    for (AttackObject* linked : head.linkedObjects) apply(*linked);
}

void AttackObject::CopyHitState(const AttackObject& source) {
    // Read the source first: it may be one of the objects written below.
    const std::int32_t result = source.hitResult;
    const std::int16_t stop = source.hitStop;
    // The hits spent are passed on, not the hits left: a source that went from 3 to 1 takes 2 from
    // each object, so one saved at 5 ends at 3.
    const int spent = source.boxHitsLeft - source.hitsLeft;
    auto apply = [&](AttackObject& object) {
        object.hitResult = result;
        object.hitStop = stop;
        object.hitsLeft = static_cast<std::int8_t>(object.boxHitsLeft - spent);
    };
    apply(*this);
    for (AttackObject* linked : linkedObjects) apply(*linked);
}

void AttackObject::Reflect(const AttackObject& reflector) {
    // Owner and target are read before any write, since the reflector could belong to the group
    // being changed. `owner` itself stays; only comboOwner and target move over.
    Character* newOwner = reflector.comboOwner;
    Character* newTarget = reflector.target;
    AttackObject& head = LinkGroupHead();
    auto apply = [&](AttackObject& object) {
        object.facing = static_cast<std::int8_t>(-object.facing);
        object.comboOwner = newOwner;
        object.target = newTarget;
        object.reflectCount = static_cast<std::uint8_t>(object.reflectCount + 1);
    };
    apply(head);
    for (AttackObject* linked : head.linkedObjects) apply(*linked);
}

void AttackObject::CreateMaskSprite(std::int16_t maskAction) {
    CharacterSequence* first = FindSequence(maskAction);
    // Leaving before the release means a missing or empty sequence keeps the current mask.
    if (!first || first->frames.empty()) return;
    const CharacterFrameData& shown = first->frames.front();
    ReleaseMaskSprite();
    mask = new MaskSprite();
    TextureHandle texture = 0;
    // An index outside the texture list leaves handle 0, and the mask is still created with the
    // frame's rectangle.
    if (textureList && shown.textureIndex >= 0 &&
        static_cast<std::size_t>(shown.textureIndex) < textureList->size()) {
        texture = (*textureList)[static_cast<std::size_t>(shown.textureIndex)];
    }
    mask->Setup(texture, shown.rectX, shown.rectY, shown.rectWidth, shown.rectHeight, 0, 0);
    mask->centerX = shown.offsetX;
    mask->centerY = shown.offsetY;
    mask->scaleX = 1.0f;
    mask->scaleY = 1.0f;
    mask->rotation = 0.0f;
}

void AttackObject::ReleaseMaskSprite() {
    delete mask;
    // Clearing the pointer keeps a second release from deleting the same mask twice.
    mask = nullptr;
}

float AttackObject::GetFloorHeight() const {
    return FloorHeightAt(x);
}

bool AttackObject::IsOnFloor() const {
    return IsOnFloorAt(x, y);
}
