// The spell cards that stand their ground: the large barrier of card 204 (604), the timed
// field of card 206 (606), the held barrier of card 209 (609) and the slow giant orb of card
// 210 (610). The last two declare themselves as they begin.
#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/tavren/tavren.h"
#include "fighters/tavren/tavren_ids.h"
#include "fighters/tavren/tavren_spell_frame.h"
#include "fighters/tavren/tavren_spell_ids.h"

namespace {

using namespace tavren;
using namespace fighter_kit;

constexpr DeclarePoint kAboveHead = {7.0f, 226.0f};
constexpr DeclarePoint kFieldsAheadShoulder = {24.0f, 144.0f};

void EnterBarrier(Tavren& t) {
    t.hitResult = 1;
    t.StopMotion();
    t.hitChainLatch = 1;
}

// 609 and 610 declare themselves as they begin.
void EnterGiantOrbSpell(Tavren& t) {
    EnterSpell(t);
    DeclareSpell(t, kFieldsAheadShoulder, DeclareOrder::kCardFirst);
}

void EnterHeldBarrierSpell(Tavren& t) {
    t.actionFlag() = 0;
    EnterGiantOrbSpell(t);
}

// The grounded step's start: floor, backdrop. True when the fighter started to fall.
bool GroundFrame(Tavren& t) {
    if (t.FollowFloor()) return true;
    ShowSpellBackdrop(t, kSpellBackdrop);
    return false;
}

// The last part ran out: the fighter stands; true then.
bool Ended(Tavren& t, std::int16_t linger) {
    if (!t.StepAnimation()) return false;
    EndSpell(t, kSpellBackdrop, linger);
    return true;
}

void Update604(Tavren& t) {
    if (GroundFrame(t) || HoldReached(t, 2, 60) || Ended(t, 0)) return;
    if (FrameStarted(t, 0, 6)) DeclareSpell(t, kAboveHead, DeclareOrder::kFreezeFirst);
    if (FrameStarted(t, 0, 8)) {
        Spawn(t, kObjectLargeBarrier, t.x, t.y, kLayerFront, {0.0f});
        t.PlayCharacterSound(kVoiceBarrier);
    }
}

void Update606(Tavren& t) {
    if (GroundFrame(t) || HoldExceeded(t, 1, 90) || HoldExceeded(t, 2, 70) || Ended(t, 0)) return;
    if (FrameStarted(t, 0, 6)) DeclareSpell(t, kAboveHead, DeclareOrder::kFreezeFirst);
    if (FrameStarted(t, 0, 8)) {
        Spawn(t, kObjectField, t.x, t.y, kLayerFront, {0.0f});
        t.PlayCharacterSound(kVoiceField);
    }
}

void Update609(Tavren& t) {
    if (GroundFrame(t)) return;
    // The barrier ends the hold as soon as its hits are spent.
    if (t.part == 1 && t.actionFlag() == 1) {
        t.NextPart();
        return;
    }
    if (HoldExceeded(t, 1, 40) || HoldExceeded(t, 2, 24) || Ended(t, 0)) return;
    if (FrameStarted(t, 0, 5)) {
        Spawn(t, kObjectHeldBarrier, t.x + 228.0f * t.facing, t.y + 93.0f, kLayerFront,
              {0.0f, 0.0f, 0.0f});
        t.PlayCharacterSound(kVoiceHeldBarrier);
    }
}

void Update610(Tavren& t) {
    if (GroundFrame(t) || HoldExceeded(t, 1, 60) || Ended(t, 120)) return;
    if (FrameStarted(t, 0, 7)) {
        Spawn(t, kObjectGiantOrb, t.x + 280.0f * t.facing, t.y + 93.0f, kLayerFront, {});
        t.PlayCharacterSound(kVoiceGiantOrb);
    }
}

constexpr Tavren::Entry kSpellsFieldsEntries[] = {
    {kSpellBarrier, kSpellBarrier, EnterBarrier, Update604},
    {kSpellField, kSpellField, EnterSpell, Update606},
    {kSpellHeldBarrier, kSpellHeldBarrier, EnterHeldBarrierSpell, Update609},
    {kSpellGiantOrb, kSpellGiantOrb, EnterGiantOrbSpell, Update610},
};

}  // namespace

namespace tavren {

std::span<const Tavren::Entry> FieldSpellActions() {
    return kSpellsFieldsEntries;
}

}  // namespace tavren
