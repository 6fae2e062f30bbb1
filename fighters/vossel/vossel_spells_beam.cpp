// Vossel's beams: 601, declared with the band and a 60-frame freeze while a charge gathers at
// the hand, then a beam 851 held out for 120 ticks that pushes the fighter back as it fires;
// 602, a beam 852 held up and ahead for 91 ticks with a second companion orb behind the
// fighter, shedding streaks every ten ticks.
#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "battle/object/frame_point_position.h"
#include "fighters/vossel/vossel_attack_steps.h"
#include "fighters/vossel/vossel_ids.h"
#include "fighters/vossel/vossel_spell_steps.h"

namespace {
namespace vossel_spells_beam_local {

using namespace vossel;

constexpr int kSoundCharge = 101;
constexpr int kSoundBeam = 102;
constexpr std::int16_t kFiring = 2;
constexpr std::int32_t kBeamTicks = 120;
constexpr std::int32_t kHeldBeamTicks = 121;
constexpr std::int32_t kEffectBeamDust = 127;

void EnterBeam(Vossel& t) {
    t.StopMotion();
}

void FireBeamPieces(Vossel& t) {
    const WorldPoint hand = FramePointPosition(t, kEffectPoint);
    if (t.partTicks % 5 == 0) fighter_kit::SpawnAt(t, kObjectBeam, hand, {0.0f, 0.0f, 6.0f});
    if (t.partTicks % 3 == 0) {
        const float angle = fighter_kit::Roll(160) - 80.0f;
        const float speed = fighter_kit::Roll(45) + 20.0f;
        fighter_kit::SpawnAt(t, kObjectBeam, hand, {angle, speed, 11.0f});
    }
}

void UpdateBeam(Vossel& t) {
    if (t.FollowFloor()) return;
    fighter_kit::ShowSpellBackdrop(t, kSpellBackdrop);
    if (fighter_kit::StepEndsSpell(t)) return;
    if (PartStarted(t, 1)) {
        t.PlayCharacterSound(kSoundCharge);
        fighter_kit::DeclareSpell(t, {114.0f, 137.0f}, fighter_kit::DeclareOrder::kFreezeFirst,
                                  kBandedDeclareFreeze);
        PutUpDeclarationBand(t);
        fighter_kit::SpawnAt(t, kObjectBeam, FramePointPosition(t, kEffectPoint),
                             {0.0f, 0.0f, 7.0f});
    }
    if (PartStarted(t, kFiring)) {
        t.PlayCharacterSound(kSoundBeam);
        t.vx = -10.0f;  // the recoil, easing toward -1
    }
    if (t.part != kFiring) return;
    t.vx = std::min(-1.0f, t.vx + 0.5f);
    FireBeamPieces(t);
    if (t.partTicks >= kBeamTicks) {
        t.vx = 0.0f;
        t.NextPart();
    }
}

void EnterHeldBeam(Vossel& t) {
    t.actionCounters[0] = 0;
    t.actionCounters[1] = 0;
    t.hitResult = 1;
    t.StopMotion();
}

void UpdateHeldBeam(Vossel& t) {
    if (t.FollowFloor()) return;
    fighter_kit::ShowSpellBackdrop(t, kSpellBackdrop);
    if (fighter_kit::StepEndsSpell(t)) return;
    if (FrameStarted(t, 0, 3)) {
        fighter_kit::DeclareSpell(t, {18.0f, 83.0f}, fighter_kit::DeclareOrder::kFreezeFirst);
    }
    if (PartStarted(t, 1)) {
        // A second companion orb behind the fighter, kept to the spell.
        const float orb[] = {0.0f, 0.0f, 0.0f};
        if (CharacterObject* made = t.CreateObject(kObjectCompanion, t.x - 80.0f * t.facing,
                                                   t.y + 130.0f, t.facing, kLayerFront, orb, 3)) {
            KeepToSpell(static_cast<VosselObject&>(*made));
        }
        t.PlayCharacterSound(kSoundSlam);
        for (const float part : {0.0f, 2.0f, 4.0f}) {
            SpawnAhead(t, kObjectHeldBeam, 25.0f, 150.0f, {0.0f, 0.0f, part});
        }
    }
    if (t.part != 1) return;
    if (t.partTicks % 10 == 0 && t.partTicks <= 90) {
        SpawnAhead(t, kObjectHeldBeam, 25.0f, 150.0f, {0.0f, 0.0f, 5.0f});
        fighter_kit::Effect(t, kEffectBeamDust, t.x - 100.0f * t.facing, t.y, t.facing, kLayerBack);
    }
    if (t.partTicks >= kHeldBeamTicks) t.NextPart();
}

constexpr Vossel::Entry kVosselSpellsBeam[] = {
    {601, 601, EnterBeam, UpdateBeam},
    {602, 602, EnterHeldBeam, UpdateHeldBeam},
};

}  // namespace vossel_spells_beam_local
using namespace vossel_spells_beam_local;
}  // namespace

namespace vossel {

std::span<const Vossel::Entry> SpellBeamActions() {
    return kVosselSpellsBeam;
}

}  // namespace vossel
