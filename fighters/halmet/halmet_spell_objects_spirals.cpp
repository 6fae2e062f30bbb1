// The spells' bullets: the spiral bullets 850 that curl outward (600), the returning
// spirals 853 that curl and then speed away (603), and the butterfly volley 856 (606, 656)
// whose rising shots turn into three bullets aimed at the opponent.
#include <algorithm>

#include "battle/object/actions/object_program_kit.h"
#include "fighters/halmet/halmet.h"
#include "fighters/halmet/halmet_ids.h"
#include "fighters/halmet/halmet_object.h"
#include "fighters/halmet/halmet_object_steps.h"

namespace {

using namespace halmet;
using namespace object_kit;
using Object = HalmetObject;

constexpr std::int32_t kCurlFrames = 90;
constexpr int kOwnSoundVolleyTurn = 11;
constexpr std::int16_t kVolleyRisingShot = 12;
constexpr std::int16_t kVolleySpark = 13;

// 850 and 853: glows on layer 1, heading 30 degrees on, curling by 2 degrees a frame.
void EnterSpiral(Object& o) {
    EnsureParams(o, 3);
    o.hitsLeft = 1;
    StartInPart(o);
    if (o.part <= 3) {
        SpawnPartChild(o, kLayerFront, static_cast<std::int16_t>(o.part + 8));
        o.params[0] += 30.0f;
        o.values[0] = 2.0f;
    } else if (o.part <= 7) {
        EnterScatter(o, 2);
    }
    o.rotationZ = o.Param(0);
}

void Curl(Object& o) {
    o.params[0] += o.values[0];
    o.values[0] *= 0.99f;
    o.params[1] *= 0.99f;
}

// A hit does not end the spiral: it curls on, out of hits, until part time 90.
bool SpiralBullet(Object& o) {
    if (o.partTicks >= kCurlFrames) {
        BurstShards(o, 3, static_cast<std::int16_t>(o.part + 4));
        Die(o);
        return false;
    }
    Curl(o);
    HeadingMotion(o);
    o.rotationZ = o.Param(0);
    return true;
}

// From part time 90 the returning spiral speeds away on its last heading.
bool ReturningBullet(Object& o) {
    if (o.partTicks < kCurlFrames) {
        Curl(o);
    } else {
        o.params[1] += 0.3f;
        if (o.hitsLeft < 1) {
            BurstShards(o, 3, static_cast<std::int16_t>(o.part + 4));
            Die(o);
            return false;
        }
        if (LeftStageBox(o)) return false;
    }
    HeadingMotion(o);
    o.rotationZ = o.Param(0);
    return true;
}

template <bool (*kBullet)(Object&)>
void UpdateSpiral(Object& o) {
    if (o.hitResult == kResultVanish) {
        Die(o);
        return;
    }
    bool goesOn = true;
    if (o.part <= 3) {
        goesOn = kBullet(o);
    } else if (o.part <= 7) {
        StepScatter(o);
        goesOn = o.alive > 0;
    } else {
        goesOn = ParentGlow(o);
    }
    if (goesOn) MovingTail(o);
}

// 856.
void EnterVolley(Object& o) {
    EnsureParams(o, 3);
    o.hitsLeft = 1;
    o.rotationZ = o.Param(0);
    StartInPart(o);
    if (o.part <= 3) SpawnPartChild(o, kLayerBack, static_cast<std::int16_t>(o.part + 8));
    if (o.part >= 4 && o.part <= 7) EnterScatter(o, 2);
    if (o.part == kVolleySpark) o.vy = 5.0f;
}

bool VolleyBullet(Object& o) {
    return FlyOrBurst(o, 180, 0.2f, 0.0f, OwnerIsDown(o));
}

// All three bullets of one rising shot share one sprite part.
bool VolleyRisingShot(Object& o) {
    if (OwnerIsDown(o)) {
        Die(o);
        return false;
    }
    if (!RisingShotAtEdge(o, kVolleySpark)) return true;
    SplitIntoAimedTrio(o, kOwnSoundVolleyTurn, DrawF(4));
    return false;
}

void UpdateVolley(Object& o) {
    if (o.hitResult == kResultVanish) {
        Die(o);
        return;
    }
    bool goesOn = true;
    if (o.part <= 3) {
        goesOn = VolleyBullet(o);
    } else if (o.part <= 7) {
        StepScatter(o);
        goesOn = o.alive > 0;
    } else if (o.part <= 11) {
        goesOn = ParentGlow(o);
    } else if (o.part == kVolleyRisingShot) {
        goesOn = VolleyRisingShot(o);
    } else {
        goesOn = FallingSpark(o);
    }
    if (goesOn) StandardTail(o);
}

constexpr HalmetObject::Entry kHalmetSpiralObjects[] = {
    {kObjectSpiral, kObjectSpiral, EnterSpiral, UpdateSpiral<SpiralBullet>},
    {kObjectReturningSpiral, kObjectReturningSpiral, EnterSpiral, UpdateSpiral<ReturningBullet>},
    {kObjectButterflyVolley, kObjectButterflyVolley, EnterVolley, UpdateVolley},
};

}  // namespace

namespace halmet {

std::span<const HalmetObject::Entry> SpiralSpellObjects() {
    return kHalmetSpiralObjects;
}

}  // namespace halmet
