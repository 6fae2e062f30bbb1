#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "battle/object/world_box.h"
#include "battle/pattern/character_sequence.h"
#include "effects/animation_object.h"

class Character;
using SoundHandle = std::uint32_t;

// The base of fighters and fighter objects: an animated object that plays fighter sequences,
// carries hit points, a hit result and hit-stop, knows its owner and target, and turns the
// boxes of its current frame into world boxes for collision.
class AttackObject : public AnimationObject {
  public:
    // Layout of `worldBoxes`.
    static constexpr int kHurtBoxFirst = 0;
    static constexpr int kAttackBoxFirst = 5;
    static constexpr int kAttackShapeFirst = 10;
    static constexpr int kHurtShapeFirst = 15;
    static constexpr int kPushBoxEntry = 20;
    static constexpr int kWorldBoxCount = 21;
    // Layout of `boxSlots`.
    static constexpr int kAttackShapeSlotFirst = 0;
    static constexpr int kHurtShapeSlotFirst = 5;
    static constexpr int kPushBoxSlot = 10;
    static constexpr int kBoxSlotCount = 11;
    static constexpr int kMaxBoxesPerKind = 5;

    AttackObject();
    ~AttackObject() override;

    void SetActionAtPart(std::int16_t newAction, std::int16_t newPart) override;
    void SetAction(std::int16_t newAction) override;
    void GotoPart(std::int16_t newPart) override;
    void RestartAction() override;
    bool NextPart() override;
    void PrevPart() override;
    void SetFrame(std::int16_t newFrame) override;
    bool NextFrame() override;
    void PrevFrame() override;
    // Sets up the action just started; the concrete class dispatches on `action`.
    virtual void EnterAction() = 0;
    virtual void UpdateStatus() {}

    // Shows frame `frame` of the current part.
    void ApplyFrame();
    // Velocity, `motionAux` and gravity become 0.
    void StopMotion();

    // Rebuilds the world boxes of the current frame (counts only when the frame changed).
    void BuildBoxes();
    // A frame box in collision space at this object's position and facing.
    WorldBox ToWorldBox(const FrameBox& box) const;
    // As ToWorldBox, but a left-facing object also swaps top and bottom (for corner pairs).
    WorldBox ToWorldBoxFlipped(const FrameBox& box) const;
    // The box turned by `angle` whole degrees about (centerX, centerY), in frame space.
    static RotatedBox RotateBox(const FrameBox& box, int angle, int centerX, int centerY);

    // The factor of a hit's or a guard's damage (boxes of this frame) and of direct damage.
    float GetHitDamageScale() const;
    float GetDamageScale() const;
    std::int32_t GetHitDamage() const;
    std::int32_t GetChipDamage() const;

    // The whole linked group takes `result` and spends one hit of its snapshot.
    void SetClashResult(std::int32_t result);
    // This object and its linked objects take the source's result and hit-stop.
    void CopyHitState(const AttackObject& source);
    // The whole linked group turns round and now attacks for the reflector.
    void Reflect(const AttackObject& reflector);
    // The head of this object's group (itself when it has none).
    AttackObject& LinkGroupHead();

    // Plays entry `index` of `soundTable` (fighters only); other indexes play nothing.
    void PlayCharacterSound(int index);
    // Debug drawing: the push box, the hurt boxes and the live attack boxes as outlines in
    // the camera's view.
    void DrawBoxes() const;

    // A mask showing the first frame of `maskAction`'s first part, replacing any mask.
    void CreateMaskSprite(std::int16_t maskAction);
    void ReleaseMaskSprite();

    // The first part of `id`, or null (reported once per id) when the map lacks it; the
    // stepping operations then keep the current frame.
    CharacterSequence* FindSequence(std::int32_t id) const;
    // The stage floor under the object's x, and whether the object stands on it (the floor
    // at least its y).
    float GetFloorHeight() const;
    bool IsOnFloor() const;

    CharacterFrameData* characterFrame = nullptr;
    CharacterSequence* currentSequence = nullptr;
    CharacterSequenceMap* sequenceMap = nullptr;  // a fighter owns it, objects borrow it
    SoundHandle* soundTable = nullptr;            // 256 handles; fighters only
    Character* owner = nullptr;
    Character* comboOwner = nullptr;
    Character* target = nullptr;
    AttackObject* linkHead = nullptr;
    std::vector<AttackObject*> linkedObjects;
    std::int16_t hp = 0;
    std::int16_t maxHp = 0;
    std::int32_t damageTaken = 0;
    std::int8_t skillSlot = -1;  // -1, or the skill slot (0 to 31) that raises the damage
    std::int32_t hitResult = 0;  // HitResult of the last contact
    std::int8_t hitsLeft = 0;
    std::int16_t hitStop = 0;
    float counterHitDamageFactor = 1.0f;
    float wallPushbackSpeed = 0.0f;
    std::uint8_t reflectCount = 0;  // times this object was reflected
    std::uint8_t unreflectable = 0;
    std::int16_t forcedCounterHits = 0;
    float knockbackX = 0.0f;
    float knockbackY = 0.0f;
    ExtraAttackBox* extraAttackBox = nullptr;  // owned
    std::int16_t boxHp = 0;
    std::int32_t boxHitResult = 0;
    std::int8_t boxHitsLeft = 0;
    const CharacterFrameData* boxFrame = nullptr;
    CharacterSequence* boxSequence = nullptr;
    std::int16_t boxAction = 0;
    std::int8_t boxFacing = 0;
    std::uint8_t attackBoxCount = 0;
    std::uint8_t hurtBoxCount = 0;
    std::array<WorldBox, kWorldBoxCount> worldBoxes{};
    // Attack-shape slots 0-4 and hurt-shape slots 5-9 point at entries 10-14 and 15-19 of
    // `worldBoxes`, the push-box slot 10 at entry 20; null where there is none.
    std::array<WorldBox*, kBoxSlotCount> boxSlots{};
    // A guard against this attacker breaks no orb and gives no spirit.
    std::uint8_t noGuardDrain = 0;
};
