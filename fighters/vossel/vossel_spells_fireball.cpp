// Vossel's fireball 605 (on the ground) and 655 (in the air): declared as part 1 begins with
// a glow gathering at the hand, then a fireball 855 held and growing there for 120 ticks of
// part 2 and thrown down ahead as part 3 reaches frame 2 (the fireball times its own throw).
// The air form hangs while it casts and falls again from frame 10 of part 3.
#include "battle/fighter_kit/fighter_kit.h"
#include "battle/object/frame_point_position.h"
#include "fighters/vossel/vossel_attack_steps.h"
#include "fighters/vossel/vossel_ids.h"
#include "fighters/vossel/vossel_spell_steps.h"

namespace {
namespace vossel_spells_fireball_local {

using namespace vossel;

constexpr int kSoundGather = 105;
constexpr std::int16_t kHold = 2;
constexpr std::int32_t kHoldTicks = 120;
constexpr std::int16_t kAirLanding = 4;

void EnterFireball(Vossel& t) {
    t.StopMotion();
}

// The timeline both forms share.
void RunFireballTimeline(Vossel& t) {
    if (PartStarted(t, 1)) {
        fighter_kit::DeclareAtHand(t);
        SpawnAhead(t, kObjectGreatFireball, 40.0f, 220.0f, {0.0f, 0.0f, 4.0f});
        t.PlayCharacterSound(kSoundGather);
    }
    if (PartStarted(t, kHold)) {
        fighter_kit::SpawnAt(t, kObjectGreatFireball, FramePointPosition(t, kEffectPoint),
                             {0.0f, 0.4f, 0.0f});
    }
    if (t.part == kHold && t.partTicks >= kHoldTicks) t.NextPart();
}

void UpdateGroundFireball(Vossel& t) {
    if (t.FollowFloor()) return;
    fighter_kit::ShowSpellBackdrop(t, kSpellBackdrop);
    if (fighter_kit::StepEndsSpell(t)) return;
    RunFireballTimeline(t);
}

void UpdateAirFireball(Vossel& t) {
    if (RunAirSpellFrame(t, kAirLanding)) return;
    RunFireballTimeline(t);
    if (FrameStarted(t, 3, 10)) t.gravity = 0.5f;
}

constexpr Vossel::Entry kVosselSpellsFireball[] = {
    {605, 605, EnterFireball, UpdateGroundFireball},
    {655, 655, EnterFireball, UpdateAirFireball},
};

}  // namespace vossel_spells_fireball_local
using namespace vossel_spells_fireball_local;
}  // namespace

namespace vossel {

std::span<const Vossel::Entry> SpellFireballActions() {
    return kVosselSpellsFireball;
}

}  // namespace vossel
