/*
 * Checks the drawing of numbers from a sheet of digit cells. A fixture sets up one number and
 * turns each recorded quad back into the cell it shows and its position, so the expectations read
 * as lists of cells. Digits are drawn from the right edge leftward, so those lists are in reverse
 * reading order, with the sign last. Quads pile up in the fixture's backend until they are
 * cleared, which has to happen between draws that are compared separately.
 */
#include "engine/sprite/number.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <vector>

#include "support/recording_draw_backend.h"

namespace {

constexpr TextureHandle kSheet = 9;

// A 160 x 32 sheet of 16 x 16 cells, ten per row: cell n at column n % 10, row n / 10.
struct DrawnCell {
    int cell;
    float x;  // where the cell was placed (its left edge before the half-pixel offset)
};

class NumberTest : public ::testing::Test {
  protected:
    NumberTest() {
        // The sheet size has to be known before Setup. A 16-pixel cell and a gap of 2 make a step
        // of 18 per digit.
        backend_.SetTextureSize(kSheet, 160, 32);
        number_.Setup(kSheet, 0, 0, 16, 16, 10, 2.0f, 0, 0, false);
    }

    std::vector<DrawnCell> Cells() const {
        std::vector<DrawnCell> cells;
        for (const auto& q : backend_.quads) {
            // A column is 16 / 160 of the sheet wide and a row 16 / 32 high, so multiplying by 10
            // and by 2 recovers them: u 0.2 and v 0.5 give cell 12. Rounding absorbs float error.
            int column = static_cast<int>(std::lround(q.vertices[0].u * 10));
            int row = static_cast<int>(std::lround(q.vertices[0].v * 2));
            cells.push_back({row * 10 + column, q.vertices[0].x + 0.5f});
        }
        return cells;
    }

    std::vector<int> CellIds() const {
        std::vector<int> ids;
        for (const auto& c : Cells()) ids.push_back(c.cell);
        return ids;
    }

    RecordingDrawBackend backend_;
    CNumber number_;
};

constexpr int kPlus = CNumber::kPlusCell;
constexpr int kMinus = CNumber::kMinusCell;
constexpr int kPoint = CNumber::kPointCell;

TEST_F(NumberTest, DrawIntPadsDropsAndSigns) {
    struct Case {
        int value;
        int digits;
        bool plus;
        std::vector<int> cells;  // right to left
    };
    // A digit count of 0 means as many as needed, and zero itself still shows one digit. Otherwise
    // the number is padded with zeros or loses its leading digits, with the sign drawn in
    // addition. The plus flag does not alter negative values. INT_MIN has no positive int
    // counterpart, so its magnitude needs a wider or unsigned type.
    const Case cases[] = {
        {-7, 3, false, {7, 0, 0, kMinus}},
        {12345, 3, false, {5, 4, 3}},
        {0, 0, false, {0}},
        {905, 0, true, {5, 0, 9, kPlus}},
        {-905, 0, true, {5, 0, 9, kMinus}},
        {INT_MIN, 0, false, {8, 4, 6, 3, 8, 4, 7, 4, 1, 2, kMinus}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        backend_.quads.clear();
        number_.DrawInt(c.value, 100, 0, c.digits, c.plus);
        EXPECT_EQ(CellIds(), c.cells);
    }
}

TEST_F(NumberTest, DigitsStepLeftFromTheRightEdge) {
    // Scaling widens both the cell and the gap: 16 x 2 = 32 and 18 x 2 = 36, which places the
    // cells at 168, 132 and 96.
    number_.scale_x = 2.0f;
    number_.DrawInt(-42, 200, 0, 0, false);
    auto cells = Cells();
    ASSERT_EQ(cells.size(), 3u);
    // First digit one scaled cell left of the edge, then (16 + 2) x 2 per place.
    EXPECT_FLOAT_EQ(cells[0].x, 200 - 32);
    EXPECT_FLOAT_EQ(cells[1].x, 200 - 32 - 36);
    EXPECT_FLOAT_EQ(cells[2].x, 200 - 32 - 72);
}

TEST_F(NumberTest, DrawFloatPutsThePointInAThirdOfAStep) {
    number_.DrawFloat(3.14159f, 100, 0, 0, 2, false);
    auto cells = Cells();
    ASSERT_EQ(cells.size(), 4u);
    EXPECT_EQ(cells[0].cell, 4);
    EXPECT_EQ(cells[1].cell, 1);
    EXPECT_EQ(cells[2].cell, kPoint);
    EXPECT_EQ(cells[3].cell, 3);
    const float step = 18.0f;
    EXPECT_FLOAT_EQ(cells[0].x, 84.0f);
    EXPECT_FLOAT_EQ(cells[1].x, 84.0f - step);
    // The point lies only 0.33 of a step left of the digit before it, at 66 - 5.94 = 60.06. The
    // next digit is a full step further, at 42.06.
    EXPECT_NEAR(cells[2].x, 84.0f - 2 * step + 0.67f * step, 1e-3);
    EXPECT_NEAR(cells[3].x, 84.0f - 2 * step + 0.67f * step - step, 1e-3);
}

TEST_F(NumberTest, DrawFloatSignsAndHugeValuesStayFinite) {
    number_.DrawFloat(-0.5f, 100, 0, 0, 1, false);
    // The whole part is 0 and carries no sign, so the minus has to come from the float value
    // itself.
    EXPECT_EQ(CellIds(), (std::vector<int>{5, kPoint, 0, kMinus}));
    backend_.quads.clear();
    number_.DrawFloat(2.0f, 100, 0, 2, 1, true);
    EXPECT_EQ(CellIds(), (std::vector<int>{0, kPoint, 2, 0, kPlus}));
    backend_.quads.clear();
    // With no decimals there is no point, so the 20 quads are the 20 digits of
    // 18446744073709551615.
    number_.DrawFloat(3e38f, 100, 0, 0, 0, false);
    EXPECT_EQ(backend_.quads.size(), 20u);  // saturates at the largest 64-bit magnitude
}

TEST_F(NumberTest, DrawReadsItsSourceAsIntOrFloat) {
    number_.Draw(100, 0);
    EXPECT_TRUE(backend_.quads.empty()) << "no source draws nothing";

    float field = 2.75f;
    number_.value_source = std::make_unique<TNumberValue<float>>(&field);
    number_.Draw(100, 0);
    // Cut, not rounded: 2.75 shows 2 without decimals and 2.7 with one.
    EXPECT_EQ(CellIds(), (std::vector<int>{2}));
    backend_.quads.clear();
    number_.decimals = 1;
    number_.Draw(100, 0);
    EXPECT_EQ(CellIds(), (std::vector<int>{7, kPoint, 2}));
}

TEST(NumberValue, ReadsTheWatchedField) {
    int i = -12;
    signed char c = -3;
    float f = -2.9f;
    TNumberValue<int> int_value(&i);
    TNumberValue<signed char> char_value(&c);
    TNumberValue<float> float_value(&f);
    EXPECT_EQ(int_value.GetInt(), -12);
    EXPECT_EQ(char_value.GetInt(), -3);
    EXPECT_EQ(float_value.GetInt(), -2);  // toward zero
    EXPECT_FLOAT_EQ(float_value.GetFloat(), -2.9f);
    // The source holds the address and not a copy, so a later change shows up.
    i = 40;
    EXPECT_FLOAT_EQ(int_value.GetFloat(), 40.0f);
    f = 1e20f;
    // Converting an out-of-range float to int is undefined in C++, so the value has to be limited
    // before the cast.
    EXPECT_EQ(float_value.GetInt(), INT_MAX);
}

TEST_F(NumberTest, ColourOperationsReachTheDigitSheet) {
    number_.SetColor(0xFF00FF00);
    number_.MultiplyColor(0x80808080);
    number_.DrawInt(1, 100, 0, 0, false);
    ASSERT_EQ(backend_.quads.size(), 1u);
    // Channels multiply as fractions of 255: 255 x 128 / 255 = 128, or 0x80. Dividing by 256 would
    // give 0x7F and fail here.
    EXPECT_EQ(backend_.quads[0].vertices[3].color, 0x80008000u);
}

}  // namespace
