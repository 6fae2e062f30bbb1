/*
 * Supplies the per-frame steps and entry setups from which shot objects are put together. Heading,
 * speed and part travel in `params` 0 to 2: a spawner fills them, and HeadingMotion turns the
 * first two into velocity. Chained shots also signal through their parents' `counters`: a link
 * stops its bullet, and a bullet reports to its anchor. Watch the sense of the results: the tails
 * return true once the object is removed, while most of the other steps return false when it has
 * ended.
 */
#include "fighters/common/shot_steps.h"

#include <algorithm>
#include <cmath>

#include "battle/character/character_ex.h"
#include "battle/object/actions/object_program_kit.h"
#include "effects/battle_camera.h"
#include "engine/core/cos_table.h"

namespace shot_steps {

namespace {

using namespace object_kit;

constexpr std::int8_t kLayerFront = 1;
constexpr std::int8_t kLayerBack = -1;
constexpr float kStageLeft = -100.0f;
constexpr float kStageRight = 1380.0f;
constexpr float kWideLeft = -600.0f;
constexpr float kWideRight = 1880.0f;
constexpr float kBottom = -100.0f;
constexpr float kTop = 1060.0f;
constexpr std::int32_t kScatterFadeFrom = 15;
constexpr std::int32_t kScatterFade = 10;

bool Outside(const CharacterObjectExBase& o, float left, float right) {
    return o.x > right || o.x < left || o.y > kTop || o.y < kBottom;
}

}  // namespace

int OwnerCardLevel(const CharacterObjectExBase& o, int cardIndex) {
    return Owner(o).effectiveSkillLevels[static_cast<std::size_t>(cardIndex)];
}

bool OwnerIsDown(const CharacterObjectExBase& o) {
    return Owner(o).hp <= 0;
}

// Overwrites both velocity components, so a changed speed parameter takes effect only at the next
// call, and any drag or fall added to the velocity is lost.
void HeadingMotion(CharacterObjectExBase& o) {
    o.SetVelocityPolar(o.Param(0), o.Param(1));
}

void StartInPart(CharacterObjectExBase& o) {
    o.GotoPart(static_cast<std::int16_t>(o.Param(2)));
}

bool OutsideStageBox(const CharacterObjectExBase& o) {
    return Outside(o, kStageLeft, kStageRight);
}

bool LeftStageBox(CharacterObjectExBase& o) {
    if (!OutsideStageBox(o)) return false;
    Die(o);
    return true;
}

bool MovingTail(CharacterObjectExBase& o) {
    Move(o);
    return StepOrDie(o);
}

// The box is tested before the move, so an object that crosses the edge in this call is removed by
// the next one. A removed object is neither moved nor stepped.
bool StandardTail(CharacterObjectExBase& o) {
    return LeftStageBox(o) || MovingTail(o);
}

bool WideTail(CharacterObjectExBase& o) {
    if (Outside(o, kWideLeft, kWideRight)) {
        Die(o);
        return true;
    }
    return MovingTail(o);
}

void EnterScatter(CharacterObjectExBase& o, int spinDraws) {
    // Each pass replaces the spin of the last, so extra draws only advance the random sequence. A
    // draw of 80 gives a spin of 3 degrees a frame.
    for (int i = 0; i < spinDraws; ++i) o.values[0] = DrawF(100) * 0.1f - 5.0f;
    HeadingMotion(o);
    SetScale(o, DrawF(10) * 0.1f + 0.5f);
}

// Drag and fall build up in the velocity from frame to frame, which works because EnterScatter
// sets the heading motion only once.
void StepScatter(CharacterObjectExBase& o) {
    o.rotationZ += o.values[0];
    o.vx *= 0.97f;
    o.vy -= 0.15f;
    ScaleUp(o, -0.01f);
    if (o.partTicks >= kScatterFadeFrom) FadeOut(o, kScatterFade);
}

void BurstShards(CharacterObjectExBase& o, int count, std::int16_t part, float speedDraw) {
    for (int i = 0; i < count; ++i) {
        const float heading = DrawF(360);
        // The draw adds a tenth of itself to a base speed of 5: a draw of 30 gives 8. `speedDraw`
        // loses any fraction before the draw.
        const float speed = DrawF(static_cast<std::uint32_t>(speedDraw)) * 0.1f + 5.0f;
        Spawn(o, o.action, o.x, o.y, o.facing, kLayerFront, heading, speed,
              static_cast<float>(part));
    }
}

bool ParentGlow(CharacterObjectExBase& o) {
    // The position is set outright below, so a velocity left here would carry the glow off its
    // parent in a later move.
    o.vx = 0.0f;
    o.vy = 0.0f;
    const CharacterObjectExBase* parent = o.parentObject;
    if (!parent) {
        Die(o);
        return false;
    }
    o.x = parent->x + o.facing * parent->vx;
    o.y = parent->y + parent->vy;
    // One pulse takes 60 ticks: the scale is 1.5 at tick 15, 1 at tick 30 and 0.5 at tick 45.
    SetScale(o, SinDeg(static_cast<float>(o.partTicks) * 6.0f) * 0.5f + 1.0f);
    return true;
}

void SpawnPartChild(CharacterObjectExBase& o, std::int8_t layer, std::int16_t part) {
    SpawnChild(o, o.action, o.x, o.y, o.facing, layer, 0.0f, 0.0f, static_cast<float>(part));
}

void SwellBullet(CharacterObjectExBase& o) {
    ScaleUp(o, o.scaleX < 1.0f ? 0.02f : 0.01f);
}

// The lower edge of the view is not tested, so a shot below it does not count as having reached an
// edge.
bool ReachedViewEdge(const CharacterObjectExBase& o) {
    const BattleCamera& camera = GetBattleCamera();
    return o.x >= camera.viewRight || o.x <= camera.viewLeft || o.y >= camera.viewTop;
}

// Without a target the aim is 0, straight ahead. The sign is turned because negative headings
// rise: a point 100 ahead and 100 up gives -45.
float AimFromObject(const CharacterObjectExBase& o) {
    if (!o.target) return 0.0f;
    return -Atan2Deg(o.target->y + 100.0f - o.y, o.facing * (o.target->x - o.x));
}

void ShedSpark(CharacterObjectExBase& o, std::int16_t sparkPart) {
    if (o.partTicks % 3 != 0) return;
    const float dy = DrawF(50) - 25.0f;
    const float dx = DrawF(50) - 25.0f;
    Spawn(o, o.action, o.x + dx, o.y + dy, o.facing, kLayerBack, 0.0f, 0.0f, sparkPart);
}

bool FallingSpark(CharacterObjectExBase& o) {
    if (FadeOut(o, 13)) return false;
    ScaleBy(o, 0.94f);
    o.vy -= 0.1f;
    return true;
}

// The spark is shed before the edge test, so the frame that reaches the edge can still leave one.
// On that frame the velocity is not renewed.
bool RisingShotAtEdge(CharacterObjectExBase& o, std::int16_t sparkPart) {
    ShedSpark(o, sparkPart);
    if (ReachedViewEdge(o)) return true;
    HeadingMotion(o);
    return false;
}

void SplitIntoAimedTrio(CharacterObjectExBase& o, int sound, float part) {
    o.PlayCharacterSound(sound);
    o.values[1] = AimFromObject(o);
    // The bullets get their heading but a speed of 0, so HeadingMotion keeps them in place until
    // their speed parameter is raised.
    for (float spread : {-15.0f, 0.0f, 15.0f}) {
        Spawn(o, o.action, o.x, o.y, o.facing, kLayerFront, o.values[1] + spread, 0.0f, part);
    }
    Die(o);
}

bool FlyOrBurst(CharacterObjectExBase& o, std::int32_t life, float step, float slowest, bool ends) {
    if (ends || o.hitResult != 0 || o.partTicks >= life) {
        BurstShards(o, 3, static_cast<std::int16_t>(o.part + 4));
        Die(o);
        return false;
    }
    // `slowest` is a floor only; a positive step speeds the bullet up without limit. With speed 5,
    // step -1.5 and `slowest` 3, the speeds run 3.5, 3, 3.
    o.params[1] = std::max(slowest, o.params[1] + step);
    HeadingMotion(o);
    o.rotationZ = o.Param(0);
    return true;
}

// `counters[0]` marks the bullet as stopped and is set here or by ChainLink when the link has
// spent its hit. The stopping frame still returns through the flight branch with speed 0; the
// burst follows on the next call.
bool ChainBullet(CharacterObjectExBase& o) {
    if (o.counters[0] == 0) {
        if (o.y <= FloorUnder(o)) {
            o.counters[0] = 1;
            o.params[1] = 0.0f;
        }
        if (o.partTicks % 5 == 0) BurstShards(o, 1, static_cast<std::int16_t>(o.part + 4));
        if (OutsideStageBox(o)) {
            o.counters[0] = 1;
            o.params[1] = 0.0f;
        }
        HeadingMotion(o);
        return true;
    }
    // The second counter makes the report and the burst happen once. A repeated report would let
    // ChainAnchor end while other bullets still fly.
    if (o.counters[1] == 0) {
        o.counters[1] = 1;
        if (o.parentObject) ++o.parentObject->counters[1];
        BurstShards(o, 8, static_cast<std::int16_t>(o.part + 4));
    }
    o.vx = 0.0f;
    o.vy = 0.0f;
    ScaleBy(o, 0.95f);
    // Fading waits until the scale is 0.3 or less; from scale 1 that is the 24th shrinking call.
    return o.scaleX > 0.3f || !FadeOut(o, 12);
}

bool ChainLink(CharacterObjectExBase& o) {
    // The box uses the length and angle of the previous call, since both are worked out anew
    // further down. It reaches back from the bullet towards the start point.
    o.SetExtraAttackBox(static_cast<std::int32_t>(o.scaleX * -32.0f), 10, 0, -10,
                        static_cast<std::int16_t>(o.rotationZ), 0, 0);
    CharacterObjectExBase* parent = o.parentObject;
    if (!parent) {
        Die(o);
        return false;
    }
    o.CheckGrazed(20);
    o.x = parent->x + o.facing * parent->vx;
    o.y = parent->y + parent->vy;
    // The chain is 32 units long at scale 1: a distance of 160 gives scale 5, and a box reaching
    // back 160.
    o.scaleX = std::hypot(o.x - o.values[0], o.y - o.values[1]) / 32.0f;
    o.rotationZ = -Atan2Deg(o.y - o.values[1], o.facing * (o.x - o.values[0]));
    o.scaleY = 1.0f;
    if (o.hitsLeft < 1) parent->counters[0] = 1;
    if (parent->counters[0] == 1) {
        o.hitsLeft = 0;
        return !FadeOut(o, 10);
    }
    return true;
}

// `counters[4]` must hold the number of bullets before the first call, or 0 <= 0 ends the anchor
// at once. After that `counters[0]` changes from a flag to a timer: the anchor only shrinks until
// it reads 15, then fades as well.
bool ChainAnchor(CharacterObjectExBase& o) {
    if (o.counters[0] == 0) {
        if (Owner(o).IsInHitStun() || o.counters[4] <= o.counters[1]) o.counters[0] = 1;
        return true;
    }
    ++o.counters[0];
    ScaleBy(o, 0.98f);
    return o.counters[0] < 15 || !FadeOut(o, 10);
}

bool Explosion(CharacterObjectExBase& o, std::int32_t strikeUntil, std::int32_t fadeFrom) {
    o.CheckGrazed(0);
    if (o.partTicks >= strikeUntil) {
        // Cleared on every late frame and after the graze check, so a hit given back by a graze
        // does not outlast `strikeUntil`.
        o.hitsLeft = 0;
        ScaleBy(o, 0.8f);
    }
    return o.partTicks < fadeFrom || !FadeOut(o, 6);
}

bool SlowingSpark(CharacterObjectExBase& o) {
    o.params[1] *= 0.9f;
    HeadingMotion(o);
    ScaleUp(o, -0.01f);
    return o.partTicks < 15 || !FadeOut(o, 10);
}

void EnterSlowingOrbPart(CharacterObjectExBase& o, int cardIndex) {
    EnsureParams(o, 3);
    o.skillSlot = static_cast<std::int8_t>(cardIndex);
    o.rotationZ = o.Param(0);
    // The part has to be entered before the tests below, which read `o.part` to choose the setup.
    StartInPart(o);
    if (o.part == 1 || o.part == 4 || o.part == 5) o.hitsLeft = 1;
    if (o.part == 2) EnterScatter(o);
    if (o.part == 3) SetScale(o, DrawF(10) * 0.1f + 0.5f);
}

void BurstSlowingOrb(CharacterObjectExBase& o, float explosionPart) {
    Spawn(o, o.action, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.0f, explosionPart);
    BurstShards(o, 2, 2);
    // Sparks draw from 150 instead of 50 and so can start much faster than the scatter particles;
    // SlowingSpark then takes a tenth off their speed each frame.
    BurstShards(o, 2, 3, 150.0f);
    Die(o);
}

bool StepSlowingOrbDebris(CharacterObjectExBase& o, int part, std::int32_t strikeUntil4,
                          std::int32_t strikeUntil5) {
    constexpr std::int32_t kExplosionFadeFrom = 30;
    switch (part) {
        case 2:
            StepScatter(o);
            // StepScatter reports nothing, so `alive` tells whether its fade has removed the
            // particle.
            return o.alive > 0;
        case 4:
            return Explosion(o, strikeUntil4, kExplosionFadeFrom);
        case 5:
            return Explosion(o, strikeUntil5, kExplosionFadeFrom);
        default:
            return SlowingSpark(o);
    }
}

}  // namespace shot_steps
