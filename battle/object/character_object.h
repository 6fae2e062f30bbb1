#pragma once

#include <cstdint>
#include <vector>

#include "battle/object/attack_object.h"
#include "effects/object_base.h"

class CharacterEx;
class RibbonTrail;

// A pooled fighter object: projectiles, summons and the decorations of moves. It plays the
// owning fighter's pattern and takes part in collision like a fighter.
class CharacterObject : public AttackObject, public CObjectBase {
  public:
    CharacterObject() = default;
    ~CharacterObject() override;

    // One frame unless the credited fighter freezes the opponent (exempt objects keep going)
    // or hit-stop holds the object.
    void UpdateUnlessFrozen();
    // Draws the object (its trail under it, both inside its mask) when it is on `drawLayer`.
    void DrawIfLayer(std::int8_t drawLayer);
    void ReplaceTarget(Character* from, Character* to);
    // Creation parameter `index`; 0 past the count given at creation.
    float Param(int index) const {
        return index >= 0 && static_cast<std::size_t>(index) < params.size() ? params[index] : 0.0f;
    }

    RibbonTrail* ribbonTrail = nullptr;  // owned; attached by the ribbon-trail operations
    std::int8_t layer = 0;
    std::vector<float> params;  // as many as given at creation
    std::int16_t freezeExempt = 0;
    // Opposing attacks may strike the object (set by the set-up of objects that can be hit).
    std::uint8_t hittable = 0;
};

// The owning fighter, the parent link and the scratch state of a module's objects.
class CharacterObjectExBase : public CharacterObject {
  public:
    // A new object of the same fighter credited to this object's combo owner.
    virtual CharacterObject* CreateObject(std::int16_t newAction, float newX, float newY,
                                          std::int8_t newFacing, std::int8_t newLayer,
                                          const float* newParams, std::int32_t count) = 0;
    // The same with this object as parent.
    virtual CharacterObject* CreateChildObject(std::int16_t newAction, float newX, float newY,
                                               std::int8_t newFacing, std::int8_t newLayer,
                                               const float* newParams, std::int32_t count) = 0;

    // An extra attack box (corners in any order), kept until the object is destroyed.
    void SetExtraAttackBox(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                           std::int16_t angle, std::int16_t centerX, std::int16_t centerY);
    // Joins the linked group of `head`.
    void JoinObjectList(AttackObject* head);
    // Ribbon-trail attach points: the trail itself arrives with the ribbon renderer, until
    // then they only record the request and free any trail.
    void AttachRibbonTrail(std::int16_t trailAction, float halfWidth, std::int32_t history,
                           std::int32_t samples, std::int32_t blend);
    void AttachRibbonTrailAt(std::int16_t trailAction, std::int16_t frameIndex, float halfWidth,
                             std::int32_t history, std::int32_t samples, std::int32_t blend);
    void SetRibbonTrailAlpha(std::uint8_t alpha);
    void DetachRibbonTrail();

    CharacterEx* ownerFighter = nullptr;
    CharacterObjectExBase* parentObject = nullptr;
    std::int16_t counters[5] = {};
    float values[5] = {};
    float polarAngle = 0.0f;
    float polarLength = 0.0f;
    std::int16_t grazedCount = 0;
    std::int16_t clashCount = 0;
};
