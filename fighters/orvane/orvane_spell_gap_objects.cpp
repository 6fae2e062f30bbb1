// The gaps of Orvane's spell cards: the gap 856 that throws a piece (606, 656), the gap 857
// that lays lines at the opponent (607, 657), the gap with an eye 858 (608, 658) and the
// floor gap 865 that sends trains across the stage (615). The story opponent's gaps 920 and
// 930 run the programs of 856 and 857 with their differences (each makes its own id).
#include <algorithm>

#include "battle/object/actions/object_program_kit.h"
#include "battle/stage_services.h"
#include "engine/core/cos_table.h"
#include "fighters/orvane/orvane.h"
#include "fighters/orvane/orvane_ids.h"
#include "fighters/orvane/orvane_object.h"
#include "fighters/orvane/orvane_object_steps.h"
#include "fighters/orvane/orvane_story.h"

namespace {

using namespace orvane;
using namespace object_kit;
using Object = OrvaneObject;

// Runs the gaps of the spells and what comes out of them. One object id covers several roles: the
// third spawn parameter picks the part, the enter function prepares that role, and the update
// sends each tick to the role's own function, whose false result means the normal step is skipped.
// The gaps watch the owner's action, part and frame to know when to act or close, and counters[0]
// is mostly the latch that, once set, leaves only the closing to run. values[0] holds a scale or a
// growth step that the enter function has to set first. Several roles end early when the owner's
// hp falls below 1.
bool GapOwnerKnockedOut(const Object& o) {
    return o.Owner().hp < 1;
}

// 856 -----------------------------------------------------------------------------------
constexpr int kOwnSoundGapThrow = 2;

void EnterPieceGap(Object& o) {
    EnsureParams(o, 3);
    o.rotationZ = o.params[0];
    GotoStartPart(o);
    if (o.part == 0) {
        SetScale(o, 0.0f);
        // The spell's gaps pop in through its declaration's freeze.
        if (o.action == kObjectPieceGap) o.freezeExempt = 1;
        // values[0] is the full size, 0.75 plus a hundredth of the draw, so a draw of 40 gives
        // 1.15. The other two are the shares of height and width still missing, which OpenPieceGap
        // wears down.
        o.values[0] = DrawF(75) * 0.01f + 0.75f;
        o.values[1] = 1.0f;
        o.values[2] = 1.0f;
    } else if (o.part == 1) {
        // The piece gets its hit and a mask at the gap, so that it seems to come out of it;
        // RunPiece lets the mask go from part time 20.
        HeadingMotion(o);
        o.hitsLeft = 1;
        PutMask(o, kObjectMaskGap, o.x, o.y, 1.5f, DrawF(5) * 0.1f + 0.5f, o.facing);
    } else if (o.part == 2) {
        o.values[0] = 0.4f;
    }
}

// The gap opens tall first, then wide.
void OpenPieceGap(Object& o) {
    // The missing share loses 5 percent a tick, so the opening slows down as it nears full size.
    // When the width starts at part time 15, the height stands at 1 - 0.95^15, about 54 percent.
    o.scaleY = o.values[0] * (1.0f - o.values[1]);
    o.values[1] *= 0.95f;
    if (o.partTicks >= 15) {
        o.scaleX = o.values[0] * (1.0f - o.values[2]);
        o.values[2] *= 0.95f;
    }
}

// The gap faces the opponent and, once the spell reaches its part 2, throws its piece after
// a wait set by its index.
bool RunThrowingGap(Object& o) {
    const Orvane& owner = o.Owner();
    // If the owner leaves the spell before the throw, the else branch closes the gap and no piece
    // comes.
    if (OwnerIn(o, 606, 606) || OwnerIn(o, 656, 656)) {
        if (o.target) o.facing = static_cast<std::int8_t>(o.target->x >= o.x ? 1 : -1);
        // counters[1] counts only while the owner is in part 2, as the tests before it stop the
        // increment. Index 3 waits for a count of 6, index 0 throws on the first tick, so a row of
        // gaps fires one after another.
        if (owner.part == 2 && o.counters[0] == 0 &&
            ++o.counters[1] >= static_cast<std::int16_t>(2.0f * o.params[1])) {
            const float heading = static_cast<float>(fighter_kit::RollSigned(14) - 7);
            const float speed = DrawF(15) + 60.0f;
            // The piece (part 1) and the burst at the gap (part 2) are spawned with the same
            // heading and speed. Setting counters[0] afterwards starts the closing in this same
            // call.
            SpawnAt(o, kObjectPieceGap, o.x, o.y, heading, speed, 1.0f);
            SpawnAt(o, kObjectPieceGap, o.x, o.y, heading, speed, 2.0f);
            o.PlayCharacterSound(kOwnSoundGapThrow);
            o.counters[0] = 1;
        }
    } else {
        o.counters[0] = 1;
    }
    if (o.counters[0] == 1) {
        ScaleBy(o, 0.95f);
        return !FadeOut(o, 6);
    }
    OpenPieceGap(o);
    return true;
}

// The story's gap opens as the spell's, then faces the opponent and throws its piece at part
// time 60 and shrinks away.
constexpr std::int32_t kStoryThrowAt = 60;

bool RunStoryThrowingGap(Object& o) {
    if (o.partTicks < kStoryThrowAt) {
        OpenPieceGap(o);
        return true;
    }
    if (o.target) o.facing = static_cast<std::int8_t>(o.target->x >= o.x ? 1 : -1);
    // Tested for equality, so the throw happens on one tick, while the shrinking below runs on
    // this tick and the later ones.
    if (o.partTicks == kStoryThrowAt) {
        const float speed = DrawF(10) + 30.0f;
        SpawnAt(o, o.action, o.x, o.y, 0.0f, speed, 1.0f);
        SpawnAt(o, o.action, o.x, o.y, 0.0f, speed, 2.0f);
        o.PlayCharacterSound(kOwnSoundGapThrow);
    }
    ScaleBy(o, 0.95f);
    return !FadeOut(o, 6);
}

bool RunPiece(Object& o) {
    // A knock-out sets the latch for good. From then on the piece is squashed flat and widened
    // while it fades, instead of vanishing at once.
    if (o.counters[0] == 0) {
        if (o.partTicks >= 20) o.ReleaseMaskSprite();
        if (GapOwnerKnockedOut(o)) o.counters[0] = 1;
    }
    if (o.counters[0] != 0) {
        o.ReleaseMaskSprite();
        o.scaleY *= 0.9f;
        o.scaleX += 0.05f;
        if (FadeOut(o, 10)) return false;
    }
    // The limits lie well beyond the stage edges, so the piece is out of sight before it is
    // removed.
    if (Outside(o, -200.0f, 1480.0f, -150.0f, 1100.0f)) {
        Die(o);
        return false;
    }
    Move(o);
    return true;
}

void UpdatePieceGap(Object& o) {
    bool goesOn = true;
    if (o.part == 0) {
        goesOn = o.action == kObjectPieceGap ? RunThrowingGap(o) : RunStoryThrowingGap(o);
    } else if (o.part == 1) {
        goesOn = RunPiece(o);
    } else {
        // The burst grows by 0.4, then 0.36, then 0.324 and so on. The steps add up to less than
        // 4, so its size levels off while it fades.
        ScaleUp(o, o.values[0]);
        o.values[0] *= 0.9f;
        goesOn = !FadeOut(o, 10);
    }
    // A role may have killed the object, so alive is tested as well before the animation is
    // stepped.
    if (goesOn && o.alive) StepOrDie(o);
}

// 857 -----------------------------------------------------------------------------------
constexpr std::int16_t kSpellLinesFireAt = 80;
constexpr float kSpellLineReach = 1280.0f;
constexpr int kOwnSoundSpellLine = 22;

void EnterSpellLineGap(Object& o) {
    EnsureParams(o, 3);
    o.rotationZ = o.params[0];
    GotoStartPart(o);
    // A gap starts at size 0 and sends out a part 5 image under its own id. Part 5 doesn't meet
    // this condition, so the spawning stops there.
    if (o.part == 0 || o.part == 4) {
        o.values[0] = 1.0f;
        SetScale(o, 0.0f);
        SpawnAt(o, o.action, o.x, o.y, 0.0f, 0.0f, 5.0f);
    }
    if (o.part == 1) o.values[0] = 18.0f;
    if (o.part == 2) {
        o.hitsLeft = 1;
        o.scaleY = 4.0f;
    }
}

bool IsStoryLines(const Object& o) {
    return o.action == kObjectStoryLineGap;
}

// Whether the gap lays a line at this part time: the spell's at 40, 45 and 50, the story's
// from 50 (difficulty 0), 45 (1) or 40 (2 and 3).
bool LaysLineNow(const Object& o) {
    const std::int32_t t = o.partTicks;
    if (t != 40 && t != 45 && t != 50) return false;
    if (!IsStoryLines(o)) return true;
    // Counted over the three times, the story gap lays one line at difficulty 0, two at 1 and
    // three at 2 and 3.
    return t >= fighter_kit::ByDifficulty<std::int32_t>({50, 45, 40, 40});
}

// The gap lays its lines, all firing at its part time 80.
bool RunSpellLineGap(Object& o) {
    o.rotationZ += 3.0f;
    // From here on the gap only grows and fades; the knock-out test at the end is no longer
    // reached.
    if (o.partTicks >= kSpellLinesFireAt) {
        ScaleUp(o, 0.2f);
        return !FadeOutDarkening(o, 25, kRedGreen);
    }
    if (o.partTicks % 6 == 0) {
        SpawnAt(o, o.action, o.x, o.y, o.rotationZ, o.scaleX, 3.0f);
    }
    if (LaysLineNow(o)) {
        // The line starts 1280 from the gap, on the side opposite to its heading, so it passes
        // through the gap: r = 0 starts level behind it, r = 90 straight above it. The fifth value
        // is the remaining wait: 40, 35 or 30 ticks for lines laid at 40, 45 and 50, which is why
        // they fire together.
        const float r = DrawF(360);
        SpawnAt(o, o.action, o.x + o.facing * kSpellLineReach * CosDeg(180.0f - r),
                o.y + kSpellLineReach * SinDeg(180.0f - r), r,
                static_cast<float>(kSpellLinesFireAt - o.partTicks), 1.0f);
        o.PlayCharacterSound(kOwnSoundSpellLine);
    }
    // values[0] is the missing share of the size, so the scale runs 0, 0.1, 0.19 and on towards 1.
    SetScale(o, 1.0f - o.values[0]);
    o.values[0] *= 0.9f;
    if (!GapOwnerKnockedOut(o)) return true;
    Die(o);
    return false;
}

bool RunSpellLineShot(Object& o) {
    // Setting the part time to 40 sends the shot straight into its fade below, and taking its hits
    // away keeps it from striking meanwhile.
    if (GapOwnerKnockedOut(o)) {
        o.partTicks = 40;
        o.hitsLeft = 0;
    }
    HeadingMotion(o);
    o.scaleX += 0.75f;
    // The story's lines keep lengthening.
    if (!IsStoryLines(o)) o.scaleX = std::min(36.0f, o.scaleX);
    // The line starts 4 high and thins by 2 percent a tick, to about 1.8 when the fade begins at
    // 40.
    o.scaleY *= 0.98f;
    if (o.partTicks >= 40) {
        o.hitsLeft = 0;
        if (FadeOutDarkening(o, 5, kRedGreen)) return false;
    }
    Move(o);
    return true;
}

void UpdateSpellLines(Object& o) {
    bool goesOn = true;
    switch (o.part) {
        case 0:
            goesOn = RunSpellLineGap(o);
            break;
        case 1:
            // A line still in its warning when the owner is knocked out dies without firing.
            if (GapOwnerKnockedOut(o)) {
                Die(o);
                return;
            }
            RunLineWarning(o, o.action, !IsStoryLines(o));
            // The warning can end the object itself, so the result is read from alive.
            goesOn = o.alive;
            break;
        case 2:
            goesOn = RunSpellLineShot(o);
            break;
        case 3:
            // The images left behind turn against the gap, which turns by +3 a tick.
            o.rotationZ -= 3.0f;
            ScaleUp(o, 0.1f);
            goesOn = !FadeOutDarkening(o, 10, kRedGreen);
            break;
        case 5:
            o.rotationZ -= 6.0f;
            ScaleUp(o, 0.15f);
            goesOn = !FadeOutDarkening(o, 20, kRedGreen);
            break;
        default:
            break;
    }
    if (goesOn && o.alive) StepOrDie(o);
}

// 858 -----------------------------------------------------------------------------------
constexpr int kOwnSoundSpellEyeShot = 25;
constexpr std::int32_t kEyeLifetime = 600;

// Children are used here because the roles read each other through parent: the eye reads its gap
// and the pupil reads its eye. p0 becomes the child's params[0], an angle.
void SpawnEyeChild(Object& o, std::int16_t part, float p0) {
    SpawnChildAt(o, kObjectSpellEye, o.x, o.y, p0, 0.0f, static_cast<float>(part));
}

void EnterSpellEye(Object& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    auto* parent = o.parent;
    switch (o.part) {
        case 0:
            o.scaleX = 0.0f;
            o.freezeExempt = 1;
            // The gap starts with its full height and no width; values[0] keeps the width to
            // reach, and the eye later takes its size from it.
            o.values[0] = o.scaleY = DrawF(5) * 0.1f + 0.5f;
            o.rotationZ = DrawF(360);
            break;
        case kEyePart:
            o.freezeExempt = 1;
            SetAlpha(o, 0);
            // The eye's scale is set before the pupil is spawned, because the pupil copies it from
            // its parent on entering.
            if (parent) SetScale(o, parent->values[0]);
            SpawnEyeChild(o, kEyePupilPart, o.params[0]);
            break;
        case kEyePupilPart:
            o.freezeExempt = 1;
            SetAlpha(o, 0);
            if (parent) SetScale(o, parent->scaleX);
            break;
        case kEyeShotPart:
            o.hitsLeft = 1;
            o.rotationZ = o.params[0];
            break;
        case 6:
        case 7:
            SetScale(o, DrawF(75) * 0.01f + 0.25f);
            break;
        default:
            break;
    }
}

bool RunSpellEyeGap(Object& o) {
    // The eye sets this counter on its gap when it is done. The gap then narrows by 15 percent a
    // tick, about 29 ticks from width 1, and dies.
    if (o.counters[0] != 0) {
        o.scaleX *= 0.85f;
        if (o.scaleX > 0.01f) return true;
        Die(o);
        return false;
    }
    if (GapOwnerKnockedOut(o)) {
        o.counters[0] = 1;
        o.GotoPart(1);
        return false;
    }
    if (o.part != 0) return true;
    // The width grows by a tenth of its goal each tick, so the gap opens in about ten ticks. The
    // eye is spawned once, on leaving part 0.
    o.scaleX += o.values[0] * 0.1f;
    if (o.scaleX <= o.values[0]) return true;
    o.scaleX = o.values[0];
    o.GotoPart(1);
    SpawnEyeChild(o, kEyePart, o.rotationZ);
    return false;
}

float AimSpellEyeAtTarget(const Object& o) {
    if (!o.target) return o.params[0];
    // Aims at a point 100 above the opponent's feet. Facing makes forward positive and the minus
    // makes downward headings positive: a target point 200 ahead and 200 below gives 45. Without a
    // target the last heading stays.
    return -Atan2Deg(o.target->y + 100.0f - o.y, o.facing * (o.target->x - o.x));
}

// The eye fires at an opponent reeling and not knocked down, never while its owner stops
// time and only once the spell is past its part 2.
bool EyeMayFire(const Object& o) {
    const Orvane& owner = o.Owner();
    // The part test counts only while 608 or 658 is running. An eye that outlives the spell may
    // fire without it, but still has to be fully faded in.
    const bool spellRunning = OwnerIn(o, 608, 608) || OwnerIn(o, 658, 658);
    return o.target && o.target->IsInHitStun() && !o.target->IsKnockedDown() && Alpha(o) == 255 &&
           owner.freezeTimer == 0 && (!spellRunning || owner.part > 2);
}

bool RunSpellEyeBall(Object& o) {
    auto* gap = o.parent;
    if (gap && o.counters[0] == 0) {
        // Alpha reaches 255 on the eleventh tick at 25 a tick, so the eye can't fire before that.
        SetAlpha(o, std::min(255, Alpha(o) + 25));
        if (GapOwnerKnockedOut(o)) {
            gap->counters[0] = 1;
            Die(o);
            return false;
        }
        const Orvane& owner = o.Owner();
        // When the owner starts the spell again, the eyes left from the last one close, just as
        // they do after 600 ticks.
        const bool spellAgain =
            (OwnerIn(o, 608, 608) || OwnerIn(o, 658, 658)) && owner.part == 0 && owner.frame == 0;
        if (o.partTicks >= kEyeLifetime || spellAgain) {
            // Gap and eye are both marked, so they close side by side; the pupil sees the eye's
            // counter and dies.
            gap->counters[0] = 1;
            o.counters[0] = 1;
        }
        if (o.counters[0] == 0 && EyeMayFire(o)) {
            // The shot gets faster with skill level 10 of the array: at level 3 its speed is 2 * 3
            // + 20 = 26. Changing the part afterwards means one eye fires one shot.
            const float level = static_cast<float>(o.Owner().effectiveSkillLevels[10]);
            SpawnAt(o, kObjectSpellEye, o.x, o.y, AimSpellEyeAtTarget(o), 2.0f * level + 20.0f,
                    kEyeShotPart);
            o.PlayCharacterSound(kOwnSoundSpellEyeShot);
            o.GotoPart(kEyeFiredPart);
            return false;
        }
    }
    // Updated each tick up to the shot, since the pupil takes its direction from params[0].
    o.params[0] = AimSpellEyeAtTarget(o);
    if (o.counters[0] > 0) {
        ScaleBy(o, 0.97f);
        if (FadeOut(o, 10)) return false;
    }
    return true;
}

bool RunSpellPupil(Object& o) {
    SetAlpha(o, std::min(255, Alpha(o) + 25));
    auto* eye = o.parent;
    if (!eye || eye->part == kEyeFiredPart || eye->counters[0] > 0) {
        Die(o);
        return false;
    }
    // The heading is negated because positive headings point down while y grows upward. At scale 1
    // and heading 45 the pupil sits about 10.6 ahead of the eye's centre and 10.6 below it.
    const float heading = -eye->params[0];
    o.x = eye->x + o.facing * o.scaleX * 15.0f * CosDeg(heading);
    o.y = eye->y + o.scaleY * 15.0f * SinDeg(heading);
    return true;
}

bool RunSpellEyeShot(Object& o) {
    return FlyEyeShot(o, kObjectSpellEye, 10);
}

void UpdateSpellEye(Object& o) {
    // The four functions have the same signature, so their order matters and a swap would still
    // compile: gap, eye, pupil, shot.
    UpdateEye(o, {RunSpellEyeGap, RunSpellEyeBall, RunSpellPupil, RunSpellEyeShot});
}

// 865 -----------------------------------------------------------------------------------
constexpr int kOwnSoundTrainCall = 55;
constexpr int kOwnSoundTrainHorn = 54;

void EnterTrainsObject(Object& o) {
    EnsureParams(o, 3);
    o.hitsLeft = 1;
    GotoStartPart(o);
    // The first step by which the floor gap opens; RunTrainGap reduces it each tick.
    if (o.part == 0) o.values[0] = 0.3f;
    if (o.part == 1) {
        // The train runs on the floor, so it casts its shadow there; the gap lies flat.
        o.castsShadow = true;
        PutMask(o, kObjectMaskGap, o.x, o.y, 20.0f, 4.0f, o.facing);
    }
}

// The floor gap opens and sends a train at part times 4, 40, 76 and 112, and closes once the
// spell moves past its frame 7.
bool RunTrainGap(Object& o) {
    const Orvane& owner = o.Owner();
    // The latch holds, so a gap that has begun to close sends no further train, even if the owner
    // starts the spell again.
    if (owner.action != 615 || owner.frame > 7) o.counters[0] = 1;
    if (o.counters[0] == 1) return !CloseUp(o);
    ScaleUp(o, o.values[0]);
    // The steps 0.3, 0.24, 0.192 and so on fall below 0.01 after 16 ticks and are then set to 0,
    // which leaves the gap about 1.46 larger and still.
    o.values[0] *= 0.8f;
    if (o.values[0] <= 0.01f) o.values[0] = 0.0f;
    const std::int32_t t = o.partTicks;
    // Trains leave 36 ticks apart, at the gap's x but at height 0. The call and the horn sound
    // with the first one alone.
    if (t == 4 || t == 40 || t == 76 || t == 112) {
        SpawnAt(o, kObjectTrains, o.x, 0.0f, 0.0f, 0.0f, 1.0f, kLayerBack);
        if (t == 4) {
            o.PlayCharacterSound(kOwnSoundTrainCall);
            o.PlayCharacterSound(kOwnSoundTrainHorn);
        }
    }
    return true;
}

bool RunTrain(Object& o) {
    o.vx = 30.0f;
    // Two jolts 10 ticks apart, repeated each 60 ticks for as long as the train lives.
    if (o.partTicks % 60 == 0 || o.partTicks % 60 == 10) ShakeCamera(4.0f);
    // The limits are far outside the stage, leaving room for the whole length of the train to
    // pass. From x 640 at 30 a tick, either one is reached in 55 ticks.
    if (o.x >= 2280.0f || o.x < -1000.0f) {
        Die(o);
        return false;
    }
    Move(o);
    return true;
}

void UpdateTrains(Object& o) {
    const bool goesOn = o.part == 0 ? RunTrainGap(o) : RunTrain(o);
    if (goesOn && o.alive) StepOrDie(o);
}

// The story ids use the same functions as the spell's; the code tells them apart by o.action, so a
// new id needs its case in those tests too.
constexpr OrvaneObject::Entry kOrvaneSpellGapObjects[] = {
    {kObjectPieceGap, kObjectPieceGap, EnterPieceGap, UpdatePieceGap},
    {kObjectSpellLines, kObjectSpellLines, EnterSpellLineGap, UpdateSpellLines},
    {kObjectStoryPieceGap, kObjectStoryPieceGap, EnterPieceGap, UpdatePieceGap},
    {kObjectStoryLineGap, kObjectStoryLineGap, EnterSpellLineGap, UpdateSpellLines},
    {kObjectSpellEye, kObjectSpellEye, EnterSpellEye, UpdateSpellEye},
    {kObjectTrains, kObjectTrains, EnterTrainsObject, UpdateTrains},
};

}  // namespace

namespace orvane {

// The span points at a constant table with static lifetime, so it can be kept.
std::span<const OrvaneObject::Entry> SpellGapObjects() {
    return kOrvaneSpellGapObjects;
}

}  // namespace orvane
