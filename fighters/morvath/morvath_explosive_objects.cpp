// The explosives 810 of skill 500: the explosive (0, or 6 from level 3) and its plain form
// (1) burst into a blast (2) and a flash (3) on contact or at the floor; the companion flash
// (4), the scattered particles (5) and, at level 4, the mirrored shots (7) the explosive
// fires as it flies.
#include <algorithm>

#include "battle/object/actions/object_program_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/morvath/morvath.h"
#include "fighters/morvath/morvath_ids.h"
#include "fighters/morvath/morvath_object_steps.h"

namespace {
namespace morvath_explosive_objects_local {

using namespace morvath;
using namespace object_kit;
using Object = MorvathObject;

constexpr std::int8_t kExplosiveSkillIndex = 0;
constexpr int kSoundExplosion = 4;
constexpr std::uint32_t kGreen = 0x0000FF00u;
constexpr std::uint32_t kBlue = 0x000000FFu;

enum ExplosivePart : std::int16_t {
    kExplosive = 0,
    kPlain = 1,
    kBlast = 2,
    kFlash = 3,
    kCompanion = 4,
    kParticle = 5,
    kScattering = 6,
    kMirrorShot = 7,
};

void Piece(Object& o, float x, float y, std::int8_t facing, float p0, float p1, float part) {
    Spawn(o, kObjectExplosive, x, y, facing, kLayerFront, p0, p1, part);
}

void EnterExplosive(Object& o) {
    EnsureParams(o, 3);
    o.skillSlot = kExplosiveSkillIndex;
    GotoStartPart(o);
    o.hitsLeft = 1;
    o.rotationZ = o.params[0];
    if (o.part == kExplosive || o.part == kScattering) {
        Piece(o, o.x, o.y, o.facing, o.params[0], 0.0f, kCompanion);
    }
    if (o.part == kExplosive || o.part == kPlain || o.part == kScattering) {
        Head(o, o.params[0], o.params[1]);
    }
    if (o.part == kParticle) {
        SetScale(o, 0.8f + 0.01f * DrawF(70));
        o.values[0] = static_cast<float>(3 - fighter_kit::RollSigned(6));
    }
}

// The blast and the flash where the explosive was; it ends.
void Explode(Object& o) {
    o.Owner().PlayCharacterSound(kSoundExplosion);
    Piece(o, o.x, o.y, o.facing, 0.0f, 0.0f, kBlast);
    Piece(o, o.x, o.y, o.facing, 0.0f, 0.0f, kFlash);
    Die(o);
}

// A particle scattered around the explosive (drawn: angle, speed, y offset, x offset).
void Scatter(Object& o) {
    const float angle = DrawF(360);
    const float speed = 0.1f * DrawF(50);
    const float dy = DrawF(100) - 50.0f;
    const float dx = DrawF(100) - 50.0f;
    Piece(o, o.x + dx, o.y + dy, o.facing, angle, speed, kParticle);
}

// The explosive's flight: true while it still flies (false when it ended).
bool Fly(Object& o, std::int32_t clashLimit) {
    o.CheckGrazed(0);
    o.CheckBulletClash(clashLimit);
    if (o.hitResult != 0 || FloorUnder(o) >= o.y) {
        Explode(o);
        return false;
    }
    return true;
}

// At level 4 the explosive fires a mirrored pair every 5 frames, else it scatters particles.
void ScatterOrShoot(Object& o) {
    if (OwnerSkillLevel(o, kExplosiveSkillIndex) < 4) {
        if (o.partTicks % 6 == 0) Scatter(o);
        return;
    }
    if (o.partTicks % 5 != 0) return;
    const float s = SinDeg(6.0f * static_cast<float>(o.partTicks));
    const auto away = static_cast<std::int8_t>(-o.facing);
    Piece(o, o.x, o.y + 50.0f * s, away, 70.0f * s - o.rotationZ, 15.0f, kMirrorShot);
    Piece(o, o.x, o.y - 50.0f * s, away, -70.0f * s, 15.0f, kMirrorShot);
}

// False when the object ended.
bool RunPart(Object& o) {
    switch (o.part) {
        case kExplosive:
            if (o.CheckOwnerHit(0, 3, 5)) break;
            if (o.partTicks % 6 == 0) Scatter(o);
            return Fly(o, 10);
        case kPlain:
            if (o.CheckOwnerHit(0, 3, 5)) break;
            return Fly(o, 3);
        case kScattering:
            if (o.CheckOwnerHit(0, 3, 5)) break;
            ScatterOrShoot(o);
            return Fly(o, 10);
        case kBlast:
            ScaleUp(o, -0.01f);
            if (o.partTicks >= 11) {
                if (Alpha(o) <= 10) break;
                SetAlpha(o, Alpha(o) - 10);
                if ((o.color & kBlue) > 20) LowerGreenBlue(o, 20);
            }
            return true;
        case kFlash:
            ScaleUp(o, 0.1f * CosDegInt(3 * o.partTicks));
            if (((o.color & kGreen) >> 8) > 10) LowerGreenBlue(o, 10);
            if (o.partTicks >= 11) {
                if (Alpha(o) <= 15) break;
                SetAlpha(o, Alpha(o) - 15);
            }
            return true;
        case kParticle:
            o.rotationZ += o.values[0];
            o.values[0] *= 0.92f;
            ScaleUp(o, 0.05f);
            if (FadeOutDarkening(o, 8, kGreen | kBlue)) return false;
            o.vy += 0.1f;
            return true;
        case kMirrorShot:
            ScaleUp(o, 0.005f);
            Head(o, o.params[0], o.params[1]);
            o.params[1] *= 0.95f;
            if (o.partTicks >= 15) {
                o.hitsLeft = 0;
                return !FadeOutDarkening(o, 10, kGreen | kBlue);
            }
            return true;
        default:
            return true;
    }
    Die(o);
    return false;
}

void UpdateExplosive(Object& o) {
    if (RemovedByContact(o)) return;
    if (!RunPart(o)) return;
    if (RemovedOutside(o, -100.0f, 1380.0f, -100.0f, 1060.0f)) return;
    MoveAndStep(o, kFlash);
}

constexpr MorvathObject::Entry kMorvathExplosiveObjects[] = {
    {kObjectExplosive, kObjectExplosive, EnterExplosive, UpdateExplosive},
};

}  // namespace morvath_explosive_objects_local
}  // namespace

namespace morvath {

std::span<const MorvathObject::Entry> ExplosiveObjects() {
    return morvath_explosive_objects_local::kMorvathExplosiveObjects;
}

}  // namespace morvath
