// The spell card 200: the rising rock 600 (on the ground) and its air form 650. The fighter
// rises while a giant mass 850 gathers over its head, hurls it at the opponent and drops back.
#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/luddra/luddra.h"
#include "fighters/luddra/luddra_attack_steps.h"
#include "fighters/luddra/luddra_ids.h"
#include "fighters/luddra/luddra_spell_steps.h"

namespace {

using namespace fighter_kit;
using namespace luddra;

constexpr std::int16_t kRisingRock = 600;
constexpr int kRiseSound = 50;
constexpr std::int16_t kGatherFrames = 60;

void EnterRisingRock(Luddra& t) {
    t.hitResult = 1;
    t.StopMotion();
    t.actionCounter() = 0;
}

// Part 1 begins: the declaration, the mass over the head and the rise.
void BeginRise(Luddra& t) {
    Declare(t, 0.0f, 100.0f);
    SpawnFrom(t, kObjectMass, 0.0f, 100.0f, kLayerFront, {0.0f, 0.0f, 0.0f});
    t.PlayCharacterSound(kRiseSound);
    t.vy = 10.0f;
}

// 600: the rise (1), the hover while the mass gathers (2, 60 frames), the throw and the drop
// (3, 4), the landing (5).
void UpdateRisingRock(Luddra& t) {
    ShowBackdrop(t);
    if ((t.part == 0 || t.part == 5) && t.FollowFloor()) return;
    if (t.part == 2) {
        t.vy = std::max(t.vy - 0.4f, 1.0f);
        if (++t.actionCounter() == kGatherFrames) {
            t.NextPart();
            return;
        }
    }
    if (t.part == 3 || t.part == 4) {
        t.vy -= t.gravity;
        if (t.IsLanding()) {
            t.GotoPart(5);
            PutOnFloor(t);
            t.StopMotion();
            return;
        }
    }
    if (StepEndsIn(t, kStand)) return;
    if (PartStarted(t, 1)) BeginRise(t);
    if (FrameStarted(t, 3, 2)) {
        t.vy = 6.0f;
        t.vx = -8.0f;
        t.gravity = 0.5f;
    }
}

// 650: from the air the same spell, once its wind-up has played.
void UpdateAirRisingRock(Luddra& t) {
    ShowBackdrop(t);
    if (StepEndsIn(t, kStand)) return;
    if (!PartStarted(t, 1)) return;
    t.SetAction(kRisingRock);
    t.GotoPart(1);
    BeginRise(t);
}

constexpr Luddra::Entry kMassSpellEntries[] = {
    {600, 600, EnterRisingRock, UpdateRisingRock},
    {650, 650, EnterRisingRock, UpdateAirRisingRock},
};

}  // namespace

namespace luddra {

std::span<const Luddra::Entry> MassSpellActions() {
    return kMassSpellEntries;
}

}  // namespace luddra
