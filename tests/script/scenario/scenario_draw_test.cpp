// Where the portraits and the speech balloon land on the screen.
#include <algorithm>
#include <memory>

#include "battle/battle_globals.h"
#include "battle/character/character.h"
#include "battle/manager/character_factory.h"
#include "battle/manager/character_manager.h"
#include "devtools/battle/dummy_fighter.h"
#include "effects/battle_camera.h"
#include "effects/pattern_resources.h"
#include "script/scenario/balloon_window.h"
#include "script/scenario/scenario_character.h"
#include "support/fake_front_end.h"
#include "support/recording_draw_backend.h"

namespace {

struct Box {
    float left, top, right, bottom;
};

Box BoundsOf(const RecordingDrawBackend::Quad& quad) {
    // Starts inside out, so the first vertex sets all four edges. The box forgets the order of the
    // vertices: a mirrored quad gives the same box as a plain one, and mirroring has to be checked
    // on the vertices themselves.
    Box box{1e9f, 1e9f, -1e9f, -1e9f};
    for (const SpriteVertex& v : quad.vertices) {
        box.left = std::min(box.left, v.x);
        box.top = std::min(box.top, v.y);
        box.right = std::max(box.right, v.x);
        box.bottom = std::max(box.bottom, v.y);
    }
    return box;
}

void ExpectBox(const Box& box, float left, float top, float right, float bottom) {
    EXPECT_NEAR(box.left, left, 1.0f);
    EXPECT_NEAR(box.top, top, 1.0f);
    EXPECT_NEAR(box.right, right, 1.0f);
    EXPECT_NEAR(box.bottom, bottom, 1.0f);
}

constexpr TextureHandle kPortrait = 7;

// A 100 by 200 portrait hung from its bottom centre, as a Face sets it up.
void GivePortrait(ScenarioCharacter* character) {
    character->portrait = 0;  // owned by the test's backend, not the texture table
    // The last two values are the pivot, 50 across and 200 down, which Draw puts at the
    // character's x and y.
    character->sprite.Setup(kPortrait, 0, 0, 100, 200, 50, 200);
    // Copies the facing as it is now, so facing must be set before this helper is called.
    character->sprite.scale_x = character->facing;
    character->visible = 1;
}

TEST(ScenarioCharacterDrawTest, PortraitsHangFromTheirBottomCentreAndStepBackWhenSilent) {
    RecordingDrawBackend backend;
    // The texture is larger than the 100 by 200 picture, so a box of the texture's size would fail
    // the checks below.
    backend.SetTextureSize(kPortrait, 128, 256);
    ScenarioCharacter left;
    left.x = 160;
    left.y = 480;
    left.slideCounter = 0;
    left.speaking = 1;
    GivePortrait(&left);
    left.Draw();
    ScenarioCharacter right;
    right.x = 640 - 160;
    right.y = 480;
    right.facing = -1;
    right.slideCounter = 0;
    right.highlightOffset = 20;
    GivePortrait(&right);
    right.Draw();
    // Fully out: 400 pixels further out.
    right.slideCounter = 30;
    right.Draw();
    ASSERT_EQ(backend.quads.size(), 3u);
    // 160 - 50 = 110 and 480 - 200 = 280. The speaker is drawn at its own place and fully opaque.
    ExpectBox(BoundsOf(backend.quads[0]), 110, 280, 210, 480);
    EXPECT_EQ(backend.quads[0].vertices[0].color, 0xFFFFFFFFu);
    // The offset of 20 moves the silent one outwards and down: 480 - 50 + 20 = 450 and 480 - 200 +
    // 20 = 300. Its alpha drops to 0x80.
    ExpectBox(BoundsOf(backend.quads[1]), 450, 300, 550, 500);
    EXPECT_EQ(backend.quads[1].vertices[0].color, 0x80FFFFFFu);
    // A slide counter of 30 adds the full 400 pixels: 450 + 400 = 850, past the right edge of the
    // 640 wide screen.
    ExpectBox(BoundsOf(backend.quads[2]), 850, 300, 950, 500);
    // Mirrored: the left edge of the picture is drawn on the right.
    EXPECT_GT(backend.quads[1].vertices[0].x, backend.quads[1].vertices[1].x);
}

class BalloonDrawTest : public ::testing::Test {
  protected:
    // The folder, the pattern and the factory must be in place before the fighter is created. The
    // checks use EXPECT because ASSERT returns from the function, which a constructor does not
    // allow.
    BalloonDrawTest() {
        frontEnd_.folders[0] = kDummyFighterFolder;
        ServeDummyFighterPattern();
        RegisterCharacterFactory(0, &DummyFighter::Create);
        EXPECT_TRUE(manager_->CreateCharacter(0, PlayerSettings{}));
        EXPECT_TRUE(manager_->ActivateCharacter(0));
        TextureHandle texture = 1;
        for (CSprite* piece : {&window_.leftCap, &window_.rightCap, &window_.tail}) {
            backend_.SetTextureSize(texture, 32, 128);
            piece->SetupTopLeft(texture++, 0, 0, 32, 80);
        }
        window_.windowLoop = 0;
        window_.leftCapWidth = window_.rightCapWidth = window_.tailWidth = 32;
        window_.middleHeight = 80;
        BattleCamera& camera = GetBattleCamera();
        // At zoom 1 a fighter's screen x is its x minus 400, and ground level, y 0, lies at 420 on
        // the screen.
        camera.viewX = -400.0f;
        camera.viewY = 420.0f;
        camera.zoom = 1.0f;
    }
    ~BalloonDrawTest() override {
        // The manager goes first, while the factory and the pattern its fighter was made from are
        // still there.
        manager_.reset();
        RegisterCharacterFactory(0, nullptr);
        ResetPatternResources();
    }
    // A popped-in balloon over fighter 0 standing at x with a middle of 100.
    std::vector<Box> DrawAt(float x) {
        manager_->GetCharacter(0)->x = x;
        manager_->GetCharacter(0)->y = 0.0f;
        // Old balloons and quads are dropped, so a test may call this more than once and get only
        // the latest drawing.
        window_.balloons.clear();
        Balloon& balloon = window_.balloons.emplace_back();
        balloon.tailStyle = 1;
        // Equal widths make the balloon full size from the first draw, with no growth to wait for.
        balloon.targetWidth = balloon.currentWidth = 100;
        balloon.yOffset = -150.0f;
        backend_.quads.clear();
        window_.Draw();
        std::vector<Box> boxes;
        for (const auto& quad : backend_.quads) boxes.push_back(BoundsOf(quad));
        return boxes;
    }

    ScopedBattleGlobals globals_;
    FakeFrontEnd frontEnd_;
    RecordingDrawBackend backend_;
    std::unique_ptr<CCharacterManager> manager_ = std::make_unique<CCharacterManager>();
    BalloonWindow window_;
};

TEST_F(BalloonDrawTest, TheBalloonStandsOverTheFighterThroughTheCamera) {
    const std::vector<Box> boxes = DrawAt(640.0f);  // screen x 240, bottom at 420 - 150
    ASSERT_EQ(boxes.size(), 5u);                    // caps, middle, tail, text
    // The whole is 32 + 100 + 32 = 164 wide, so it starts at 240 - 82 = 158; the top is 270 - 80 =
    // 190.
    ExpectBox(boxes[0], 158, 190, 190, 270);        // left cap: centred on x 240
    ExpectBox(boxes[1], 190, 190, 290, 270);        // middle
    ExpectBox(boxes[2], 290, 190, 322, 270);        // right cap
    ExpectBox(boxes[3], 240, 190, 272, 270);        // tail at the fighter
}

TEST_F(BalloonDrawTest, TheBalloonAndItsTailStayOnTheScreen) {
    const std::vector<Box> boxes = DrawAt(1000.0f);  // screen x 600
    ASSERT_EQ(boxes.size(), 5u);
    // Centred on 600 it would reach 682, so it is pushed back until its right edge is 16 short of
    // 640.
    EXPECT_NEAR(boxes[0].left, 640 - 16 - 164, 1.0f);
    // The right cap starts at 460 + 32 + 100 = 592, and the tail must end there to stay under the
    // middle.
    EXPECT_NEAR(boxes[3].left, 592 - 32, 1.0f);
    const std::vector<Box> leftmost = DrawAt(400.0f);  // screen x 0
    EXPECT_NEAR(leftmost[0].left, 16, 1.0f);
    // On the left the tail stops where the left cap ends, 16 + 32 = 48.
    EXPECT_NEAR(leftmost[3].left, 48, 1.0f);
}

}  // namespace
