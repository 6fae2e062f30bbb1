#include "fighters/tavren/tavren_spell_frame.h"

#include "battle/fighter_kit/action_steps.h"
#include "battle/floor_table.h"
#include "effects/common_sound.h"
#include "fighters/tavren/tavren.h"
#include "fighters/tavren/tavren_ids.h"
#include "fighters/tavren/tavren_spell_ids.h"

namespace tavren {

using namespace fighter_kit;

namespace {

constexpr int kBackdropPicture = 6;
constexpr std::int16_t kBackdropFrames = 2;
constexpr std::int16_t kDeclareFreeze = 40;
constexpr std::int32_t kCardNameFrames = 60;

void SpendCard(Tavren& t) {
    t.UseCard(0, 0, kCardNameFrames);
    t.ApplyCardWeather();
    t.AdvanceWeatherForecast();
}

void Announce(Tavren& t, DeclarePoint at) {
    t.FreezeOpponent(kDeclareFreeze);
    PlayCommonSound(kSoundDeclare);
    Effect(t, kEffectDeclare, t.x + at.ahead * t.facing, t.y + at.up);
}

}  // namespace

void EnterSpell(Tavren& t) {
    t.actionCounter() = 0;
    t.actionTimer() = 0;
    t.hitResult = 1;
    t.StopMotion();
    t.hitChainLatch = 1;
}

void ShowSpellBackdrop(Tavren& t) {
    t.ShowSpellBackground(kBackdropPicture, kBackdropFrames);
}

void DeclareSpell(Tavren& t, DeclarePoint at, DeclareOrder order) {
    if (order == DeclareOrder::kCardFirst) {
        SpendCard(t);
        Announce(t, at);
    } else {
        Announce(t, at);
        SpendCard(t);
    }
}

bool HoldExceeded(Tavren& t, int part, std::int32_t limit) {
    if (t.part != part || t.partTicks <= limit) return false;
    t.NextPart();
    return true;
}

bool HoldReached(Tavren& t, int part, std::int32_t limit) {
    if (t.part != part || t.partTicks < limit) return false;
    t.NextPart();
    return true;
}

bool LandIn(Tavren& t, int landPart) {
    if (!t.IsLanding()) return false;
    t.StopMotion();
    PutOnFloor(t);
    t.GotoPart(static_cast<std::int16_t>(landPart));
    return true;
}

bool FallAndLand(Tavren& t, int landPart) {
    t.vy -= t.gravity;
    return LandIn(t, landPart);
}

void EndSpell(Tavren& t, std::int16_t linger) {
    t.SetAction(kStand);
    if (linger > 0) t.ShowSpellBackground(kBackdropPicture, linger);
}

bool FallIfAirborneAt(Tavren& t, int part) {
    if (!PartStarted(t, part) || FloorHeightAt(t.x) >= t.y) return false;
    t.SetAction(kFall);
    return true;
}

}  // namespace tavren
