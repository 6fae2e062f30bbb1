// The bombs 862 of the bomb row 612: the bomb (part 0) falls spinning and bursts where it
// meets the floor into its explosion (part 1, thinning out in part 2) with a glow (part 3)
// and eight rising sparks (part 4).
#include <algorithm>

#include "battle/collision/hit_result.h"
#include "battle/fighter_kit/fighter_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/qolbey/qolbey.h"
#include "fighters/qolbey/qolbey_object.h"
#include "fighters/qolbey/qolbey_spell_ids.h"

namespace {
namespace spell_objects_bombs_local {

using namespace qolbey;
using namespace object_kit;
using Object = QolbeyObject;

constexpr int kBombPart = 0;
constexpr int kExplosionPart = 1;
constexpr int kExplosionFade = 2;
constexpr int kGlowPart = 3;
constexpr int kSparkPart = 4;
constexpr int kVoiceBurst = 38;
constexpr float kSpellBombFall = 0.75f;
constexpr int kSparks = 8;

// The two parameters change meaning with the part: velocity for the bomb, tilt for the explosion,
// angle and speed for a spark. The glow reads only the second, as its growth per frame.
void EnterBomb(Object& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    switch (o.part) {
        case kBombPart:
            o.rotationZ = DrawF(360);
            o.values[0] = DrawF(20) * 0.1f + 4.0f;  // spin
            o.vx = o.params[0];
            o.vy = o.params[1];
            o.castsShadow = true;
            o.shadowOffset = -6.0f;
            break;
        case kExplosionPart:
            o.hitsLeft = 1;
            o.hitResult = kHitNone;
            o.rotationZ = o.params[0];
            // One spark per 45 degree sector, each turned by its own random offset: the fourth (i
            // = 3) starts from 135 degrees. The angle also picks the layer it is drawn on.
            for (int i = 0; i < kSparks; ++i) {
                const float angle = 45.0f * static_cast<float>(i) + DrawF(20);
                Spawn(o, kObjectBombRow, o.x, o.y, o.facing, LayerForAngle(angle), angle,
                      DrawF(5) + 20.0f, kSparkPart);
            }
            Spawn(o, kObjectBombRow, o.x, o.y, o.facing, -1, o.params[0], 0.75f, kGlowPart);
            break;
        case kGlowPart:
            o.rotationY = 80.0f;
            break;
        case kSparkPart:
            SetScale(o, DrawF(100) * 0.01f + 1.0f);
            o.rotationZ = DrawF(360);
            o.values[1] = DrawF(20) - 10.0f;  // spin
            break;
        default:
            break;
    }
}

// False when the bomb burst or left the stage this frame.
bool Fly(Object& o) {
    o.rotationZ += o.values[0];
    o.vy -= kSpellBombFall;
    Move(o);
    if (o.y <= FloorUnder(o)) {
        // The explosion is placed at floor height, since the bomb may already have sunk past it in
        // this step. Entering its part then spawns the sparks and the glow.
        Spawn(o, kObjectBombRow, o.x, FloorUnder(o), o.facing, 1, DrawF(15) + 10.0f, 0.0f,
              kExplosionPart);
        o.PlayCharacterSound(kVoiceBurst);
        Die(o);
        return false;
    }
    // Tested after the floor, so a bomb that lands beyond these bounds still bursts; one still in
    // the air there vanishes without an explosion.
    if (o.x > 1380.0f || o.x < -100.0f) {
        Die(o);
        return false;
    }
    return true;
}

void Explode(Object& o) {
    o.CheckGrazed(0);
    o.CheckBulletClash(2);
}

bool ThinOut(Object& o) {
    // The first tick of the fade leaves the hit and the scale untouched; from the next one the
    // explosion can no longer hit.
    if (o.partTicks < 1) return true;
    o.hitsLeft = 0;
    o.scaleX *= 0.95f;
    return !FadeOut(o, 15);
}

bool Glow(Object& o) {
    ScaleUp(o, o.params[1]);
    // Growth slows each frame, from 0.75 to 0.69 and so on, but never below 0.05.
    o.params[1] = std::max(0.05f, o.params[1] * 0.92f);
    return !FadeOut(o, 15);
}

bool Spark(Object& o) {
    o.rotationZ += o.values[1];
    o.SetVelocityPolar(o.params[0], o.params[1]);
    o.params[1] = std::max(1.0f, o.params[1] * 0.95f);
    // SetVelocityPolar rewrites vy every frame, so the growing lift is kept in values[0] and added
    // after the polar part is cut to a fifth.
    o.values[0] += 0.05f;
    o.vy = o.vy * 0.2f + o.values[0];
    Move(o);
    ScaleUp(o, 0.01f);
    return !FadeOut(o, 8);
}

void UpdateBomb(Object& o) {
    // This comes before the part switch, so a bomb beaten in a clash disappears without bursting.
    if (o.hitResult == kHitOverpoweredInClash) {
        Die(o);
        return;
    }
    bool live = true;
    switch (o.part) {
        case kBombPart:
            live = Fly(o);
            break;
        case kExplosionPart:
            Explode(o);
            break;
        case kExplosionFade:
            live = ThinOut(o);
            break;
        case kGlowPart:
            live = Glow(o);
            break;
        case kSparkPart:
            live = Spark(o);
            break;
        default:
            break;
    }
    if (!live || !o.alive) return;
    StepOrDie(o);
}

constexpr Object::Entry kSpellBombObjectEntries[] = {
    {kObjectBombRow, kObjectBombRow, EnterBomb, UpdateBomb},
};

}  // namespace spell_objects_bombs_local
}  // namespace

namespace qolbey {

std::span<const QolbeyObject::Entry> SpellBombObjects() {
    return spell_objects_bombs_local::kSpellBombObjectEntries;
}

}  // namespace qolbey
