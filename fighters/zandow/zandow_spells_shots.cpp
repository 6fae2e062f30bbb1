// The spell cards that send objects out: the aimed volley of snaking shots of card 202
// (602), the fan of six hovering orbs of card 205 (605), the meteor over the opponent of
// card 206 (606), the reaping strike that walks across the stage of card 207 (607) and the
// pair of whirlpools of card 211 (611); the entries of 612, 613 and 615, which no input of
// Zandow's starts; the system-card actions 695 and 696.
#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/common/card_shown.h"
#include "fighters/zandow/zandow.h"
#include "fighters/zandow/zandow_attack_steps.h"
#include "fighters/zandow/zandow_ids.h"
#include "fighters/zandow/zandow_spell_frame.h"

namespace {

using namespace fighter_kit;
using namespace zandow;

constexpr int kOwnSoundWhirl = 10;
constexpr int kOwnSoundVolleyShot = 14;
constexpr int kOwnSoundReap = 20;
constexpr int kOwnSoundMeteor = 53;
constexpr float kMeteorHeight = 1000.0f;

void EnterVolleySpell(Zandow& t) {
    t.StopMotion();
    t.actionCounter() = 0;
    t.actionCounters[1] = 0;
    t.actionCounters[2] = 0;
}

// 602 and 605: from frame 4, every fifth tick of part 0 a shot while the count lasts.
void RunVolleySpell(Zandow& t) {
    if (t.actionCounter() != 1 || t.part != 0) return;
    std::int16_t& ticks = t.actionCounters[1];
    std::int16_t& n = t.actionCounters[2];
    if (ticks % 5 == 0) {
        t.hitResult = 1;
        t.PlayCharacterSound(kOwnSoundVolleyShot);
        const float x = t.x + 90.0f * t.facing;
        const float y = t.y + 180.0f;
        const float k = static_cast<float>(n);
        if (t.action == 602) {
            t.AimAtOpponent(10.0f, -10.0f);
            if (n < 5) {
                Spawn(t, kObjectSnakeVolley, x, y, kLayerFront,
                      {t.aimAngle() - 18.0f * k + 25.0f, 7.0f, 0.0f});
                ++n;
            }
        } else if (n < 6) {
            Spawn(t, kObjectHoverOrb, x, y, kLayerFront, {15.0f - 60.0f * k, 7.0f, 0.0f});
            ++n;
        }
    }
    ++ticks;
}
void UpdateVolleySpell(Zandow& t) {
    t.FollowFloor();
    ShowZandowBackdrop(t);
    if (StepEndsIn(t, kStand)) return;
    if (FrameStarted(t, 0, 2)) DeclareZandowSpell(t, 0.0f, 140.0f);
    if (FrameStarted(t, 0, 4)) t.actionCounter() = 1;
    RunVolleySpell(t);
}

void UpdateMeteorSpell(Zandow& t) {
    t.FollowFloor();
    ShowZandowBackdrop(t);
    if (StepEndsIn(t, kStand)) return;
    if (FrameStarted(t, 0, 7)) DeclareZandowSpell(t, -102.0f, 164.0f);
    if (FrameStarted(t, 0, 10) && t.target) {
        Spawn(t, kObjectMeteor, t.target->x, kMeteorHeight, kLayerFront, {0.0f, -80.0f, 0.0f});
        t.PlayCharacterSound(kOwnSoundMeteor);
    }
}

void EnterReapSpell(Zandow& t) {
    t.hitResult = 0;
    t.StopMotion();
    t.holdFlag() = 1;
}
void UpdateReapSpell(Zandow& t) {
    t.FollowFloor();
    ShowZandowBackdrop(t);
    if (StepEndsIn(t, kStand)) return;
    if (PartStarted(t, 1)) DeclareZandowSpell(t, -117.0f, 162.0f);
    if (FrameStarted(t, 2, 3)) {
        ShakeCamera(7.0f);
        t.PlayCharacterSound(kOwnSoundReap);
        ThrowRing(t, t.x + 180.0f * t.facing, t.y, 12, 30, 10.0f);
        Spawn(t, kObjectReaper, t.x, t.y, kLayerFront, {0.0f, 0.0f, 0.0f});
    }
}

void EnterWhirlSpell(Zandow& t) {
    t.hitsLeft = 1;
    t.hitResult = 0;
    t.StopMotion();
}
void UpdateWhirlSpell(Zandow& t) {
    t.FollowFloor();
    ShowZandowBackdrop(t);
    if (EndsOrPlayedOut(t)) return;
    if (FrameStarted(t, 0, 5)) DeclareZandowSpell(t, -97.0f, 122.0f);
    if (FrameStarted(t, 0, 10)) {
        const float x = t.x + 200.0f * t.facing;
        Spawn(t, kObjectWhirlpool, x, t.y, kLayerFront, {0.0f, 10.0f, 0.0f});
        Spawn(t, kObjectWhirlpool, x, t.y, kLayerBack, {0.0f, 10.0f, 4.0f});
        t.PlayCharacterSound(kOwnSoundWhirl);
    }
}

// 612 and 615; 613. Only their entries are Zandow's: the common update runs them.
void EnterUnstartedVolley(Zandow& t) {
    t.hitResult = 1;
    t.StopMotion();
    t.actionCounter() = 0;
    t.actionCounters[1] = 0;
    t.actionCounters[3] = 0;
    t.actionCounters[4] = 0;
    t.holdFlag() = 1;
}
void EnterUnstartedHold(Zandow& t) {
    t.hitResult = 0;
    t.holdFlag() = 1;
}

// 695: the system card's burst of light at frame 5.
void UpdateCardBurst(Zandow& t) {
    if (t.FollowFloor()) return;
    if (StepEndsIn(t, kStand)) return;
    if (FrameStarted(t, 0, 5)) card_shown::Show(t);
}

constexpr Zandow::Entry kZandowShotSpellEntries[] = {
    {602, 602, EnterVolleySpell, UpdateVolleySpell},
    {605, 605, EnterVolleySpell, UpdateVolleySpell},
    {606, 606, EnterVolleySpell, UpdateMeteorSpell},
    {607, 607, EnterReapSpell, UpdateReapSpell},
    {611, 611, EnterWhirlSpell, UpdateWhirlSpell},
    {612, 612, EnterUnstartedVolley, nullptr},
    {613, 613, EnterUnstartedHold, nullptr},
    {615, 615, EnterUnstartedVolley, nullptr},
    {695, 695, nullptr, UpdateCardBurst},
    {696, 696, nullptr, UpdateFarStrike},
};

}  // namespace

namespace zandow {

std::span<const Zandow::Entry> ShotSpellActions() {
    return kZandowShotSpellEntries;
}

}  // namespace zandow
