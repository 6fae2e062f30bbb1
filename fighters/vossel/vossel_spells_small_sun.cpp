// Vossel's small sun 603 (on the ground) and 653 (in the air): declared as part 1 begins with
// a sun 853 set high over the fighter, its ring of twelve balls spreading out, launched at
// the opponent as the fighter reaches frame 2 of part 3. The air form hangs while it casts
// and falls again from frame 10 of part 3.
#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/vossel/vossel_attack_steps.h"
#include "fighters/vossel/vossel_ids.h"
#include "fighters/vossel/vossel_spell_steps.h"

namespace {
namespace vossel_spells_small_sun_local {

using namespace vossel;

constexpr int kSoundRise = 117;
constexpr int kSoundSunLaunch = 103;
constexpr std::int16_t kThrow = 3;
constexpr std::int16_t kAirLanding = 4;

void EnterSmallSun(Vossel& t) {
    t.hitResult = 1;
    t.StopMotion();
}

void Declare(Vossel& t) {
    fighter_kit::DeclareAtHand(t);
    SpawnAhead(t, kObjectSmallSun, 40.0f, 320.0f, {0.0f, 0.0f, 0.0f});
}

void UpdateGroundSmallSun(Vossel& t) {
    if (t.FollowFloor()) return;
    fighter_kit::ShowSpellBackdrop(t, kSpellBackdrop);
    if (fighter_kit::StepEndsSpell(t)) return;
    if (PartStarted(t, 1)) {
        Declare(t);
        t.PlayCharacterSound(kSoundRise);
    }
    if (FrameStarted(t, kThrow, 2)) t.PlayCharacterSound(kSoundSunLaunch);
}

void UpdateAirSmallSun(Vossel& t) {
    if (RunAirSpellFrame(t, kAirLanding)) return;
    if (PartStarted(t, 1)) Declare(t);
    if (FrameStarted(t, kThrow, 2)) t.PlayCharacterSound(kSoundSunLaunch);
    if (FrameStarted(t, kThrow, 10)) t.gravity = 0.5f;
}

constexpr Vossel::Entry kVosselSpellsSmallSun[] = {
    {603, 603, EnterSmallSun, UpdateGroundSmallSun},
    {653, 653, EnterSmallSun, UpdateAirSmallSun},
};

}  // namespace vossel_spells_small_sun_local
using namespace vossel_spells_small_sun_local;
}  // namespace

namespace vossel {

std::span<const Vossel::Entry> SpellSmallSunActions() {
    return kVosselSpellsSmallSun;
}

}  // namespace vossel
