// The objects of Cradda's summoning spells. The procession 855 (605, 655): a source just off
// the stage sends runners across for 150 ticks, and runners left without it fade. The cannon
// 856 (606, 656): while its spell holds it shoots columns up out of the ground, which burst
// into debris and a blast when the spell moves on. The well's bubbles 862 (612), which carry no
// hits. The great shell 869 (619): in the fighter's hands with its aiming beam and rings; at
// the spell's part 4 the beam fires and the shell throws sparks until part 5.
#include "battle/object/actions/object_program_kit.h"
#include "battle/stage_services.h"
#include "effects/mask_sprite.h"
#include "engine/core/cos_table.h"
#include "fighters/cradda/cradda_ids.h"
#include "fighters/cradda/cradda_object_steps.h"

namespace {
namespace cradda_spell_objects_summons_local {

using namespace cradda;
using object_kit::DrawF;

constexpr std::int16_t kObjectProcession = 855;
constexpr std::int16_t kObjectCannon = 856;
constexpr std::int16_t kObjectWellBubble = 862;
constexpr std::int16_t kObjectShell = 869;
constexpr std::int16_t kObjectShellPiece = 920;  // its pieces (cradda_story_stone_objects.cpp)
constexpr std::uint32_t kGreenAndRed = 0x00FFFF00;

// 855: runners (0, 1), debris (2), half-buried runners (3, 4) and the source (5).
constexpr std::int16_t kSource = 5;

void EnterProcession(CraddaObject& o) {
    object_kit::GotoStartPart(o);
    switch (o.part) {
        case 0:
        case 1:
            // Parts 0 and 1 join the list of the object that made them, if there is one; the
            // half-buried parts 3 and 4 are made as children too but do not join here.
            if (o.parentObject) o.JoinObjectList(o.parentObject);
            o.vx = 33.0f;
            break;
        case 2:
            RandomRotation(o);
            PolarVelocity(o);
            object_kit::SetScale(o, DrawF(75) * 0.01f + 0.75f);
            break;
        case 3:
        case 4:
            RandomRotation(o);
            o.vx = 25.0f;
            object_kit::SetScale(o, DrawF(125) * 0.01f + 1.0f);
            // The mask stands at height 0; UpdateProcession later moves its x along with the
            // runner and leaves its y alone.
            object_kit::PutMask(o, kObjectMask, o.x, 0.0f, 10.0f, 10.0f, o.facing);
            break;
        case kSource:
            o.hitsLeft = 99;
            break;
        default:
            break;
    }
}

// Front runners leave at ticks 0, 20, 40 and so on to 140, as RunSource ends the source at 150
// before calling this; the first is part 0, the others part 1. The half-buried ones come by
// chance, 9 in 100 per call, and stop from tick 120.
void SendRunners(CraddaObject& o) {
    const auto child = [&o](float y, float part, std::int8_t layer) {
        object_kit::SpawnChild(o, kObjectProcession, o.x, y, o.facing, layer, 0.0f, 0.0f, part);
    };
    if (o.partTicks < 120 && object_kit::Draw(100) < 9) {
        const float y = o.y + DrawF(75);
        child(y, object_kit::Draw(100) > 49 ? 4.0f : 3.0f, kLayerBack);
    }
    if (o.partTicks % 20 == 0) child(o.y, o.partTicks == 0 ? 0.0f : 1.0f, kLayerFront);
}

// True when the object ended.
bool RunSource(CraddaObject& o) {
    o.CheckGrazed(0);
    o.CheckBulletClash(0);
    object_kit::ReArm(o, 5, o.counters[0]);
    if (o.partTicks >= 150) {
        object_kit::Die(o);
        return true;
    }
    SendRunners(o);
    return false;
}

// True when the runner faded out.
bool RunRunner(CraddaObject& o) {
    // Without a live source the runner loses its hits, flattens and fades while keeping its vx, so
    // it runs on as it goes; returning here also stops its debris.
    if (!LiveParent(o)) {
        o.hitsLeft = 0;
        o.scaleY *= 0.98f;
        return object_kit::FadeOutDarkening(o, 6, kGreenAndRed);
    }
    o.CheckGrazed(0);
    o.CheckBulletClash(0);
    if (object_kit::Draw(100) < 5) {
        // Debris appears level with the runner or behind it: at x 500 a draw of 40 gives 460
        // facing right (1) and 540 facing left (-1).
        const float x = o.x - static_cast<float>(o.facing) * DrawF(100);
        const float heading = 60.0f - DrawF(60);
        SpawnFrom(o, kObjectProcession, x, o.y, o.facing, heading, DrawF(50) * 0.1f + 10.0f, 2.0f);
    }
    return false;
}

void UpdateProcession(CraddaObject& o) {
    if (o.part != 2 && EndedByClash(o)) return;
    switch (o.part) {
        case 0:
        case 1:
            if (RunRunner(o)) return;
            break;
        case 2:
            o.vy -= 0.5f;
            o.vx *= 0.99f;
            if (object_kit::FadeOutDarkening(o, 10, kGreenAndRed)) return;
            break;
        case 3:
        case 4:
            if (o.mask) o.mask->x = o.x;
            // While the parent lives the && skips FadeOut, so the fade starts when the source is
            // gone.
            if (!LiveParent(o) && object_kit::FadeOut(o, 20)) return;
            break;
        default:
            if (RunSource(o)) return;
            break;
    }
    MoveAndStep(o);
}

// 856: columns (0, 1), debris (2-7), sparks (8), the cannon (9) and the blast (10).
constexpr std::int16_t kCannon = 9;
constexpr std::int16_t kBlast = 10;
// Columns start this far below the cannon; at 38 per update they climb past its height on the 17th
// move (646).
constexpr float kColumnDepth = 630.0f;

// Both of the spell's ids count, and every part of it but 2; the cannon and its columns share this
// test, so they end on the same change of the owner.
bool OwnerFiresCannon(const CraddaObject& o) {
    const std::int16_t action = OwnerAction(o);
    return (action == 606 || action == 656) && o.Owner().part != 2;
}

void EnterCannon(CraddaObject& o) {
    object_kit::GotoStartPart(o);
    if (o.part <= 1) {
        o.hitsLeft = 1;
        object_kit::PutMask(o, kObjectMask, o.x, 0.0f, 20.0f, 20.0f, o.facing);
    } else if (o.part <= 7) {
        RandomRotation(o);
        object_kit::SetScale(o, DrawF(10) * 0.1f + 0.75f);
        PolarVelocity(o);
    } else if (o.part == 8) {
        RandomRotation(o);
        object_kit::SetScale(o, DrawF(10) * 0.1f + 0.75f);
    } else if (o.part == kCannon) {
        SpawnFrom(o, kObjectCannon, o.x, o.y - kColumnDepth, o.facing, 0.0f, 0.0f, 0.0f);
    } else if (o.part == kBlast) {
        o.hitsLeft = 1;
    }
}

// True when the cannon ended with its spell.
bool RunCannon(CraddaObject& o) {
    if (!OwnerFiresCannon(o)) {
        ShakeCamera(15.0f);
        o.PlayCharacterSound(106);
        object_kit::Die(o);
        return true;
    }
    const float angle = DrawF(360);
    const float speed = DrawF(23) + 2.0f;
    const auto layer = static_cast<std::int8_t>(1 - static_cast<int>(SinDeg(-angle)));
    SpawnFrom(o, kObjectCannon, o.x + 150.0f * static_cast<float>(o.facing), o.y, o.facing, angle,
              speed, 8.0f, layer);
    if (o.partTicks % 5 == 0) {
        SpawnFrom(o, kObjectCannon, o.x, o.y - kColumnDepth, o.facing, 0.0f, 0.0f, 1.0f);
    }
    return false;
}

// True when the column ended: it bursts once its spell moves on, and is gone above 1280.
bool RunColumn(CraddaObject& o) {
    // The velocity is set again each update, so the climb is steady: a column starting at y -630
    // passes 1280 on its 51st move, about 449 to the side.
    o.vx = 8.8f;
    o.vy = 38.0f;
    if (!OwnerFiresCannon(o)) {
        // Both live outside the loop because the blast after it is spawned with the heading and
        // speed of the last piece of debris.
        float heading = 0.0f;
        float speed = 0.0f;
        for (int i = 0; i < 6; ++i) {
            const float x = o.x - 150.0f + DrawF(300);
            const float y = o.y - DrawF(200);
            heading = -60.0f - DrawF(60);
            speed = DrawF(10) + 20.0f;
            SpawnFrom(o, kObjectCannon, x, y, o.facing, heading, speed,
                      2.0f + static_cast<float>(i));
        }
        SpawnFrom(o, kObjectCannon, o.x - 31.0f * static_cast<float>(o.facing), o.y - 97.0f,
                  o.facing, heading, speed, 10.0f);
        object_kit::Die(o);
        return true;
    }
    if (o.y <= 1280.0f) return false;
    object_kit::Die(o);
    return true;
}

void UpdateCannon(CraddaObject& o) {
    if (o.part <= 1) {
        if (RunColumn(o)) return;
    } else if (o.part <= 7) {
        o.vy -= 0.5f;
        o.vx *= 0.99f;
        if (object_kit::FadeOut(o, 10)) return;
    } else if (o.part == 8) {
        // params[1] is written next, so at least two parameters must exist by then. The speed in
        // it drops 3 percent per update, 20 to 19.4, and PolarVelocity turns it back into vx and
        // vy.
        object_kit::EnsureParams(o, 2);
        o.params[1] *= 0.97f;
        PolarVelocity(o);
        object_kit::ScaleUp(o, 0.01f);
        if (object_kit::FadeOut(o, 5)) return;
    } else if (o.part == kCannon) {
        if (RunCannon(o)) return;
    } else if (o.partTicks > 1) {
        object_kit::Die(o);
        return;
    }
    MoveAndStep(o);
}

// 862: a rising bubble (0) and a swelling one (1).
void EnterWellBubble(CraddaObject& o) {
    object_kit::GotoStartPart(o);
    object_kit::EnsureParams(o, 2);
    o.rotationZ = o.params[0];
    if (o.part == 0) {
        object_kit::SetAlpha(o, 0);
        object_kit::SetScale(o, 0.5f);
        o.vy = 5.0f;
    } else {
        o.vy = 3.0f;
    }
}

// Once at full alpha it lives 60 more frames, then fades. True when it faded out.
bool RunRisingBubble(CraddaObject& o) {
    object_kit::ScaleUp(o, 0.025f);
    o.vy -= 0.01f;
    // p1 is the phase of the sway, 3 degrees further per update, so one full swing to both sides
    // takes 120 updates.
    o.vx = 4.0f * SinDeg(o.params[1]);
    o.params[1] += 3.0f;
    if (o.counters[0] == 0) {
        object_kit::FadeIn(o, 10);
        return false;
    }
    // The count must stay on the left of the &&: it rises on each call that gets here, and FadeOut
    // is first reached at 61.
    return ++o.counters[1] > 60 && object_kit::FadeOut(o, 6);
}

// It swells to its size p0, wobbling, and pops after 90 ticks. True when it faded out.
bool RunSwellingBubble(CraddaObject& o) {
    if (o.partTicks > 89) {
        o.vx = 0.0f;
        o.vy = 0.0f;
        object_kit::ScaleUp(o, 0.2f);
        return object_kit::FadeOut(o, 20);
    }
    o.values[0] = std::min(o.values[0] + 0.025f, o.params[0]);
    // 4 degrees a tick makes one full wobble in the 90 ticks before the pop. Width and height are
    // a quarter turn apart: at tick 0 they are 1.0 and 1.1 times the size, at tick 45 they are 1.0
    // and 0.9.
    const float t = 4.0f * static_cast<float>(o.partTicks);
    o.scaleX = (1.0f + 0.1f * SinDeg(t)) * o.values[0];
    o.scaleY = (1.0f + 0.1f * SinDeg(t + 90.0f)) * o.values[0];
    o.vy -= 0.01f;
    o.vx = 3.0f * SinDeg(o.params[1]);
    o.params[1] += 2.0f;
    return false;
}

void UpdateWellBubble(CraddaObject& o) {
    if (EndedByClash(o)) return;
    if (o.part == 0 ? RunRisingBubble(o) : RunSwellingBubble(o)) return;
    MoveAndStep(o);
}

// 869: the fired beam (1, 3, 5) and its glows (2, 4, 6), the firing shell (7), rings along the
// beam (9), the aiming beam (10), the shell in the hands (11) and its sparks (12).
constexpr std::int16_t kShellSpell = 619;
constexpr std::int16_t kFiringShell = 7;
constexpr std::int16_t kRing = 9;
constexpr std::int16_t kAimingBeam = 10;
constexpr std::int16_t kHeldShell = 11;
constexpr std::int16_t kFirePart = 4;

void EnterShell(CraddaObject& o) {
    object_kit::GotoStartPart(o);
    // RunRing works on params[1] and params[3], so four must exist whatever the spawner passed.
    object_kit::EnsureParams(o, 4);
    o.rotationZ = o.params[0];
    if (o.part >= 1 && o.part <= 5) o.scaleX = o.part == 4 ? 6.0f : 10.0f;
    if (o.part == 6) o.scaleX = 4.0f;
    if (o.part == kAimingBeam) {
        o.scaleX = 10.0f;
        o.scaleY = 0.0f;
    }
    if (o.part == kHeldShell) {
        const float p0 = o.params[0];
        // All three children take the shell's p0, so the rings run along the beam. For a ring p1
        // is its speed and p3 its growth: with the 0.95 slowdown in RunRing, 5 settles near 100
        // from the shell and 15 near 300.
        const auto child = [&o, p0](float p1, float part, float p3) {
            const float params[] = {p0, p1, part, p3};
            o.CreateChildObject(kObjectShell, o.x, o.y, o.facing, kLayerFront, params, 4);
        };
        child(0.0f, 10.0f, 0.0f);
        child(5.0f, 9.0f, 0.2f);
        child(15.0f, 9.0f, 0.4f);
    }
    if (o.part == 12) object_kit::SetScale(o, DrawF(5) * 0.1f + 0.5f);
}

bool OwnerHoldsShell(const CraddaObject& o) {
    return OwnerAction(o) == kShellSpell;
}

// The shell is placed afresh from the owner on each call: an owner at x 400, y 0 with facing -1
// puts it at 300, 105.
void InTheHands(CraddaObject& o) {
    const Cradda& owner = o.Owner();
    o.x = owner.x + 100.0f * static_cast<float>(owner.facing);
    o.y = owner.y + 105.0f;
}

// The beam let go: no hits, thinner and longer as it fades. True when it faded out.
bool BeamFades(CraddaObject& o) {
    o.hitsLeft = 0;
    o.scaleY *= 0.99f;
    o.scaleX += 0.2f;
    return object_kit::FadeOut(o, 5);
}

void OnParent(CraddaObject& o) {
    // If the parent is gone the object keeps its last position and fades there.
    if (const CharacterObjectExBase* parent = LiveParent(o)) {
        o.x = parent->x;
        o.y = parent->y;
    }
}

// True when the object ended.
bool RunHeldShell(CraddaObject& o) {
    if (!OwnerHoldsShell(o)) return object_kit::FadeOut(o, 10);
    InTheHands(o);
    if (o.partTicks % 2 == 0) {
        const float angle = DrawF(360);
        SpawnFrom(o, kObjectShell, o.x, o.y, o.facing, angle, DrawF(30) * 0.1f + 2.0f, 12.0f);
    }
    // The shell changes part instead of spawning a new object, so the beam and rings still find it
    // as their parent.
    if (o.Owner().part >= kFirePart) o.GotoPart(kFiringShell);
    return false;
}

// True when the object ended.
bool RunFiringShell(CraddaObject& o) {
    if (o.partTicks % 2 == 0) {
        const float angle = DrawF(360);
        SpawnFrom(o, kObjectShellPiece, o.x, o.y, o.facing, angle, DrawF(70) * 0.1f + 10.0f, 12.0f);
    }
    if (!OwnerHoldsShell(o) || o.Owner().part >= 5) return object_kit::FadeOut(o, 10);
    InTheHands(o);
    return false;
}

// True when the object ended.
bool RunAimingBeam(CraddaObject& o) {
    OnParent(o);
    if (!OwnerHoldsShell(o)) return BeamFades(o);
    // The beam widens by 0.005 per update to 0.1, about 20 updates, and gets its hit at full
    // width. It returns here until then, so an owner already at part 4 still has to wait for it.
    if (o.counters[0] == 0) {
        o.scaleY += 0.005f;
        if (o.scaleY >= 0.1f) {
            o.scaleY = 0.1f;
            o.hitsLeft = 1;
            o.counters[0] = 1;
        }
        return false;
    }
    if (object_kit::ReArm(o, 4, o.counters[1])) o.hitsLeft = 1;
    if (o.Owner().part < kFirePart) return false;
    // The same object turns into the fired beam, so its link to the shell carries over; a glow of
    // part 6 is spawned apart on the same heading.
    o.GotoPart(5);
    SpawnFrom(o, kObjectShell, o.x, o.y, o.facing, o.rotationZ, 0.0f, 6.0f);
    o.scaleX = 4.0f;
    o.scaleY = 2.0f;
    // RunFiredBeam hands counters[1] to ReArm again, so it starts from 0 here; the hit and its
    // result are set afresh so that the aiming beam's last contact is not carried over.
    o.counters[0] = 0;
    o.counters[1] = 0;
    o.PlayCharacterSound(11);
    o.hitsLeft = 1;
    o.hitResult = 0;
    return false;
}

// True when the object ended.
bool RunFiredBeam(CraddaObject& o) {
    OnParent(o);
    if (!OwnerHoldsShell(o) || o.Owner().part > kFirePart) return BeamFades(o);
    o.CheckGrazed(0);
    o.CheckBulletClash(0);
    if (object_kit::ReArm(o, 4, o.counters[1])) o.hitsLeft = 1;
    return false;
}

// True when the object ended.
bool RunRing(CraddaObject& o) {
    const CharacterObjectExBase* parent = LiveParent(o);
    // The push outwards is given once: counters[0] blocks a repeat, which would put both values
    // back to full each update and stop the ring from slowing.
    if (o.counters[0] == 0 && OwnerHoldsShell(o) && o.Owner().part >= kFirePart) {
        o.params[3] = 0.75f;
        o.params[1] = 7.0f;
        o.counters[0] = 1;
    }
    const bool fading = o.counters[0] != 0 || !parent;
    o.values[0] += o.params[1];
    o.params[1] *= fading ? 0.9f : 0.95f;
    object_kit::ScaleUp(o, o.params[3]);
    o.params[3] *= fading ? 0.95f : 0.8f;
    if (parent) {
        // The facing mirrors x alone. With p0 at -30, a distance of 100 and facing 1, the ring
        // stands 86.6 ahead of the shell and 50 above it.
        o.x = parent->x + static_cast<float>(o.facing) * CosDeg(-o.params[0]) * o.values[0];
        o.y = parent->y + SinDeg(-o.params[0]) * o.values[0];
    }
    return fading && object_kit::FadeOut(o, 5);
}

void UpdateShell(CraddaObject& o) {
    bool ended = false;
    switch (o.part) {
        case 1:
        case 3:
        case 5:
            ended = RunFiredBeam(o);
            break;
        case 2:
        case 4:
        case 6:
            o.scaleY += 0.2f;
            o.scaleX += 0.05f;
            ended = object_kit::FadeOut(o, 5);
            break;
        case kFiringShell:
            ended = RunFiringShell(o);
            break;
        case kRing:
            ended = RunRing(o);
            break;
        case kAimingBeam:
            ended = RunAimingBeam(o);
            break;
        case kHeldShell:
            ended = RunHeldShell(o);
            break;
        case 12:
            o.params[1] *= 0.95f;
            PolarVelocity(o);
            object_kit::ScaleBy(o, 0.98f);
            // The spark keeps its alpha through tick 9 and fades from tick 10, while it shrinks 2
            // percent and slows 5 percent per update.
            ended = o.partTicks > 9 && object_kit::FadeOut(o, 10);
            break;
        default:
            break;
    }
    if (ended) return;
    // The held parts stand where their program put them.
    if (o.part == kHeldShell || o.part == kFiringShell || o.part == kRing) {
        object_kit::StepOrDie(o);
        return;
    }
    MoveAndStep(o);
}

constexpr CraddaObject::Entry kSummonSpellObjects[] = {
    {kObjectProcession, kObjectProcession, EnterProcession, UpdateProcession},
    {kObjectCannon, kObjectCannon, EnterCannon, UpdateCannon},
    {kObjectWellBubble, kObjectWellBubble, EnterWellBubble, UpdateWellBubble},
    {kObjectShell, kObjectShell, EnterShell, UpdateShell},
};

}  // namespace cradda_spell_objects_summons_local
using namespace cradda_spell_objects_summons_local;
}  // namespace

namespace cradda {

std::span<const CraddaObject::Entry> SummonSpellObjects() {
    // The span just points at the table, which stays in place for the whole run because it has
    // static storage.
    return kSummonSpellObjects;
}

}  // namespace cradda
