// The HUD's layouts as the built data set places them: numbers, captions, labels, faces and
// hand cards whole on the screen and clear of one another.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/image/image_data.h"
#include "engine/image/image_loader.h"
#include "engine/layout/design_base.h"
#include "engine/layout/design_gage.h"
#include "engine/layout/design_number.h"
#include "engine/layout/design_sprite.h"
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

// The screen rectangle a sprite or gauge of a layout covers where the layout is drawn at
// (dx, dy); false for anchors and numbers.
struct Box {
    float left = 0.0f, top = 0.0f, right = 0.0f, bottom = 0.0f;
    bool Overlaps(const Box& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
};

bool ObjectBox(const CDesignObjectBase* object, float dx, float dy, Box* box) {
    const CSprite* sprite = nullptr;
    if (const auto* s = dynamic_cast<const CDesignSprite*>(object)) sprite = &s->sprite;
    if (const auto* g = dynamic_cast<const CDesignGage*>(object)) sprite = &g->gage;
    if (!sprite) return false;
    const float x0 = dx + object->position_x - sprite->centre_x * sprite->scale_x;
    const float x1 = x0 + sprite->width * sprite->scale_x;
    const float y0 = dy + object->position_y - sprite->centre_y * sprite->scale_y;
    const float y1 = y0 + sprite->height * sprite->scale_y;
    *box = {std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)};
    return true;
}

std::string Describe(const Box& box) {
    return "(" + std::to_string(box.left) + ", " + std::to_string(box.top) + ") to (" +
           std::to_string(box.right) + ", " + std::to_string(box.bottom) + ")";
}

void ExpectOnTheScreen(const Box& box) {
    EXPECT_GE(box.left, 0.0f) << Describe(box);
    EXPECT_GE(box.top, 0.0f) << Describe(box);
    EXPECT_LE(box.right, 640.0f) << Describe(box);
    EXPECT_LE(box.bottom, 480.0f) << Describe(box);
}

// Both sides share the counter's layout, side 1 drawn 520 pixels further right: its
// captions and bonus labels must be whole on the screen there too. The counter stacks the
// labels earned 12 pixels apart below one place, so they all stand there, no higher than
// 12 pixels, and a full stack of six still ends on the screen.
TEST_F(HudLayoutData, ComboCaptionsAndBonusLabelsStayOnTheScreenOnBothSides) {
    CDesignBase layout;
    ASSERT_TRUE(layout.Load("data/battle/combo.dat"));
    const int32_t labels[] = {2100, 2101, 2102, 2103, 2104, 2105};
    CDesignSprite* first = nullptr;
    ASSERT_TRUE(layout.GetObject(&first, labels[0]));
    for (int32_t id : labels) {
        SCOPED_TRACE("label " + std::to_string(id));
        CDesignSprite* label = nullptr;
        ASSERT_TRUE(layout.GetObject(&label, id));
        EXPECT_EQ(label->position_x, first->position_x);
        EXPECT_EQ(label->position_y, first->position_y);
        EXPECT_LE(label->sprite.height, 12.0f);
    }
    for (float rest_x : {0.0f, 520.0f}) {
        SCOPED_TRACE("resting at " + std::to_string(rest_x));
        for (size_t i = 0; i < layout.GetObjectCount(); ++i) {
            Box box;
            if (ObjectBox(layout.GetObjectAt(i), rest_x, 0.0f, &box)) ExpectOnTheScreen(box);
        }
        Box lowest;
        ASSERT_TRUE(ObjectBox(first, rest_x, 5 * 12.0f, &lowest));
        ExpectOnTheScreen(lowest);
    }
    layout.Clear();
}

// The HUD draws each fighter's face at its top corner (side 1 mirrored from the right
// edge) under the upper layout and the player names (14 pixels high from y 8, centred at
// x 175 and 461, at most 112 wide): nothing may cover a face.
TEST_F(HudLayoutData, FacesFillTheTopCornersClearOfTheBarsAndNames) {
    ImageData face;
    ASSERT_TRUE(LoadImageFile(&face, "data/character/tavren/face/face000.bmp"));
    const auto w = static_cast<float>(face.width);
    const auto h = static_cast<float>(face.height);
    const Box faces[] = {{0.0f, 0.0f, w, h}, {640.0f - w, 0.0f, 640.0f, h}};
    struct Row {
        const char* layout;
        bool names;
    };
    for (const Row& row : {Row{"data/battle/battleUpper.dat", true},
                           Row{"data/battle/battleUpperStory.dat", false}}) {
        SCOPED_TRACE(row.layout);
        CDesignBase layout;
        ASSERT_TRUE(layout.Load(row.layout));
        std::vector<Box> covers;
        for (size_t i = 0; i < layout.GetObjectCount(); ++i) {
            Box box;
            if (ObjectBox(layout.GetObjectAt(i), 0.0f, 0.0f, &box)) covers.push_back(box);
        }
        if (row.names) {
            covers.push_back({175.0f - 56.0f, 8.0f, 175.0f + 56.0f, 22.0f});
            covers.push_back({461.0f - 56.0f, 8.0f, 461.0f + 56.0f, 22.0f});
        }
        for (const Box& cover : covers) {
            for (const Box& corner : faces) {
                EXPECT_FALSE(cover.Overlaps(corner))
                    << Describe(cover) << " covers the face at " << Describe(corner);
            }
        }
        layout.Clear();
    }
}

// The hand is drawn over the card slots: the front card at the card picture's own size on
// slot 0, the others scaled by the width of slot 1 over that of slot 0, side 1's leftward
// from their slots' x. Slots and pictures must agree in size, or the cards overhang the
// orbs and, on side 1, the screen's edge.
TEST_F(HudLayoutData, HandCardsFitTheirSlotsOnBothSides) {
    ImageData card;
    ASSERT_TRUE(LoadImageFile(&card, "data/card/common/card000.bmp"));
    const auto card_w = static_cast<float>(card.width);
    const auto card_h = static_cast<float>(card.height);
    for (const char* path : {"data/battle/battleUnder.dat", "data/battle/battleUnderStory.dat"}) {
        CDesignBase layout;
        ASSERT_TRUE(layout.Load(path));
        const int sides = std::string(path).find("Story") == std::string::npos ? 2 : 1;
        for (int side = 0; side < sides; ++side) {
            SCOPED_TRACE(std::string(path) + " side " + std::to_string(side));
            CDesignGage* front = nullptr;
            CDesignGage* second = nullptr;
            ASSERT_TRUE(layout.GetObject(&front, 10 * side + 120));
            ASSERT_TRUE(layout.GetObject(&second, 10 * side + 121));
            EXPECT_EQ(front->gage.width, card_w);
            EXPECT_EQ(front->gage.height, card_h);
            const float ratio = std::trunc(second->gage.width) / std::trunc(front->gage.width);
            for (int slot = 0; slot < 5; ++slot) {
                CDesignGage* gauge = nullptr;
                ASSERT_TRUE(layout.GetObject(&gauge, 10 * side + 120 + slot));
                const float scale = slot == 0 ? 1.0f : ratio;
                const float x = gauge->position_x - (side == 1 ? card_w * scale : 0.0f);
                const Box drawn{x, gauge->position_y, x + card_w * scale,
                                gauge->position_y + card_h * scale};
                Box slot_box;
                ASSERT_TRUE(ObjectBox(gauge, 0.0f, 0.0f, &slot_box));
                ExpectOnTheScreen(drawn);
                EXPECT_NEAR(drawn.left, slot_box.left, 1.0f) << Describe(drawn);
                EXPECT_NEAR(drawn.right, slot_box.right, 1.0f) << Describe(drawn);
                EXPECT_NEAR(drawn.bottom, slot_box.bottom, 1.0f) << Describe(drawn);
            }
        }
        layout.Clear();
    }
}

}  // namespace
