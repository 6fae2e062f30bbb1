// Grubbar's spell cards that work on the opponent: 601 (651 in the air), the launcher 851 at
// the boss's hand sending up wave shots; 602 and 605, a straight shot (852, 855) that turns
// into a draining or an exploding curse on the opponent; 604, a launcher 854 on the floor
// under the opponent sending up bolts.
#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/grubbar/grubbar.h"
#include "fighters/grubbar/grubbar_ids.h"
#include "fighters/grubbar/grubbar_spell_steps.h"

namespace {
namespace grubbar_spells_curses_local {

using namespace fighter_kit;
using namespace grubbar;

constexpr int kSoundLauncher = 51;
constexpr int kSoundCurseShot = 52;
constexpr int kSoundFloorLauncher = 54;
constexpr std::int32_t kLauncherHold = 48;
constexpr std::int32_t kFloorLauncherHold = 24;

void EnterClearingSpell(Grubbar& t) {
    EnterSpell(t, true);
}

void EnterSpellKeepingCounters(Grubbar& t) {
    EnterSpell(t, false);
}

void OpenLauncher(Grubbar& t) {
    SpawnAt(t, kObjectLauncher, 105.0f, 146.0f, {0.0f, 0.0f, 4.0f});
    t.PlayCharacterSound(kSoundLauncher);
}

void UpdateLauncher(Grubbar& t) {
    if (!SpellFrame(t)) return;
    if (HoldReached(t, 1, kLauncherHold)) return;
    if (StepEndsSpell(t)) return;
    if (FrameStarted(t, 0, 2)) Declare(t, -40.0f, 150.0f);
    if (PartStarted(t, 1)) OpenLauncher(t);
}

// 651: the boss hangs still through the declaration (its motion kept in work values 1 and 2
// and given back at part 0, frame 3), falls from part 2 and lands into part 4.
void EnterAirLauncher(Grubbar& t) {
    t.hitResult = 1;
    t.gravity = 0.0f;
    t.vx *= 0.2f;
    t.vy *= 0.2f;
    t.actionCounters[0] = 0;
    t.actionCounters[1] = 0;
}

void UpdateAirLauncher(Grubbar& t) {
    if (t.part == 4) {
        if (t.FollowFloor()) return;
    } else if ((t.part == 2 || t.part == 3) && FallAndLand(t, 4)) {
        return;
    }
    if (t.part <= 2) ShowSpellBackdrop(t, kSpellBackdrop);
    if (HoldReached(t, 1, kLauncherHold)) return;
    if (StepEndsSpell(t)) return;
    if (FrameStarted(t, 0, 2)) {
        t.actionValues[0] = t.vx;
        t.actionValues[1] = t.vy;
        t.StopMotion();
        Declare(t, -40.0f, 150.0f);
    }
    if (FrameStarted(t, 0, 3)) {
        t.vx = t.actionValues[0];
        t.vy = t.actionValues[1];
    }
    if (PartStarted(t, 1)) OpenLauncher(t);
    if (FrameStarted(t, 2, 1)) t.gravity = 0.2f;
}

// 602 and 605: the shot leaves on frame 7, straight ahead at 25 a frame.
void UpdateCurseShot(Grubbar& t, std::int16_t shot) {
    if (!SpellFrame(t)) return;
    if (StepEndsSpell(t)) return;
    if (FrameStarted(t, 0, 2)) Declare(t, -80.0f, 145.0f);
    if (AtFrame(t, 7)) {
        SpawnAt(t, shot, 85.0f, 140.0f, {0.0f, 25.0f, 0.0f});
        t.PlayCharacterSound(kSoundCurseShot);
    }
}
void UpdateDrainingCurse(Grubbar& t) {
    UpdateCurseShot(t, kObjectDrainShot);
}
void UpdateExplodingCurse(Grubbar& t) {
    UpdateCurseShot(t, kObjectBlastShot);
}

// 604: the launcher opens on the floor under the opponent as part 1 begins.
void UpdateFloorLauncher(Grubbar& t) {
    if (!SpellFrame(t)) return;
    if (HoldReached(t, 1, kFloorLauncherHold)) return;
    if (StepEndsSpell(t)) return;
    if (FrameStarted(t, 0, 1)) Declare(t, 10.0f, 130.0f);
    if (PartStarted(t, 1) && t.target) {
        Spawn(t, kObjectFloorLauncher, t.target->x, 0.0f, kLayerFront, {0.0f, 0.0f, 4.0f});
        t.PlayCharacterSound(kSoundFloorLauncher);
    }
}

constexpr Grubbar::Entry kGrubbarCurseSpells[] = {
    {601, 601, EnterClearingSpell, UpdateLauncher},
    {651, 651, EnterAirLauncher, UpdateAirLauncher},
    {602, 602, EnterSpellKeepingCounters, UpdateDrainingCurse},
    {605, 605, EnterSpellKeepingCounters, UpdateExplodingCurse},
    {604, 604, EnterClearingSpell, UpdateFloorLauncher},
};

}  // namespace grubbar_spells_curses_local
using namespace grubbar_spells_curses_local;
}  // namespace

namespace grubbar {

std::span<const Grubbar::Entry> CurseSpellActions() {
    return kGrubbarCurseSpells;
}

}  // namespace grubbar
