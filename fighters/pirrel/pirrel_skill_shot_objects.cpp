// The objects of the slot 0 skills: the homing shot 810 (its flashes, sparks, puffs, rings
// and debris), the splitting shot 811 and its sub-shots, and the mine 812 held by its button
// that bursts into fragments.
#include <algorithm>

#include "battle/object/actions/object_program_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/pirrel/pirrel.h"
#include "fighters/pirrel/pirrel_ids.h"
#include "fighters/pirrel/pirrel_object_steps.h"

namespace {

using namespace object_kit;
using namespace pirrel;
using Object = PirrelObject;

// The contact result that DriftMine and MineFlash clear, giving back a hit each time.
constexpr std::int32_t kGrazed = 6;

int OwnerLevel(const Object& o, int index) {
    return o.Owner().effectiveSkillLevels[static_cast<std::size_t>(index)];
}
// 810 ---------------------------------------------------------------------------------
constexpr std::int8_t kHomingIndex = 0;

void EnterHomingShot(Object& o) {
    EnsureParams(o, 3);
    o.skillSlot = kHomingIndex;
    GotoStartPart(o);
    if (o.part == 0) {
        o.hitsLeft = 1;
        o.rotationZ = o.params[0];
    } else if (o.part == 8) {
        // Part 8 is the larger flash; it is set up here because EnterBurstPiece covers parts 1 to
        // 7 only. BurstFlash grows it from this size.
        SetScale(o, 0.2f);
    } else {
        EnterBurstPiece(o);
    }
}

// The shot's burst: a flash (a larger one from level 3), eight sparks and four pieces.
void BurstHomingShot(Object& o) {
    o.Owner().PlayCharacterSound(6);
    SpawnHere(o, kObjectSeekingShot, 0.0f, 0.0f, OwnerLevel(o, kHomingIndex) >= 3 ? 8.0f : 1.0f);
    // Declared outside the loop because the four debris pieces below reuse the last spark's
    // values: if that spark drew 200 and 17, all four get heading 200 and speed 17.
    float heading = 0.0f;
    float speed = 0.0f;
    for (int i = 0; i < 8; ++i) {
        heading = DrawF(360);
        speed = 15.0f + DrawF(50) * 0.1f;
        SpawnHere(o, kObjectSeekingShot, heading, speed, 2.0f);
    }
    for (const float part : {6.0f, 6.0f, 7.0f, 7.0f})
        SpawnHere(o, kObjectSeekingShot, heading, speed, part);
    Die(o);
}

bool FlyHomingShot(Object& o) {
    if (o.CheckOwnerHit(0, 3, 5)) {
        Die(o);
        return false;
    }
    // The turn comes first because the rotation, the ring, the puff and HeadAlongParams below all
    // read the heading in params[0].
    o.TurnTowardTarget(0.0f, 0.4f, 100.0f);
    o.rotationZ = o.params[0];
    if (o.partTicks == 0 || o.partTicks == 5 || o.partTicks == 10) {
        SpawnHere(o, kObjectSeekingShot, o.params[0], 0.0f, 4.0f);
    }
    if (o.partTicks % 2 == 0) DropTrailPuff(o, o.params[0], 3.0f);
    // The speed has no upper limit here; it gains 0.5 a tick until the shot bursts.
    o.params[1] += 0.5f;
    HeadAlongParams(o);
    Move(o);
    o.CheckGrazed(0);
    // Tested after Move, so the burst appears at the new position. Without a contact the shot
    // bursts at tick 179.
    if (o.hitResult != 0 || o.partTicks > 178) {
        BurstHomingShot(o);
        return false;
    }
    return true;
}

void UpdateHomingShot(Object& o) {
    if (EndsOnVanish(o)) return;
    bool goesOn = true;
    switch (o.part) {
        case 0:
            goesOn = FlyHomingShot(o);
            break;
        case 1:
        case 8:
            // BurstFlash, like Ring, Blink, SmokePuff and SpinningDebris, returns true when the
            // object ended, so its result is negated; FlySpark returns false for that and is used
            // as it is.
            goesOn = !BurstFlash(o, 4, 5);
            break;
        case 2:
            goesOn = FlySpark(o, 0.5f, 15);
            break;
        case 3:
            goesOn = !SmokePuff(o, 1.0f, 10, 11);
            break;
        case 4:
            goesOn = !Ring(o);
            break;
        case 5:
            goesOn = !Blink(o, 1);
            break;
        case 6:
            goesOn = !SpinningDebris(o, 0.9f, 0.95f, false);
            break;
        case 7:
            goesOn = !SpinningDebris(o, 0.95f, 0.85f, true);
            break;
        default:
            break;
    }
    // The order matters: an object that its part's step has ended must not be tested or stepped
    // again. The stage test stands here for all parts, so FlyHomingShot has none of its own.
    if (!goesOn || EndsOffStage(o) || StepOrDie(o)) return;
    // The shot and its pieces share one action, so running on into part 1, 2 or 8 would turn one
    // piece into another; the object ends instead.
    if (PartJustBegun(o, 1) || PartJustBegun(o, 2) || PartJustBegun(o, 8)) Die(o);
}

// 811 ---------------------------------------------------------------------------------
constexpr std::int8_t kSplittingIndex = 4;

void EnterSplittingShot(Object& o) {
    EnsureParams(o, 4);
    o.skillSlot = kSplittingIndex;
    GotoStartPart(o);
    switch (o.part) {
        case 0:
            o.hitsLeft = 1;
            o.rotationZ = o.params[0];
            break;
        case 1:
        case 6:
            o.hitsLeft = 1;
            break;
        case 3:
            EnterRingPiece(o);
            break;
        case 4:
            o.rotationZ = DrawF(360);
            break;
        case 8:
        case 10:
        case 11:
            // The three flash sizes start small and armed; SingleFlash grows them and arms them
            // again at full size.
            o.hitsLeft = 1;
            SetScale(o, 0.2f);
            break;
        case 9:
            SetScale(o, 1.0f + DrawF(100) * 0.01f);
            break;
        default:
            break;
    }
}

// The shot splits into eight sub-shots, faster by level.
bool FlySplittingShot(Object& o) {
    if (o.CheckOwnerHit(0, 0, 4)) {
        Die(o);
        return false;
    }
    // Speed falls by 0.4 a tick to a floor of 2, so a shot launched at 14 reaches it after 30
    // ticks, about when it splits.
    o.params[1] = std::max(2.0f, o.params[1] - 0.4f);
    HeadAlongParams(o);
    Move(o);
    o.CheckGrazed(0);
    if (o.partTicks % 2 == 0) DropTrailPuff(o, o.params[0], 5.0f);
    if (o.partTicks < 30 && o.hitResult == 0) return true;
    SpawnHere(o, kObjectSplittingShot, 0.0f, 0.0f, 2.0f);
    SpawnHere(o, kObjectSplittingShot, 0.0f, 0.0f, 6.0f);
    // The call still takes a number from the random sequence, so removing it would change what
    // later draws return.
    Draw(360);  // drawn and not used: the sub-shots keep to the eight headings
    // Level 0 gives 15 and level 3 gives 22.5.
    const float speed = 15.0f + 2.5f * static_cast<float>(OwnerLevel(o, kSplittingIndex));
    for (int i = 0; i < 8; ++i) {
        // The headings count from the shot's own: at 10 they are 10, 55, 100 and on to 325.
        // CreateObject is called directly because SpawnHere passes three parameters and the fuse
        // of 15 ticks is the fourth.
        const float p[] = {o.params[0] + 45.0f * static_cast<float>(i), speed, 7.0f, 15.0f};
        o.CreateObject(kObjectSplittingShot, o.x, o.y, o.facing, kLayerFront, p, 4);
    }
    Die(o);
    return false;
}

// A sub-shot slows and bursts when its fuse (p3) runs out, larger by level.
bool FlySubShot(Object& o) {
    // Losing a tenth of its speed each tick, a sub-shot thrown at 15 covers about 107 in its 15
    // ticks.
    o.params[1] = std::max(0.0f, o.params[1] * 0.9f);
    HeadAlongParams(o);
    Move(o);
    // The fuse alone decides the burst; the contact result is not looked at here. From 15 it
    // reaches 0 on the fifteenth tick, after that tick's move.
    o.params[3] -= 1.0f;
    if (o.params[3] > 0.0f) return true;
    o.Owner().PlayCharacterSound(16);
    SpawnHere(o, kObjectSplittingShot, 0.0f, 0.0f, 6.0f);
    const int level = OwnerLevel(o, kSplittingIndex);
    // Levels 0 and 1 give part 8, levels 2 and 3 part 10, and higher ones part 11. This flash and
    // the sparks go in the back layer, so they use Spawn rather than SpawnHere, which puts objects
    // in front.
    const float flash = level < 2 ? 8.0f : (level < 4 ? 10.0f : 11.0f);
    Spawn(o, kObjectSplittingShot, o.x, o.y, o.facing, kLayerBack, 0.0f, 0.0f, flash);
    for (int i = 0; i < 4; ++i) {
        const float heading = DrawF(360);
        Spawn(o, kObjectSplittingShot, o.x, o.y, o.facing, kLayerBack, heading, 10.0f + DrawF(10),
              9.0f);
    }
    Die(o);
    return false;
}

// The burst flash that hits once and does not re-arm.
bool SingleFlash(Object& o) {
    if (o.frame == 0) {
        if (o.scaleX < 1.0f) {
            ScaleUp(o, 0.2f);
            // Reached once, since the outer test fails from then on. The scale is set to exactly 1
            // so that an overshoot does not stay.
            if (o.scaleX >= 1.0f) {
                SetScale(o, 1.0f);
                o.hitsLeft = 1;
            }
        }
        // A spent hit moves the flash to frame 1, where it shrinks by 0.1 a tick, about ten ticks
        // from full size. Until full size is reached it stays in frame 0 even without hits.
        if (o.hitsLeft == 0 && o.scaleX >= 1.0f) o.SetFrame(1);
        return true;
    }
    ScaleUp(o, -0.1f);
    if (o.scaleX > 0.0f) return true;
    Die(o);
    return false;
}

void UpdateSplittingShot(Object& o) {
    if (EndsOnVanish(o)) return;
    bool goesOn = true;
    switch (o.part) {
        case 0:
            goesOn = FlySplittingShot(o);
            break;
        case 7:
            goesOn = FlySubShot(o);
            break;
        case 1:
        case 6:
            ScaleBy(o, 0.99f);
            // Fading waits for frame 1; until then the part only shrinks by a hundredth a tick.
            if (o.frame >= 1) goesOn = !FadeOutDarkening(o, 10, 0x0000FFFF);
            break;
        case 2:
            goesOn = !GlowGrowth(o, 0.3f, 20);
            break;
        case 3:
            goesOn = !Ring(o);
            break;
        case 4:
            goesOn = !Blink(o, 3);
            break;
        case 5:
            goesOn = !SmokePuff(o, 1.0f, 10, 10);
            break;
        case 8:
        case 10:
        case 11:
            goesOn = SingleFlash(o);
            break;
        case 9:
            goesOn = FlySpark(o, 0.5f, 5);
            break;
        default:
            break;
    }
    if (!goesOn || EndsOffStage(o) || StepOrDie(o)) return;
    if (PartJustBegun(o, 1)) Die(o);
}

// 812 ---------------------------------------------------------------------------------
constexpr std::int8_t kMineIndex = 8;
// Values of params[3] that name the button holding the mine; 0 means released.
constexpr int kHeldByB = 1;
constexpr int kHeldByC = 2;

void EnterMine(Object& o) {
    EnsureParams(o, 4);
    o.skillSlot = kMineIndex;
    o.rotationZ = o.params[0];
    GotoStartPart(o);
    switch (o.part) {
        case 0:
            // DriftMine turns the mine by vx and vy before it sets them, so its first tick needs a
            // velocity from here.
            HeadAlongParams(o);
            break;
        case 1:
            o.hitsLeft = 1;
            // The heading serves only for the launch, which is then narrowed and pushed downward.
            // After that FallFragment works on vx and vy themselves; calling HeadAlongParams again
            // would wipe out the fall.
            HeadAlongParams(o);
            o.vx *= 0.75f;
            o.vy -= 7.5f;
            break;
        case 3:
            o.hitsLeft = 1;
            break;
        case 4:
            EnterRingPiece(o);
            break;
        case 5:
            o.rotationZ = DrawF(360);
            break;
        case 7:
            EnterPuff(o);
            break;
        default:
            break;
    }
}

void ShotFlash(Object& o) {
    SpawnHere(o, kObjectMine, 0.0f, 0.0f, 2.0f);
    SpawnHere(o, kObjectMine, 0.0f, 0.0f, 6.0f);
}

// A skill of the owner's other than a new 510 or 511 sets the mines off.
bool OwnerCastsAnotherSkill(const Pirrel& owner) {
    if (owner.action < 500 || owner.action > 699) return false;
    if (owner.action != 510 && owner.action != 511) return true;
    // A 510 or 511 counts only in its opening frame, so a mine that appears later in the same cast
    // is not set off by it.
    return owner.part == 0 && owner.frame == 0;
}

// False when the mine ended.
bool DriftMine(Object& o) {
    if (o.CheckOwnerHit(0, 3, 8)) {
        Die(o);
        return false;
    }
    // The rings are borrowed from the homing shot's action, whose part 4 is the ring; the puffs
    // are the mine's own part 7.
    if (o.partTicks == 0 || o.partTicks == 5 || o.partTicks == 10) {
        SpawnHere(o, kObjectSeekingShot, o.params[0], 0.0f, 4.0f);
    }
    if (o.partTicks % 2 == 0) DropTrailPuff(o, o.rotationZ, 7.0f);
    o.rotationZ = -Atan2Deg(o.vy, o.vx);
    o.params[1] = std::max(0.5f, o.params[1] * 0.94f);
    HeadAlongParams(o);
    Pirrel& owner = o.Owner();
    const auto mode = static_cast<int>(o.params[3]);
    // Once the button is let go the mode becomes 0 and nothing here sets it back, so pressing the
    // button again does not hold the mine.
    if ((mode == kHeldByB && owner.heldCounts[kPirrelButtonB] == 0) ||
        (mode == kHeldByC && owner.heldCounts[kPirrelButtonC] == 0)) {
        o.params[3] = 0.0f;
    }
    // Set off this way, the mine leaves only the flash and the glow, without fragments.
    if (OwnerCastsAnotherSkill(owner)) {
        owner.PlayCharacterSound(2);
        ShotFlash(o);
        Die(o);
        return false;
    }
    const int level = OwnerLevel(o, kMineIndex);
    // Both conditions are needed: a held mine keeps drifting past tick 44 and even after a
    // contact, and bursts on the tick the button is released.
    if ((o.partTicks > 44 || o.hitResult != 0) && o.params[3] == 0.0f) {
        owner.PlayCharacterSound(2);
        ShotFlash(o);
        // Level 0 throws 4 fragments and level 3 throws 10, there 36 degrees apart. The random
        // part of up to 40 can exceed that spacing, so neighbours may cross.
        const int n = 4 + 2 * level;
        for (int i = 0; i < n; ++i) {
            const float heading =
                360.0f * static_cast<float>(i) / static_cast<float>(n) + DrawF(40);
            SpawnHere(o, kObjectMine, heading, 6.0f + DrawF(20) * 0.1f, 1.0f);
        }
        Die(o);
        return false;
    }
    // Only a mine still held gets this far, as a released one has burst at tick 45. The limit is
    // 180 ticks at level 0 and 270 at level 3, and it goes out without fragments.
    if (o.partTicks >= 30 * (6 + level)) {
        ShotFlash(o);
        Die(o);
        return false;
    }
    Move(o);
    // A graze costs a held mine nothing: the result is cleared and the hit returned. The burst
    // test above comes first, so a released mine still bursts on a graze.
    if (o.hitResult == kGrazed) {
        o.hitResult = 0;
        ++o.hitsLeft;
    }
    return true;
}

bool FallFragment(Object& o) {
    if (o.CheckOwnerHit(0, 0, 4)) {
        Die(o);
        return false;
    }
    o.vy -= 0.5f;
    o.rotationZ = -Atan2Deg(o.vy, o.vx);
    // Looks one move ahead: with the floor at 0, y 5 and vy -8, the next y would be -3, so the
    // fragment bursts at 5 instead of sinking in. Gravity must already be in vy for this.
    if (FloorUnder(o) >= o.y + o.vy || o.hitResult != 0) {
        o.Owner().PlayCharacterSound(2);
        SpawnHere(o, kObjectMine, 0.0f, 0.0f, 3.0f);
        SpawnHere(o, kObjectMine, 0.0f, 0.0f, 6.0f);
        Die(o);
        return false;
    }
    Move(o);
    return true;
}

bool MineFlash(Object& o) {
    if (o.frame == 0) {
        SetScale(o, o.partTicks % 2 == 1 ? 1.1f : 1.0f);
        // Cleared before ReHit, which counts while a result stands; a graze would otherwise start
        // the wait between hits.
        if (o.hitResult == kGrazed) {
            o.hitResult = 0;
            ++o.hitsLeft;
        }
        ReHit(o, 5);
        return true;
    }
    // From frame 1 on, the mine's own flash, part 2, shrinks to nothing, while the fragment's
    // flash, part 3, fades out.
    if (o.part == 2) {
        ScaleUp(o, -0.1f);
        if (o.scaleX > 0.0f) return true;
        Die(o);
        return false;
    }
    ScaleBy(o, 0.99f);
    return !FadeOutDarkening(o, 8, 0x0000FFFF);
}

void UpdateMine(Object& o) {
    if (EndsOnVanish(o)) return;
    bool goesOn = true;
    switch (o.part) {
        case 0:
            goesOn = DriftMine(o);
            break;
        case 1:
            goesOn = FallFragment(o);
            break;
        case 2:
        case 3:
            goesOn = MineFlash(o);
            break;
        case 4:
            goesOn = !Ring(o);
            break;
        case 5:
            goesOn = !Blink(o, 1);
            break;
        case 6:
            goesOn = !GlowGrowth(o, 0.2f, 20);
            break;
        case 7:
            goesOn = !SmokePuff(o, 1.0f, 10, 10);
            break;
        default:
            break;
    }
    if (!goesOn || EndsOffStage(o) || StepOrDie(o)) return;
    // Fragments start directly in part 1; this ends a mine whose animation runs on into that part.
    if (PartJustBegun(o, 1)) Die(o);
}

constexpr Object::Entry kSkillShotObjectsEntries[] = {
    {kObjectSeekingShot, kObjectSeekingShot, EnterHomingShot, UpdateHomingShot},
    {kObjectSplittingShot, kObjectSplittingShot, EnterSplittingShot, UpdateSplittingShot},
    {kObjectMine, kObjectMine, EnterMine, UpdateMine},
};

}  // namespace

namespace pirrel {

std::span<const PirrelObject::Entry> SkillShotObjects() {
    return kSkillShotObjectsEntries;
}

}  // namespace pirrel
