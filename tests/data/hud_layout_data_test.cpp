// The versus HUD's numbers as the built layouts place them: whole on the screen, digits side
// by side.
#include <gtest/gtest.h>

#include <string>

#include "engine/layout/design_base.h"
#include "engine/layout/design_number.h"
#include "packed_archive_test.h"

namespace {

using HudLayoutData = PackedArchiveTest;

// A number is drawn leftward from its x, one cell per digit: every digit of the counter and
// the timer lies inside the 640-pixel screen where the layout rests (the combo counter of
// side 1 rests 520 pixels further right).
TEST_F(HudLayoutData, NumbersFitOnTheScreenWithTheirDigitsSideBySide) {
    struct Row {
        const char* layout;
        float restX;
        int numbers;
    };
    for (const Row& row :
         {Row{"data/battle/battleUpper.dat", 0.0f, 2}, Row{"data/battle/combo.dat", 0.0f, 4},
          Row{"data/battle/combo.dat", 520.0f, 4}}) {
        SCOPED_TRACE(std::string(row.layout) + " at " + std::to_string(row.restX));
        CDesignBase layout;
        ASSERT_TRUE(layout.Load(row.layout));
        int found = 0;
        for (size_t i = 0; i < layout.GetObjectCount(); ++i) {
            const auto* object = dynamic_cast<const CDesignNumber*>(layout.GetObjectAt(i));
            if (!object) continue;
            ++found;
            const CNumber& number = object->number;
            EXPECT_EQ(number.spacing, 0.0f);
            const float right = row.restX + object->position_x;
            const float left = right - number.digit_count * number.digit_width * number.scale_x;
            EXPECT_GE(left, 0.0f);
            EXPECT_LE(right, 640.0f);
        }
        EXPECT_EQ(found, row.numbers);
        layout.Clear();
    }
}

}  // namespace
