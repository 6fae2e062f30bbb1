// The columns 830 of skills 580 and 581: a column shoots up out of the floor (0) with a
// spray of six shards (3), waits its turn above the stage, then falls back (1) speeding up,
// shedding embers (4), and breaks into a fan of debris (5) on the floor or on contact. A
// shard (2) falls and breaks into debris too. A hit on the fighter takes its columns away.
#include "battle/object/actions/object_program_kit.h"
#include "effects/mask_sprite.h"
#include "fighters/morvath/morvath.h"
#include "fighters/morvath/morvath_ids.h"
#include "fighters/morvath/morvath_object_steps.h"

namespace {
namespace morvath_column_objects_local {

using namespace morvath;
using namespace object_kit;
using Object = MorvathObject;

// Kinds of piece under one object id. params[1] depends on the kind: a speed for shards, spray and
// debris, but a spin for embers.
enum ColumnPart : std::int16_t {
    kRising = 0,
    kFalling = 1,
    kShard = 2,
    kSpray = 3,
    kEmber = 4,
    kDebris = 5,
};

constexpr std::int8_t kRowIndex = 4;
constexpr float kAboveStage = 1300.0f;
constexpr int kSoundBreak = 10;

// Passes three parameters, the part last. The spray is spawned with Spawn4 instead, which adds a
// fourth.
void Piece(Object& o, float x, float y, float p0, float p1, float part) {
    Spawn(o, kObjectColumn, x, y, o.facing, kLayerFront, p0, p1, part);
}

void DebrisFan(Object& o, float x, float y) {
    for (int i = 0; i < 4; ++i) {
        // The four pieces start from -25, -65, -105 and -145 degrees, each shifted by its own
        // draw, so the fan stays spread out.
        const float angle = DrawF(10) - 40.0f * i - 25.0f;
        Piece(o, x, y, angle, 10.0f + DrawF(5), kDebris);
    }
}

void EnterColumn(Object& o) {
    // Four, because Rise reads params[3] as the column's waiting time.
    EnsureParams(o, 4);
    o.skillSlot = kRowIndex;
    GotoStartPart(o);
    switch (o.part) {
        case kRising:
            o.CreateMaskSprite(kObjectFloorMask);
            // The mask is set at the floor point once and does not climb with the column; Rise
            // releases it when the fall begins.
            if (o.mask) {
                o.mask->x = o.x;
                o.mask->y = FloorUnder(o);
                o.mask->facing = o.facing;
            }
            o.vy = 60.0f;
            o.hitsLeft = 1;
            for (int i = 0; i < 6; ++i) {
                // One shard in each sixth of the circle, up to about 20 degrees either side of its
                // centre line.
                const float angle = 60.0f * i + DrawF(40) - 20.0f;
                Spawn4(o, kObjectColumn, o.x, o.y, o.facing, kLayerFront, angle, 15.0f, kSpray,
                       0.0f);
            }
            break;
        case kShard:
            o.values[0] = DrawF(10) - 5.0f;
            o.hitsLeft = 1;
            o.rotationZ = DrawF(360);
            Head(o, o.params[0], o.params[1]);
            SetScale(o, 1.0f + 0.01f * DrawF(25));
            break;
        case kSpray:
            o.rotationZ = DrawF(360);
            SetScale(o, 0.7f + 0.01f * DrawF(60));
            break;
        case kEmber:
            o.rotationZ = DrawF(360);
            SetScale(o, 0.5f + 0.1f * DrawF(10));
            break;
        case kDebris:
            o.values[0] = DrawF(14) - 7.0f;
            o.rotationZ = DrawF(360);
            Head(o, o.params[0], o.params[1]);
            SetScale(o, 0.5f + 0.01f * DrawF(100));
            break;
        default:
            break;
    }
}

// Alpha down by 5, gone at 5 or below; false then.
bool Dim(Object& o) {
    // Tested before the subtraction, so alpha does not go below zero: a piece at 255 dims 50 times
    // to 5 and dies on the next call.
    if (Alpha(o) <= 5) {
        Die(o);
        return false;
    }
    SetAlpha(o, Alpha(o) - 5);
    return true;
}

// False when the frame ends here.
bool Rise(Object& o) {
    if (o.CheckOwnerHit(0, 1, 5)) {
        Die(o);
        return false;
    }
    if (o.y < kAboveStage) return true;
    // Above the stage it waits its turn, then falls from the top.
    if (o.params[3] > 0.0f) {
        // While waiting the column keeps its upward speed and climbs on out of view.
        o.params[3] -= 1.0f;
        return true;
    }
    o.NextPart();
    // Undoes the climb made while waiting, so the fall starts from the same height whatever the
    // wait. Returning false skips the move, and the first one comes from Fall.
    o.y = kAboveStage;
    o.rotationZ = 0.0f;
    o.vy = -20.0f;
    o.ReleaseMaskSprite();
    return false;
}

bool Fall(Object& o) {
    o.vy -= 0.75f;
    if (o.CheckOwnerHit(0, 1, 5)) {
        Die(o);
        return false;
    }
    o.CheckGrazed(0);
    // Looks one move ahead so that the column breaks before sinking into the floor: at a speed of
    // -20.75 over a floor at 0 it breaks once y is 70.75 or less.
    if (FloorUnder(o) + 50.0f >= o.y + o.vy || o.hitResult != 0) {
        o.Owner().PlayCharacterSound(kSoundBreak);
        DebrisFan(o, o.x, o.y - 50.0f);
        Die(o);
        return false;
    }
    if (Draw(100) <= 5) {
        // The locals fix the order of the draws; C++ leaves the evaluation order of call arguments
        // unspecified.
        const float spin = 3.0f - 0.1f * DrawF(60);
        const float up = DrawF(150);
        const float across = DrawF(100);
        Piece(o, o.x + across - 50.0f, o.y + up, 0.0f, spin, kEmber);
    }
    return true;
}

bool RunColumnPart(Object& o) {
    switch (o.part) {
        case kRising:
            return Rise(o);
        case kFalling:
            return Fall(o);
        case kShard:
            o.vy -= 0.85f;
            o.rotationZ += o.values[0];
            o.vx *= 0.95f;
            // A shard goes on only while it is in the air and still has its hit; landing or
            // spending the hit breaks it.
            if (!o.IsLanding() && o.hitsLeft > 0) return true;
            DebrisFan(o, o.x, o.y);
            Die(o);
            return false;
        case kSpray:
            ScaleUp(o, 0.01f);
            if (!Dim(o)) return false;
            // Head sets the velocity afresh from the unchanged parameters, so the quarter below
            // does not compound: the spray keeps a constant, flattened course.
            Head(o, o.params[0], o.params[1]);
            o.vy *= 0.25f;
            return true;
        case kEmber:
            o.rotationZ += o.params[1];
            o.params[1] *= 0.98f;
            ScaleUp(o, -0.005f);
            if (!Dim(o)) return false;
            o.vy -= 0.05f;
            return true;
        case kDebris:
            o.vx *= 0.98f;
            if (FadeOut(o, 10)) return false;
            o.vy -= 0.5f;
            o.rotationZ += o.values[0];
            if (!o.IsLanding()) return true;
            Die(o);
            return false;
        default:
            return true;
    }
}

void UpdateColumn(Object& o) {
    // False means the object died or has just changed part, so it must not be moved or stepped
    // this frame.
    if (!RunColumnPart(o)) return;
    MoveAndStep(o, kSpray);
}

constexpr MorvathObject::Entry kMorvathColumnObjects[] = {
    {kObjectColumn, kObjectColumn, EnterColumn, UpdateColumn},
};

}  // namespace morvath_column_objects_local
}  // namespace

namespace morvath {

std::span<const MorvathObject::Entry> ColumnObjects() {
    return morvath_column_objects_local::kMorvathColumnObjects;
}

}  // namespace morvath
