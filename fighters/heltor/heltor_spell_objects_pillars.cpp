// The pillars: the rows of ground pillars 854 of card 204, raised in waves by an emitter that
// walks outward; the landing shockwave 855 of card 205, pillars sliding out in eight
// directions from a centre, with debris and sparks.
#include "engine/core/cos_table.h"
#include "engine/core/random.h"
#include "fighters/heltor/heltor.h"
#include "fighters/heltor/heltor_ids.h"
#include "fighters/heltor/heltor_spell_ids.h"
#include "fighters/heltor/heltor_spell_object_kit.h"
#include "fighters/heltor/heltor_spells_objects.h"

namespace {

using namespace heltor;
using namespace object_kit;

constexpr std::int16_t kPillar = 0;
constexpr std::int16_t kDebris = 1;

// True only at the start of a frame, while its timer is still zero, so that one-time actions do
// not repeat for as long as the frame is shown.
bool FrameBegun(const HeltorObject& o, std::int16_t frame) {
    return o.frame == frame && o.frameTimer == 0;
}

// The angle is negated after the roll: a spread of 60 and a lowest of 60 give headings from -60
// towards -120. The speed is the roll plus the slowest value, so 10 and 10.0f start at 10.
void Debris(HeltorObject& o, std::int16_t id, std::int32_t spread, std::int32_t lowest,
            std::int32_t speedSpread, float slowest) {
    const float angle = -static_cast<float>(RandomInt(static_cast<std::uint32_t>(spread))) -
                        static_cast<float>(lowest);
    const float speed =
        static_cast<float>(RandomInt(static_cast<std::uint32_t>(speedSpread))) + slowest;
    Child(o, id, kLayerFront, {angle, speed, static_cast<float>(kDebris)});
}

void EnterDebris(HeltorObject& o) {
    o.rotationZ = static_cast<float>(RandomInt(360));
    SetScale(o, static_cast<float>(RandomInt(100)) * 0.01f + 0.5f);
    o.SetVelocityPolar(o.params[0], o.params[1]);
}

// 854 ----------------------------------------------------------------------------------
constexpr std::int16_t kRowEmitter = 2;
// A wave needs 17 updates to raise its pillars, so it fits into this interval. With a shorter one,
// the restart would cut off the outer pair and skip the step forward.
constexpr std::int32_t kWaveEvery = 20;
constexpr std::int16_t kWaves = 9;
constexpr float kRingStep = 60.0f;
constexpr float kWaveAdvance = 120.0f;

void EnterPillarRows(HeltorObject& o) {
    EnsureParams(o, 4);
    GotoStartPart(o);
    switch (o.part) {
        case kPillar:
            o.hitsLeft = 1;
            o.y = FloorUnder(o);
            // For a pillar the second parameter is its scale, not a speed. Only pillars above 0.5
            // throw debris: in a wave those are the centre at 1.25 and the pairs at 1.0 and 0.75.
            SetScale(o, o.params[1]);
            if (o.scaleX > 0.5f) {
                for (int i = 0; i < 4; ++i) Debris(o, kObjectPillarRows, 60, 60, 10, 10.0f);
            }
            break;
        case kDebris:
            EnterDebris(o);
            break;
        case kRowEmitter:
            o.counters[1] = 0;
            break;
        default:
            break;
    }
}

void RaiseRingPillar(HeltorObject& o, float x) {
    FreeAt(o, kObjectPillarRows, x, o.y, o.facing, kLayerFront, {0.0f, o.values[1], 0.0f});
}

// False when the emitter ended or moved on to its next wave.
bool RunRowEmitter(HeltorObject& o) {
    if (o.partTicks % kWaveEvery == 0) {
        o.Owner().PlayCharacterSound(kVoicePillarWave);
        o.counters[0] = 1;
        // Nine waves are raised; the start of a tenth ends the emitter instead.
        if (++o.counters[1] > kWaves) {
            Die(o);
            return false;
        }
        o.values[0] = 0.0f;
        o.values[1] = 1.25f;
    }
    if (o.counters[0] <= 0) return true;
    // Pillars rise at counts 1, 5, 9, 13 and 17: first one at the centre, then pairs at 60, 120,
    // 180 and 240 units, with scales 1.25, 1.0, 0.75, 0.5 and 0.25. That makes nine pillars per
    // wave.
    if (o.counters[0] % 4 == 1) {
        if (o.counters[0] == 1) {
            RaiseRingPillar(o, o.x);
        } else {
            RaiseRingPillar(o, o.x + o.values[0] * kRingStep);
            RaiseRingPillar(o, o.x - o.values[0] * kRingStep);
        }
        o.values[0] += 1.0f;
        o.values[1] -= 0.25f;
        // The scale is lowered after its pillars are raised, so 0.25 still gets a pair and the
        // next value, 0, ends the wave. These steps are exact in floating point, so the comparison
        // does not drift. The emitter then moves 120 units in its facing and idles until the next
        // wave.
        if (o.values[1] < 0.25f) {
            o.x += o.facing * kWaveAdvance;
            o.counters[0] = 0;
            return false;
        }
    }
    ++o.counters[0];
    return true;
}

void UpdatePillarRows(HeltorObject& o) {
    switch (o.part) {
        case kPillar:
            if (o.hitResult == 5) {
                Die(o);
                return;
            }
            // The box is set once as frame 2 begins, and the hits are withdrawn as frame 6 begins,
            // so the tail of the animation does no harm.
            if (FrameBegun(o, 2)) SetPillarBox(o);
            if (FrameBegun(o, 6)) o.hitsLeft = 0;
            o.CheckGrazed(0);
            break;
        case kDebris:
            o.vy -= 0.25f;
            Grow(o, 0.025f);
            if (FadeOut(o, 10)) return;
            Move(o);
            break;
        case kRowEmitter:
            // A false result skips the step below, both for a dead emitter and for one that has
            // just moved to its next position.
            if (!RunRowEmitter(o)) return;
            break;
        default:
            break;
    }
    StepAndRelease(o, kDebris);
}

// 855 ----------------------------------------------------------------------------------
constexpr std::int16_t kCentre = 2;
constexpr std::int16_t kSpark = 3;
constexpr std::int16_t kDebrisBurst = 4;

void EnterShockwave(HeltorObject& o) {
    EnsureParams(o, 4);
    GotoStartPart(o);
    switch (o.part) {
        case kPillar:
            if (o.parent) o.JoinObjectList(o.parent);
            SetScale(o, 2.0f);
            o.hitsLeft = 1;
            for (int i = 0; i < 4; ++i) Debris(o, kObjectShockwave, 60, 60, 10, 10.0f);
            break;
        case kDebris:
            o.hitsLeft = 1;
            EnterDebris(o);
            break;
        case kCentre:
            o.hitsLeft = 1;
            o.counters[1] = 0;
            for (int k = 0; k < 7; ++k) {
                // The seven children fill the directions the centre does not take: with params[0]
                // at 0 they go to 45, 90 and so on up to 315, while the centre itself slides along
                // 0.
                const float a = k * 45.0f + o.params[0] + 45.0f;
                // The sign of the sine decides whether a pillar is drawn behind or in front: 270
                // degrees goes to the back layer, 90 to the front.
                const std::int8_t layer = SinDeg(-a) > 0.0f ? kLayerBack : kLayerFront;
                Child(o, kObjectShockwave, layer, {a, 40.0f, static_cast<float>(kPillar)});
            }
            break;
        case kDebrisBurst:
            for (int i = 0; i < 8; ++i) Debris(o, kObjectShockwave, 40, 70, 15, 15.0f);
            break;
        default:
            break;
    }
}

// The pillars and the centre slide outward, slowing, their climb flattened to a fifth.
bool RunSlidingPillar(HeltorObject& o) {
    if (o.hitResult == 5) {
        Die(o);
        return false;
    }
    if (FrameBegun(o, 2)) SetPillarBox(o);
    // A pillar reaching frame 11 also withdraws the remaining hits of its parent. The pointer is
    // tested because the parent may be gone by then.
    if (FrameBegun(o, 11) && o.parent) o.parent->hitsLeft = 0;
    o.CheckGrazed(0);
    // Velocity is rebuilt from heading and speed on each update, so the factor on vy flattens the
    // path without accumulating. The speed decays after use: a child starting at 40 moves at 40,
    // 36, then 32.4, and covers less than 400 units in total.
    o.SetVelocityPolar(o.params[0], o.params[1]);
    o.params[1] *= 0.9f;
    o.vy *= 0.2f;
    Move(o);
    return true;
}

void UpdateShockwave(HeltorObject& o) {
    switch (o.part) {
        case kPillar:
        case kCentre:
            if (!RunSlidingPillar(o)) return;
            break;
        case kDebris:
            o.vy -= 0.5f;
            Grow(o, 0.025f);
            if (FadeOut(o, 5)) return;
            Move(o);
            break;
        case kSpark:
            o.CheckGrazed(0);
            // Unlike the pillars, a spark keeps its full speed; only its vertical share is cut, to
            // a tenth.
            o.SetVelocityPolar(o.params[0], o.params[1]);
            o.vy *= 0.1f;
            if (FadeOut(o, 10)) return;
            Move(o);
            break;
        default:
            break;
    }
    if (StepOrDie(o)) return;
    // Parts 1, 3 and 5 directly follow the pillar, the centre and the debris burst. An object that
    // runs on into one of them dies here, so it does not carry on as a different kind of object.
    if (PartJustBegun(o, kDebris) || PartJustBegun(o, kSpark) || PartJustBegun(o, 5)) Die(o);
}

constexpr HeltorObject::Entry kSpellPillarObjectEntries[] = {
    {kObjectPillarRows, kObjectPillarRows, EnterPillarRows, UpdatePillarRows},
    {kObjectShockwave, kObjectShockwave, EnterShockwave, UpdateShockwave},
};

}  // namespace

namespace heltor {

std::span<const HeltorObject::Entry> PillarSpellObjects() {
    return kSpellPillarObjectEntries;
}

}  // namespace heltor
