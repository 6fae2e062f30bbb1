/*
 * Exercises an attack object on its own, without fighters or a battle: stepping through frames and
 * parts, hit results shared between linked objects, and the mask sprite. The patterns are written
 * in memory and read back through the real reader, so the expected frame counts and durations
 * follow from the fixture alone. Objects hold a bare pointer to the fixture's map, so the fixture
 * is declared first and is destroyed after them. Link tests set both directions by hand, the head
 * pointer in the member and the member in the head's list, since the methods follow one or the
 * other.
 */
#include "battle/object/attack_object.h"

#include <gtest/gtest.h>

#include <string>

#include "battle/object/actions/object_program_kit.h"
#include "battle/pattern/character_pattern_reader.h"
#include "devtools/battle/character_pattern_writer.h"
#include "effects/mask_sprite.h"

namespace {

// Fills in the two action hooks so the base class can be created, and counts entries so a test can
// tell whether a change of action really ran the hook.
class TestObject : public AttackObject {
  public:
    void UpdateAction() override {}
    void EnterAction() override { ++entered; }
    int entered = 0;
};

// Actions of a small fighter file: 1 three parts (2, 1, 3 frames, the second looping),
// 2 one looping part of two frames, 3 one part of four frames.
struct Fixture {
    CharacterSequenceMap map;
    CharacterSequenceStore store;
    CharacterTextureList textures;

    Fixture() {
        CharacterPatternWriter writer;
        writer.AddImage("a.bmp");
        // A frame's index sets its rectangle and its duration is the index plus one, so four
        // frames last 1, 2, 3 and 4 ticks. The stepping tests rely on these durations.
        auto frames = [&writer](int count) {
            for (int i = 0; i < count; ++i) {
                CharacterPatternWriter::Frame frame;
                frame.rectX = static_cast<std::int16_t>(i);
                frame.duration = static_cast<std::int16_t>(i + 1);
                writer.AddFrame(frame);
            }
        };
        writer.BeginAction(1);
        frames(2);
        // Frames go to the part begun last, so the order of calls decides the layout. The argument
        // makes this second part loop; the third part, added without it, does not.
        writer.AddPart(true);
        frames(1);
        writer.AddPart();
        frames(3);
        writer.BeginAction(2, true);
        frames(2);
        writer.BeginAction(3);
        frames(4);
        std::vector<std::uint8_t> bytes = writer.Bytes();
        // EXPECT is used because the fatal ASSERT macros return from the function and cannot be
        // used in a constructor.
        EXPECT_TRUE(ReadCharacterPattern(bytes.data(), bytes.size(), "", nullptr,
                                         {&map, &store, &textures}));
    }
};

TEST(AttackObjectStepping, FramesAndPartsFollowTheRingAndReportTheEnd) {
    Fixture data;
    TestObject object;
    object.sequenceMap = &data.map;
    object.SetAction(1);
    EXPECT_EQ(object.entered, 1);
    EXPECT_EQ(object.part, 0);
    EXPECT_EQ(object.frameCount, 2);
    EXPECT_EQ(object.characterFrame, &data.map.at(1)->frames[0]);
    EXPECT_EQ(object.currentFrame, object.characterFrame);

    // The first part has two frames. This call shows the second, which lasts 2 ticks; the next
    // call wraps to frame 0 and reports the end.
    EXPECT_FALSE(object.NextFrame());
    EXPECT_EQ(object.frameDuration, 2);
    EXPECT_TRUE(object.NextFrame());  // the end of a part that does not loop
    EXPECT_EQ(object.frame, 0);

    // A value other than zero, so that the check below proves that changing the part resets the
    // tick count.
    object.partTicks = 9;
    EXPECT_FALSE(object.NextPart());
    EXPECT_EQ(object.part, 1);
    EXPECT_EQ(object.partTicks, 0);
    // This part has a single frame, so the step wraps at once; only the loop flag keeps the result
    // false.
    EXPECT_FALSE(object.NextFrame());  // a looping part never ends
    EXPECT_FALSE(object.NextPart());
    EXPECT_EQ(object.part, 2);
    EXPECT_EQ(object.frameCount, 3);
    EXPECT_TRUE(object.NextPart());  // back to the first part
    EXPECT_EQ(object.part, 0);
    EXPECT_EQ(object.currentSequence, data.map.at(1));

    object.PrevPart();  // on the first part: stays and restarts its first frame
    EXPECT_EQ(object.part, 0);
    EXPECT_EQ(object.currentSequence, data.map.at(1));

    object.SetActionAtPart(1, 4);  // past the last part: wraps, `part` keeps the number
    EXPECT_EQ(object.entered, 2);
    EXPECT_EQ(object.part, 4);
    // Four steps round a ring of three parts end on the second one, 4 mod 3 = 1, while the stored
    // number stays 4.
    EXPECT_EQ(object.currentSequence, data.map.at(1)->next);
    object.PrevPart();
    // The number and the sequence step back together: 4 becomes 3, which again means the first
    // part. Code that compares `part` must allow for numbers beyond the ring.
    EXPECT_EQ(object.part, 3);
    EXPECT_EQ(object.currentSequence, data.map.at(1));

    object.SetAction(3);
    object.SetFrame(3);
    object.PrevFrame();
    EXPECT_EQ(object.frame, 2);
    object.SetFrame(0);
    // Stepping back from the first frame wraps to the last, frame 3 of four.
    object.PrevFrame();
    EXPECT_EQ(object.frame, 3);
    object.RestartAction();
    EXPECT_EQ(object.frame, 0);
}

TEST(AttackObjectStepping, MissingActionKeepsTheFrameAndIsReportedOncePerId) {
    Fixture data;
    TestObject object;
    object.sequenceMap = &data.map;
    object.SetAction(3);
    object.SetFrame(2);
    const CharacterFrameData* shown = object.characterFrame;
    // A missing id is reported once per process: a repeated run asks for one not yet asked.
    static std::int32_t nextMissing = 777;
    const std::int32_t missing = nextMissing++;

    ::testing::internal::CaptureStderr();
    // Three requests for the same id through two different methods must give a single line on
    // stderr, counted below by its newline.
    object.SetAction(missing);
    object.SetAction(missing);
    object.SetActionAtPart(missing, 1);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find(std::to_string(missing)), std::string::npos);
    // A failed change must leave the object on frame 2 of action 3, with that action's count of
    // four, so that it can go on being shown and stepped.
    EXPECT_EQ(object.characterFrame, shown);
    EXPECT_EQ(object.frame, 2);
    EXPECT_EQ(object.frameCount, 4);
    object.NextFrame();  // still steps the frames it shows
    EXPECT_EQ(object.frame, 3);

    TestObject fresh;  // nothing shown yet: stepping does nothing
    fresh.sequenceMap = &data.map;
    ::testing::internal::CaptureStderr();
    fresh.SetAction(missing);
    ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(fresh.NextFrame());
    EXPECT_FALSE(fresh.NextPart());
    fresh.PrevFrame();
    fresh.PrevPart();
    fresh.BuildBoxes();
    EXPECT_EQ(fresh.characterFrame, nullptr);
    EXPECT_EQ(fresh.attackBoxCount, 0);
}

TEST(AttackObjectStepping, StepAnimationEndsTheActionOnceItsLastPartEnds) {
    Fixture data;
    TestObject object;
    object.sequenceMap = &data.map;
    object.SetAction(3);  // frames of 1, 2, 3 and 4 ticks
    int ticks = 0;
    while (!object.StepAnimation()) ++ticks;
    // The call that returns true leaves the loop uncounted, hence the added one: 1 + 2 + 3 + 4 =
    // 10 calls in all. The action has one part, so the end of that part ends the action.
    EXPECT_EQ(ticks + 1, 1 + 2 + 3 + 4);
    EXPECT_EQ(object.frame, 0);
}

TEST(AttackObject, StopMotionClearsVelocityAuxAndGravity) {
    TestObject object;
    object.vx = 1, object.vy = 2, object.motionAux = 3, object.gravity = 4;
    object.StopMotion();
    // The start values are all positive, so a field left as it was would show in the sum and could
    // not be cancelled by another.
    EXPECT_EQ(object.vx + object.vy + object.motionAux + object.gravity, 0.0f);
}

TEST(AttackObject, StartsDisarmedWithNoLinksAndSkillSlotMinusOne) {
    TestObject object;
    EXPECT_EQ(object.skillSlot, -1);
    EXPECT_EQ(object.hitResult, 0);
    EXPECT_EQ(object.hitsLeft, 0);
    EXPECT_EQ(object.owner, nullptr);
    EXPECT_EQ(object.extraAttackBox, nullptr);
    EXPECT_FALSE(object.screenSpace);
    EXPECT_FALSE(object.castsShadow);
    for (WorldBox* slot : object.boxSlots) EXPECT_EQ(slot, nullptr);
}

// A head with two linked objects.
struct Group {
    TestObject head, a, b;
    Group() {
        for (TestObject* o : {&a, &b}) {
            o->linkHead = &head;
            head.linkedObjects.push_back(o);
        }
    }
};

TEST(AttackObjectLinks, ClashResultAndReflectReachTheWholeGroupFromAnyMember) {
    Group g;
    g.head.boxHitsLeft = 3;
    g.a.boxHitsLeft = 1;
    g.b.boxHitsLeft = 2;
    // Called on a member, the result travels through its head to the others. One hit is taken from
    // the count the boxes were built with: 3, 1 and 2 become 2, 0 and 1.
    g.b.SetClashResult(4);
    EXPECT_EQ(g.head.hitResult, 4);
    EXPECT_EQ(g.a.hitResult, 4);
    EXPECT_EQ(g.head.hitsLeft, 2);
    EXPECT_EQ(g.a.hitsLeft, 0);
    EXPECT_EQ(g.b.hitsLeft, 1);

    TestObject reflector;
    // No fighters are built here. The two pointers are distinct addresses for the checks to
    // compare, not objects whose Character members can be used.
    Character* newOwner = reinterpret_cast<Character*>(&reflector);
    Character* newTarget = reinterpret_cast<Character*>(&g.head);
    reflector.comboOwner = newOwner;
    reflector.target = newTarget;
    g.a.Reflect(reflector);
    for (TestObject* o : {&g.head, &g.a, &g.b}) {
        EXPECT_EQ(o->facing, -1);
        EXPECT_EQ(o->comboOwner, newOwner);
        EXPECT_EQ(o->target, newTarget);
        EXPECT_EQ(o->reflectCount, 1);
    }
}

TEST(AttackObjectLinks, CopyHitStateStartsAtTheObjectAndSpendsTheSameHits) {
    Group g;
    TestObject source;
    source.hitResult = 2;
    source.hitStop = 9;
    source.boxHitsLeft = 5;
    source.hitsLeft = 4;  // one hit spent
    g.head.boxHitsLeft = 3;
    g.a.boxHitsLeft = 1;
    g.b.boxHitsLeft = 2;
    // The source has spent 5 - 4 = 1 hit, and that number is taken from the receiver's own count:
    // 1 - 1 = 0. The source's hitsLeft itself is not copied.
    g.a.CopyHitState(source);  // a has no linked objects of its own
    EXPECT_EQ(g.a.hitResult, 2);
    EXPECT_EQ(g.a.hitStop, 9);
    EXPECT_EQ(g.a.hitsLeft, 0);
    // Unlike a clash result, the copy does not climb to the head; it reaches the object and those
    // in its own list.
    EXPECT_EQ(g.head.hitResult, 0);
    g.head.CopyHitState(source);
    EXPECT_EQ(g.head.hitsLeft, 2);
    EXPECT_EQ(g.b.hitsLeft, 1);
    EXPECT_EQ(g.b.hitStop, 9);

    // The head has spent 3 - 2 = 1, so applying that again to its box count gives 2 and not 1.
    g.head.CopyHitState(g.head);  // copying from itself keeps its own numbers
    EXPECT_EQ(g.head.hitsLeft, 2);
    EXPECT_EQ(g.b.hitsLeft, 1);
}

TEST(AttackObjectLinks, DestroyingEitherEndDissolvesTheLink) {
    TestObject head;
    {
        // The inner scope destroys the member first; its destructor has to take it out of the
        // head's list, or the list would keep a dangling pointer.
        TestObject member;
        member.linkHead = &head;
        head.linkedObjects.push_back(&member);
    }
    EXPECT_TRUE(head.linkedObjects.empty());

    TestObject survivor;
    {
        // The opposite order: the head dies first and has to clear the pointer held by its member.
        TestObject gone;
        survivor.linkHead = &gone;
        gone.linkedObjects.push_back(&survivor);
    }
    EXPECT_EQ(survivor.linkHead, nullptr);
}

TEST(AttackObject, MaskShowsTheFirstFrameOfTheAction) {
    Fixture data;
    // The frame is changed in the map itself, so the mask must take its centre from these offsets.
    data.map.at(3)->frames[0].offsetX = 12;
    data.map.at(3)->frames[0].offsetY = 34;
    TestObject object;
    object.sequenceMap = &data.map;
    object.CreateMaskSprite(3);
    ASSERT_NE(object.mask, nullptr);
    EXPECT_EQ(object.mask->centerX, 12.0f);
    EXPECT_EQ(object.mask->centerY, 34.0f);
    EXPECT_EQ(object.mask->scaleX, 1.0f);
    EXPECT_EQ(object.mask->rotation, 0.0f);
    object.CreateMaskSprite(3);  // replaces the mask
    object.ReleaseMaskSprite();
    EXPECT_EQ(object.mask, nullptr);
}

TEST(AttackObject, PutMaskPlacesScalesAndTurnsTheMask) {
    Fixture data;
    TestObject object;
    object.sequenceMap = &data.map;
    object_kit::PutMask(object, 3, 120.0f, 45.0f, 20.0f, 10.0f, -1);
    ASSERT_NE(object.mask, nullptr);
    EXPECT_EQ(object.mask->x, 120.0f);
    EXPECT_EQ(object.mask->y, 45.0f);
    EXPECT_EQ(object.mask->scaleX, 20.0f);
    EXPECT_EQ(object.mask->scaleY, 10.0f);
    EXPECT_EQ(object.mask->facing, -1);
    // The earlier mask is released first, so the null check below shows that the missing action
    // created none.
    object.ReleaseMaskSprite();
    object_kit::PutMask(object, 77, 0.0f, 0.0f, 1.0f, 1.0f, 1);  // not in the pattern
    EXPECT_EQ(object.mask, nullptr);
}

}  // namespace
