// Tavren's data set against what its programs rely on (beside the conformance suite's check
// of its tables): the sequences have the parts and frames the program steps through, the charges
// hold in looping parts, the windows and boxes are where the input and collision code read them,
// and the sounds and pictures it loads are in the archives.
#include <cstdio>

#include "battle/pattern/character_frame_data.h"
#include "engine/io/package_manager.h"
#include "fighters/tavren/tavren_fixture.h"
#include "fighters/tavren/tavren_object.h"

namespace {
namespace tavren_data_test_local {

class TavrenData : public TavrenFixture {
  protected:
    const CharacterSequence* Part(int id, int part) const {
        auto found = fighter->sequenceMap->find(id);
        if (found == fighter->sequenceMap->end()) return nullptr;
        const CharacterSequence* sequence = found->second;
        for (int i = 0; i < part; ++i) {
            sequence = sequence->next;
            if (sequence == found->second) return nullptr;
        }
        return sequence;
    }
    int PartCount(int id) const {
        int count = 0;
        while (Part(id, count)) ++count;
        return count;
    }
    static std::string Format(const char* format, int value) {
        char text[96];
        std::snprintf(text, sizeof text, format, value);
        return text;
    }
};

TEST_F(TavrenData, TheTrailTextureNoTableRunsHasASequence) {
    EXPECT_NE(Part(993, 0), nullptr) << "the shots' trail texture";
}

TEST_F(TavrenData, PartsFramesAndLoopsAreWhereTheProgramsStepThrough) {
    struct Shape {
        int id;
        int parts;
        int part;       // a part whose frames or loop matter
        int minFrames;  // it has at least this many frames
        bool loops;     // and loops (holds a charge, a run or a flight)
    };
    const Shape shapes[] = {
        {200, 2, 1, 1, true},                           // the run
        {201, 4, 2, 1, true},                           // the back hop's flight
        {214, 7, 2, 1, true},                           // flying forward
        {197, 3, 2, 5, false},                          // the roll lands, turning on frame 4
        {302, 2, 0, 5, false},                          // decision on frame 3, strike on frame 4
        {303, 1, 0, 12, false},                         // hits again on every frame before 12
        {304, 7, 3, 1, false},                          // held version's charge
        {304, 7, 4, 1, true},                           // its flight until landing
        {308, 3, 1, 1, true},                           // the held swirl
        {322, 2, 0, 6, false},                          // sound on frame 5
        {400, 8, 4, 1, true},                           // the charge of the volley
        {400, 8, 2, 1, true},                           // aiming and firing
        {404, 9, 4, 1, true},   {406, 9, 8, 1, false},  // the landing
        {402, 5, 2, 1, true},   {410, 3, 0, 9, false},  // charge frame 6, shot frame 8
        {410, 3, 1, 1, true},   {414, 4, 0, 8, false},  // falls after frame 7
        {416, 4, 1, 1, true},   {412, 4, 1, 1, true},  {408, 3, 0, 3, false},  // the hop on frame 2
        {418, 3, 1, 1, true},   {800, 3, 0, 1, true},                          // the flying shot
        {801, 4, 1, 1, true},                                                  // the flying orb
        {848, 7, 3, 1, true},                                                  // the ring of 306
        {951, 4, 1, 5, false},  // holds frame 4 while the owner lies
        {998, 2, 0, 1, true},
    };
    for (const Shape& s : shapes) {
        SCOPED_TRACE(s.id);
        EXPECT_EQ(PartCount(s.id), s.parts);
        const CharacterSequence* part = Part(s.id, s.part);
        ASSERT_NE(part, nullptr);
        EXPECT_GE(static_cast<int>(part->frames.size()), s.minFrames);
        EXPECT_EQ(part->loop != 0, s.loops);
    }
}

TEST_F(TavrenData, WindowsAndLevelsLetTheRightInputsThrough) {
    // Basic states open the cancel window; the attacks open it only in recovery, with the
    // movement window too; A attacks cancel at 20, B and C at 30, dashes at 10.
    EXPECT_TRUE(Part(0, 0)->frames[0].frameFlags & frame_flag::kCancelWindow);
    EXPECT_TRUE(Part(9, 0)->frames[0].frameFlags & frame_flag::kCancelWindow);
    EXPECT_FALSE(Part(300, 0)->frames[0].frameFlags & frame_flag::kCancelWindow);
    const CharacterFrameData& recovery = Part(300, 0)->frames.back();
    EXPECT_TRUE(recovery.frameFlags & frame_flag::kCancelWindow);
    EXPECT_TRUE(recovery.frameFlags & frame_flag::kSecondCancelWindow);
    EXPECT_EQ(Part(300, 0)->level, 10);
    EXPECT_EQ(Part(300, 0)->cancelLevel, 20);
    EXPECT_EQ(Part(400, 0)->level, 20);
    EXPECT_EQ(Part(400, 3)->cancelLevel, 30);
    EXPECT_EQ(Part(200, 1)->cancelLevel, 10);
    EXPECT_TRUE(Part(200, 1)->frames[0].frameFlags & frame_flag::kGraze);
}

TEST_F(TavrenData, AttacksReachAsFarAsTheMovesImply) {
    struct Reach {
        int id;
        int part;
        int frame;
        int ahead;  // the box reaches at least this far in front
    };
    const Reach reaches[] = {{300, 0, 3, 80}, {301, 0, 4, 100}, {302, 0, 4, 90}, {303, 0, 5, 80},
                             {305, 0, 3, 90}, {322, 0, 5, 100}, {306, 0, 2, 90}, {408, 1, 0, 100}};
    for (const Reach& r : reaches) {
        const CharacterFrameData& frame = Part(r.id, r.part)->frames.at(r.frame);
        ASSERT_FALSE(frame.attackBoxes.empty()) << r.id;
        EXPECT_GE(frame.attackBoxes.front().right, r.ahead) << r.id;
        EXPECT_GT(frame.damage, 0) << r.id;
        EXPECT_GT(frame.hitStunFrames, 0) << r.id;
        EXPECT_GT(frame.proration, 0) << r.id;
    }
    for (int shot : {800, 801, 807, 808}) {
        const CharacterFrameData& frame = Part(shot, 0)->frames.front();
        EXPECT_FALSE(frame.attackBoxes.empty()) << shot;
        EXPECT_TRUE(frame.attackFlags & attack_flag::kProjectile) << shot;
    }
    EXPECT_TRUE(Part(800, 2)->frames.front().attackBoxes.empty());  // the burst does not hit
}

TEST_F(TavrenData, SoundsPicturesAndPalettesAreInTheArchives) {
    std::vector<std::string> names;
    for (int i = 0; i < 4; ++i) names.push_back(Format("data/se/tavren/%03d.cv3", i));
    for (int i = 0; i < 8; ++i) names.push_back(Format("data/character/tavren/palette%03d.pal", i));
    // Every spell shows backdrop 6 (the seventh picture, numbered from 0).
    for (int i = 0; i <= 6; ++i)
        names.push_back(Format("data/character/tavren/back/spell%03d.cv2", i));
    names.push_back("data/character/tavren/face/face000.cv2");
    names.push_back("data/character/tavren/tavren000.cv2");
    names.push_back("data/stand/cutin/tavren.cv2");
    for (const std::string& name : names) {
        EXPECT_NE(GetPackageManager().FindEntry(name), nullptr) << name << " is missing";
    }
}

}  // namespace tavren_data_test_local
}  // namespace
