/*
 * Answers questions about a fighter's animation and stick, and carries out small changes to its
 * motion, facing and effects. The functions keep no state of their own: they read and write the
 * Tavren passed in, so the order of calls within one tick decides what they see. Effects go
 * through the five-argument-plus-layer Effect, and Land builds on PutOnFloor.
 */
#include "fighters/tavren/tavren_moves.h"

#include "battle/floor_table.h"
#include "effects/common_sound.h"
#include "engine/core/random.h"
#include "fighters/tavren/tavren_ids.h"

namespace tavren {

bool PartStarted(const Tavren& t, int n) {
    return t.part == n && t.partTicks == 0 && t.frame == 0 && t.frameTimer == 0;
}

// Ignores partTicks, unlike PartStarted, so it becomes true again if the part loops back to the
// frame.
bool FrameStarted(const Tavren& t, int s, int n) {
    return t.part == s && t.frame == n && t.frameTimer == 0;
}

// Facing -1 with stickX -1 gives 1, which is forward. If the live and buffered sticks disagree,
// Forward and Back can both be true.
bool Forward(const Tavren& t) {
    return t.facing * t.stickX > 0 || t.facing * t.pressBuffer.stickX > 0;
}
bool Back(const Tavren& t) {
    return t.facing * t.stickX < 0 || t.facing * t.pressBuffer.stickX < 0;
}
bool Down(const Tavren& t) {
    return t.stickY > 0 || t.pressBuffer.stickY > 0;
}
bool Up(const Tavren& t) {
    return t.stickY < 0 || t.pressBuffer.stickY < 0;
}
bool HoldingForward(const Tavren& t) {
    return t.facing * t.stickX > 0;
}
bool OpponentBehind(const Tavren& t) {
    return t.target && (t.target->x - t.x) * t.facing < 0.0f;
}

void Effect(Tavren& t, std::int32_t id, float x, float y, std::int8_t facing, std::int8_t layer) {
    t.CreateEffect(id, x, y, facing, static_cast<std::uint8_t>(layer));
}
void Effect(Tavren& t, std::int32_t id, float x, float y) {
    Effect(t, id, x, y, t.facing, kLayerFront);
}

void Spawn(Tavren& t, std::int16_t id, float x, float y, std::int8_t layer,
           std::initializer_list<float> params) {
    // An empty list is passed as null with count 0. The pointer is good only during this call.
    t.CreateObject(id, x, y, t.facing, layer, params.size() ? params.begin() : nullptr,
                   static_cast<std::int32_t>(params.size()));
}

void Dust(Tavren& t, std::int32_t id, std::int8_t facing) {
    // Separate statements fix the order of the draws. The offsets run from -49 to 50 in x and from
    // 0 to 199 in y.
    const std::uint32_t a = RandomU32();
    const std::uint32_t b = RandomU32();
    Effect(t, id, t.x + 50.0f - static_cast<float>(b % 100), t.y + static_cast<float>(a % 200),
           facing, kLayerFront);
}

void LaunchPuff(Tavren& t, std::int8_t facing, float x125, float y125, float x126, float y126) {
    Effect(t, kEffectPuff, x125, y125, facing, kLayerFront);
    Effect(t, kEffectPuffRing, x126, y126, facing, kLayerFront);
    PlayCommonSound(kSoundDash);
}

void PutOnFloor(Tavren& t) {
    t.y = FloorHeightAt(t.x);
}

void Land(Tavren& t) {
    PutOnFloor(t);
    t.StopMotion();
    t.SetAction(kLanding);
}

void BrakeForward(Tavren& t, float step) {
    if (t.vx <= 0.0f) return;
    t.vx -= step;
    if (t.vx < 0.0f) t.vx = 0.0f;
}

void BrakeMomentum(Tavren& t, float step) {
    if (!t.momentumFlag) return;
    t.vx -= step;
    // Reaching exactly 0 keeps the flag: 0.5 less 0.5 leaves it set, and the next call clears it.
    if (t.vx < 0.0f) {
        t.vx = 0.0f;
        t.momentumFlag = 0;
    }
}

void FaceByPosition(Tavren& t) {
    if (!t.target) return;
    if (t.target->x < t.x) t.facing = -1;
    if (t.target->x > t.x) t.facing = 1;
}

}  // namespace tavren
