// The healing field 860 of spell 610: it opens on the floor, breathes and follows the
// fighter at 2 a frame; while the fighter stands within 100 of it the fighter gains spirit,
// health (never when knocked out) and card gauge. It closes after 500 frames, at a knock-out
// or once another spell starts.
#include <algorithm>
#include <cmath>

#include "battle/object/actions/object_program_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/morvath/morvath.h"
#include "fighters/morvath/morvath_ids.h"

namespace {
namespace morvath_field_objects_local {

using namespace morvath;
using namespace object_kit;
using Object = MorvathObject;

// The phase in counters[0]; counters[1] counts the working frames apart from it.
enum FieldState : std::int16_t { kOpening = 0, kWorking = 1, kClosing = 2 };

constexpr std::int16_t kFieldLife = 500;
constexpr float kReach = 100.0f;
constexpr std::int16_t kSpiritPerFrame = 10;
constexpr int kHealthPerFrame = 3;
constexpr std::int16_t kGaugePerFrame = 3;
constexpr float kFollowSpeed = 2.0f;

void EnterField(Object& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    if (o.part != 0) return;
    o.values[0] = 1.0f;
    SetAlpha(o, 0);
}

bool FieldEnds(const Object& o) {
    const Morvath& owner = o.Owner();
    // The healing spell itself counts as another spell until its part 1, so casting it again
    // closes the field already open.
    const bool otherSpell = owner.action >= 600 && owner.action <= 699 &&
                            !(owner.action == kHealingFieldSpell && owner.part >= 1);
    // The target is tested for null before its health is read.
    return (owner.target && owner.target->hp <= 0) || owner.hp <= 0 ||
           o.counters[1] >= kFieldLife || otherSpell;
}

void Heal(Object& o) {
    Morvath& owner = o.Owner();
    // Only the horizontal distance counts, and exactly 100 is still within reach.
    if (std::fabs(owner.x - o.x) > kReach) return;
    owner.spirit = static_cast<std::int16_t>(owner.spirit + kSpiritPerFrame);
    if (owner.hp > 0) {
        // Adding 0 promotes maxHp to int, since std::min needs both arguments of one type. One
        // point below the maximum, the gain is cut to 1.
        owner.hp = static_cast<std::int16_t>(std::min(owner.hp + kHealthPerFrame, owner.maxHp + 0));
    }
    owner.cardGauge = static_cast<std::int16_t>(owner.cardGauge + kGaugePerFrame);
}

void Follow(Object& o) {
    const float ownerX = o.Owner().x;
    // The clamp stops the field on the fighter instead of overshooting: a gap of 1.5 closes in one
    // frame, and then neither test holds.
    if (ownerX < o.x) o.x = std::max(o.x - kFollowSpeed, ownerX);
    if (ownerX > o.x) o.x = std::min(o.x + kFollowSpeed, ownerX);
}

void UpdateField(Object& o) {
    if (o.part == 0) {
        if (o.counters[0] == kOpening) {
            // Only the width changes, from 0.25 towards 1.
            o.scaleX = 1.0f - 0.75f * o.values[0];
            o.values[0] *= 0.92f;
            // Alpha rises by 5 and reaches 255 after 51 frames, when the width is about 0.99; the
            // snap removes the rest. The test below is a separate if, so work starts in this same
            // update.
            if (Alpha(o) > 250) {
                SetAlpha(o, 255);
                o.scaleX = 1.0f;
                o.counters[0] = kWorking;
            } else {
                SetAlpha(o, Alpha(o) + 5);
            }
        }
        if (o.counters[0] == kWorking) {
            o.values[1] += 1.0f;
            // The width sways by a tenth either way over 360 frames.
            o.scaleX = 1.0f + 0.1f * SinDeg(o.values[1]);
            ++o.counters[1];
            // Checked after the count and before Heal, so the 500th working frame closes the field
            // without healing. The fade starts on the next update.
            if (FieldEnds(o)) {
                o.counters[0] = kClosing;
                return;
            }
            Heal(o);
            Follow(o);
        } else if (o.counters[0] == kClosing) {
            o.scaleX *= 0.97f;
            // True means the field has gone, so it must not be stepped.
            if (FadeOut(o, 5)) return;
        }
    }
    StepOrDie(o);
}

constexpr MorvathObject::Entry kMorvathFieldObjects[] = {
    {kObjectHealingField, kObjectHealingField, EnterField, UpdateField},
};

}  // namespace morvath_field_objects_local
}  // namespace

namespace morvath {

std::span<const MorvathObject::Entry> FieldObjects() {
    return morvath_field_objects_local::kMorvathFieldObjects;
}

}  // namespace morvath
