// Orvane's ground spell cards 600-605 and 615, and the card actions 695 and 696. Every spell
// renews the backdrop each frame, declares once at its frame, and stands when its animation
// ends.
#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/common/card_shown.h"
#include "fighters/orvane/orvane.h"
#include "fighters/orvane/orvane_attack_steps.h"
#include "fighters/orvane/orvane_ids.h"
#include "fighters/orvane/orvane_spell_frame.h"

namespace {

using namespace fighter_kit;
using namespace orvane;

constexpr int kOwnSoundOrb = 50;
constexpr int kOwnSoundPursuer = 51;
constexpr int kOwnSoundTrains = 53;
constexpr int kOwnSoundRunner = 56;
constexpr int kOwnSoundCardStrike = 0;

void EnterSpell(Orvane& t) {
    EnterSpellFrame(t);
}
void EnterTrains(Orvane& t) {
    t.StopMotion();
    t.hitResult = 0;
}

// The start of a ground spell's frame: the backdrop, the floor; false when the frame stops.
bool GroundSpellGoesOn(Orvane& t) {
    ShowSpellBackdrop(t, kOrvaneBackdrop);
    return !t.FollowFloor() && !StepEndsSpell(t);
}

// One object of the spell with the facing given (not the fighter's).
void SpawnFacing(Orvane& t, std::int16_t id, float x, float y, std::int8_t facing,
                 std::initializer_list<float> params) {
    float values[4] = {};
    int count = 0;
    for (float p : params) values[count++] = p;
    t.CreateObject(id, x, y, facing, kLayerFront, values, count);
}

// 600 and 603: an orb (603: a vortex that draws the opponent in) over the hand.
void UpdateOrbSpell(Orvane& t) {
    if (!GroundSpellGoesOn(t)) return;
    const bool vortex = t.action == 603;
    if (FrameStarted(t, 0, vortex ? 2 : 1))
        DeclareSpell(t, {-55.0f, 122.0f}, DeclareOrder::kFreezeFirst);
    if (FrameStarted(t, 0, vortex ? 5 : 4)) {
        SpawnAt(t, vortex ? kObjectSpellVortex : kObjectOrb, 150.0f, 145.0f, {0.0f, 0.0f, 0.0f});
        t.PlayCharacterSound(kOwnSoundOrb);
    }
}

// 601 and 604: an orb that pops in during the declaration and then pursues (604: bounces).
void UpdatePursuerSpell(Orvane& t) {
    if (!GroundSpellGoesOn(t)) return;
    if (FrameStarted(t, 0, 3)) DeclareSpell(t, {0.0f, 100.0f}, DeclareOrder::kFreezeFirst);
    if (FrameStarted(t, 0, 4)) {
        SpawnAt(t, t.action == 601 ? kObjectPursuer : kObjectBouncer, 75.0f, 135.0f,
                {0.0f, 0.0f, 0.0f});
        t.PlayCharacterSound(kOwnSoundPursuer);
    }
}

// 602: a runner along the view's border, sent backward when the stick is held back at 0:4.
void UpdateRunnerSpell(Orvane& t) {
    ShowSpellBackdrop(t, kOrvaneBackdrop);
    if (t.FollowFloor() || StepEndsSpell(t)) return;
    if (PartStarted(t, 1)) {
        t.SetAction(kStand);
        return;
    }
    if (FrameStarted(t, 0, 2)) DeclareSpell(t, {34.0f, 152.0f}, DeclareOrder::kFreezeFirst);
    if (FrameStarted(t, 0, 4) && t.stickX * t.facing < 0) {
        t.NextPart();
        return;
    }
    const bool forward = FrameStarted(t, 0, 6);
    if (forward || FrameStarted(t, 1, 2)) {
        SpawnFacing(t, kObjectEdgeRunner, t.x, 0.0f,
                    static_cast<std::int8_t>(forward ? t.facing : -t.facing), {0.0f, 14.0f, 0.0f});
        t.PlayCharacterSound(kOwnSoundRunner);
    }
}

// 605: four shots in the four axis directions, whatever way the fighter faces.
void UpdateCrossSpell(Orvane& t) {
    ShowSpellBackdrop(t, kOrvaneBackdrop);
    if (t.FollowFloor() || StepEndsSpell(t)) return;
    if (PartStarted(t, 1)) {
        t.SetAction(kStand);
        return;
    }
    if (FrameStarted(t, 0, 2)) DeclareSpell(t, {34.0f, 152.0f}, DeclareOrder::kFreezeFirst);
    if (!FrameStarted(t, 0, 6)) return;
    for (const float heading : {0.0f, 90.0f, -90.0f, 180.0f}) {
        SpawnFacing(t, kObjectCrossShot, t.x + 100.0f * t.facing, t.y + 115.0f, 1,
                    {heading, 20.0f, 0.0f});
    }
    t.PlayCharacterSound(kOwnSoundRunner);
}

// 615: a gap in the floor behind the fighter that sends trains across the stage.
void UpdateTrainSpell(Orvane& t) {
    if (!GroundSpellGoesOn(t)) return;
    if (FrameStarted(t, 0, 3)) DeclareSpell(t, {-43.0f, 150.0f}, DeclareOrder::kFreezeFirst);
    if (FrameStarted(t, 0, 6)) {
        Spawn(t, kObjectTrains, t.x - 150.0f * t.facing, 200.0f, kLayerFarBack, {0.0f, 0.0f, 0.0f});
        t.PlayCharacterSound(kOwnSoundTrains);
    }
}

// 695: a burst of light; 696: a short dash strike.
void UpdateCardBurst(Orvane& t) {
    if (t.FollowFloor() || StepEndsIn(t, kStand)) return;
    if (FrameStarted(t, 0, 4)) card_shown::Show(t);
}
void UpdateCardStrike(Orvane& t) {
    if (t.FollowFloor()) return;
    if (t.frame >= 2) BrakeForward(t, 2.0f);
    if (StepEndsIn(t, kStand)) return;
    if (AtFrame(t, 3)) {
        t.vx = 5.0f;
        t.momentumFlag = 0;
    }
    if (AtFrame(t, 4)) {
        t.PlayCharacterSound(kOwnSoundCardStrike);
        t.momentumFlag = 0;
    }
}

constexpr Orvane::Entry kSpellEntries[] = {
    {600, 600, EnterSpell, UpdateOrbSpell},     {601, 601, EnterSpell, UpdatePursuerSpell},
    {602, 602, EnterSpell, UpdateRunnerSpell},  {603, 603, EnterSpell, UpdateOrbSpell},
    {604, 604, EnterSpell, UpdatePursuerSpell}, {605, 605, EnterSpell, UpdateCrossSpell},
    {615, 615, EnterTrains, UpdateTrainSpell},  {695, 695, nullptr, UpdateCardBurst},
    {696, 696, nullptr, UpdateCardStrike},
};

}  // namespace

namespace orvane {

std::span<const Orvane::Entry> SpellActions() {
    return kSpellEntries;
}

}  // namespace orvane
