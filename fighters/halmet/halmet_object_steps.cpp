/*
 * Gives the object programs their common building blocks: entering in a part, flying by a heading,
 * bursting, fading and leaving the stage. Spawned objects carry heading, speed and part in params
 * 0 to 2, and the programs read them back through these steps. In a frame a part's own step comes
 * first and a tail then moves and animates the object. Results differ in sense: ParentGlow,
 * FallingSpark and FlyOrBurst return true while the object goes on, whereas LeftStageBox returns
 * true once it has died.
 */
#include "fighters/halmet/halmet_object_steps.h"

#include <algorithm>

#include "effects/battle_camera.h"
#include "engine/core/cos_table.h"
#include "fighters/halmet/halmet.h"
#include "fighters/halmet/halmet_ids.h"

namespace halmet {

namespace {

using namespace object_kit;

constexpr float kStageLeft = -100.0f;
constexpr float kStageRight = 1380.0f;
// The wide box adds 500 units on either side of the stage box and shares its top and bottom.
constexpr float kWideLeft = -600.0f;
constexpr float kWideRight = 1880.0f;
constexpr float kBottom = -100.0f;
constexpr float kTop = 1060.0f;
constexpr std::int32_t kScatterFadeFrom = 15;
constexpr std::int32_t kScatterFade = 10;

bool Outside(const HalmetObject& o, float left, float right) {
    return o.x > right || o.x < left || o.y > kTop || o.y < kBottom;
}

}  // namespace

int OwnerCardLevel(const HalmetObject& o, int cardIndex) {
    return o.Owner().effectiveSkillLevels[static_cast<std::size_t>(cardIndex)];
}

bool OwnerKnockedOut(const HalmetObject& o) {
    return o.Owner().hp <= 0;
}

// Overwrites both vx and vy, so a drift or damping on top of the heading must be applied after
// this call, each frame.
void HeadingMotion(HalmetObject& o) {
    o.SetVelocityPolar(o.Param(0), o.Param(1));
}

void StartInPart(HalmetObject& o) {
    o.GotoPart(static_cast<std::int16_t>(o.Param(2)));
}

bool OutsideStageBox(const HalmetObject& o) {
    return Outside(o, kStageLeft, kStageRight);
}

bool LeftStageBox(HalmetObject& o) {
    if (!OutsideStageBox(o)) return false;
    Die(o);
    return true;
}

bool MovingTail(HalmetObject& o) {
    Move(o);
    return StepOrDie(o);
}

// The box is tested before the move, so an object already outside dies without moving or animating
// again.
bool StandardTail(HalmetObject& o) {
    return LeftStageBox(o) || MovingTail(o);
}

bool WideTail(HalmetObject& o) {
    if (Outside(o, kWideLeft, kWideRight)) {
        Die(o);
        return true;
    }
    return MovingTail(o);
}

void EnterScatter(HalmetObject& o, int spinDraws) {
    // Each pass overwrites the last, so only the final draw sets the spin: a draw of 30 gives 30 *
    // 0.1 - 5 = -2 degrees a frame.
    for (int i = 0; i < spinDraws; ++i) o.values[0] = DrawF(100) * 0.1f - 5.0f;
    HeadingMotion(o);
    SetScale(o, DrawF(10) * 0.1f + 0.5f);
}

void StepScatter(HalmetObject& o) {
    o.rotationZ += o.values[0];
    o.vx *= 0.97f;
    o.vy -= 0.15f;
    ScaleUp(o, -0.01f);
    if (o.partTicks >= kScatterFadeFrom) FadeOut(o, kScatterFade);
}

void Burst(HalmetObject& o, int count, std::int16_t part, float speedDraw) {
    for (int i = 0; i < count; ++i) {
        const float heading = DrawF(360);
        const float speed = DrawF(static_cast<std::uint32_t>(speedDraw)) * 0.1f + 5.0f;
        Spawn(o, o.action, o.x, o.y, o.facing, kLayerFront, heading, speed,
              static_cast<float>(part));
    }
}

bool ParentGlow(HalmetObject& o) {
    o.vx = 0.0f;
    o.vy = 0.0f;
    const HalmetObject* parent = o.parent;
    if (!parent) {
        Die(o);
        return false;
    }
    // Stands one step of the parent's velocity ahead of it; its own velocity is zeroed above so
    // that the tail's move adds nothing.
    o.x = parent->x + o.facing * parent->vx;
    o.y = parent->y + parent->vy;
    // The pulse repeats every 60 ticks: scale 1.5 at tick 15, 0.5 at tick 45.
    SetScale(o, SinDeg(static_cast<float>(o.partTicks) * 6.0f) * 0.5f + 1.0f);
    return true;
}

void SpawnPartChild(HalmetObject& o, std::int8_t layer, std::int16_t part) {
    SpawnChild(o, o.action, o.x, o.y, o.facing, layer, 0.0f, 0.0f, static_cast<float>(part));
}

void SwellBullet(HalmetObject& o) {
    ScaleUp(o, o.scaleX < 1.0f ? 0.02f : 0.01f);
}

bool AtViewEdge(const HalmetObject& o) {
    const BattleCamera& camera = GetBattleCamera();
    // The lower edge is left out, so a shot that sinks below the view does not count as having
    // arrived.
    return o.x >= camera.viewRight || o.x <= camera.viewLeft || o.y >= camera.viewTop;
}

float AimFromObject(const HalmetObject& o) {
    if (!o.target) return 0.0f;
    // Multiplying by facing makes the angle relative to the way the object faces; 100 ahead and
    // 100 up gives -45.
    return -Atan2Deg(o.target->y + 100.0f - o.y, o.facing * (o.target->x - o.x));
}

void ShedSpark(HalmetObject& o, std::int16_t sparkPart) {
    if (o.partTicks % 3 != 0) return;
    const float dy = DrawF(50) - 25.0f;
    const float dx = DrawF(50) - 25.0f;
    Spawn(o, o.action, o.x + dx, o.y + dy, o.facing, kLayerBack, 0.0f, 0.0f, sparkPart);
}

bool FallingSpark(HalmetObject& o) {
    if (FadeOut(o, 13)) return false;
    ScaleBy(o, 0.94f);
    o.vy -= 0.1f;
    return true;
}

bool RisingShotAtEdge(HalmetObject& o, std::int16_t sparkPart) {
    ShedSpark(o, sparkPart);
    if (AtViewEdge(o)) return true;
    HeadingMotion(o);
    return false;
}

void SplitIntoAimedTrio(HalmetObject& o, int sound, float part) {
    o.PlayCharacterSound(sound);
    o.values[1] = AimFromObject(o);
    for (float spread : {-15.0f, 0.0f, 15.0f}) {
        Spawn(o, o.action, o.x, o.y, o.facing, kLayerFront, o.values[1] + spread, 0.0f, part);
    }
    Die(o);
}

bool FlyOrBurst(HalmetObject& o, std::int32_t life, float step, float slowest, bool ends) {
    if (ends || o.hitResult != 0 || o.partTicks >= life) {
        // Bullet parts 0 to 3 leave shards in parts 4 to 7, so the offset of 4 keeps each bullet's
        // own kind.
        Burst(o, 3, static_cast<std::int16_t>(o.part + 4));
        Die(o);
        return false;
    }
    o.params[1] = std::max(slowest, o.params[1] + step);
    HeadingMotion(o);
    o.rotationZ = o.Param(0);
    return true;
}

}  // namespace halmet
