// The orbs 851 of the stream spells 601 and 651: the orb (1) bursts where it first makes
// contact unless a graze re-arms it, the muzzle flash (2) turns blue as it fades, the sparks
// (3) swell and sink. The orbs 852 of spell 602 never hit: one on the fighter (0), three
// circling at 150 (1) and four counter-circling at their own radius (2) while the fighter
// rises in part 1 of the spell, then shrinking away; the sparkles (3) spin down.
#include <algorithm>

#include "battle/object/actions/object_program_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/morvath/morvath.h"
#include "fighters/morvath/morvath_ids.h"
#include "fighters/morvath/morvath_object_steps.h"

namespace {
namespace morvath_stream_objects_local {

using namespace morvath;
using namespace object_kit;
using Object = MorvathObject;

// 851 --------------------------------------------------------------------------------------
enum StreamPart : std::int16_t { kOrb = 1, kMuzzleFlash = 2, kSpark = 3 };

void EnterStreamPiece(Object& o) {
    EnsureParams(o, 3);
    o.hitsLeft = 1;
    o.rotationZ = o.params[0];
    GotoStartPart(o);
    if (o.part == kOrb) Head(o, o.params[0], o.params[1]);
    if (o.part == kSpark) {
        o.values[0] = 0.5f;
        Head(o, o.params[0], o.params[1]);
        SetScale(o, 1.0f + 0.01f * DrawF(50));
    }
}

// False when the frame ends here (burst or faded).
bool RunOrb(Object& o) {
    if (o.frame == 0) {
        if (o.hitResult == 0) return true;
        o.CheckGrazed(0);
        if (o.hitsLeft > 0 && o.hitResult == 0) return true;
        o.vx = o.vy = 0.0f;
        o.SetFrame(1);
        SetScale(o, 2.0f);
        for (int i = 0; i < 2; ++i) {
            const float heading = DrawF(360);
            Spawn(o, kObjectStreamOrb, o.x, o.y, o.facing, kLayerFront, heading,
                  4.0f + 0.1f * DrawF(20), kSpark);
        }
        return false;
    }
    ScaleBy(o, 0.99f);
    return !FadeOut(o, 30);
}

bool RunStreamPart(Object& o) {
    switch (o.part) {
        case kOrb:
            return RunOrb(o);
        case kMuzzleFlash:
            ScaleUp(o, 0.01f);
            return !FadeOutDarkening(o, 30, kGreenByte | kRedByte);
        case kSpark:
            ScaleUp(o, o.values[0]);
            o.vy -= 0.3f;
            o.values[0] = std::max(o.values[0] - 0.3f, 0.05f);
            return o.partTicks < 10 || !FadeOut(o, 15);
        default:
            return true;
    }
}

void UpdateStreamPiece(Object& o) {
    if (RemovedByContact(o)) return;
    if (RemovedOutside(o, -100.0f, 1380.0f, -100.0f, 1060.0f)) return;
    if (!RunStreamPart(o)) return;
    MoveAndStep(o);
}

// 852 --------------------------------------------------------------------------------------
enum RisePart : std::int16_t { kOnFighter = 0, kCircling = 1, kCounterCircling = 2, kSparkle = 3 };

constexpr std::int16_t kRiseSpell = 602;
constexpr float kSpinByPart[] = {-15.0f, 15.0f, -20.0f};

void EnterRisePiece(Object& o) {
    EnsureParams(o, 3);
    SetScale(o, 0.0f);
    GotoStartPart(o);
    if (o.part == kSparkle) {
        SetScale(o, 0.75f + 0.01f * DrawF(75));
        o.rotationZ = DrawF(360);
        o.values[0] = 10.0f + DrawF(10);
    }
}

// Places a held orb around the rising fighter; false once the fighter left the rise.
bool PlaceHeldOrb(Object& o) {
    const Morvath& owner = o.Owner();
    if (owner.action != kRiseSpell || owner.part != 1) return false;
    const float ticks = static_cast<float>(o.partTicks);
    float angle = 0.0f;
    float radius = 0.0f;
    if (o.part == kCircling) {
        angle = 6.0f * ticks - o.params[0];
        radius = 150.0f;
    } else if (o.part == kCounterCircling) {
        angle = -o.params[0] - 9.0f * ticks;
        radius = o.params[1];
    }
    o.x = owner.x + radius * CosDeg(angle) * o.facing;
    o.y = owner.y + 100.0f + radius * SinDeg(angle);
    return true;
}

// False when the orb shrank away.
bool RunHeldOrb(Object& o) {
    o.rotationZ += kSpinByPart[o.part];
    if (o.counters[0] == 0) {
        SetScale(o, std::min(o.scaleX + 0.1f, 1.0f));
        if (!PlaceHeldOrb(o)) o.counters[0] = 1;
    }
    if (o.counters[0] == 1) {
        SetScale(o, o.scaleX - 0.1f);
        if (o.scaleX <= 0.0f) {
            Die(o);
            return false;
        }
    }
    return true;
}

void UpdateRisePiece(Object& o) {
    if (RemovedByContact(o)) return;
    if (o.part <= kCounterCircling) {
        if (!RunHeldOrb(o)) return;
    } else if (o.part == kSparkle) {
        o.rotationZ -= o.values[0];
        o.values[0] *= 0.98f;
        ScaleUp(o, 0.005f);
        if (FadeOut(o, 15)) return;
    }
    StepOrDie(o);
}

constexpr MorvathObject::Entry kMorvathStreamObjects[] = {
    {kObjectStreamOrb, kObjectStreamOrb, EnterStreamPiece, UpdateStreamPiece},
    {kObjectRiseOrb, kObjectRiseOrb, EnterRisePiece, UpdateRisePiece},
};

}  // namespace morvath_stream_objects_local
}  // namespace

namespace morvath {

std::span<const MorvathObject::Entry> StreamObjects() {
    return morvath_stream_objects_local::kMorvathStreamObjects;
}

}  // namespace morvath
