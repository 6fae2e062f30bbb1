/*
 * Steps shared by the spell actions: resetting the fighter on entry, the work at the top of each
 * frame, the declaration, and two patterns of objects around the fighter. Both patterns hand every
 * object its angle, speed and starting part, in that order.
 */
#include "fighters/halmet/halmet_spell_steps.h"

#include "engine/core/cos_table.h"
#include "fighters/halmet/halmet_ids.h"

namespace halmet {

namespace {

constexpr float kRadius = 100.0f;
constexpr float kHeight = 100.0f;

}  // namespace

void EnterSpell(Halmet& t) {
    t.hitResult = 1;
    t.StopMotion();
    t.actionCounters[0] = 0;
    t.actionCounters[1] = 0;
}

bool BeginSpellFrame(Halmet& t, bool grounded) {
    fighter_kit::ShowSpellBackdrop(t, kSpellBackdrop);
    // In the air the floor is not touched and the result is false. Callers leave their update at
    // once on true.
    return grounded && t.FollowFloor();
}

void Declare(Halmet& t, float ahead, float up) {
    fighter_kit::DeclareSpell(t, {ahead, up}, fighter_kit::DeclareOrder::kFreezeFirst);
}

void FireSpiral(Halmet& t, std::int16_t id, float slow, float fast) {
    const auto back = static_cast<std::int8_t>(-t.facing);
    for (int m = 0; m < 12; ++m) {
        // For m = 2 this gives 60 degrees with the slow speed and part 0, then 75 with the fast
        // speed and part 2. Over the loop 24 angles make 48 objects, the mirrored ones facing
        // backward.
        for (const float a : {30.0f * m, 30.0f * m + 15.0f}) {
            const bool second = a != 30.0f * m;
            const float speed = second ? fast : slow;
            const float part = second ? 2.0f : 0.0f;
            const float dx = t.facing * kRadius * CosDeg(-a);
            const float y = t.y + kHeight + kRadius * SinDeg(-a);
            const float params[] = {a, speed, part};
            t.CreateObject(id, t.x + dx, y, t.facing, kLayerFront, params, 3);
            t.CreateObject(id, t.x - dx, y, back, kLayerFront, params, 3);
        }
    }
}

void FireRing(Halmet& t, std::int16_t id, int count, float speed, float part) {
    for (int m = 0; m < count; ++m) {
        // Twelve objects close the circle; a higher count would start laying objects over the
        // first ones.
        const float a = 30.0f * m;
        fighter_kit::Spawn(t, id, t.x + t.facing * kRadius * CosDeg(-a),
                           t.y + kHeight + kRadius * SinDeg(-a), kLayerFront, {a, speed, part});
    }
}

}  // namespace halmet
