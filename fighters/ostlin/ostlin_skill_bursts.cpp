/*
 * Sets up and runs small fading particles whose behaviour is picked by o.part, and throws new ones
 * when a larger object breaks. EnterBurst must run before RunBurst, with the same style, because
 * it stores the spin that RunBurst adds each frame. When RunBurst returns true the frame is
 * finished, removal included; when it returns false the caller still has to end it. Parts 1 and 4
 * throw cloud objects, while shatters and circle particles keep the id of the object that threw
 * them.
 */
#include "fighters/ostlin/ostlin_skill_bursts.h"

#include "battle/object/actions/object_program_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/ostlin/ostlin_ids.h"
#include "fighters/ostlin/ostlin_object_kinds.h"

namespace ostlin::bursts {

using namespace object_kit;
using namespace ostlin::kinds;

namespace {

// Whatever object calls this, the child runs under the cloud's handlers and so with kPlainBursts,
// not with the caller's style.
void Burst810(OstlinObject& o, float heading, float speed, float part) {
    Spawn(o, kObjectCloud, o.x, o.y, o.facing, kLayerFront, heading, speed, part);
}

void EnterSpinningShard(OstlinObject& o, std::uint32_t range, float base) {
    HeadingVelocity(o);
    o.rotationZ = DrawF(360);
    o.values[0] = DrawF(12) - 6.0f;
    SetScale(o, DrawF(range) / 100.0f + base);
}

}  // namespace

// A true result means Die has run, so callers skip CommonTail. With step 15, alpha 30 drops to 15
// and the next call removes the object.
bool FadeAtOrBelow(OstlinObject& o, std::int32_t step) {
    if (Alpha(o) <= step) {
        Die(o);
        return true;
    }
    SetAlpha(o, Alpha(o) - step);
    return false;
}

bool EnterBurst(OstlinObject& o, const BurstStyle& style) {
    switch (o.part) {
        case 1:
            for (int i = 0; i < 3; ++i) {
                const float heading = DrawF(360);
                Burst810(o, heading, DrawF(10) + 5.0f, 3.0f);
            }
            {
                const float heading = DrawF(360);
                Burst810(o, heading, DrawF(5) + 4.0f, 2.0f);
            }
            return true;
        case 2:
            EnterFadeShard(o);
            return true;
        case 3:
            EnterSpinningShard(o, 80, 0.8f);
            return true;
        case 4:
            for (int k = 0; k < 360; k += 60) {
                // The 60-degree steps keep the six spread out while the draw breaks the symmetry:
                // k = 120 and a draw of 25 give 145.
                const float heading = static_cast<float>(k) + DrawF(40);
                Burst810(o, heading, DrawF(10) + 5.0f, 3.0f);
            }
            return true;
        case 8:
        case 9:
            EnterSpinningShard(o, style.chipScaleRange, style.chipScaleBase);
            o.counters[0] = static_cast<std::int16_t>(Draw(10));
            return true;
        default:
            return false;
    }
}

bool RunBurst(OstlinObject& o, const BurstStyle& style) {
    switch (o.part) {
        case 4:
            if (style.growingRing) {
                ScaleUp(o, 0.2f);
                if (!FadeAtOrBelow(o, 20)) CommonTail(o);
                return true;
            }
            [[fallthrough]];
        case 1:
            ScaleBy(o, 0.85f);
            if (!FadeAtOrBelow(o, 15)) CommonTail(o);
            return true;
        case 2:
            RunDriftShard(o, 0.1f);
            return true;
        case 3:
            o.rotationZ += o.values[0];
            o.vy -= 0.1f;
            ScaleBy(o, 0.98f);
            if (!FadeOut(o, 15)) CommonTail(o);
            return true;
        case 8:
        case 9:
            o.vy -= 0.2f;
            o.rotationZ += o.values[0];
            if (FadeAtOrBelow(o, 10)) return true;
            // Testing for a fall first keeps a chip that is already rising from being turned back
            // down. A vy of -8 becomes 6 and vx halves, so the bounces die away.
            if (o.vy < 0.0f && OnFloor(o)) {
                o.vy *= -0.75f;
                o.vx *= 0.5f;
            }
            CommonTail(o);
            return true;
        default:
            return false;
    }
}

void ShatterInto(OstlinObject& o, const Shatter& shatter) {
    for (int i = 0; i < shatter.chips; ++i) {
        const float a = -DrawF(360);
        const float s = DrawF(7) + shatter.chipSpeed;
        const float part = Draw(10) > 5 ? 9.0f : 8.0f;
        // The offset takes -a, so a heading of -90 starts the chip straight above. Faster chips
        // start farther out: speed 8 at scale 1 gives 40.
        Spawn(o, o.action, o.x + o.facing * 5.0f * s * o.scaleX * CosDeg(-a),
              o.y + 5.0f * s * o.scaleY * SinDeg(-a) + shatter.height, o.facing, kLayerFront, a, s,
              part);
    }
    for (int i = 0; i < shatter.ringCount; ++i) {
        const float a = 45.0f * i - DrawF(30);
        const float s = DrawF(2) + shatter.ringSpeed;
        Spawn(o, o.action, o.x + o.facing * 50.0f * CosDeg(-a),
              o.y + 50.0f * SinDeg(-a) + shatter.height, o.facing, kLayerFront, a, s, 2.0f);
    }
}

void ParticleOnCircle(OstlinObject& o, float radius) {
    const float a = -DrawF(360);
    const float s = DrawF(5) + 5.0f;
    Spawn(o, o.action, o.x + o.facing * radius * CosDeg(-a), o.y + radius * SinDeg(-a), o.facing,
          kLayerFront, a, s, 2.0f);
}

}  // namespace ostlin::bursts
