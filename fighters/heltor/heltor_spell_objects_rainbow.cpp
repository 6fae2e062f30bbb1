// The rainbow emitter 860 of cards 210 and 211: an emitter crossing the stage drags a
// rainbow trail behind it; while the grid spell reaches its end, every trail turns into a
// laser with a colour-cycling overlay. An emitter of any other action fades at once.
#include <algorithm>

#include "engine/core/random.h"
#include "fighters/heltor/heltor.h"
#include "fighters/heltor/heltor_ids.h"
#include "fighters/heltor/heltor_spell_ids.h"
#include "fighters/heltor/heltor_spell_object_kit.h"
#include "fighters/heltor/heltor_spells_objects.h"

namespace {

using namespace heltor;
using namespace object_kit;

constexpr std::int16_t kEmitter = 0;
constexpr std::int16_t kSparkle = 1;
constexpr std::int16_t kTrail = 2;
constexpr std::int16_t kLaser = 3;
constexpr std::int16_t kOverlay = 4;
constexpr float kLaserLength = 1380.0f;
constexpr float kBeamHeight = 128.0f;
constexpr float kTrailHeight = 32.0f;
constexpr float kScroll = 6.0f;

void EnterRainbow(HeltorObject& o) {
    EnsureParams(o, 4);
    GotoStartPart(o);
    switch (o.part) {
        case kEmitter:
            o.rotationZ = o.params[0];
            o.SetVelocityPolar(o.params[0], o.params[1]);
            // The trail is a child so that it can copy the emitter's travelled length and notice
            // its fade.
            Child(o, kObjectRainbowEmitter, kLayerFront, {o.params[0], 0.0f, kTrail});
            break;
        case kSparkle:
            SetScale(o, static_cast<float>(RandomInt(15)) * 0.1f + 0.5f);
            break;
        case kTrail:
            o.rotationZ = o.params[0];
            // The trail starts with zero width and is widened in UpdateRainbow as the emitter
            // travels.
            o.SetSpriteRect(0.0f, 0.0f, 0.0f, kTrailHeight);
            break;
        case kLaser:
            o.rotationZ = o.params[0];
            o.scaleY = 0.1f;
            o.SetSpriteRect(0.0f, 0.0f, kLaserLength, kBeamHeight);
            // The overlay receives the laser's starting hue in the fourth parameter, so its
            // colours go on from the trail that became the laser.
            Child(o, kObjectRainbowEmitter, kLayerFront,
                  {o.params[0], 0.0f, kOverlay, o.params[3]});
            break;
        case kOverlay:
            o.rotationZ = o.params[0];
            o.scaleY = 0.1f;
            o.SetSpriteRect(0.0f, 0.0f, kLaserLength, kBeamHeight);
            break;
        default:
            break;
    }
}

bool GridSpell(const Heltor& owner) {
    return owner.action == kSpellGrid;
}
// The grid spell has reached the lasers: part 3 past frame 9.
bool LasersCalled(const Heltor& owner) {
    return GridSpell(owner) && owner.part == 3 && owner.frame > 9;
}

// False when the emitter ended.
bool RunEmitter(HeltorObject& o) {
    const Heltor& owner = o.Owner();
    o.values[0] += o.params[1];
    o.SetHueColor(o.partTicks * 2);
    if (o.counters[0] == 0) {
        FreeAt(o, kObjectRainbowEmitter, o.x, o.y, o.facing, kLayerFront,
               {static_cast<float>(RandomInt(360)), static_cast<float>(RandomInt(10)) + 10.0f,
                kSparkle, static_cast<float>(o.partTicks)});
        if (!GridSpell(owner)) o.counters[0] = 2;
        if ((o.facing == 1 && o.x > 1380.0f) || (o.facing == -1 && o.x < -100.0f)) {
            o.vx = 0.0f;
            // Zeroing the speed parameter freezes values[0], so the trail stops growing once the
            // emitter is past the edge.
            o.params[1] = 0.0f;
            o.counters[0] = 1;
        }
        if (o.y < -160.0f) {
            o.vy = 0.0f;
            o.params[1] = 0.0f;
            o.counters[0] = 1;
        }
    }
    if (o.counters[0] < 2) {
        if (LasersCalled(owner)) {
            Die(o);
            return false;
        }
        // The action is tested again because the edge checks above may have replaced a 2 with a 1
        // in the same update.
        if (!GridSpell(owner)) o.counters[0] = 2;
    }
    if (o.counters[0] == 2) {
        Shrink(o, 0.92f);
        return !FadeOut(o, 5);
    }
    return true;
}

bool RunTrail(HeltorObject& o) {
    o.SetHueColor(o.partTicks * 2);
    // This comes before the parent check because the emitter dies on the same condition; the other
    // way round, an orphaned trail would fade instead of turning into a laser. A trail already
    // fading is left out.
    if (o.counters[0] < 2 && LasersCalled(o.Owner())) {
        // The laser is created free since the trail dies at once. It inherits the heading and the
        // current hue.
        Free(o, kObjectRainbowEmitter, kLayerFront,
             {o.params[0], 0.0f, kLaser, static_cast<float>(o.partTicks * 2)});
        Die(o);
        return false;
    }
    if (!o.parent) {
        o.counters[0] = 2;
        o.hitsLeft = 0;
    } else {
        o.values[0] = o.parent->values[0];
        if (o.parent->counters[0] == 2) o.counters[0] = 2;
    }
    if (o.counters[0] > 1) {
        o.hitsLeft = 0;
        o.scaleY *= 0.95f;
        ++o.counters[0];
        return !FadeOut(o, 15);
    }
    return true;
}

// The beam opens, stays live, then fades, with counters[0] as the state. values[0] is the fixed
// length and values[1] the scroll offset, which moves by 6 per update.
bool RunLaser(HeltorObject& o) {
    o.values[0] = kLaserLength;
    o.values[1] -= kScroll;
    if (o.counters[0] == 0) {
        // The thin beam widens to 0.5 before it gets any hits, which gives a short warning. Only
        // then are 11 hits granted.
        o.scaleY += 0.1f;
        if (o.scaleY > 0.5f) {
            o.scaleY = 0.5f;
            o.counters[0] = 1;
            o.hitsLeft = 11;
        }
    } else if (o.counters[0] == 1) {
        SetBeamBox(o);
        o.CheckGrazed(3);
        // A pending result is cleared on its eleventh update, which spaces out repeated hits.
        if (o.hitResult != 0 && ++o.counters[1] > 10) {
            o.counters[1] = 0;
            o.hitResult = 0;
        }
        // The beam ends when its hits are spent or at tick 480, whichever comes first. Until then
        // it goes on widening up to 2.0.
        if (o.hitsLeft <= 0 || o.partTicks > 479) o.counters[0] = 2;
        o.scaleY = std::min(2.0f, o.scaleY + 0.1f);
    } else {
        o.hitsLeft = 0;
        o.scaleY *= 0.95f;
        return !FadeOut(o, 15);
    }
    return true;
}

// Repeats the laser's widening and fading so that both stay the same height, but makes no contact
// checks of its own. It follows the laser into state 2 through the parent.
bool RunOverlay(HeltorObject& o) {
    o.SetHueColor(static_cast<std::int32_t>(o.params[3] + o.counters[2]));
    o.counters[2] = static_cast<std::int16_t>(o.counters[2] + 2);
    o.values[0] = kLaserLength;
    o.values[1] -= kScroll;
    if (o.parent && o.counters[0] < 2 && o.parent->counters[0] == 2) o.counters[0] = 2;
    if (o.counters[0] == 0) {
        o.scaleY += 0.1f;
        if (o.scaleY > 0.5f) {
            o.scaleY = 0.5f;
            o.counters[0] = 1;
            o.hitsLeft = 1;
        }
    } else if (o.counters[0] == 1) {
        o.scaleY = std::min(2.0f, o.scaleY + 0.1f);
    } else {
        o.scaleY *= 0.95f;
        return !FadeOut(o, 15);
    }
    return true;
}

void UpdateRainbow(HeltorObject& o) {
    bool goesOn = true;
    switch (o.part) {
        case kEmitter:
            goesOn = RunEmitter(o);
            break;
        case kSparkle:
            o.SetHueColor(static_cast<std::int32_t>(o.params[3]) + o.partTicks * 2);
            goesOn = !RunSparkle(o, 10);
            break;
        case kTrail:
            goesOn = RunTrail(o);
            break;
        case kLaser:
            goesOn = RunLaser(o);
            break;
        case kOverlay:
            goesOn = RunOverlay(o);
            break;
        default:
            break;
    }
    if (!goesOn) return;
    Move(o);
    // An object that has ended must not have its sprite set, hence the return. The rectangles come
    // after the step and use the lengths worked out in this update.
    if (StepOrDie(o)) return;
    if (o.part == kTrail) {
        o.SetSpriteRect(o.values[1], 0.0f, o.values[0], kTrailHeight);
    } else if (o.part == kLaser || o.part == kOverlay) {
        CutBeamSprite(o, kBeamHeight);
    }
}

constexpr HeltorObject::Entry kRainbowObjectEntries[] = {
    {kObjectRainbowEmitter, kObjectRainbowEmitter, EnterRainbow, UpdateRainbow},
};

}  // namespace

namespace heltor {

// The span only points at the table, which has static storage and so stays valid for the whole
// run.
std::span<const HeltorObject::Entry> RainbowSpellObjects() {
    return kRainbowObjectEntries;
}

}  // namespace heltor
