// The story opponent's bouncing orbs 720: a hop that hangs in the air while orbs 901 leave
// it in a turning fan, faster and denser with the difficulty; an orb that meets an edge of
// the view (or the ground) bounces once into three bullets 902 and ends.
#include <algorithm>
#include <array>
#include <limits>

#include "battle/fighter_kit/fighter_kit.h"
#include "battle/object/actions/object_program_kit.h"
#include "effects/battle_camera.h"
#include "engine/core/cos_table.h"
#include "fighters/halmet/halmet.h"
#include "fighters/halmet/halmet_ids.h"
#include "fighters/halmet/halmet_object.h"
#include "fighters/halmet/halmet_object_steps.h"

namespace {

using namespace fighter_kit;
using namespace halmet;

constexpr int kOwnSoundOrb = 10;
constexpr int kOwnSoundBounce = 11;
constexpr std::int32_t kOrbsUntil = 210;
// An orb comes while the count is at most this: 101 orbs at the most.
constexpr float kMostOrbCount = 100.0f;
constexpr float kOrbSpeed = 6.0f;
constexpr float kOrbHeight = 120.0f;

// Every `every` part times an orb, `spread` degrees on from the last.
struct OrbPace {
    std::int32_t every;
    float spread;
};
constexpr std::array<OrbPace, kStoryDifficultyCount> kOrbPace = {{
    {20, 20.0f},
    {15, 15.0f},
    {10, 12.0f},
    {5, 10.0f},
}};

// The fan's base heading and the orbs let out so far.
float& BaseHeading(Halmet& t) {
    return t.actionValues[1];
}
float& OrbCount(Halmet& t) {
    return t.actionValues[0];
}

void EnterOrbs(Halmet& t) {
    t.hitResult = 0;
    t.StopMotion();
    t.actionCounters[0] = 0;
    OrbCount(t) = 0.0f;
}

void LetOutOrb(Halmet& t, float spread) {
    t.PlayCharacterSound(kOwnSoundOrb);
    const float heading = OrbCount(t) * spread + BaseHeading(t);
    Spawn(t, kObjectBouncingOrb, t.x, t.y + kOrbHeight, kLayerFront, {heading, kOrbSpeed, 0.0f});
    Spawn(t, kObjectBouncingOrb, t.x, t.y + kOrbHeight, kLayerFront, {heading, kOrbSpeed, 5.0f});
    OrbCount(t) += 1.0f;
}

void UpdateOrbs(Halmet& t) {
    // The hop keeps rising, at least 1 a frame, while the orbs come.
    if (t.part == 0 && t.frame == 2 && t.vy > 0.0f) t.vy = std::max(1.0f, t.vy - t.gravity);
    if (t.part == 1) {
        if (t.partTicks == 0) BaseHeading(t) = Roll(360);
        const OrbPace& pace = ByDifficulty(kOrbPace);
        if (t.partTicks % pace.every == 0 && OrbCount(t) <= kMostOrbCount) {
            LetOutOrb(t, pace.spread);
        }
        if (t.partTicks >= kOrbsUntil) t.NextPart();
    }
    if ((t.part == 2 || t.part == 3) && FallAndLand(t, 4)) return;
    if (StepEndsIn(t, kStoryStance)) return;
    if (PartStarted(t, 1)) t.StopMotion();
    if (PartStarted(t, 3)) {
        if (t.GetFloorHeight() < t.y) {
            t.gravity = 0.2f;
        } else {
            t.SetAction(kStoryStance);
            return;
        }
    }
    if (FrameStarted(t, 0, 2)) {
        t.vy = Roll(13) + 2.0f;
        t.gravity = 0.25f;
    }
}

// 901 and 902.
using Object = HalmetObject;
using namespace object_kit;

constexpr std::int16_t kOrb = 0;
constexpr std::int16_t kOrbSpark = 3;
constexpr std::int16_t kBounceFlash = 4;
constexpr std::int16_t kOrbFlash = 5;
// Damage the opponent's attacks may deal an orb before it breaks.
constexpr std::int32_t kOrbBreaksBelow = -699;

void EnterBouncingOrb(Object& o) {
    EnsureParams(o, 3);
    o.hitsLeft = 1;
    o.rotationZ = o.Param(0);
    StartInPart(o);
    if (o.part == kOrbSpark) o.vy = 5.0f;
    if (o.part == kOrbFlash) o.rotationZ = DrawF(360);
}

void OrbFlash(Object& o, std::int16_t part) {
    Spawn(o, o.action, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.0f, static_cast<float>(part));
}

// The one bounce: the velocity turned back off the edges reached, three bullets on the new
// heading and the orb gone.
void Bounce(Object& o) {
    const BattleCamera& camera = GetBattleCamera();
    const bool xEdge = o.x >= camera.viewRight || o.x <= camera.viewLeft;
    const bool yEdge = o.y >= camera.viewTop || o.y <= 0.0f;
    if (xEdge) o.vx = -o.vx;
    if (yEdge) o.vy = -o.vy;
    o.params[0] = -Atan2Deg(o.vy, o.vx);
    o.PlayCharacterSound(kOwnSoundBounce);
    for (float spread : {-15.0f, 0.0f, 15.0f}) {
        Spawn(o, kObjectOrbBullet, o.x, o.y, o.facing, kLayerFront, o.Param(0) + spread,
              DrawF(50) * 0.1f, 0.0f);
    }
    OrbFlash(o, kOrbFlash);
    OrbFlash(o, kBounceFlash);
    Die(o);
}

bool Orb(Object& o) {
    if (OwnerIsDown(o) || o.hp < kOrbBreaksBelow) {
        OrbFlash(o, kOrbFlash);
        Die(o);
        return false;
    }
    if (o.partTicks % 7 == 0) {
        const float dy = DrawF(50) - 25.0f;
        const float dx = DrawF(50) - 25.0f;
        Spawn(o, o.action, o.x + dx, o.y + dy, o.facing, kLayerBack, 0.0f, 0.0f, kOrbSpark);
    }
    if (ReachedViewEdge(o) || o.y <= 0.0f) {
        Bounce(o);
        return false;
    }
    HeadingMotion(o);
    o.params[1] += 0.05f;
    return true;
}

bool Shrinking(Object& o, std::int32_t fade, float factor) {
    ScaleBy(o, factor);
    return !FadeOut(o, fade);
}

void UpdateBouncingOrb(Object& o) {
    if (o.hitResult == kResultVanish) {
        Die(o);
        return;
    }
    bool goesOn = true;
    switch (o.part) {
        case kOrb:
            goesOn = Orb(o);
            break;
        case 2:
            o.vx = 0.0f;
            o.vy = 0.0f;
            goesOn = Shrinking(o, 13, 0.96f);
            break;
        case kOrbSpark:
            o.vy -= 0.1f;
            goesOn = Shrinking(o, 13, 0.94f);
            break;
        case kBounceFlash:
            goesOn = Shrinking(o, 10, 0.98f);
            break;
        default:
            ScaleUp(o, 0.3f);
            goesOn = !FadeOut(o, 20);
            break;
    }
    if (goesOn) StandardTail(o);
}

void EnterOrbBullet(Object& o) {
    EnsureParams(o, 3);
    o.rotationZ = o.Param(0);
    StartInPart(o);
    if (o.part <= 3) {
        o.hitsLeft = 1;
        SpawnPartChild(o, kLayerBack, static_cast<std::int16_t>(o.part + 8));
    } else if (o.part <= 7) {
        EnterScatter(o, 2);
    }
}

// The bullets speed up on their heading until they strike or the owner falls.
void UpdateOrbBullet(Object& o) {
    if (o.hitResult == kResultVanish) {
        Die(o);
        return;
    }
    bool goesOn = true;
    if (o.part <= 3) {
        goesOn = FlyOrBurst(o, std::numeric_limits<std::int32_t>::max(), 0.05f,
                            std::numeric_limits<float>::lowest(), OwnerIsDown(o));
    } else if (o.part <= 7) {
        StepScatter(o);
        goesOn = o.alive > 0;
    } else {
        goesOn = ParentGlow(o);
    }
    if (goesOn) StandardTail(o);
}

constexpr Halmet::Entry kHalmetStoryOrbActions[] = {
    {720, 720, EnterOrbs, UpdateOrbs},
};

constexpr HalmetObject::Entry kHalmetStoryOrbObjects[] = {
    {kObjectBouncingOrb, kObjectBouncingOrb, EnterBouncingOrb, UpdateBouncingOrb},
    {kObjectOrbBullet, kObjectOrbBullet, EnterOrbBullet, UpdateOrbBullet},
};

}  // namespace

namespace halmet {

std::span<const Halmet::Entry> StoryOrbActions() {
    return kHalmetStoryOrbActions;
}

std::span<const HalmetObject::Entry> StoryOrbObjects() {
    return kHalmetStoryOrbObjects;
}

}  // namespace halmet
