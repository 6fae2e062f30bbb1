// The objects of the other spells: the hovering orbs 855 of the fan of six; the meteor 856
// falling on the opponent; the reaping strike 857 that walks across the stage and frees
// healing souls; the whirlpool 861 that strikes and leaves slowing water.
#include <cmath>

#include "battle/fighter_kit/action_steps.h"
#include "engine/core/random.h"
#include "fighters/zandow/zandow.h"
#include "fighters/zandow/zandow_ids.h"
#include "fighters/zandow/zandow_object.h"
#include "fighters/zandow/zandow_object_steps.h"

namespace {

using namespace zandow;
using namespace object_kit;
using Object = ZandowObject;

constexpr int kOwnSoundMeteorLands = 54;
constexpr int kOwnSoundReapStep = 20;
constexpr float kStageRight = 1280.0f;

// A missing target counts as still standing, so the owner's health alone decides then.
bool EitherKnockedOut(const Object& o) {
    return o.Owner().hp < 1 || (o.target && o.target->hp < 1);
}

// 855: part 0 hovers after the opponent for up to 900 ticks; the window turns it into the
// striking part 2.
void EnterHoverOrb(Object& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    switch (o.part) {
        case 0:
            o.AttachRibbonTrail(kObjectMineTrail, 20.0f, 30, 2, 2);
            o.SetVelocityPolar(o.params[0], o.params[1]);
            break;
        case 1:
            o.SetVelocityPolar(o.params[0], o.params[1]);
            o.rotationZ = RandomTurn();
            SetScale(o, 1.25f);
            break;
        case 2:
            o.hitsLeft = 1;
            // The striking orb is drawn along the heading passed to it; it is given no velocity
            // here.
            o.rotationZ = o.params[0];
            break;
        default:
            break;
    }
}
// The window is served first, so an orb on its last tick can still strike. Both other endings
// burst into eight, but only the one by age leaves an afterglow.
bool HoverOrbFrame(Object& o) {
    if (o.SpawnFollowUps()) {
        Die(o);
        return false;
    }
    HoverSteer(o);
    if (o.partTicks >= 900) {
        BurstOfEight(o, kObjectHoverOrb, BurstSpeed::kSlow, 1);
        SpawnHere(o, kObjectAfterglow, o.vx, o.vy, 0.0f);
        Die(o);
        return false;
    }
    if (EitherKnockedOut(o)) {
        BurstOfEight(o, kObjectHoverOrb, BurstSpeed::kSlow, 1);
        Die(o);
        return false;
    }
    return true;
}
bool RunHoverOrbPart(Object& o) {
    switch (o.part) {
        case 0:
            return HoverOrbFrame(o);
        case 1:
            return SparkDrift(o);
        case 2:
            return Linger(o, 15);
        default:
            return true;
    }
}
void UpdateHoverOrb(Object& o) {
    if (EndedByResult(o) || OutsideWideField(o)) {
        Die(o);
        return;
    }
    if (RunHoverOrbPart(o)) StepEndingAtParts1And2(o);
}

// 856: part 0 the meteor, 1 and 3 sparks, 2 and 4 flashes.
void EnterMeteor(Object& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    switch (o.part) {
        case 0:
            o.hitsLeft = 1;
            o.vy = o.params[1];
            break;
        case 1:
            SetScale(o, static_cast<float>(RandomInt(25)) * 0.1f + 1.0f);
            // Each spark draws its own time before it fades, 10 to 29 ticks, so a shower thins out
            // gradually.
            o.counters[0] = static_cast<std::int16_t>(RandomInt(20) + 10);
            o.rotationZ = RandomTurn();
            break;
        case 2:
            o.values[0] = 1.0f;
            break;
        case 3:
            SetScale(o, static_cast<float>(RandomInt(15)) * 0.1f + 1.0f);
            o.counters[0] = static_cast<std::int16_t>(RandomInt(20) + 10);
            o.rotationZ = RandomTurn();
            o.values[1] = static_cast<float>(RandomInt(8)) - 4.0f;
            break;
        case 4:
            o.values[0] = 0.6f;
            break;
        default:
            break;
    }
}
// Runs once a tick while the meteor falls. The spark and the flash come before the landing test,
// so the landing tick gets its spark too.
bool MeteorFall(Object& o) {
    const float x = o.x + 30.0f - static_cast<float>(RandomInt(60));
    const float y = o.y + 30.0f - static_cast<float>(RandomInt(60));
    const float heading = RandomTurn();
    const float speed = static_cast<float>(RandomInt(50)) * 0.01f + 5.0f;
    Spawn(o, kObjectMeteor, x, y, o.facing, kLayerFront, heading, speed, 1.0f);
    if (o.partTicks % 2 == 0) SpawnHere(o, kObjectMeteor, o.params[0], 0.0f, 4.0f);
    if (!o.IsLanding()) {
        // Moves the meteor by hand, since UpdateMeteor does not call Move for part 0; only its
        // height changes.
        o.y += o.vy;
        return true;
    }
    // The landing happens once, because the meteor dies at the end of it. The shake, the sound and
    // the spray of eight sparks mark the spot, with the flash on the back layer behind them.
    ShakeCamera(5.0f);
    o.Owner().PlayCharacterSound(kOwnSoundMeteorLands);
    for (int i = 0; i < 8; ++i) {
        const float spray = static_cast<float>(-fighter_kit::RollSigned(160) - 10);
        const float fast = static_cast<float>(RandomInt(200)) * 0.01f + 20.0f;
        SpawnHere(o, kObjectMeteor, spray, fast, 1.0f);
    }
    Spawn(o, kObjectMeteor, o.x, o.y, o.facing, kLayerBack, 0.0f, 0.0f, 2.0f);
    Die(o);
    return false;
}
bool RunMeteorPart(Object& o) {
    switch (o.part) {
        case 0:
            return MeteorFall(o);
        case 1:
            // The speed decays before it is used, so a spark of speed 20 already flies at 19 on
            // its first tick.
            o.params[1] *= 0.95f;
            o.SetVelocityPolar(o.params[0], o.params[1]);
            if (o.partTicks >= o.counters[0]) {
                ScaleBy(o, 0.98f);
                if (FadeOut(o, 5)) return false;
            }
            Move(o);
            return true;
        case 2:
        case 4:
            return FlashOut(o);
        case 3:
            o.params[1] *= 0.95f;
            o.SetVelocityPolar(o.params[0], o.params[1]);
            // Turns by up to 4 degrees a tick either way, and the turn dies away at the same 5
            // percent a tick as the speed.
            o.rotationZ += o.values[1];
            o.values[1] *= 0.95f;
            ScaleUp(o, 0.005f);
            if (FadeOut(o, 5)) return false;
            Move(o);
            return true;
        default:
            return true;
    }
}
void UpdateMeteor(Object& o) {
    if (EndedByResult(o)) {
        Die(o);
        return;
    }
    if (RunMeteorPart(o)) StepOrDie(o);
}

// 857: part 0 the strike, 1 a soul, 2 the burst that frees seven souls, 3 a soul's spark.
void EnterReaper(Object& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    switch (o.part) {
        case 0:
            // Each strike in the walk is a new object with its own hit, so one that connects does
            // not use up those after it.
            o.hitsLeft = 1;
            SetScale(o, static_cast<float>(RandomInt(30)) * 0.01f + 0.9f);
            break;
        case 1:
            o.SetVelocityPolar(o.params[0], o.params[1]);
            SetScale(o, 1.5f);
            o.values[0] = static_cast<float>(RandomInt(75)) * 0.01f + 0.25f;
            break;
        case 2:
            // Seven souls whatever the skill level, with speeds from 6 to 13. They start in part 1
            // and free no more.
            for (int i = 0; i < 7; ++i) {
                const float heading = RandomTurn();
                const float speed = static_cast<float>(RandomInt(8) + 6);
                SpawnHere(o, kObjectReaper, heading, speed, 1.0f);
            }
            break;
        case 3:
            o.SetVelocityPolar(o.params[0], o.params[1]);
            SetScale(o, 1.5f);
            break;
        default:
            break;
    }
}
// At frame 6 the strike walks on: a new one 150 ahead while still inside the stage.
void WalkOn(Object& o) {
    // Tests where this strike stands, not where the next will. Facing right, one at 1200 still
    // sends a strike to 1350, and that one finds itself past 1280 and ends the walk.
    const bool inside = o.facing > 0 ? o.x < kStageRight : o.x > 0.0f;
    if (!inside) return;
    Spawn(o, kObjectReaper, o.x + 150.0f * o.facing, o.y, o.facing, kLayerFront, 0.0f, 0.0f, 0.0f);
    o.Owner().PlayCharacterSound(kOwnSoundReapStep);
    for (int k = 0; k < 12; ++k) {
        // Each piece gets its own slice of 30 degrees, from 30 to 59 for the first up to 360 to
        // 389 for the last, so the ring has no large gap yet is uneven.
        const float heading = static_cast<float>(30 + 30 * k + RandomInt(30));
        // Headings up to 180 are drawn in front and the rest behind, so the ring seems to surround
        // the strike.
        const std::int8_t layer = heading >= 0.0f && heading <= 180.0f ? kLayerFront : kLayerBack;
        Spawn(o, kObjectDebris, o.x + 180.0f * o.facing, o.y, o.facing, layer, heading, 10.0f,
              2.0f);
    }
}
bool Reap(Object& o) {
    if (o.CheckOwnerHit(0, 4, 5)) {
        Die(o);
        return false;
    }
    // Only a result of 1 frees souls here, and the counter keeps it to one burst per strike,
    // though the result can stay set for many ticks.
    if (o.counters[0] == 0 && o.hitResult == 1 && o.target) {
        Spawn(o, kObjectReaper, o.target->x, o.target->y + 100.0f, o.facing, kLayerFront, 0.0f,
              0.0f, 2.0f);
        o.counters[0] = 1;
    }
    o.CheckGrazed(0);
    // True for one tick of the strike's animation, so each strike has at most one successor.
    // Letting it hold longer would multiply them.
    if (o.frame == 6 && o.frameTimer == 0) WalkOn(o);
    return true;
}
constexpr SoulRules kReapedSoul = {0.92f, 1.0f, 2.0f, 25, 180};
bool RunReaperPart(Object& o) {
    switch (o.part) {
        case 0:
            return Reap(o);
        case 1:
            return HomingSoul(o, kReapedSoul);
        case 2:
            ScaleBy(o, 0.97f);
            return !FadeOut(o, 15);
        case 3:
            ScaleBy(o, 0.99f);
            o.SetVelocityPolar(o.params[0], o.params[1]);
            o.params[1] *= 0.97f;
            return !FadeOut(o, 10);
        default:
            return true;
    }
}
void UpdateReaper(Object& o) {
    if (EndedByResult(o)) {
        Die(o);
        return;
    }
    // Part 1 may have ended itself, so nothing moves or steps the object after a false.
    if (!RunReaperPart(o)) return;
    Move(o);
    StepEndingAtParts1And2(o);
}

// 861: part 0 the rising swirl, 1 the impact (four hits, re-armed every third contact
// tick), 2 and 3 the water, 4 a flash.
void EnterWhirlpool(Object& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    if (o.part == 1) {
        o.hitsLeft = 4;
        o.values[0] = 1.0f;
    } else if (o.part == 4) {
        o.values[0] = 0.5f;
    }
}
bool Impact(Object& o) {
    o.CheckGrazed(0);
    // After 30 ticks the hits are taken away, so the opening pool no longer strikes while it plays
    // on.
    if (o.partTicks >= 30) o.hitsLeft = 0;
    // The count runs only while a result is set. On the third such tick the result is cleared,
    // which lets the next of the four hits land.
    if (o.hitResult != 0 && ++o.counters[4] >= 3) {
        o.counters[4] = 0;
        o.hitResult = 0;
    }
    return OpenPool(o, 1.0f);
}
// Two waters share this: part 2 lasts 360 ticks and slows the opponent, part 3 lasts 180 and is
// only seen.
bool Water(Object& o) {
    ScrollWater(o, 1.0f);
    const bool lower = o.part == 2;
    const std::int32_t life = lower ? 360 : 180;
    const bool targetDown = lower && o.target && o.target->hp < 1;
    // A latch: once the water starts to go it keeps going. The lower water also goes early when
    // the opponent is knocked out.
    if (o.counters[0] == 0 && (o.partTicks >= life || targetDown)) o.counters[0] = 1;
    if (o.counters[0] != 0) {
        o.scaleX *= 0.98f;
        return !FadeOut(o, 5);
    }
    Character* opponent = o.target;
    // Set anew each tick while the opponent is within 100 to either side; height does not matter.
    // Fading water returns above, so it slows nobody.
    if (lower && opponent && std::abs(opponent->x - o.x) <= 100.0f) opponent->moveFactorX = 0.1f;
    return true;
}
bool RunWhirlpoolPart(Object& o) {
    switch (o.part) {
        case 0:
            ScaleBy(o, 0.9f);
            // Tick 15 comes once, so one impact is spawned. By then the swirl has shrunk to about
            // a fifth of its size, and it fades out while the impact takes over.
            if (o.partTicks == 15) SpawnHere(o, kObjectWhirlpool, 0.0f, 0.0f, 1.0f);
            return o.partTicks < 15 || !FadeOut(o, 10);
        case 1:
            return Impact(o);
        case 2:
        case 3:
            return Water(o);
        case 4:
            return FlashOut(o);
        default:
            return true;
    }
}
void UpdateWhirlpool(Object& o) {
    if (EndedByResult(o)) {
        Die(o);
        return;
    }
    if (RunWhirlpoolPart(o)) StepOrDie(o);
}

constexpr ZandowObject::Entry kZandowStormSpellObjects[] = {
    {kObjectHoverOrb, kObjectHoverOrb, EnterHoverOrb, UpdateHoverOrb},
    {kObjectMeteor, kObjectMeteor, EnterMeteor, UpdateMeteor},
    {kObjectReaper, kObjectReaper, EnterReaper, UpdateReaper},
    {kObjectWhirlpool, kObjectWhirlpool, EnterWhirlpool, UpdateWhirlpool},
};

}  // namespace

namespace zandow {

// The span points at a constant table that lives as long as the program, so the caller may keep
// it.
std::span<const ZandowObject::Entry> StormSpellObjects() {
    return kZandowStormSpellObjects;
}

}  // namespace zandow
