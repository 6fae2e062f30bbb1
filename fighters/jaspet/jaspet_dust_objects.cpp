// The dust and flashes 848: a glow on the fighter during the move that made it (part 0 or
// 1), or a mote flung along its heading that slows, spins and fades (part 2).
#include "engine/core/random.h"
#include "fighters/jaspet/jaspet.h"
#include "fighters/jaspet/jaspet_ids.h"
#include "fighters/jaspet/jaspet_object.h"

namespace {

using namespace jaspet;
using namespace object_kit;
using Object = JaspetObject;

// Runs the visual object that is either a glow tied to its owner or a free mote. The entry
// function sets angle and spin once, then each update positions or flies the current part before
// stepping its animation. A glow lives only as long as its owner stays in a matching action, while
// a mote ends by fading. Removal is reported back as false so that a dead object is not stepped.
constexpr std::int16_t kDustOnOwner = 0;
constexpr std::int16_t kDustOnJumpDownA = 1;
constexpr std::int16_t kDustMote = 2;
constexpr std::int16_t kDashSpell = 696;
constexpr float kMoteSlowdown = 0.94f;
constexpr float kMoteAlong = 2.0f;
constexpr float kMoteRise = 0.15f;
constexpr float kMoteGrowth = 0.02f;
constexpr std::int32_t kMoteFade = 5;

void EnterDust(Object& o) {
    EnsureParams(o, 3);
    o.rotationZ = o.params[0];
    GotoStartPart(o);
    if (o.part == kDustMote) {
        o.rotationZ = o.params[0];
        o.values[1] = RandomInt(100) > 49 ? 1.0f : -1.0f;
    }
}

bool OwnerMadeGlow(const Jaspet& owner) {
    return owner.action == 322 || owner.action == kDashC || owner.action == kDashSpell;
}

// False when the object was removed.
bool UpdateDustPart(Object& o) {
    const Jaspet& owner = o.Owner();
    switch (o.part) {
        case kDustOnOwner:
            if (!OwnerMadeGlow(owner)) {
                Die(o);
                return false;
            }
            o.x = owner.x;
            o.y = owner.y;
            return true;
        case kDustOnJumpDownA:
            if (owner.action != kJumpDownA) {
                Die(o);
                return false;
            }
            // One frame of the owner's velocity is added, mirrored by facing for x, so the glow
            // sits ahead of the stored position.
            o.x = owner.x + owner.facing * owner.vx;
            o.y = owner.y + owner.vy;
            return true;
        default:
            o.SetVelocityPolar(o.params[0], o.params[1]);
            // Slowing comes after the velocity is set, so the first update flies at full speed:
            // 10, then 9.4, then 8.836.
            o.params[1] *= kMoteSlowdown;
            o.x += kMoteAlong * o.facing * o.vx;
            o.y += kMoteRise * o.vy;
            o.rotationZ += o.values[1];
            ScaleUp(o, kMoteGrowth);
            if (o.partTicks > 4) {
                // Testing before subtracting keeps alpha above zero: 6 becomes 1, and the next
                // update removes the mote.
                if (Alpha(o) < 6) {
                    Die(o);
                    return false;
                }
                SetAlpha(o, Alpha(o) - kMoteFade);
            }
            return true;
    }
}

void UpdateDust(Object& o) {
    if (!UpdateDustPart(o)) return;
    // During the owner's hit stop only the animation waits; the movement and fading above have
    // already run.
    if (o.Owner().hitStop != 0) return;
    StepAndRelease(o, o.part == kDustOnOwner ? kDustOnJumpDownA : kDustMote);
}

constexpr JaspetObject::Entry kJaspetDustObjects[] = {
    {kObjectDust, kObjectDust, EnterDust, UpdateDust},
};

}  // namespace

namespace jaspet {

std::span<const JaspetObject::Entry> DustObjects() {
    return kJaspetDustObjects;
}

}  // namespace jaspet
