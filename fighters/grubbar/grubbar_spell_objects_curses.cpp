// The objects of Grubbar's cards 202 and 205: a straight shot (kind 0, with sparks 1 and 2)
// that, when it hits, turns into a curse on the opponent (4). 852's curse drains 6 HP a
// frame, never below 1, while motes (3) circle the opponent; it stops when the boss is hit,
// after 300 frames or when the boss starts another spell. 855's curse sets off eight motes
// (3) 40 frames apart, each bursting into fragments (5, 6), and after 360 frames explodes
// (the core 7 hits, the glow 8, the fragments 9) unless the boss is hit first.
#include <algorithm>
#include <cmath>

#include "battle/object/actions/object_program_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/common/shot_steps.h"
#include "fighters/grubbar/grubbar_ids.h"
#include "fighters/grubbar/grubbar_object_steps.h"

namespace {
namespace grubbar_spell_objects_curses_local {

using namespace grubbar;
using object_kit::Alpha;
using object_kit::Die;
using object_kit::DrawF;
using object_kit::FadeOut;
using object_kit::SetAlpha;

// The kinds that one object action can be, read through Kind and passed as the third spawn
// parameter. Both cards share the numbering, and 4 is also the part number a shot jumps to when it
// becomes a curse.
constexpr int kShot = 0;
constexpr int kTrailSpark = 1;
constexpr int kRisingSpark = 2;
constexpr int kMote = 3;
constexpr int kCurse = 4;
constexpr int kMoteFragment = 5;
constexpr int kMoteSpark = 6;
constexpr int kBlastCore = 7;
constexpr int kBlastGlow = 8;
constexpr int kBlastFragment = 9;
constexpr int kSoundCurse = 53;
constexpr int kSoundBlast = 54;
constexpr std::int32_t kDrainTicks = 300;
constexpr std::int32_t kBlastTicks = 360;
constexpr std::int32_t kDrainPerFrame = 6;

// The set-up and the frame code serve both cards; this test picks 855's behaviour over 852's
// wherever they differ.
bool Exploding(const GrubbarObject& o) {
    return o.action == kObjectBlastShot;
}

// True just on the opening frame of an action from 600 to 689, so a spell already running does not
// count as a new one.
bool SpellJustStarted(const Grubbar& boss) {
    return boss.action >= 600 && boss.action <= 689 && boss.part == 0 && boss.frame == 0 &&
           boss.frameTimer == 0;
}

// The motes of 855's curse: mote i leaves at heading 45 i and lives 40 (i + 1) frames.
void SetOffMotes(GrubbarObject& o) {
    // Lifetimes run from 40 for mote 0 to 320 for mote 7, so the last mote bursts before the curse
    // explodes at 360.
    for (int i = 0; i < 8; ++i) {
        auto* mote = object_kit::SpawnChild(o, o.action, o.x, o.y, o.facing, kLayerFront,
                                            45.0f * static_cast<float>(i), 0.0f, kMote);
        // The spawn can give no object, hence the test. The lifetime is written from here because
        // the set-up of 855's motes leaves counter 0 alone.
        if (mote)
            static_cast<GrubbarObject*>(mote)->counters[0] =
                static_cast<std::int16_t>(40 * (i + 1));
    }
}

// A shot that hits becomes the curse, on the opponent and behind it.
void BecomeCurse(GrubbarObject& o) {
    // The same object lives on as the curse: its kind and part change in place, and the set-up is
    // not run through again, so the transparency is reset here by hand. Without an opponent it
    // stays where the shot was.
    if (o.target) {
        o.x = o.target->x;
        o.y = o.target->y + 100.0f;
    }
    SetAlpha(o, 0);
    o.layer = kLayerBack;
    o.params[2] = kCurse;
    o.GotoPart(kCurse);
    o.PlayCharacterSound(kSoundCurse);
    if (Exploding(o)) SetOffMotes(o);
}

// A shot's frame; false when it died or has just become the curse, so the common movement is
// skipped.
bool StepShot(GrubbarObject& o) {
    if (o.x < -200.0f || o.x > 1480.0f) {
        Die(o);
        return false;
    }
    if (o.partTicks % 2 == 0) {
        const float heading = DrawF(360);
        const float speed = DrawF(10);
        object_kit::Spawn(o, o.action, o.x, o.y, o.facing, kLayerFront, heading, speed,
                          kTrailSpark);
    }
    o.CheckGrazed(0);
    // Tested before the hits left: a shot that connected may have spent its single hit and would
    // otherwise die below instead of turning into the curse.
    if (o.hitResult == 1 || o.hitResult == 7) {
        BecomeCurse(o);
        return false;
    }
    // The hit was used up without one of the two results above, so no curse follows, just one
    // rising spark.
    if (o.hitsLeft < 1) {
        object_kit::Spawn(o, o.action, o.x, o.y, o.facing, kLayerFront, 360.0f, DrawF(7) + 7.0f,
                          kRisingSpark);
        Die(o);
        return false;
    }
    PolarVelocity(o);
    return true;
}

// Counter 0 has two meanings here: for a mote it is the lifetime in frames, for a curse the flag
// that it is ending. A mote's value 0 is its angle; value 1 is the turn per frame for 852, but the
// distance still to spiral out for 855.
void EnterCurseShot(GrubbarObject& o) {
    object_kit::EnsureParams(o, 3);
    object_kit::GotoStartPart(o);
    switch (Kind(o)) {
        case kShot:
            o.hitsLeft = 1;
            break;
        case kMote:
            if (!Exploding(o)) {
                object_kit::SetScale(o, DrawF(100) * 0.01f + 1.0f);
                o.counters[0] = static_cast<std::int16_t>(object_kit::Draw(180) + 60);
                o.values[0] = DrawF(360);
                o.values[1] = DrawF(20) * 0.1f + 1.0f;
                // Half of the motes circle the other way round.
                if (object_kit::Draw(2) == 0) o.values[1] = -o.values[1];
            } else {
                o.values[0] = o.Param(0);
                o.values[1] = 200.0f;
            }
            SetAlpha(o, 0);
            break;
        case kCurse:
            SetAlpha(o, 0);
            break;
        case kMoteFragment:
        case kBlastFragment:
            // A random spin to either side, starting near -5 to 5 degrees a frame and damped later
            // in StepPiece.
            o.values[0] = DrawF(100) * 0.1f - 5.0f;
            PolarVelocity(o);
            object_kit::SetScale(
                o, Kind(o) == kMoteFragment ? DrawF(10) * 0.1f + 0.5f : DrawF(15) * 0.1f + 1.0f);
            break;
        case kMoteSpark:
            PolarVelocity(o);
            object_kit::SetScale(o, DrawF(10) * 0.1f + 0.5f);
            break;
        case kBlastCore:
            o.hitsLeft = 1;
            break;
        default:
            break;
    }
}

// The curse sits on the opponent and pulses; ending, at 0.98 of its size, fading by 5.
bool Pulse(GrubbarObject& o) {
    if (o.target) {
        o.x = o.target->x;
        o.y = o.target->y + 100.0f;
    }
    // Six degrees a frame make one pulse every 60 frames. The height runs 45 degrees ahead of the
    // width, so the curse wobbles between 0.75 and 1.25 instead of swelling evenly.
    const float t = 6.0f * static_cast<float>(o.partTicks);
    o.scaleX = SinDeg(t) * 0.25f + 1.0f;
    o.scaleY = SinDeg(t + 45.0f) * 0.25f + 1.0f;
    if (o.counters[0] == 0) return true;
    // The width was set afresh from the sine above, so the 0.98 does not build up from frame to
    // frame; the fade is what ends the curse.
    o.scaleX *= 0.98f;
    o.scaleY = o.scaleX;
    return !FadeOut(o, 5);
}

void FadeInBy(GrubbarObject& o, std::int32_t step) {
    SetAlpha(o, std::min(Alpha(o) + step, 255));
}

// 852: 6 HP a frame while the opponent has 7 or more; 1 to 6 become 1.
void Drain(GrubbarObject& o) {
    Character* opponent = o.target;
    if (!opponent) return;
    // Must come before the drain: the last branch would otherwise put a beaten opponent back to 1
    // HP.
    if (opponent->hp <= 0) {
        o.counters[0] = 1;
        return;
    }
    // With 13 HP the opponent goes to 7, then to 1, and the caller then ends the curse.
    if (opponent->hp >= kDrainPerFrame + 1) {
        opponent->hp -= kDrainPerFrame;
    } else {
        opponent->hp = 1;
    }
}

bool StepDrainingCurse(GrubbarObject& o) {
    if (!Pulse(o)) return false;
    // An ending curse neither drains nor makes motes; it just goes on pulsing until Pulse reports
    // it faded.
    if (o.counters[0] != 0) return true;
    Drain(o);
    if (o.counters[0] != 0) return true;
    FadeInBy(o, 20);
    // Kept in its own variable so that the check runs each frame, whatever the other end
    // conditions say.
    const bool ownerHit = o.CheckOwnerHit(0, 0, 0);
    if ((o.target && o.target->hp <= 1) || ownerHit || o.partTicks >= kDrainTicks ||
        SpellJustStarted(o.Owner())) {
        o.counters[0] = 1;
    }
    if (o.partTicks % 15 == 0) {
        // Radius and height travel as the mote's first two parameters, which StepCircleMote reads
        // back on each frame.
        const float radius = DrawF(175) + 100.0f;
        const float height = DrawF(150) + 50.0f;
        object_kit::SpawnChild(o, o.action, o.x, o.y, o.facing, kLayerFront, radius, height, kMote);
    }
    return true;
}

void Blast(GrubbarObject& o) {
    o.PlayCharacterSound(kSoundBlast);
    object_kit::Spawn(o, o.action, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.0f, kBlastCore);
    object_kit::Spawn(o, o.action, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.0f, kBlastGlow);
    for (int i = 0; i < 16; ++i) {
        const float heading = DrawF(360);
        const float speed = DrawF(25) + 7.0f;
        object_kit::Spawn(o, o.action, o.x, o.y, o.facing, kLayerFront, heading, speed,
                          kBlastFragment);
    }
    Die(o);
}

bool StepExplodingCurse(GrubbarObject& o) {
    if (!Pulse(o)) return false;
    if (o.counters[0] != 0) return true;
    FadeInBy(o, 20);
    // Raising the flag cancels the explosion: the curse fades from the next frame on, and motes
    // still circling burst early when they see it.
    if ((o.target && o.target->hp <= 0) || o.Owner().IsInHitStun()) {
        o.counters[0] = 1;
        return true;
    }
    if (o.partTicks >= kBlastTicks) {
        Blast(o);
        return false;
    }
    return true;
}

// Sets a mote on a flat ellipse about the centre, its height a fifth of its width: a radius of 100
// moves it 100 sideways but 20 up and down.
void PlaceMote(GrubbarObject& o, float cx, float cy, float radius, float height) {
    const float angle = o.values[0];
    o.x = cx + o.facing * CosDeg(-angle) * radius;
    o.y = cy + SinDeg(-angle) * radius * 0.2f + height;
    // The double remainder brings negative angles into 0 to 360, as motes turning backwards need:
    // -30 becomes 330. The lower half of the ellipse, below 180, is drawn in front, the upper half
    // behind.
    const float turn = std::fmod(std::fmod(angle, 360.0f) + 360.0f, 360.0f);
    o.layer = turn < 180.0f ? kLayerFront : kLayerBack;
}

// 852's motes circle the opponent until their lifetime or the curse's end, then fade away.
bool StepCircleMote(GrubbarObject& o) {
    const auto* curse = o.parentObject;
    // The curse may be gone before its motes, and its flag is read below, so a mote without one
    // ends at once.
    if (!curse) {
        Die(o);
        return false;
    }
    o.values[0] += o.values[1];
    if (o.target) PlaceMote(o, o.target->x, o.target->y, o.Param(0), o.Param(1));
    if (o.partTicks < o.counters[0] && curse->counters[0] != 1) {
        FadeInBy(o, 10);
        return true;
    }
    return !FadeOut(o, 5);
}

void BurstMote(GrubbarObject& o) {
    for (int i = 0; i < 6; ++i) {
        const float heading = DrawF(360);
        const float speed = DrawF(50) * 0.1f + 5.0f;
        object_kit::Spawn(o, o.action, o.x, o.y, o.facing, kLayerFront, heading, speed,
                          kMoteFragment);
    }
    for (int i = 0; i < 8; ++i) {
        const float heading = DrawF(360);
        const float speed = DrawF(125) * 0.1f + 5.0f;
        object_kit::Spawn(o, o.action, o.x, o.y, o.facing, kLayerFront, heading, speed, kMoteSpark);
    }
    Die(o);
}

// 855's motes spiral out to 200 about the curse, turning 2 degrees a frame, and burst at
// their lifetime or when the curse begins to end; without the curse they fade out.
bool StepSpiralMote(GrubbarObject& o) {
    const auto* curse = o.parentObject;
    if (!curse) return !FadeOut(o, 5);
    o.values[0] += 2.0f;
    o.values[1] *= 0.95f;
    // The remaining distance shrinks by 5% a frame, so the radius grows quickly and then levels
    // off: 10 on the first frame, 19.5 on the second, towards 200.
    PlaceMote(o, curse->x, curse->y, 200.0f - o.values[1], 0.0f);
    FadeInBy(o, 10);
    if (o.partTicks >= o.counters[0] || curse->counters[0] != 0) {
        BurstMote(o);
        return false;
    }
    return true;
}

// The frame of the short-lived pieces; false once a piece has faded out.
bool StepPiece(GrubbarObject& o, int kind) {
    switch (kind) {
        case kTrailSpark:
            if (FadeOut(o, 13)) return false;
            PolarVelocity(o);
            return true;
        case kRisingSpark:
            if (FadeOut(o, 13)) return false;
            // The velocity is rebuilt from heading and speed each frame, so the growing lift is
            // kept in value 0 and added afterwards.
            PolarVelocity(o);
            o.vy += o.values[0];
            o.values[0] += 0.2f;
            return true;
        case kMoteFragment:
            o.rotationZ += o.values[0];
            o.values[0] *= 0.95f;
            // Here the velocity comes from the set-up alone and is changed in place; rebuilding it
            // would wipe out the slowing and the fall.
            o.vx *= 0.97f;
            o.vy -= 0.15f;
            return o.partTicks < 15 || !FadeOut(o, 10);
        case kMoteSpark:
            o.params[1] *= 0.95f;
            PolarVelocity(o);
            if (o.partTicks < 15) return true;
            object_kit::ScaleBy(o, 0.98f);
            return !FadeOut(o, 10);
        case kBlastCore:
            // The core can hit just in its first frames; after that it is only the picture of the
            // blast, shrinking and fading.
            if (o.partTicks >= 2) o.hitsLeft = 0;
            object_kit::ScaleUp(o, -0.005f);
            return o.partTicks < 20 || !FadeOut(o, 2);
        case kBlastGlow:
            object_kit::ScaleUp(o, 0.2f);
            return !FadeOut(o, 15);
        default:
            o.rotationZ += o.values[0];
            o.values[0] *= 0.95f;
            // Value 1 is the vertical pull on a blast fragment; from frame 60 it grows downwards
            // by 0.01 a frame while the fragment fades.
            o.vy += o.values[1];
            if (o.partTicks < 60) return true;
            o.values[1] -= 0.01f;
            return !FadeOut(o, 2);
    }
}

void UpdateCurseShot(GrubbarObject& o) {
    const int kind = Kind(o);
    bool goesOn = true;
    if (kind == kShot) {
        goesOn = StepShot(o);
    } else if (kind == kCurse) {
        goesOn = Exploding(o) ? StepExplodingCurse(o) : StepDrainingCurse(o);
    } else if (kind == kMote) {
        goesOn = Exploding(o) ? StepSpiralMote(o) : StepCircleMote(o);
    } else {
        goesOn = StepPiece(o, kind);
    }
    // Skipped when the step returned false, whether the object ended or a shot has just turned
    // into the curse.
    if (goesOn) shot_steps::MovingTail(o);
}

constexpr GrubbarObject::Entry kGrubbarCurseObjects[] = {
    {kObjectDrainShot, kObjectDrainShot, EnterCurseShot, UpdateCurseShot},
    {kObjectBlastShot, kObjectBlastShot, EnterCurseShot, UpdateCurseShot},
};

}  // namespace grubbar_spell_objects_curses_local
using namespace grubbar_spell_objects_curses_local;
}  // namespace

namespace grubbar {

// The span views a constant table that lasts as long as the program, so callers need not copy or
// free it.
std::span<const GrubbarObject::Entry> CurseSpellObjects() {
    return kGrubbarCurseObjects;
}

}  // namespace grubbar
