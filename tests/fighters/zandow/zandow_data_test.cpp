// Zandow's data set against what his programs rely on (beside the conformance suite's check
// of his tables): the parts, frames and loops the programs step through; skills
// and spells sit at their levels with no window in a spell; the attacks' boxes reach; the
// sounds, palettes and pictures he loads are in the archives.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/io/package_manager.h"
#include "fighters/zandow/zandow_fixture.h"
#include "fighters/zandow/zandow_object.h"
#include "support/sequence_parts.h"

namespace {
namespace zandow_data_test_local {

class ZandowData : public ZandowFixture {
  protected:
    const CharacterSequence* Part(int id, int part) const {
        return SequencePart(*fighter->sequenceMap, id, part);
    }
    int PartCount(int id) const { return SequencePartCount(*fighter->sequenceMap, id); }
};

TEST_F(ZandowData, TheTrailsAndTheHeldReactionNoTableRunsHaveSequences) {
    for (int trail : {991, 993, 994}) EXPECT_NE(Part(trail, 0), nullptr) << "trail " << trail;
    EXPECT_NE(Part(102, 0), nullptr) << "the held reaction of the grabs";
}

// The parts a program jumps to exist, the holds and runs repeat, and the frames the
// programs time by are there.
TEST_F(ZandowData, PartsFramesAndLoopsAreWhereTheProgramsStepThrough) {
    struct Shape {
        int id;
        int parts;
        int part;       // a part whose frames or loop matter
        int minFrames;  // it has at least this many frames
        bool loops;
    };
    const Shape shapes[] = {
        {410, 1, 0, 6, false},
        {411, 2, 1, 9, false},
        {412, 4, 1, 1, true},
        {414, 3, 0, 11, false},
        {415, 3, 1, 13, false},
        {416, 3, 0, 13, false},
        {500, 1, 0, 11, false},
        {506, 1, 0, 11, false},
        {507, 3, 0, 13, false},
        {510, 1, 0, 10, false},
        {520, 1, 0, 11, false},
        {525, 5, 1, 1, true},
        {526, 5, 3, 1, true},
        {530, 9, 1, 1, true},
        {531, 9, 8, 7, false},
        {540, 5, 2, 1, true},
        {541, 5, 1, 1, true},
        {543, 5, 4, 2, false},
        {545, 2, 1, 5, false},
        {550, 6, 1, 1, true},
        {560, 2, 1, 3, false},
        {565, 2, 0, 5, false},
        {571, 1, 0, 12, false},
        {562, 6, 1, 1, true},
        {567, 6, 4, 6, false},
        {600, 5, 1, 1, true},
        {601, 2, 1, 15, false},
        {603, 5, 1, 1, true},
        {604, 4, 2, 1, true},
        {606, 1, 0, 11, false},
        {607, 3, 2, 4, false},
        {611, 1, 0, 11, false},
        {696, 1, 0, 8, false},
        {801, 5, 2, 2, true},
        {810, 6, 0, 1, true},
        {811, 6, 5, 1, false},
        {812, 4, 2, 1, true},
        {815, 4, 3, 1, true},
        {820, 6, 1, 2, true},
        {821, 5, 2, 1, true},
        {826, 5, 3, 1, true},
        {827, 4, 3, 1, true},
        {830, 8, 0, 1, false},
        {851, 4, 0, 1, false},
        {853, 4, 3, 1, true},
        {854, 6, 1, 1, true},
        {856, 5, 0, 1, true},
        {857, 4, 0, 7, false},
        {861, 5, 2, 1, true},
        // The story: the long middle parts hold, 711 fires on frame 10, 720 calls the rock
        // on frame 3 of part 2, 732 marks on frame 2, 770 declares on frame 8; the drops
        // hold their fall until landing; 999 holds its waits and flights.
        {710, 3, 1, 1, true},
        {711, 1, 0, 11, false},
        {720, 3, 2, 4, false},
        {730, 3, 1, 1, true},
        {732, 5, 0, 3, false},
        {770, 1, 0, 9, false},
        {795, 2, 0, 1, true},
        {797, 4, 2, 1, true},
        {798, 4, 3, 1, false},
        {900, 7, 0, 1, true},
        {901, 14, 5, 1, false},
        {902, 4, 0, 1, true},
        {930, 4, 1, 2, true},
        {999, 7, 4, 1, true},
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

// Skills stand at level 40 (recovery cancels at 50, only for skill cards and spells),
// spells at 60 with no window anywhere, and the guard's dash strike at the guards' 110.
TEST_F(ZandowData, LevelsAndWindowsOfSkillsAndSpells) {
    for (int id : {500, 520, 540, 560, 571}) EXPECT_EQ(Part(id, 0)->level, 40) << id;
    EXPECT_EQ(Part(500, 0)->cancelLevel, 50);
    for (int id : {600, 601, 602, 603, 604, 605, 606, 607, 611}) {
        EXPECT_EQ(Part(id, 0)->level, 60) << id;
        for (int p = 0; p < PartCount(id); ++p) {
            for (const CharacterFrameData& frame : Part(id, p)->frames) {
                EXPECT_FALSE(frame.frameFlags & frame_flag::kCancelWindow) << id << ":" << p;
            }
        }
    }
    EXPECT_EQ(Part(696, 0)->level, 110);
    EXPECT_FALSE(Part(412, 1)->frames.front().frameFlags & frame_flag::kCancelWindow)
        << "the hold's own A and B decide, not a cancel";
}

TEST_F(ZandowData, AttacksAndShotsCarryTheirBoxes) {
    struct Box {
        int id;
        int part;
        int frame;
        bool projectile;
    };
    const Box boxes[] = {{525, 1, 0, false}, {530, 1, 0, false}, {550, 3, 0, false},
                         {601, 0, 4, false}, {600, 1, 0, false}, {801, 0, 0, true},
                         {801, 2, 0, true},  {810, 0, 0, false}, {811, 0, 0, false},
                         {815, 0, 0, true},  {825, 0, 0, true},  {827, 2, 0, false},
                         {852, 0, 0, true},  {853, 0, 0, true},  {856, 0, 0, false},
                         {857, 0, 0, false}, {861, 1, 0, false}};
    for (const Box& b : boxes) {
        const CharacterFrameData& frame = Part(b.id, b.part)->frames.at(b.frame);
        ASSERT_FALSE(frame.attackBoxes.empty()) << b.id << ":" << b.part;
        EXPECT_GT(frame.damage, 0) << b.id;
        EXPECT_EQ((frame.attackFlags & attack_flag::kProjectile) != 0, b.projectile) << b.id;
    }
    for (const auto& [id, part] : {std::pair{822, 0}, {826, 2}, {850, 1}, {854, 0}}) {
        EXPECT_TRUE(Part(id, part)->frames.front().attackBoxes.empty()) << id << " is harmless";
    }
}

TEST_F(ZandowData, SoundsPicturesAndPalettesAreInTheArchives) {
    auto format = [](const char* pattern, int value) {
        char text[96];
        std::snprintf(text, sizeof text, pattern, value);
        return std::string(text);
    };
    std::vector<std::string> names;
    for (int i : {0,  1,  2,  3,  9,  10, 12, 13, 14, 15, 16, 18,
                  19, 20, 21, 22, 29, 50, 51, 52, 53, 54, 55, 56}) {
        names.push_back(format("data/se/zandow/%03d.cv3", i));
    }
    for (int i = 0; i < 8; ++i) names.push_back(format("data/character/zandow/palette%03d.pal", i));
    for (int i = 0; i < 5; ++i)
        names.push_back(format("data/character/zandow/back/spell%03d.cv2", i));
    names.push_back("data/character/zandow/face/face000.cv2");
    names.push_back("data/stand/cutin/zandow.cv2");
    for (const std::string& name : names) {
        EXPECT_NE(GetPackageManager().FindEntry(name), nullptr) << name << " is missing";
    }
}

}  // namespace zandow_data_test_local
}  // namespace
