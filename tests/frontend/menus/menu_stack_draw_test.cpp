/*
 * Checks which menu the stack draws and when, using menus that log their name instead of drawing.
 * Only the top entry may appear, and only when the layer's alpha is above 0 and the menus are not
 * hidden.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "frontend/menus/menu_stack.h"
#include "support/offscreen_renderer.h"

namespace {

class DrawnMenu : public Menu {
  public:
    DrawnMenu(std::string name, std::vector<std::string>* log)
        : name_(std::move(name)), log_(log) {}
    bool Update() override { return true; }
    void Draw() override { log_->push_back(name_); }

  private:
    std::string name_;
    std::vector<std::string>* log_;
};

class MenuStackDrawTest : public OffscreenRendererTest {
  protected:
    void TearDown() override {
        // Closing the visible menus leaves hidden ones on the stack, so they are shown first.
        // Otherwise a menu could outlive the log it points to.
        HideMenus(false);
        CloseVisibleMenus();
        OffscreenRendererTest::TearDown();
    }
    std::vector<std::string> log_;
};

TEST_F(MenuStackDrawTest, OnlyTheTopMenuIsDrawnAndOnlyWhileTheLayerShows) {
    PushMenu(std::make_unique<DrawnMenu>("below", &log_));
    PushMenu(std::make_unique<DrawnMenu>("top", &log_));
    EXPECT_TRUE(DrawMenuStack());  // alpha still 0: nothing yet
    EXPECT_TRUE(log_.empty());

    UpdateMenuStack();
    EXPECT_TRUE(DrawMenuStack());
    EXPECT_EQ(log_, std::vector<std::string>{"top"});

    log_.clear();
    HideMenus(true);
    GetMenuStack()->alpha = 255;  // hidden menus stay undrawn whatever the alpha
    EXPECT_TRUE(DrawMenuStack());
    EXPECT_TRUE(log_.empty());

    HideMenus(false);
    PopMenu();
    EXPECT_TRUE(DrawMenuStack());
    EXPECT_EQ(log_, std::vector<std::string>{"below"});
}

}  // namespace
