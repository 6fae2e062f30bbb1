// Wirrac's spell card 201: the grab 601. A hold that catches the opponent (part 0), keeps it
// in the held pose under a chain of explosions 851 (part 1) and knocks it away at 1:3 with a
// blow that also takes its weather away for 1200 frames. A miss plays part 0 out and stands.
#include "battle/fighter_kit/fighter_kit.h"
#include "battle/stage_services.h"
#include "fighters/wirrac/wirrac_attack_steps.h"
#include "fighters/wirrac/wirrac_ids.h"
#include "fighters/wirrac/wirrac_spell_steps.h"

namespace {
namespace wirrac_spells_grab_local {

using namespace fighter_kit;
using namespace wirrac;

constexpr std::int16_t kHeldPose = 102;
constexpr std::int16_t kBlownAway = 74;
constexpr std::int32_t kCaught = 1;
constexpr std::int32_t kStrongWeather = 1;
constexpr std::int32_t kBlowDamage = 2000;
constexpr std::int32_t kStrongBlowDamage = 2500;
constexpr std::int32_t kBlowProration = 800;
constexpr std::int16_t kWeatherTakenFrames = 1200;
constexpr int kSoundCatch = 51;
constexpr int kSoundBlow = 52;

// The opponent held where it stands, the explosions begun 100 above it.
void Catch(Wirrac& t) {
    t.NextPart();
    Character* foe = t.target;
    if (!foe) return;
    foe->SetAction(kHeldPose);
    foe->StopMotion();
    const float params[] = {0.0f, 4.0f, 0.0f};
    t.CreateObject(kObjectExplosion, foe->x, foe->y + 100.0f, 1, kLayerFront, params, 3);
    t.PlayCharacterSound(kSoundCatch);
}

// A quarter more under the weather 1 of the fighter's own, unless its weather is overridden.
std::int32_t BlowDamage(const Wirrac& t) {
    const bool strong = t.weatherSuppressTimer == 0 && t.weather == kStrongWeather;
    return strong ? kStrongBlowDamage : kBlowDamage;
}

void Blow(Wirrac& t) {
    t.DealDirectDamage(BlowDamage(t), kBlowProration, 1, true);
    Character* foe = t.target;
    if (foe) {
        foe->knockbackX = 24.0f;
        foe->knockbackY = 15.0f;
        foe->SetAction(kBlownAway);
    }
    t.PlayCharacterSound(kSoundBlow);
    ShakeCamera(10.0f);
    if (foe) foe->weatherSuppressTimer = kWeatherTakenFrames;
}

void UpdateGrabSpell(Wirrac& t) {
    ShowSpellBackdrop(t, kSpellBackdrop);
    if (t.FollowFloor()) return;
    if (t.part == 0 && t.hitResult == kCaught) {
        Catch(t);
        return;
    }
    if (StepEnds(t, kStand, kStand)) return;
    if (FrameStarted(t, 0, 3)) Declare(t, 50.0f, 110.0f);
    if (FrameStarted(t, 0, 6)) ChunkBurstAhead(t, 12, 30.0f, 110.0f, 20.0f, kAuraOtherDust);
    if (FrameStarted(t, 1, 3)) Blow(t);
}

constexpr Wirrac::Entry kWirracGrabSpell[] = {
    {601, 601, EnterSpell, UpdateGrabSpell},
};

}  // namespace wirrac_spells_grab_local
using namespace wirrac_spells_grab_local;
}  // namespace

namespace wirrac {

std::span<const Wirrac::Entry> GrabSpellActions() {
    return kWirracGrabSpell;
}

}  // namespace wirrac
