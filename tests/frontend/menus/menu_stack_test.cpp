#include "frontend/menus/menu_stack.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../system_fixture.h"
#include "frontend/menus/menu_input.h"
#include "frontend/system/game_system.h"

namespace {

constexpr int kConfirmKey = 44;  // Z, button 1 of the default keyboard map
constexpr int kCancelKey = 45;   // X, button 2
constexpr int kEscKey = 1;

// A menu that writes what happens to it into a shared log and closes when its rule says.
class LoggingMenu : public Menu {
  public:
    LoggingMenu(
        std::string name, std::vector<std::string>* log,
        std::function<bool()> stay = [] { return true; })
        : name_(std::move(name)), log_(log), stay_(std::move(stay)) {}
    ~LoggingMenu() override { log_->push_back(name_ + " deleted"); }
    void OnResume() override { log_->push_back(name_ + " resumed"); }
    bool Update() override {
        log_->push_back(name_ + (IsMenuConfirmPressed() ? " confirmed" : " updated"));
        return stay_();
    }
    void Draw() override { log_->push_back(name_ + " drawn"); }

  private:
    std::string name_;
    std::vector<std::string>* log_;
    std::function<bool()> stay_;
};

class MenuStackTest : public ::testing::Test {
  protected:
    void TearDown() override {
        HideMenus(false);
        CloseVisibleMenus();
        ClearSceneRequest();
        GetMenuStack()->alpha = 0;
    }

    void Push(
        const std::string& name, std::function<bool()> stay = [] { return true; }) {
        PushMenu(std::make_unique<LoggingMenu>(name, &log_, std::move(stay)));
    }
    // One tick: devices, then the stack; returns what the menus logged.
    std::vector<std::string> Frame() {
        log_.clear();
        input_.Tick();
        UpdateMenuStack();
        return log_;
    }
    using Log = std::vector<std::string>;

    ScriptedSystemInput input_;
    std::vector<std::string> log_;
};

TEST_F(MenuStackTest, AMenuClosedWithAButtonGoesOnlyOnceItIsLetGo) {
    Push("below");
    Push("top", [] { return !IsMenuConfirmPressed(); });
    EXPECT_EQ(Frame(), Log{"top updated"});

    input_.keys()->SetKey(kConfirmKey, true);
    EXPECT_EQ(Frame(), Log{"top confirmed"});
    EXPECT_EQ(GetMenuStack()->closing, 1);
    // Held: the closing menu stays on top, and neither menu is updated.
    EXPECT_EQ(Frame(), Log{});
    EXPECT_EQ(Frame(), Log{});
    EXPECT_EQ(GetMenuStack()->menus.size(), 2u);

    input_.keys()->SetKey(kConfirmKey, false);
    EXPECT_EQ(Frame(), Log{"top deleted"});
    EXPECT_EQ(GetMenuStack()->closing, 0);
    // The press that closed the top never reaches the menu below.
    EXPECT_EQ(Frame(), Log{"below updated"});
}

TEST_F(MenuStackTest, CancelAndEscHoldAClosingMenuToo) {
    for (int key : {kCancelKey, kEscKey}) {
        SCOPED_TRACE(key);
        Push("only", [] { return false; });
        input_.keys()->SetKey(key, true);
        Frame();
        ASSERT_EQ(GetMenuStack()->closing, 1);
        // Esc counts only on the frame it goes down; the cancel button while it is held.
        const Log second = Frame();
        if (key == kCancelKey) {
            EXPECT_EQ(second, Log{});
            EXPECT_EQ(GetMenuStack()->menus.size(), 1u);
        } else {
            EXPECT_EQ(second, Log{"only deleted"});
        }
        input_.keys()->SetKey(key, false);
        Frame();
        EXPECT_TRUE(GetMenuStack()->menus.empty());
        EXPECT_EQ(GetMenuStack()->closing, 0);
    }
}

TEST_F(MenuStackTest, NoMenuIsUpdatedWhileASceneRequestIsPending) {
    Push("menu", [] { return !IsMenuConfirmPressed(); });
    GetSceneRequest()->scene = 2;
    EXPECT_EQ(Frame(), Log{});
    input_.keys()->SetKey(kConfirmKey, true);
    EXPECT_EQ(Frame(), Log{});
    EXPECT_EQ(GetMenuStack()->closing, 0);

    // A menu that was already closing still goes once the buttons are let go.
    ClearSceneRequest();
    input_.keys()->SetKey(kConfirmKey, false);
    Frame();
    input_.keys()->SetKey(kConfirmKey, true);
    ASSERT_EQ(Frame(), Log{"menu confirmed"});
    GetSceneRequest()->scene = 5;
    input_.keys()->SetKey(kConfirmKey, false);
    EXPECT_EQ(Frame(), Log{"menu deleted"});
    // Deleting a menu withdraws the request.
    EXPECT_EQ(GetSceneRequest()->scene, kNoSceneRequest);
}

TEST_F(MenuStackTest, ConstructingAMenuWithdrawsAPendingRequest) {
    GetSceneRequest()->scene = 3;
    Push("menu");
    EXPECT_EQ(GetSceneRequest()->scene, kNoSceneRequest);
}

TEST_F(MenuStackTest, TheLayerFadesInAndOutOver17Frames) {
    MenuStack* stack = GetMenuStack();
    Push("menu", [] { return !IsMenuConfirmPressed(); });
    std::vector<int> alphas;
    for (int frame = 0; frame < 18; ++frame) {
        Frame();
        alphas.push_back(stack->alpha);
    }
    EXPECT_EQ(alphas[0], 15);
    EXPECT_EQ(alphas[15], 240);
    EXPECT_EQ(alphas[16], 255);
    EXPECT_EQ(alphas[17], 255);

    input_.keys()->SetKey(kConfirmKey, true);
    Frame();
    input_.keys()->SetKey(kConfirmKey, false);
    Frame();
    ASSERT_TRUE(stack->menus.empty());
    EXPECT_EQ(stack->alpha, 255);
    int frames = 0;
    while (stack->alpha > 0 && frames < 100) {
        Frame();
        ++frames;
    }
    EXPECT_EQ(frames, 17);
}

TEST_F(MenuStackTest, HiddenMenusSurviveAndComeBackAtFullAlpha) {
    Push("kept");
    for (int frame = 0; frame < 20; ++frame) Frame();
    HideMenus(true);
    EXPECT_FALSE(IsMenuOpen());
    EXPECT_EQ(GetMenuStack()->alpha, 0);
    EXPECT_EQ(Frame(), Log{});

    // A scene's own menu opens and closes above the hidden one.
    Push("visit");
    EXPECT_TRUE(IsMenuOpen());
    EXPECT_EQ(Frame(), Log{"visit updated"});
    log_.clear();
    CloseVisibleMenus();
    EXPECT_EQ(log_, Log{"visit deleted"});
    EXPECT_EQ(GetMenuStack()->menus.size(), 1u);

    log_.clear();
    HideMenus(false);
    EXPECT_EQ(log_, Log{"kept resumed"});
    EXPECT_EQ(GetMenuStack()->alpha, 255);
    EXPECT_TRUE(IsMenuOpen());
    EXPECT_EQ(Frame(), Log{"kept updated"});
}

TEST_F(MenuStackTest, PopAndCloseDeleteTopDown) {
    Push("a");
    Push("b");
    Push("c");
    PopMenu();
    EXPECT_EQ(log_, Log{"c deleted"});
    log_.clear();
    GetMenuStack()->closing = 1;
    CloseVisibleMenus();
    EXPECT_EQ(log_, (Log{"b deleted", "a deleted"}));
    EXPECT_EQ(GetMenuStack()->closing, 0);
    PopMenu();  // an empty stack is left alone
}

}  // namespace
