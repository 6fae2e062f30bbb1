/*
 * Runs VelmoraMain with one small scene and checks the window from inside the game. The scene
 * comes from WindowModeSceneManager, steps through the mode changes and writes what it sees into a
 * WindowReport. The test owns that report and reads it after VelmoraMain returns, so the report
 * must outlive the scene and its manager.
 */
#include "platform/window.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <atomic>
#include <filesystem>
#include <string>

#include "app/application.h"
#include "app/entry.h"
#include "engine/render/renderer.h"
#include "engine/scene/iscene_manager.h"
#include "platform/event_pump.h"

namespace {

// What the window looked like at each step, as seen from the game.
struct WindowReport {
    int width = 0;
    int height = 0;
    std::string title;
    bool started_windowed = false;
    bool reached_full_screen = false;
    bool came_back_windowed = false;
};

constexpr int kPatienceTicks = 600;  // about ten seconds

// One scene that asks for full screen, waits for it, asks for the window again, waits
// for that, and ends the game.
class WindowModeScene : public IScene {
  public:
    explicit WindowModeScene(WindowReport* report) : report_(report) {}

    // A step lasts as many ticks as it needs: a request posted in one tick is looked for only from
    // the next tick on.
    SceneId Update() override {
        ++ticks_;
        switch (step_) {
            case 0:
                platform::Window::GetClientSize(&report_->width, &report_->height);
                report_->title = platform::Window::GetTitle();
                report_->started_windowed = !platform::Window::IsFullscreen();
                platform::PostWindowModeRequest();
                Next();
                break;
            case 1:
                if (platform::Window::IsFullscreen()) {
                    report_->reached_full_screen = true;
                    platform::PostWindowModeRequest();
                    Next();
                }
                break;
            case 2:
                if (!platform::Window::IsFullscreen()) {
                    report_->came_back_windowed = true;
                    return -1;
                }
                break;
        }
        // The tick limit covers all steps together. If a mode change never comes, the scene ends
        // the game with -1, and the flag left false fails the test instead of hanging it.
        return ticks_ < kPatienceTicks ? 0 : -1;
    }
    bool Render() override {
        CRenderer* renderer = GetRenderer();
        if (!renderer->BeginScene()) return false;
        renderer->Clear();
        renderer->EndScene();
        return true;
    }
    void Enter(SceneId) override {}
    void Leave(SceneId) override {}

  private:
    void Next() { ++step_; }

    WindowReport* report_;
    int step_ = 0;
    int ticks_ = 0;
};

class WindowModeSceneManager : public ISceneManager {
  public:
    explicit WindowModeSceneManager(WindowReport* report) : report_(report) {}
    bool Init() override { return true; }
    void Fini() override {}
    void Update() override {}
    bool Render() override { return true; }
    // Only id 0 has a scene, the same value Update returns to stay in it.
    IScene* CreateScene(SceneId id) override {
        return id == 0 ? new WindowModeScene(report_) : nullptr;
    }

  private:
    WindowReport* report_;
};

TEST(GameWindow, HasItsCaptionAndClientSizeAndSwitchesToFullScreenAndBack) {
    WindowReport report;
    char pattern[] = "/tmp/velmora-xvfb-test-XXXXXX";
    // mkdtemp writes the folder's real name over the X's, so the pattern has to be a writable
    // array.
    ASSERT_NE(mkdtemp(pattern), nullptr);
    EntryOptions options;
    options.scene_manager = new WindowModeSceneManager(&report);
    options.instance_lock_folder = pattern;
    ResetApplication();
    EXPECT_EQ(VelmoraMain(options), 0);
    std::filesystem::remove_all(pattern);

    EXPECT_EQ(report.width, 640);
    EXPECT_EQ(report.height, 480);
    EXPECT_EQ(report.title, "Velmora ～ Orchard of Lanterns Ver1.10");
    EXPECT_TRUE(report.started_windowed);
    EXPECT_TRUE(report.reached_full_screen);
    EXPECT_TRUE(report.came_back_windowed);
}

}  // namespace
