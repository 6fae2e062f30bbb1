// The wandering orb 857 of card 207 with its beam (a child in part 3; the story's orb 920
// makes the same), and the bouncing ball 858 of card 208 with its flashes (parts 1 and 2).
#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/tavren/tavren.h"
#include "fighters/tavren/tavren_ids.h"
#include "fighters/tavren/tavren_spell_ids.h"
#include "fighters/tavren/tavren_spell_objects.h"

using namespace object_kit;

namespace {

using namespace tavren;

constexpr std::int32_t kShotsClashLost = 4;
constexpr std::int32_t kShotsDestroyedByClash = 5;
constexpr std::int16_t kBeamPart = 3;
constexpr float kBeamTextureHeight = 128.0f;
constexpr float kBeamWidest = 1.0f;
constexpr float kStoryBeamWidest = 2.0f;

// Phases of the orb (and of its beam): braking, flying slowly (the beam hits), fading.
constexpr std::int16_t kBraking = 0;
constexpr std::int16_t kCruising = 1;
constexpr std::int16_t kFading = 2;

void EnterWanderOrb(TavrenObject& o) {
    EnsureParams(o, 2);
    EnterOrbWithBeam(o);
}

void UpdateOrbPhase(TavrenObject& o) {
    if (o.partTicks % 4 == 0) o.rotationZ = DrawF(360);
    if (o.counters[0] == kBraking) {
        o.params[1] *= 0.85f;
        if (o.partTicks > 14) {
            o.counters[0] = kCruising;
            o.params[1] = std::min(o.params[1], 2.0f);
            o.partTicks = 0;
        }
    } else if (o.counters[0] == kCruising) {
        if (o.partTicks > 59) o.counters[0] = kFading;
    } else {
        ScaleBy(o, 0.92f);
        if (Fade(o, 5)) return;
    }
    o.SetVelocityPolar(o.params[0], o.params[1]);
    o.values[0] += o.params[1];  // the distance flown: the beam's length
}

// The beam follows its orb: it hits while the orb cruises, then thins and fades.
void UpdateBeam(TavrenObject& o, BeamOrb kind) {
    const bool story = kind == BeamOrb::kStory;
    if (story && o.Owner().IsInHitStun()) o.counters[0] = kFading;
    o.values[1] -= 6.0f;  // scrolls the beam's texture
    if (!o.parent) {
        // It fades from where its fade stands: set back to its start every frame, the fade of
        // a beam that lost its orb would never come.
        if (o.counters[0] < kFading) o.counters[0] = kFading;
        o.hitsLeft = 0;
    } else {
        const TavrenObject& orb = *o.parent;
        o.values[0] = 2.0f * SinDegInt(45) * orb.values[0];
        o.x = orb.x;
        o.y = orb.y;
        if (orb.counters[0] == kFading && o.counters[0] < kFading) o.counters[0] = kFading;
        if (o.counters[0] == kBraking && orb.counters[0] == kCruising) {
            o.counters[0] = kCruising;
            o.hitsLeft = 1;
        }
    }
    if (o.counters[0] == kCruising) {
        o.scaleY = std::min(o.scaleY + 0.1f, story ? kStoryBeamWidest : kBeamWidest);
        o.SetExtraAttackBox(0, static_cast<std::int32_t>(-20.0f * o.scaleY),
                            static_cast<std::int32_t>(o.values[0]),
                            static_cast<std::int32_t>(20.0f * o.scaleY),
                            static_cast<std::int16_t>(o.params[0]), 0, 0);
        o.CheckGrazed(0);
        if (story) {
            o.CheckBulletClash(0);
            if (ReArm(o, 19, o.counters[1])) o.hitsLeft = 1;
        }
    } else if (o.counters[0] >= kFading) {
        o.hitsLeft = 0;
        o.scaleY *= 0.95f;
        ++o.counters[0];
        if (o.counters[0] > 11) Fade(o, 15);
    }
}

void UpdateWanderOrb(TavrenObject& o) {
    UpdateOrbWithBeam(o, BeamOrb::kSpell, UpdateOrbPhase);
}

// 858: falls and bounces (part 0: frame 0 dangerous, frame 1 fading after its second
// landing or its hits); parts 1 and 2 are flashes.
void AttachBallTrail(TavrenObject& o) {
    o.AttachRibbonTrail(kObjectSparkTrail, 60.0f, 20, 1, 2);
}

void EnterBall(TavrenObject& o) {
    o.hitsLeft = 2;
    o.rotationZ = o.Param(1);
    if (o.Param(2) != 0.0f) GotoStartPart(o);
    if (o.part == 0) AttachBallTrail(o);
}

// One frame of the ball in flight; true when it ended the frame.
bool Bounce(TavrenObject& o) {
    if (PartJustBegun(o, 0)) o.SetVelocityPolar(o.Param(0), 15.0f);
    o.vy -= 0.5f;
    if (o.IsLanding()) {
        ++o.counters[0];
        o.DetachRibbonTrail();
        o.vy = std::min(-0.7f * o.vy, 17.5f);
        o.hitResult = 0;
        if (o.counters[0] >= 2 && o.frame == 0) {
            o.SetFrame(1);
            o.hitsLeft = 0;
            o.partTicks = 0;
            return true;
        }
        AttachBallTrail(o);
    }
    if ((o.x > 1260.0f && o.facing == 1) || (o.x < 20.0f && o.facing == -1)) {
        o.facing = static_cast<std::int8_t>(-o.facing);
        o.hitResult = 0;
    }
    if (o.frame == 0 && o.hitsLeft == 0) {
        o.NextFrame();
        o.partTicks = 0;
        o.DetachRibbonTrail();
    }
    if (o.frame == 1) {
        ScaleBy(o, 0.95f);
        if (Fade(o, 10)) return true;
    }
    Move(o);
    o.rotationZ += 10.0f;
    return false;
}

void UpdateBall(TavrenObject& o) {
    if (o.hitResult == kShotsDestroyedByClash) {
        Die(o);
        return;
    }
    o.CheckGrazed(0);
    if (o.hitResult == kShotsClashLost) o.hitsLeft = 0;
    if (o.part == 0 && Bounce(o)) return;
    if (o.part == 1 && Fade(o, 12, true)) return;
    if (o.part == 2) {
        ScaleUp(o, 0.25f);
        if (Fade(o, 20, true)) return;
    }
    if (ReleaseOutside(o, -200.0f, 1480.0f, -320.0f, 1280.0f)) return;
    if (StepOrDie(o)) return;
    if (o.part == 0 && o.frame == 1 && o.frameTimer == 0) o.DetachRibbonTrail();
}

constexpr TavrenObject::Entry kSpellObjectsShotsEntries[] = {
    {kObjectWanderOrb, kObjectWanderOrb, EnterWanderOrb, UpdateWanderOrb},
    {kObjectBall, kObjectBall, EnterBall, UpdateBall},
};

}  // namespace

namespace tavren {

void EnterOrbWithBeam(TavrenObject& o) {
    GotoStartPart(o);
    if (o.part == 0) {
        o.rotationZ = DrawF(360);
        // The beam: a child of the same id.
        SpawnChild(o, o.action, o.x, o.y, o.facing, kLayerFront, o.Param(0) - 135.0f, 0.0f,
                   kBeamPart);
    } else if (o.part == kBeamPart) {
        o.rotationZ = o.Param(0);
        o.scaleY = 0.1f;
        if (o.parent) o.SetSpriteRect(0.0f, 0.0f, 2.0f * o.parent->values[0], kBeamTextureHeight);
    }
}

void UpdateOrbWithBeam(TavrenObject& o, BeamOrb kind, void (*updateOrb)(TavrenObject&)) {
    if (o.part == 0 || o.part == 1) {
        updateOrb(o);
    } else if (o.part == kBeamPart) {
        UpdateBeam(o, kind);
    }
    if (!o.alive) return;
    Move(o);
    if (StepOrDie(o)) return;
    if (o.part == kBeamPart) {
        o.SetSpriteRect(o.values[1], 0.0f, o.values[0], kBeamTextureHeight);
    }
}

std::span<const TavrenObject::Entry> BeamAndBallObjects() {
    return kSpellObjectsShotsEntries;
}

}  // namespace tavren
