// The bodies of spells 600 and 603: a unit thrown at the opponent (850 lighter and free of
// the declaration's freeze, 853 heavier) that bursts where it lands into a core, two rings
// and a flat spray of sparks, the unit itself bouncing away.
#include <algorithm>
#include <cmath>

#include "battle/stage_services.h"
#include "fighters/pennoc/pennoc.h"
#include "fighters/pennoc/pennoc_ids.h"
#include "fighters/pennoc/pennoc_object.h"

namespace {

using namespace pennoc;
using namespace object_kit;
using Object = PennocObject;

constexpr std::int16_t kSpellThrown = 0;
constexpr std::int16_t kSpellBouncing = 1;
constexpr std::int16_t kSpellBurstCore = 2;
constexpr std::int16_t kSpellBurstRing = 3;
constexpr std::int16_t kSpellBurstRedRing = 4;
constexpr std::int16_t kSpellBurstSpark = 5;
constexpr std::int32_t kSpellRingFadeStep = 25;

// The two forms' numbers.
struct BurstForm {
    float throwDivisor;
    bool freeToMove;  // moves through the declaration's freeze
    float fall;
    int landingSound;
    int sparks;
    float sparkSpeed;
    float ringGrowth, redRingGrowth;
};
constexpr BurstForm kLightBurst = {42.0f, true, 1.0f, 21, 8, 30.0f, 0.2f, 0.01f};
constexpr BurstForm kHeavyBurst = {22.0f, false, 2.0f, 25, 12, 40.0f, 0.3f, 0.05f};

const BurstForm& BurstFormOf(const Object& o) {
    return o.action == kObjectSpellHeavyBurstUnit ? kHeavyBurst : kLightBurst;
}

void EnterSpellBurst(Object& o) {
    EnsureParams(o, 3);
    const BurstForm& form = BurstFormOf(o);
    o.hitsLeft = 1;
    GotoStartPart(o);
    switch (o.part) {
        case kSpellThrown:
            if (form.freeToMove) o.freezeExempt = 1;
            o.vx =
                o.target ? std::max(std::fabs(o.target->x - o.x) / form.throwDivisor, 2.0f) : 2.0f;
            o.vy = 20.0f;
            break;
        case kSpellBurstCore: {
            Spawn(o, o.action, o.x, o.y, o.facing, kLayerBack, 0.0f, 0.0f, kSpellBurstRing);
            Spawn(o, o.action, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.0f, kSpellBurstRedRing);
            const float step = 360.0f / static_cast<float>(form.sparks);
            for (int i = 0; i < form.sparks; ++i) {
                Spawn(o, o.action, o.x, o.y, o.facing, kLayerFront, step * static_cast<float>(i),
                      form.sparkSpeed, kSpellBurstSpark);
            }
            break;
        }
        case kSpellBurstSpark:
            o.rotationZ = DrawF(360);
            break;
        default:
            break;
    }
}

// Part 0; true when the frame stops (it landed).
bool Thrown(Object& o, const BurstForm& form) {
    if (form.freeToMove && o.Owner().freezeTimer == 0) o.freezeExempt = 0;
    o.rotationZ += 30.0f;
    const float floor = o.GetFloorHeight();
    if (o.y + o.vy > floor) {
        o.vy -= form.fall;
        Move(o);
        return false;
    }
    o.colorMode = 1;
    ShakeCamera(10.0f);
    o.NextPart();
    o.y = floor;
    Spawn(o, o.action, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.0f, kSpellBurstCore);
    o.PlayCharacterSound(form.landingSound);
    o.vy = o.action == kObjectSpellHeavyBurstUnit ? 17.5f : -0.5f * o.vy;
    o.vx *= 0.2f;
    return true;
}

// The green and blue bytes of the colour.
std::int32_t BlueOf(const Object& o) {
    return static_cast<std::int32_t>(o.color & 0xFFu);
}
void ClearGreenBlue(Object& o) {
    o.color &= 0xFFFF0000u;
}

// The red ring's fade: paler channels first, then the alpha; true when it ended.
bool RedFade(Object& o, std::int32_t step) {
    if (BlueOf(o) < step) {
        ClearGreenBlue(o);
    } else {
        LowerGreenBlue(o, step);
    }
    return FadeOut(o, step);
}

bool Spark(Object& o) {
    ScaleUp(o, 0.01f);
    o.SetVelocityPolar(o.params[0], o.params[1]);
    o.params[1] = std::max(o.params[1] - 1.5f, 0.5f);
    o.x += o.facing * o.vx;
    o.y += 0.2f * o.vy;
    // The heavy burst's sparks hold their glow until they have slowed down.
    if (o.action == kObjectSpellHeavyBurstUnit && o.params[1] != 0.5f) return false;
    return FadeOut(o, 5);
}

bool UpdateSpellBurstPart(Object& o, const BurstForm& form) {
    switch (o.part) {
        case kSpellThrown:
            return Thrown(o, form);
        case kSpellBouncing:
            o.rotationZ += 15.0f;
            if (FadeOut(o, 10)) return true;
            o.vy -= 0.5f;
            Move(o);
            return false;
        case kSpellBurstCore:
            o.CheckGrazed(0);
            SetScale(o, o.scaleX - 0.005f);
            if (o.action == kObjectSpellHeavyBurstUnit) return false;
            if (Alpha(o) <= 5) {
                Die(o);
                return true;
            }
            SetAlpha(o, Alpha(o) - 5);
            LowerGreenBlue(o, 5);
            return false;
        case kSpellBurstRing:
            ScaleUp(o, form.ringGrowth);
            return RingFade(o, kSpellRingFadeStep);
        case kSpellBurstRedRing:
            ScaleUp(o, form.redRingGrowth);
            return RedFade(o, kSpellRingFadeStep);
        case kSpellBurstSpark:
            return Spark(o);
        default:
            return false;
    }
}

void UpdateSpellBurst(Object& o) {
    if (ErasedByCollision(o)) return;
    if (UpdateSpellBurstPart(o, BurstFormOf(o))) return;
    if (StepOrDie(o)) return;
    // The heavy core ends as its animation runs into the rings' part.
    if (o.action == kObjectSpellHeavyBurstUnit && PartJustBegun(o, kSpellBurstRing)) Die(o);
}

constexpr Object::Entry kSpellBurstObjectsEntries[] = {
    {kObjectSpellBurstUnit, kObjectSpellBurstUnit, EnterSpellBurst, UpdateSpellBurst},
    {kObjectSpellHeavyBurstUnit, kObjectSpellHeavyBurstUnit, EnterSpellBurst, UpdateSpellBurst},
};

}  // namespace

namespace pennoc {

std::span<const PennocObject::Entry> SpellBurstObjects() {
    return kSpellBurstObjectsEntries;
}

}  // namespace pennoc
