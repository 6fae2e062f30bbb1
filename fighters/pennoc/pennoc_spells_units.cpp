// The spells of cards 200-207: 600 and 603 throw a unit that bursts where it lands (853 the
// heavier), 601 and 604 open rings of units (604 two rings at once), 602 (652 in the air)
// sends a unit to the fighter's side that fires a long beam while the spell lasts, 605 six
// units circling ahead with beams, 606 two fans of laser units, and 607 (657 in the air) a
// unit turning a cross of beams.
#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/pennoc/pennoc.h"
#include "fighters/pennoc/pennoc_ids.h"
#include "fighters/pennoc/pennoc_spell_steps.h"

namespace {

using namespace pennoc;
using namespace fighter_kit;

constexpr float kRingStep = 60.0f;

void EnterUnitSpell(Pennoc& t) {
    EnterSpellFrame(t);
}

// 602, 605, 606 and 652 raise the orbiters' signal as they start.
void EnterBeamSpell(Pennoc& t) {
    t.hitResult = 1;
    t.StopMotion();
    t.actionCounters[0] = 0;
    t.actionCounters[1] = 0;
    t.actionCounters[3] = 0;
    t.actionCounters[4] = 0;
    t.orbiterSignal = 1;
}

// The ground spells' frame: the floor, the backdrop, part 1 held 39 frames, the step. True
// when the frame stops.
bool GroundSpellFrame(Pennoc& t) {
    if (t.FollowFloor()) return true;
    ShowSpellBackdrop(t, kSpellBackdrop);
    if (HoldReached(t, 1, 39)) return true;
    return StepEndsSpell(t);
}

// 600 and 603: declared as part 1 begins, the unit thrown on frame 2 of part 2.
void UpdateThrowSpell(Pennoc& t, std::int16_t unit, int sound) {
    if (GroundSpellFrame(t)) return;
    if (PartStarted(t, 1)) DeclareSpell(t, {-34.0f, 114.0f}, DeclareOrder::kFreezeFirst);
    if (FrameStarted(t, 2, 2)) {
        t.PlayCharacterSound(sound);
        SpawnAt(t, unit, 125.0f, 120.0f, {0.0f, 0.0f, 0.0f});
    }
}
void UpdateBurstSpell(Pennoc& t) {
    UpdateThrowSpell(t, kObjectSpellBurstUnit, 20);
}
void UpdateHeavyBurstSpell(Pennoc& t) {
    UpdateThrowSpell(t, kObjectSpellHeavyBurstUnit, 24);
}

// 601 and 604: declared on frame 2, the ring's units spread on frame 6 a sixth of a turn
// apart (604's twelve make two rings).
void UpdateRingSpell(Pennoc& t, std::int16_t unit, int sound, int count, float ahead) {
    if (GroundSpellFrame(t)) return;
    if (AtFrame(t, 2)) DeclareSpell(t, {-44.0f, 100.0f}, DeclareOrder::kFreezeFirst);
    if (!AtFrame(t, 6)) return;
    t.PlayCharacterSound(sound);
    for (int i = 0; i < count; ++i) {
        const float params[4] = {0.0f, 0.0f, 0.0f, kRingStep * static_cast<float>(i)};
        t.CreateObject(unit, t.x + ahead * t.facing, t.y + 104.0f, t.facing, kLayerBack, params, 4);
    }
}
void UpdateOneRingSpell(Pennoc& t) {
    UpdateRingSpell(t, kObjectSpellRingUnit, 22, 6, 32.0f);
}
void UpdateTwoRingSpell(Pennoc& t) {
    UpdateRingSpell(t, kObjectSpellTwinRingUnit, 26, 12, 0.0f);
}

void SendBeamUnit(Pennoc& t) {
    const float params[3] = {0.0f, 0.0f, 0.0f};
    t.CreateObject(kObjectSpellBeamUnit, t.x - 50.0f * t.facing, t.y + 184.0f, t.facing, kLayerBack,
                   params, 3);
}

// 602 and 652: part 1 runs 60 frames past its first, part 2 18.
void HoldBeamParts(Pennoc& t) {
    if (t.part == 1 && t.partTicks > 60) t.NextPart();
    if (t.part == 2 && t.partTicks > 18) t.NextPart();
}

constexpr DeclarePoint kBeamDeclaration = {-60.0f, 147.0f};

void UpdateBeamSpell(Pennoc& t) {
    if (t.FollowFloor()) return;
    ShowSpellBackdrop(t, kSpellBackdrop);
    HoldBeamParts(t);
    if (StepEndsSpell(t)) return;
    if (FrameStarted(t, 0, 3)) DeclareSpell(t, kBeamDeclaration, DeclareOrder::kFreezeFirst);
    if (FrameStarted(t, 0, 4)) SendBeamUnit(t);
}

// 652 hangs, falls from part 4 and lands into part 5, whenever it touches down.
constexpr std::int16_t kAirBeamLanded = 5;
void UpdateAirBeamSpell(Pennoc& t) {
    ShowSpellBackdrop(t, kSpellBackdrop);
    if (t.part == kAirBeamLanded) {
        if (t.FollowFloor()) return;
    } else if (FallAndLand(t, kAirBeamLanded)) {
        return;
    }
    HoldBeamParts(t);
    if (StepEndsSpell(t)) return;
    if (PartStarted(t, 4)) t.gravity = 0.5f;
    if (FrameStarted(t, 0, 5)) DeclareSpell(t, kBeamDeclaration, DeclareOrder::kFreezeFirst);
    if (FrameStarted(t, 0, 6)) SendBeamUnit(t);
}

// 605: six beam units on an ellipse ahead; part 1 runs 80 frames past its first.
void UpdateOrbitBeamSpell(Pennoc& t) {
    if (t.FollowFloor()) return;
    ShowSpellBackdrop(t, kSpellBackdrop);
    if (t.part == 1 && t.partTicks > 80) t.NextPart();
    if (t.part == 2 && t.partTicks > 18) t.NextPart();
    if (StepEndsSpell(t)) return;
    if (FrameStarted(t, 0, 3)) DeclareSpell(t, kBeamDeclaration, DeclareOrder::kFreezeFirst);
    if (!FrameStarted(t, 0, 4)) return;
    for (int i = 0; i < 6; ++i) {
        const float params[4] = {0.0f, 0.0f, 0.0f, static_cast<float>(i)};
        t.CreateObject(kObjectSpellOrbitBeamUnit, t.x - 50.0f * t.facing, t.y + 184.0f, t.facing,
                       kLayerBack, params, 4);
    }
}

// 606: on every even frame of part 1 one laser unit to each side, eight a side, their fan
// angle cycling -60, -54, -48, -42.
constexpr int kOwnSoundLaserFan = 28;
void ThrowLaserUnit(Pennoc& t, std::int16_t& sent, std::int8_t facing) {
    if (sent > 7) return;
    t.PlayCharacterSound(kOwnSoundLaserFan);
    const float n = static_cast<float>(sent);
    const float params[4] = {static_cast<float>(sent % 4) * 6.0f - 60.0f, n * 3.0f + 20.0f, 0.0f,
                             n};
    t.CreateObject(kObjectSpellLaserUnit, t.x, t.y + 110.0f, facing, kLayerBack, params, 4);
    ++sent;
}
void UpdateLaserFanSpell(Pennoc& t) {
    if (t.FollowFloor()) return;
    ShowSpellBackdrop(t, kSpellBackdrop);
    if (t.part == 1 && t.partTicks % 2 == 0) {
        ThrowLaserUnit(t, t.actionCounters[0], t.facing);
        ThrowLaserUnit(t, t.actionCounters[1], static_cast<std::int8_t>(-t.facing));
    }
    if (t.part == 1 && t.partTicks >= 90) t.NextPart();
    if (StepEndsSpell(t)) return;
    if (FrameStarted(t, 0, 2)) DeclareSpell(t, {20.0f, 131.0f}, DeclareOrder::kFreezeFirst);
    if (PartStarted(t, 1)) t.PlayCharacterSound(kOwnSoundLaserFan);
}

// 607 and 657: the cross unit, drifting up at -30 degrees; the ground form's cross starts
// turned by -45.
constexpr int kOwnSoundCross = 5;
constexpr DeclarePoint kCrossDeclaration = {-63.0f, 150.0f};
void SendCrossUnit(Pennoc& t, float baseAngle) {
    t.PlayCharacterSound(kOwnSoundCross);
    SpawnAt(t, kObjectSpellCrossUnit, 20.0f, 110.0f, {-30.0f, 30.0f, 0.0f, baseAngle});
}
void UpdateCrossSpell(Pennoc& t) {
    if (t.FollowFloor()) return;
    ShowSpellBackdrop(t, kSpellBackdrop);
    if (StepEndsSpell(t)) return;
    if (AtFrame(t, 4)) DeclareSpell(t, kCrossDeclaration, DeclareOrder::kFreezeFirst);
    if (AtFrame(t, 9)) SendCrossUnit(t, -45.0f);
}

// 657 hangs through part 1 (40 frames), falls in parts 2 and 3 and lands into part 4.
constexpr std::int16_t kAirCrossLanded = 4;
void UpdateAirCrossSpell(Pennoc& t) {
    if (t.part == kAirCrossLanded && t.FollowFloor()) return;
    if (t.part <= 1) ShowSpellBackdrop(t, kSpellBackdrop);
    if (t.part == 1 && t.partTicks >= 40) {
        t.NextPart();
        t.gravity = 0.5f;
        return;
    }
    if ((t.part == 2 || t.part == 3) && FallAndLand(t, kAirCrossLanded)) return;
    if (StepEndsSpell(t)) return;
    if (FrameStarted(t, 0, 2)) DeclareSpell(t, kCrossDeclaration, DeclareOrder::kFreezeFirst);
    if (PartStarted(t, 1)) SendCrossUnit(t, 0.0f);
}

constexpr Pennoc::Entry kPennocUnitSpellEntries[] = {
    {600, 600, EnterUnitSpell, UpdateBurstSpell},
    {601, 601, EnterUnitSpell, UpdateOneRingSpell},
    {602, 602, EnterBeamSpell, UpdateBeamSpell},
    {603, 603, EnterUnitSpell, UpdateHeavyBurstSpell},
    {604, 604, EnterUnitSpell, UpdateTwoRingSpell},
    {605, 605, EnterBeamSpell, UpdateOrbitBeamSpell},
    {606, 606, EnterBeamSpell, UpdateLaserFanSpell},
    {607, 607, EnterUnitSpell, UpdateCrossSpell},
    {652, 652, EnterBeamSpell, UpdateAirBeamSpell},
    {657, 657, EnterUnitSpell, UpdateAirCrossSpell},
};

}  // namespace

namespace pennoc {

std::span<const Pennoc::Entry> UnitSpellActions() {
    return kPennocUnitSpellEntries;
}

}  // namespace pennoc
