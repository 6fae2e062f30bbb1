/*
 * Checks the turning gears behind the menus: tooth counts chosen from picture width, the slide-out
 * curve, and the rotation of each driven gear. The fixture writes two small layouts to a temporary
 * folder and loads them, so the widths and therefore the ratios are known. Each step advances one
 * master angle by 0.4 degrees, and the gear rotations and crank offsets are read back after a
 * number of steps.
 */
#include "frontend/menus/menu_gears.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "devtools/layout/design_writer.h"
#include "engine/layout/design_sprite.h"
#include "support/temp_dir.h"

namespace {

TEST(MenuGears, TeethFollowTheGearsWidth) {
    // The pairs sit on both sides of each width limit, and the upper limit belongs to the lower
    // band: 50 gives 12 teeth, 51 gives 24. The count does not grow steadily with width, since 71
    // to 100 falls back to 12.
    const std::map<int, float> cases = {{20, 12},  {50, 12},  {51, 24},  {70, 24},
                                        {71, 12},  {100, 12}, {101, 48}, {150, 48},
                                        {151, 24}, {300, 24}, {301, 48}};
    for (const auto& [width, teeth] : cases) {
        EXPECT_EQ(MenuGears::TeethForWidth(width), teeth) << width;
    }
}

TEST(MenuGears, DoorsAndGearsEaseOutAsTheAlphaFalls) {
    EXPECT_EQ(MenuGears::SlideOut(255), 0.0f);
    EXPECT_EQ(MenuGears::SlideOut(0), 1.0f);
    // The curve is the square of the faded share: at alpha 128 that is (127 / 255) squared, about
    // 0.248, so the slide lags behind the fade at first.
    EXPECT_NEAR(MenuGears::SlideOut(128), (127.0f / 255.0f) * (127.0f / 255.0f), 1e-6f);
}

// Both gear layouts with every gear 40 pixels wide (12 teeth) except a few, so that the
// drive table's ratios come out as plain numbers.
class MenuGearsLayoutTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // These widths give 48 teeth to 120 and 209, and 24 to 119 and 206. The expected ratios
        // below depend on them, so a changed width changes the rotation table too.
        const std::map<int, int> widths = {{120, 320}, {119, 60}, {206, 160}, {209, 110}};
        auto write = [&](const char* name, int first, int last, bool cranks) {
            CDesignWriter writer;
            for (int id = first; id <= last; ++id) {
                const auto it = widths.find(id);
                const int width = it == widths.end() ? 40 : it->second;
                // The id doubles as the x position, which lets a test work out where a gear
                // started: gear 120 starts at x = 120, y = 10.
                writer.AddSprite(id, writer.AddTexture("gears.bmp", {0, 0, width, width}), id, 10);
            }
            if (cranks) {
                for (int id : {300, 301}) {
                    writer.AddSprite(id, writer.AddTexture("gears.bmp", {0, 0, 16, 16}), 50, 60);
                }
            }
            dir_.Write(std::string("data/menu/gear/") + name, writer.Bytes());
        };
        write("gearUpper.dat", 100, 120, false);
        write("gearLower.dat", 200, 217, true);
        // The layouts are loaded by relative path, so the current directory must be the temporary
        // one during the load.
        ScopedCurrentDir here(dir_.Path());
        gears_.Load("data/menu/gear/gearUpper.dat", "data/menu/gear/gearLower.dat");
    }
    void TearDown() override { gears_.Clear(); }

    CDesignSprite* Object(int32_t id) {
        CDesignSprite* sprite = nullptr;
        (id < 200 ? gears_.Upper() : gears_.Lower()).GetObject(&sprite, id);
        return sprite;
    }

    TempDir dir_;
    MenuGears gears_;
};

TEST_F(MenuGearsLayoutTest, EachGearTurnsAboutItsCentre) {
    CDesignSprite* big = Object(120);
    ASSERT_NE(big, nullptr);
    // The position moves by half the width, 160, to the gear's middle, while the sprite's own
    // centre is (320 - 1) / 2 = 159.5, the midpoint of pixels 0 to 319.
    EXPECT_EQ(big->position_x, 120.0f + 160.0f);
    EXPECT_EQ(big->position_y, 10.0f + 160.0f);
    EXPECT_EQ(big->sprite.centre_x, 159.5f);
    EXPECT_EQ(big->sprite.centre_y, 159.5f);
    EXPECT_EQ(gears_.GetTeeth(120), 48.0f);
    EXPECT_EQ(gears_.GetTeeth(119), 24.0f);
    EXPECT_EQ(gears_.GetTeeth(100), 12.0f);
    EXPECT_EQ(Object(300)->position_x, 50.0f);  // the cranks keep their places
    for (int i = 0; i < 39; ++i) {
        // Indices 0 to 20 map to gears 100 to 120 and 21 to 38 to gears 200 to 217, which makes
        // 39.
        const int id = i < 21 ? 100 + i : 200 + i - 21;
        EXPECT_EQ(Object(id)->visible, 1) << id;
    }
}

TEST_F(MenuGearsLayoutTest, DrivenGearsTurnAtTheirToothRatios) {
    gears_.Step();
    const float m = 0.4f;
    ASSERT_FLOAT_EQ(gears_.GetMasterAngle(), m);
    // A negative value turns the opposite way. Meshing multiplies speed by driver teeth over
    // driven teeth: 206 has 24 teeth and turns at m / 4 = 0.1, so 200 with 12 teeth turns at -0.2.
    const std::map<int, float> expected = {
        {116, m},
        {202, m},
        {101, m / 4},
        {206, m / 4},
        {104, m / 2},
        {119, -m * 48 / 24},
        {105, -m * 48 / 24},
        {102, m * 48 / 24},
        {100, -m * 48 / 24},
        {107, m * 4},
        {108, -m * 4},
        {111, m * 4},
        {114, -m * 4},
        {106, m * 4},
        {117, -m * 4},
        {112, m * 4},
        {200, -m / 4 * 2},
        {201, m / 4 * 2},
        {211, m * 4},
        {214, -m * 4},
        {217, -m},
    };
    for (const auto& [id, rotation] : expected) {
        EXPECT_NEAR(gears_.GetRotation(id), rotation, 1e-5f) << id;
    }
}

TEST_F(MenuGearsLayoutTest, TheCranksCircleOncePer900Frames) {
    for (int frame = 0; frame < 225; ++frame) gears_.Step();
    ASSERT_NEAR(gears_.GetMasterAngle(), 90.0f, 1e-3f);
    for (int32_t id : {300, 301}) {
        EXPECT_NEAR(Object(id)->offset_x, 43.0f, 0.05f);
        EXPECT_NEAR(Object(id)->offset_y, 43.0f, 0.05f);
    }
    // 225 + 450 = 675 steps make 270 degrees, half a turn past the first check, so x changes sign
    // while y is the same.
    for (int frame = 0; frame < 450; ++frame) gears_.Step();
    EXPECT_NEAR(Object(300)->offset_x, -43.0f, 0.05f);
    EXPECT_NEAR(Object(300)->offset_y, 43.0f, 0.05f);
}

TEST_F(MenuGearsLayoutTest, TheAngleStaysSmallHoweverLongTheMenusRun) {
    // 92160 degrees is a whole number of turns of every gear: the angle starts again there
    // and every gear is where it was at the start.
    for (int frame = 0; frame < 230400; ++frame) gears_.Step();
    // The comparison is exact: after 230400 steps of 0.4 degrees the angle must be zero itself,
    // not merely close to it.
    EXPECT_EQ(gears_.GetMasterAngle(), 0.0f);
    EXPECT_EQ(gears_.GetRotation(116), 0.0f);
    gears_.Step();
    EXPECT_NEAR(gears_.GetRotation(112), 1.6f, 1e-5f);
}

}  // namespace
