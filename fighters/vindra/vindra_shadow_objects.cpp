// The grey shadow 823 of the dashes 570 (parts 0-5) and 571 (parts 6-9). In 570 it waits
// while the fighter dashes and follows with a dash of its own when the fighter's strike
// connects; in 571 it dashes first, and its contact sends the fighter after it. It ends with
// its skill.
#include "fighters/vindra/vindra.h"
#include "fighters/vindra/vindra_ids.h"
#include "fighters/vindra/vindra_object.h"
#include "fighters/vindra/vindra_object_steps.h"

namespace {

using namespace vindra;
using namespace object_kit;
using Object = VindraObject;

constexpr std::int16_t kShadowFirst571 = 6;
constexpr std::int16_t kWaitPart = 1;
constexpr float kShadowDashSpeed = 17.5f;
constexpr std::uint32_t kGrey = 1;

void EnterShadow(Object& o) {
    o.skillSlot = kCardDash;
    o.rotationZ = o.Param(0);
    o.freezeExempt = 1;
    GotoStartPart(o);
    if (o.part == 0 || o.part == kShadowFirst571) {
        o.hitsLeft = 1;
        o.colorMode = kGrey;
    }
}

bool OpponentAhead(const Object& o) {
    const Character* opponent = o.Owner().target;
    if (!opponent) return false;
    const float ahead = (opponent->x - o.x) * static_cast<float>(o.facing);
    return ahead >= 0.0f && ahead <= 200.0f;
}

// Frame `n` of the current part on its first tick.
bool OnFirstTickOf(const Object& o, std::int16_t n) {
    return o.frame == n && o.frameTimer == 0;
}

void Brake(Object& o) {
    o.vx -= 0.5f;
    if (o.vx < 0.0f) o.vx = 0.0f;
}

// False when the frame ends.
bool ShadowStep(Object& o) {
    Vindra& owner = o.Owner();
    std::int16_t& gaveUp = o.counters[0];
    switch (o.part) {
        case kWaitPart:
            if (owner.action == kSkillDash && owner.part == 2 && gaveUp == 0) {
                if (owner.actionCounters[0] == 1) {
                    o.NextPart();
                    return false;
                }
                if (owner.frame > 5) gaveUp = 1;
            }
            if (gaveUp == 1 && FadeBelow(o, 15, 15)) return false;
            return true;
        case 3:
        case 7:
            if (OpponentAhead(o) || o.partTicks >= 15) {
                o.NextPart();
                return false;
            }
            return true;
        case 4:
        case 8:
            Brake(o);
            if (o.part == 8 && o.hitResult != 0 && o.hitResult != kHitGrazed &&
                owner.action == kSkillShadowDash && owner.part == 1) {
                owner.NextPart();
            }
            return true;
        case 5:
        case 9:
            Brake(o);
            return !FadeBelow(o, 10, 10);
        default:
            return true;
    }
}

void UpdateShadow(Object& o) {
    const Vindra& owner = o.Owner();
    const std::int16_t skill = o.part < kShadowFirst571 ? kSkillDash : kSkillShadowDash;
    const bool tied = o.part <= 8;
    if (o.hitResult == kHitOverpoweredInClash || (tied && owner.action != skill)) {
        Die(o);
        return;
    }
    if (!ShadowStep(o)) return;
    Move(o);
    if (StepOrDie(o)) return;
    const bool dashStart = o.part == 2 || o.part == kShadowFirst571;
    if (dashStart && OnFirstTickOf(o, 2)) o.vx = kShadowDashSpeed;
    if ((o.part == 4 || o.part == 8) && OnFirstTickOf(o, 4)) {
        o.Owner().PlayCharacterSound(kOwnSoundDashStrike);
    }
}

constexpr VindraObject::Entry kShadowObjects[] = {
    {kObjectShadow, kObjectShadow, EnterShadow, UpdateShadow},
};

}  // namespace

namespace vindra {

std::span<const VindraObject::Entry> ShadowObjects() {
    return kShadowObjects;
}

}  // namespace vindra
