// Orvane's spell cards that rain gaps over the stage, on the ground and in the air: the gaps
// that throw pieces (606, 656), the gaps with lines that fall on the opponent (607, 657) and
// the gaps with eyes (608, 658).
#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/orvane/orvane.h"
#include "fighters/orvane/orvane_ids.h"
#include "fighters/orvane/orvane_spell_frame.h"

namespace {

using namespace fighter_kit;
using namespace orvane;

constexpr int kOwnSoundGap = 21;
// The drops come while the drop counter is below this.
constexpr std::int16_t kLastDrop = 61;

// The counters of these spells: the drop counter (607: the firing flag), the frame counter
// and the shot counter; the float work value is the index handed to each object.
std::int16_t& DropCounter(Orvane& t) {
    return t.actionCounters[0];
}
std::int16_t& FrameCounter(Orvane& t) {
    return t.actionCounters[1];
}
std::int16_t& ShotCounter(Orvane& t) {
    return t.actionCounters[2];
}

void EnterRain(Orvane& t) {
    t.StopMotion();
    t.actionParam() = 0.0f;
    for (std::int16_t& counter : t.actionCounters) counter = 0;
    t.hitResult = 0;
}

bool IsAirForm(const Orvane& t) {
    return t.action >= 650;
}

// The frame of every form: the backdrop (the air forms only until they fall), the floor (606
// stays where it is) or the air forms' fall in the parts from `fallPart`, its gravity from
// frame `fallFrame`, and the landing part. False when the frame stops.
bool RainGoesOn(Orvane& t, int landingPart, int fallPart, int fallFrame) {
    if (!IsAirForm(t) || t.part <= 3) ShowSpellBackdrop(t, kOrvaneBackdrop);
    if (!IsAirForm(t)) {
        if (t.action != 606 && t.FollowFloor()) return false;
        return !StepEndsSpell(t);
    }
    if (t.part >= landingPart) {
        if (t.FollowFloor()) return false;
    } else if (t.part >= fallPart) {
        t.vy -= t.gravity;
        if (t.IsLanding()) {
            PutOnFloor(t);
            t.StopMotion();
            t.GotoPart(static_cast<std::int16_t>(landingPart));
        }
    }
    if (StepEndsSpell(t)) return false;
    if (FrameStarted(t, fallPart, fallFrame)) t.gravity = t.action == 657 ? 0.5f : 0.25f;
    return true;
}

// 606, 656, 608, 658: after the declaration the drop counter counts every frame; a gap
// comes on every `every`-th count below 61.
void Rain(Orvane& t, int every, void (*drop)(Orvane&)) {
    if (DropCounter(t) == 0) return;
    ++DropCounter(t);
    if (DropCounter(t) < kLastDrop && DropCounter(t) % every == 0) {
        t.PlayCharacterSound(kOwnSoundGap);
        drop(t);
        t.actionParam() += 1.0f;
    }
}
void DropPieceGap(Orvane& t) {
    const float down = Roll(400);
    const float back = Roll(300);
    Spawn(t, kObjectPieceGap, t.x + (100.0f - back) * t.facing, t.y + 350.0f - down, kLayerBack,
          {0.0f, t.actionParam(), 0.0f});
}
void DropEyeGap(Orvane& t) {
    const float y = 100.0f + Roll(480);
    const float x = 100.0f + Roll(1080);
    Spawn(t, kObjectSpellEye, x, y, kLayerBack, {0.0f, t.actionParam(), 0.0f});
}

void UpdateRain(Orvane& t) {
    const bool eyes = t.action == 608 || t.action == 658;
    if (!RainGoesOn(t, 5, 3, 4)) return;
    Rain(t, eyes ? 5 : 2, eyes ? DropEyeGap : DropPieceGap);
    if (FrameStarted(t, 0, 3)) {
        DeclareSpell(t, {-114.0f, 172.0f}, DeclareOrder::kFreezeFirst);
        DropCounter(t) = 1;
    }
    if (HoldReached(t, 1, 40)) return;
    HoldReached(t, 2, eyes ? 20 : 80);
}

// 607 and 657: four gaps with lines, the first on the opponent, the others scattered about
// it (657: only on the side of growing x), one every fifth frame.
void DropLineGap(Orvane& t) {
    const Character* opponent = t.target;
    if (!opponent) return;
    float x = opponent->x;
    float y = opponent->y + 100.0f;
    if (ShotCounter(t) > 0) {
        x = opponent->x + (t.action == 607 ? -320.0f : 0.0f) + Roll(640);
        x = std::clamp(x, 80.0f, 1200.0f);
        y = std::clamp(Roll(480) - 140.0f, -50.0f, 680.0f);
    }
    t.PlayCharacterSound(kOwnSoundGap);
    Spawn(t, kObjectSpellLines, x, y, kLayerFront, {0.0f, 0.0f, 0.0f});
}
void UpdateRainLines(Orvane& t) {
    if (!RainGoesOn(t, 1, 0, 8)) return;
    if (PartStarted(t, 1) && t.action == 607) {
        t.SetAction(kStand);
        return;
    }
    if (PartStarted(t, 1) && !t.IsOnGround()) {
        t.SetAction(kFall);
        return;
    }
    if (FrameStarted(t, 0, 4)) DeclareSpell(t, {-8.0f, 141.0f}, DeclareOrder::kFreezeFirst);
    if (FrameStarted(t, 0, 5)) DropCounter(t) = 1;
    if (DropCounter(t) == 0) return;
    if (++FrameCounter(t) % 5 != 0) return;
    if (ShotCounter(t) < 4) DropLineGap(t);
    ++ShotCounter(t);
}

constexpr Orvane::Entry kRainEntries[] = {
    {606, 606, EnterRain, UpdateRain},      {607, 607, EnterRain, UpdateRainLines},
    {608, 608, EnterRain, UpdateRain},      {656, 656, EnterRain, UpdateRain},
    {657, 657, EnterRain, UpdateRainLines}, {658, 658, EnterRain, UpdateRain},
};

}  // namespace

namespace orvane {

std::span<const Orvane::Entry> RainSpellActions() {
    return kRainEntries;
}

}  // namespace orvane
