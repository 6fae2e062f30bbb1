/*
 * Supplies a single scene, id 0, which clears the picture each frame.
 */
#include "app/clear_scene_manager.h"

#include "engine/render/renderer.h"

namespace {

class CClearScene : public IScene {
  public:
    // Returns its own id: -1 would end the game, another id would start a scene change.
    SceneId Update() override { return 0; }
    bool Render() override {
        CRenderer* renderer = GetRenderer();
        if (!renderer->BeginScene()) return false;
        renderer->Clear();
        renderer->EndScene();
        return true;
    }
    void Enter(SceneId /*previous*/) override {}
    void Leave(SceneId /*next*/) override {}
};

}  // namespace

IScene* CClearSceneManager::CreateScene(SceneId id) {
    return id == 0 ? new CClearScene : nullptr;
}
