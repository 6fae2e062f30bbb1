// The flask throws 550-553 and the flask 822: the throw's parameters for one cost; the flask
// explodes at its 180th frame into its blast, flash and six sparkles; a kicking frame of the
// fighter sends it off once and again only 20 frames later; a slow fall stops on the floor.
#include "fighters/qolbey/qolbey_fixture.h"
#include "fighters/qolbey/qolbey_ids.h"
#include "fighters/qolbey/qolbey_object.h"

namespace {
namespace qolbey_flask_test_local {

using namespace qolbey;

class QolbeyFlask : public QolbeyFixture {
  protected:
    QolbeyObject* Make(float x, float y, std::vector<float> params) {
        return static_cast<QolbeyObject*>(fighter->CreateObject(
            kObjectFlask, x, y, 1, 1, params.data(), static_cast<std::int32_t>(params.size())));
    }
    std::size_t Count(std::int16_t part) {
        std::size_t n = 0;
        for (CharacterObject* object : Objects(*fighter, kObjectFlask)) {
            if (object->part == part && object->alive) ++n;
        }
        return n;
    }
};

TEST_F(QolbeyFlask, EachThrowPaysOnceWithItsParameters) {
    struct Case {
        std::int16_t action;
        bool air;
        std::vector<float> params;
    };
    const Case cases[] = {{550, false, {3.0f, 6.0f, 0.0f}},
                          {551, false, {7.0f, 8.0f, 0.0f}},
                          {552, true, {7.0f, -8.0f, 0.0f}},
                          {553, true, {14.0f, -8.0f, 0.0f}}};
    for (const Case& c : cases) {
        Reset();
        if (c.air) fighter->y = 300.0f;
        const auto spirit = fighter->spirit;
        fighter->SetAction(c.action);
        StartTrace();
        for (int i = 0; i < 200 && fighter->action == c.action; ++i) RunFrame();
        std::vector<std::vector<float>> made;
        for (const TracedFrame& frame : Trace(0)) {
            for (const TracedObject& object : frame.created) {
                if (object.action == kObjectFlask && object.byAction) made.push_back(object.params);
            }
        }
        ASSERT_EQ(made.size(), 1u) << c.action;
        EXPECT_EQ(made[0], c.params) << c.action;
        EXPECT_EQ(spirit - fighter->spirit, 200) << c.action;
    }
}

TEST_F(QolbeyFlask, TheFlaskExplodesAtItsHundredAndEightiethFrame) {
    fighter->x = 100.0f;  // far from the flask: no kick
    QolbeyObject* flask = Make(600.0f, 0.0f, {0.0f, 0.0f, 0.0f});
    int frames = 0;
    while (flask->alive && frames < 300) {
        flask->UpdateAction();
        ++frames;
        if (frames == 121) {
            EXPECT_EQ(flask->colorMode, 3u) << "it glows from frame 120";
        }
    }
    EXPECT_EQ(frames, 181);
    EXPECT_EQ(Count(1), 1u) << "the blast";
    EXPECT_EQ(Count(3), 1u) << "the flash";
    EXPECT_EQ(Count(2), 6u) << "six sparkles";
}

TEST_F(QolbeyFlask, AKickingFrameSendsItOffAndAgainOnlyTwentyFramesLater) {
    fighter->SetAction(304);  // the slide: launch value 2
    while (fighter->characterFrame && fighter->characterFrame->frameParams[0] != 2) {
        fighter->UpdateAction();
    }
    ASSERT_NE(fighter->characterFrame, nullptr);
    QolbeyObject* flask = Make(fighter->x + 50.0f, 0.0f, {0.0f, 0.0f, 0.0f});
    flask->UpdateAction();
    // Value 2 kicks it at (5, 9); lying on the floor it then slows by 0.1.
    EXPECT_FLOAT_EQ(flask->vx, 4.9f);
    EXPECT_FLOAT_EQ(flask->vy, 9.0f);
    flask->x = fighter->x + 50.0f;
    flask->vx = flask->vy = 0.0f;
    for (int i = 0; i < 19; ++i) flask->UpdateAction();
    EXPECT_LT(flask->vy, 1.0f) << "no second kick within 20 frames";
}

TEST_F(QolbeyFlask, AFlaskFallingSlowlyStopsAndAFastOneBounces) {
    struct Case {
        float vy;
        float after;
    };
    for (const Case& c : {Case{-1.0f, 0.0f}, Case{-10.0f, 8.0f}}) {
        Reset();
        fighter->x = 100.0f;
        QolbeyObject* flask = Make(600.0f, -1.0f, {0.0f, 0.0f, 0.0f});
        flask->vy = c.vy;
        flask->UpdateAction();
        EXPECT_NEAR(flask->vy, c.after, 1e-3f) << c.vy;
    }
}

}  // namespace qolbey_flask_test_local
}  // namespace
