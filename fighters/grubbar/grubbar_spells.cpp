// Grubbar's spell cards built so far: 600, the double ring, twelve pairs of curving orbs
// 850 thrown both ways around the boss at two speeds.
#include "battle/fighter_kit/fighter_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/grubbar/grubbar.h"
#include "fighters/grubbar/grubbar_ids.h"

namespace {
namespace grubbar_spells_local {

using namespace fighter_kit;
using namespace grubbar;

constexpr int kRingOrbs = 12;
constexpr float kRingRadius = 100.0f;
constexpr int kSoundRing = 50;
constexpr std::int32_t kRingHold = 48;

// Every spell's set-up: counted as in contact already, stopped.
void EnterSpell(Grubbar& t) {
    t.hitResult = 1;
    t.StopMotion();
}

// Every grounded spell's frame before its timeline; false when the floor gave way.
bool SpellFrame(Grubbar& t) {
    if (t.FollowFloor()) return false;
    ShowSpellBackdrop(t, kSpellBackdrop);
    return true;
}

// One orb at `heading` and its mirror on the other side, facing the other way.
void OrbPair(Grubbar& t, std::int16_t id, float heading, float speed, float kind) {
    const float ahead = CosDeg(-heading) * kRingRadius;
    const float y = t.y + 100.0f + SinDeg(-heading) * kRingRadius;
    const float params[] = {heading, speed, kind};
    t.CreateObject(id, t.x + t.facing * ahead, y, t.facing, kLayerFront, params, 3);
    t.CreateObject(id, t.x - t.facing * ahead, y, static_cast<std::int8_t>(-t.facing), kLayerFront,
                   params, 3);
}

// Twelve pairs at speed `slow` and twelve, turned 15 degrees, at `fast`: 48 orbs.
void DoubleRing(Grubbar& t, std::int16_t id, float slow, float fast) {
    for (int i = 0; i < kRingOrbs; ++i) {
        const float heading = 30.0f * static_cast<float>(i);
        OrbPair(t, id, heading, slow, 0.0f);
        OrbPair(t, id, heading + 15.0f, fast, 2.0f);
    }
}

void UpdateDoubleRing(Grubbar& t) {
    if (!SpellFrame(t)) return;
    if (HoldReached(t, 2, kRingHold)) return;
    if (StepEndsSpell(t)) return;
    if (FrameStarted(t, 0, 2)) DeclareSpell(t, {0.0f, 125.0f}, DeclareOrder::kFreezeFirst);
    if (FrameStarted(t, 0, 4)) {
        DoubleRing(t, kObjectRingOrb, 4.0f, 7.0f);
        t.PlayCharacterSound(kSoundRing);
    }
}

constexpr Grubbar::Entry kGrubbarSpells[] = {
    {600, 600, EnterSpell, UpdateDoubleRing},
};

}  // namespace grubbar_spells_local
using namespace grubbar_spells_local;
}  // namespace

namespace grubbar {

std::span<const Grubbar::Entry> SpellActions() {
    return kGrubbarSpells;
}

}  // namespace grubbar
