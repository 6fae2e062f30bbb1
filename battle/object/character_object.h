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
    // A new trail (replacing any) textured with the first frame of `trailAction`'s first
    // part, or with its frame `frameIndex`. An action the pattern lacks or a frame past the
    // part's end attaches no trail.
    void AttachRibbonTrail(std::int16_t trailAction, float halfWidth, std::int32_t history,
                           std::int32_t samples, std::int32_t blend);
    void AttachRibbonTrailAt(std::int16_t trailAction, std::int16_t frameIndex, float halfWidth,
                             std::int32_t history, std::int32_t samples, std::int32_t blend);
    // The trail's colour becomes white at `alpha`.
    void SetRibbonTrailAlpha(std::uint8_t alpha);
    void DetachRibbonTrail();

    // The shared objects (ids 1002 to 1260, and the drift particle 980 of a module that does
    // not run it) that modules hand on: the set-up of the action just started, and its
    // per-frame program.
    void EnterCommonAction();
    void UpdateCommonAction();
    // Object action 980: drift emitters (part 0) and their particles (part 1).
    void InitDriftParticle();
    void UpdateDriftParticle();

    // Turns the heading `params`[0] at most `maxStep` degrees toward the target's point
    // `offsetY` above its position, plus `angleOffset`.
    void TurnTowardTarget(float angleOffset, float maxStep, float offsetY);
    // After a graze (a survived clash): counts it, and true once `limit` (above 0) is reached;
    // otherwise the object is armed again. CheckBulletClash is also true after a lost clash.
    bool CheckGrazed(std::int32_t limit);
    bool CheckBulletClash(std::int32_t limit);
    // True while the owner is in a hit reaction (mode 0: actions 50-149, mode 1: 71-149),
    // showing `a` effects 200 and `b` effects 201 at the object.
    bool CheckOwnerHit(std::int32_t mode, std::int32_t a, std::int32_t b);
    // Stands at the owner's position plus (`vx` + dx along its facing, dy + `vy`).
    void FollowOwner(std::int32_t dx, std::int32_t dy);
    // Falling onto or below the floor.
    bool IsLanding() const;
    // Red, green and blue of `color` from a hue in degrees; alpha is kept.
    void SetHueColor(std::int32_t hue);
    // `polarAngle` and `polarLength` of the point at `angle` on an ellipse of `radius` stretched
    // by (stretchX, stretchY), the ellipse turned by -`rotation`.
    void SetPolarFromEllipse(float angle, float radius, float rotation, float stretchX,
                             float stretchY);

    CharacterEx* ownerFighter = nullptr;
    CharacterObjectExBase* parentObject = nullptr;
    std::int16_t counters[5] = {};
    float values[5] = {};
    float polarAngle = 0.0f;
    float polarLength = 0.0f;
    std::int16_t grazedCount = 0;
    std::int16_t clashCount = 0;
};
