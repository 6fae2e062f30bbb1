// The spread shot 802 (its trail and flash particles, glow and the eight satellites of the
// charged shot) and the laser 803 (the beam growing from the fighter's muzzle, its muzzle
// glow, tip and particles).
#include <algorithm>

#include "battle/object/actions/object_program_kit.h"
#include "engine/core/cos_table.h"
#include "engine/core/random.h"
#include "fighters/vossel/vossel_ids.h"
#include "fighters/vossel/vossel_object_steps.h"

namespace {
namespace vossel_shot_objects_local {

using namespace vossel;
using Object = VosselObject;
using object_kit::DrawF;

constexpr int kRearm = 0;  // counters: frames since the contact
constexpr int kStep = 0;   // values: growth step, particle speed, satellite reach
constexpr std::int8_t kSpreadHits = 6;
constexpr std::int32_t kClashLost = 4;
constexpr std::int32_t kClashSurvived = 8;

// The glow and the satellites ask this of their parent, so the shot must set its hits to 0 to make
// them go as well.
bool ShotSpent(const Object& shot) {
    return shot.hitsLeft == 0;
}

void EnterSpread(Object& o) {
    object_kit::GotoStartPart(o);
    o.rotationZ = o.Param(0);
    switch (o.part) {
        case 0:
            o.hitsLeft = kSpreadHits;
            // Twelve particles burst out with the shot. Param 0 is a particle's own random heading
            // and param 1 the angle of the shot, which RunParticle uses to shape the drift.
            for (int k = 0; k < 12; ++k) {
                const float angle = DrawF(360);
                SpawnHere(o, kObjectSpreadShot, angle, o.Param(0), 3.0f);
            }
            SpawnHere(o, kObjectSpreadShot, 0.0f, 0.0f, 1.0f);
            object_kit::SpawnChild(o, kObjectSpreadShot, o.x, o.y, o.facing, kLayerFront, 0.0f,
                                   0.0f, 5.0f);
            // A non-zero param 3 marks the charged shot. Its satellites take the shot's angle as
            // param 0 and their starting place on the orbit as param 1, 45 degrees apart.
            if (o.Param(3) != 0.0f) {
                for (int k = 0; k < 8; ++k) {
                    object_kit::SpawnChild(o, kObjectSpreadShot, o.x, o.y, o.facing, kLayerFront,
                                           o.Param(0), 45.0f * static_cast<float>(k), 6.0f);
                }
            }
            break;
        case 1:
            o.values[kStep] = 0.3f;
            break;
        case 3:
            o.values[kStep] = DrawF(30) + 5.0f;
            object_kit::SetScale(o, 1.0f + DrawF(40) * 0.1f);
            break;
        case 4: {
            // First growth step of a flash; RunGrowing cuts it by a tenth before its first use.
            o.values[kStep] = 0.1f + DrawF(10) * 0.01f;
            object_kit::SetScale(o, 0.2f + DrawF(5) * 0.1f);
            break;
        }
        default:
            break;
    }
}

void RunSpreadShot(Object& o) {
    if (EndedByOwnerHit(o, 4, 5)) return;
    object_kit::EnsureParams(o, 4);
    // The shot gains a unit of speed a frame up to 30. This comes before PolarVelocity, so the new
    // speed counts at once.
    o.params[1] = std::min(30.0f, o.params[1] + 1.0f);
    o.CheckGrazed(0);
    if (o.hitResult == kClashLost) o.hitsLeft = 0;
    // Surviving a clash before any hit was spent drops the speed to 2. Once the result is cleared
    // the shot needs 28 frames to get back to 30.
    if (o.hitResult == kClashSurvived && o.hitsLeft == kSpreadHits) o.params[1] = 2.0f;
    object_kit::ReArm(o, 3, o.counters[kRearm]);
    PolarVelocity(o);
    // A spent shot stays for a while as a picture: it keeps flying, grows longer and thinner and
    // fades, and sheds nothing more.
    if (ShotSpent(o)) {
        o.scaleX += 0.05f;
        o.scaleY *= 0.94f;
        if (TintFade(o, 7)) return;
    } else {
        if (o.partTicks % 4 == 0) SpawnHere(o, kObjectSpreadShot, DrawF(360), o.Param(0), 3.0f);
        if (o.partTicks % 10 == 0) {
            // The flashes appear up to about 100 units to either side of the shot: a draw of 30
            // gives 70, a draw of 170 gives -70.
            const float dx = 100.0f - DrawF(200);
            const float dy = 100.0f - DrawF(200);
            object_kit::Spawn(o, kObjectSpreadShot, o.x + dx, o.y + dy, o.facing, kLayerFront, 0.0f,
                              0.0f, 4.0f);
        }
    }
    if (EndedOutside(o, -600.0f, 1880.0f, -100000.0f, 100000.0f)) return;
    MoveAndStep(o);
}

// Part 3: a particle sinking about a unit a frame whatever its heading.
void RunParticle(Object& o) {
    o.SetVelocityPolar(o.Param(0), o.values[kStep]);
    // Slowed after the velocity was taken, so this frame still moves at the old speed. The floor
    // of 0.25 keeps the particle drifting.
    o.values[kStep] = std::max(0.25f, o.values[kStep] * 0.9f);
    object_kit::ScaleBy(o, 0.995f);
    if (o.partTicks >= 5 && TintFade(o, 10)) return;
    // The shot's angle sets the drift. For a level shot turn is 90, so the sideways speed is cut
    // to 0.75 and the sinking is 1 a frame; for a shot at 90 degrees turn is 0, the sideways speed
    // stays whole and the sinking is 0.75.
    const float turn = 90.0f - o.Param(1);
    o.x += o.facing * o.vx * (0.75f + 0.25f * CosDeg(turn));
    o.y += o.vy - (0.75f + 0.25f * SinDeg(turn));
    object_kit::StepOrDie(o);
}

void RunGrowing(Object& o, bool stepFirst, std::int16_t fadeFrom) {
    if (stepFirst) o.values[kStep] = std::max(0.005f, o.values[kStep] * 0.9f);
    object_kit::ScaleUp(o, o.values[kStep]);
    if (!stepFirst) o.values[kStep] = std::max(0.005f, o.values[kStep] * 0.9f);
    if (o.partTicks >= fadeFrom && TintFade(o, 10)) return;
    MoveAndStep(o);
}

void RunGlow(Object& o) {
    // Both the position and the spent test below read the parent, so it must be known to be there.
    if (ParentGone(o)) {
        object_kit::Die(o);
        return;
    }
    o.x = o.parent->x;
    o.y = o.parent->y;
    if (ShotSpent(*o.parent)) {
        object_kit::ScaleBy(o, 0.85f);
        if (Fade(o, 40)) return;
    } else {
        // The glow throbs between 145 and 255 every 24 ticks; 200 + 55 puts the peak at full
        // brightness without passing it.
        object_kit::SetAlpha(
            o, static_cast<std::int32_t>(200.0f + 55.0f * SinDegInt(15 * o.partTicks)));
    }
    object_kit::StepOrDie(o);
}

void RunSatellite(Object& o) {
    // The order matters: ParentGone has to be answered before the parent is read for ShotSpent.
    if (o.CheckOwnerHit(0, 0, 1) || ParentGone(o) || ShotSpent(*o.parent)) {
        object_kit::Die(o);
        return;
    }
    // The orbit widens by 5 a frame on top of a base of 100.
    o.values[kStep] += 5.0f;
    // Six degrees a tick make one round in 60 ticks. The eight satellites turn at the same rate
    // and so keep their 45 degrees apart.
    const float angle = o.Param(1) - 6.0f * static_cast<float>(o.partTicks);
    o.PlaceOnEllipse(o.values[kStep] + 100.0f, angle, o.Param(0), o.parent->x, o.parent->y, 0.25f,
                     1.0f);
    // The cosine stands for depth. At -1 the satellite is nearest, drawn in front at 1.25 of its
    // size; at 1 it is farthest, drawn behind at 0.75.
    const float c = CosDeg(angle);
    o.layer = c < 0.0f ? kLayerFront : kLayerBack;
    object_kit::SetScale(o, 1.0f - 0.25f * c);
    object_kit::StepOrDie(o);
}

void UpdateSpread(Object& o) {
    if (EndedByClash(o)) return;
    switch (o.part) {
        case 0:
            RunSpreadShot(o);
            return;
        case 1:
            object_kit::StepOrDie(o);
            return;
        case 2:
            RunGrowing(o, false, 10);
            return;
        case 3:
            RunParticle(o);
            return;
        case 4:
            RunGrowing(o, true, 5);
            return;
        case 5:
            RunGlow(o);
            return;
        case 6:
            RunSatellite(o);
            return;
        default:
            MoveAndStep(o);
            return;
    }
}

// 803: the beam follows the muzzle through the frames its action shoots on.
constexpr int kLength = 1;  // values
constexpr int kOffset = 0;  // values
// The beam also uses slot 0 for kRearm, so the two counters must stay apart.
constexpr int kEnding = 1;  // counters: 1 once it no longer hits
constexpr float kBeamHeight = 256.0f;
constexpr std::int8_t kBeamHits = 10;

// The muzzle's place relative to the fighter's position; x is mirrored by the facing in RunBeam.
struct Muzzle {
    std::int16_t action;
    std::int16_t lastFrame;
    float x, y;
};
constexpr Muzzle kMuzzles[] = {{411, 16, 137.0f, 136.0f},
                               {415, 16, 137.0f, 149.0f},
                               {412, 13, 106.0f, 161.0f},
                               {416, 16, 65.0f, 43.0f}};

// Null means the fighter no longer shoots: it left part 0, changed to an action without a row, or
// passed the row's last frame. Action 412 still shoots on frame 13 and has stopped on frame 14.
const Muzzle* ShootingMuzzle(const Vossel& owner) {
    if (owner.part != 0) return nullptr;
    for (const Muzzle& m : kMuzzles) {
        if (owner.action == m.action && owner.frame <= m.lastFrame) return &m;
    }
    return nullptr;
}

void EnterLaser(Object& o) {
    object_kit::GotoStartPart(o);
    o.rotationZ = o.Param(0);
    if (o.part == 1) {
        // The beam starts with no length; RunBeam makes it grow. It is the beam, part 1, that
        // brings the muzzle glow (part 0) and the tip (part 2) along as its children.
        o.SetSpriteRect(0.0f, 0.0f, 0.0f, kBeamHeight);
        o.scaleX = 1.0f;
        o.scaleY = 0.75f;
        o.hitsLeft = kBeamHits;
        object_kit::SpawnChild(o, kObjectLaser, o.x, o.y, o.facing, kLayerFront, o.Param(0), 0.0f,
                               0.0f);
        object_kit::SpawnChild(o, kObjectLaser, o.x, o.y, o.facing, kLayerFront, o.Param(0), 0.0f,
                               2.0f);
    } else if (o.part == 3) {
        const float sx = 1.0f + DrawF(10) * 0.1f;
        const float sy = 1.0f + DrawF(10) * 0.1f;
        o.scaleX = sx;
        o.scaleY = sy;
    }
}

bool BeamLive(const Object& beam) {
    return beam.counters[kEnding] == 0;
}

void RunBeam(Object& o) {
    const Vossel& owner = o.Owner();
    // Grows by 35 a frame, also while the beam is ending. The tip reads this value to find its
    // place.
    o.values[kLength] += 35.0f;
    o.values[kOffset] -= 20.0f;
    const Muzzle* muzzle = ShootingMuzzle(owner);
    // Once set, the flag is not cleared again, so a beam that stopped cannot come back even if the
    // fighter shoots on.
    if (BeamLive(o) && (!muzzle || o.hitsLeft == 0)) o.counters[kEnding] = 1;
    // A beam still live here is sure to have a muzzle, since the line above ends it otherwise.
    // That is why the pointer can be used below without a test.
    if (BeamLive(o)) {
        // The box is as long as the beam and follows its thickness: at a scaleY of 0.75 it reaches
        // from 45 above to 45 below the middle, turned by the beam's angle.
        o.SetExtraAttackBox(0, static_cast<std::int32_t>(60.0f * o.scaleY),
                            static_cast<std::int32_t>(o.values[kLength]),
                            static_cast<std::int32_t>(-60.0f * o.scaleY),
                            static_cast<std::int16_t>(o.Param(0)), 0, 0);
        o.CheckGrazed(0);
        // Losing a clash empties the hits here, and the next frame's test then ends the beam.
        if (o.hitResult == kClashLost) o.hitsLeft = 0;
        object_kit::ReArm(o, 3, o.counters[kRearm]);
        o.x = owner.x + o.facing * muzzle->x;
        // An ending beam is no longer tied to the muzzle; it narrows where it last stood, until
        // NarrowsAway reports that it is gone.
        o.y = owner.y + muzzle->y;
    } else if (NarrowsAway(o)) {
        return;
    }
    StepBeam(o, o.values[kOffset], o.values[kLength]);
}

void Sprinkle(Object& o) {
    const float angle = DrawF(360);
    const float speed = DrawF(15) + 10.0f;
    SpawnHere(o, kObjectLaser, angle, speed, 3.0f);
}

// Part 0 (the muzzle glow) and part 2 (the tip) ride the beam and shrink away with it.
void RunBeamEnd(Object& o, bool tip) {
    // Left out for the tip, which goes when its parent is gone.
    if (!tip && o.CheckOwnerHit(0, 1, 4)) {
        object_kit::Die(o);
        return;
    }
    if (ParentGone(o)) {
        object_kit::Die(o);
        return;
    }
    const Object& beam = *o.parent;
    if (tip) {
        const float length = beam.values[kLength];
        // The far end of the beam: a level beam 70 long puts the tip 70 units ahead in the facing
        // direction. The negated angle matches the way rotationZ turns the picture.
        o.x = beam.x + o.facing * CosDeg(-beam.rotationZ) * length;
        o.y = beam.y + SinDeg(-beam.rotationZ) * length;
    } else {
        o.x = beam.x;
        o.y = beam.y;
        o.rotationZ = DrawF(360);
    }
    if (BeamLive(beam)) {
        Sprinkle(o);
        // The tip throws two particles a frame, the muzzle glow one.
        if (tip) Sprinkle(o);
    } else {
        // From full size a shrink of 15% a frame takes 29 frames to pass 0.01, where the piece is
        // removed.
        object_kit::ScaleBy(o, 0.85f);
        if (o.scaleX <= 0.01f) {
            object_kit::Die(o);
            return;
        }
    }
    object_kit::StepOrDie(o);
}

void RunBeamParticle(Object& o) {
    PolarVelocity(o);
    object_kit::EnsureParams(o, 3);
    // Slowed after PolarVelocity has used it, so the first frame moves at full speed. The particle
    // grows longer and thinner as it slows.
    o.params[1] *= 0.9f;
    o.scaleX *= 1.02f;
    o.scaleY *= 0.925f;
    if (TintFade(o, 7)) return;
    MoveAndStep(o);
}

void UpdateLaser(Object& o) {
    switch (o.part) {
        case 0:
            RunBeamEnd(o, false);
            return;
        case 1:
            RunBeam(o);
            return;
        case 2:
            RunBeamEnd(o, true);
            return;
        default:
            RunBeamParticle(o);
            return;
    }
}

constexpr Object::Entry kVosselShotObjects[] = {
    {kObjectSpreadShot, kObjectSpreadShot, EnterSpread, UpdateSpread},
    {kObjectLaser, kObjectLaser, EnterLaser, UpdateLaser},
};

}  // namespace vossel_shot_objects_local
using namespace vossel_shot_objects_local;
}  // namespace

namespace vossel {

// Gives code outside this file access to the set-up, which sits in an unnamed namespace;
// UpdateSpreadShot does the same for the frame step.
void EnterSpreadShot(VosselObject& o) {
    EnterSpread(o);
}

void UpdateSpreadShot(VosselObject& o) {
    UpdateSpread(o);
}

// The span points at a constant table that lives as long as the program, so it may be kept.
std::span<const VosselObject::Entry> ShotObjects() {
    return kVosselShotObjects;
}

}  // namespace vossel
