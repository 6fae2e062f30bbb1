#pragma once

#include "engine/scene/ifade.h"
#include "engine/scene/iscene.h"

// The application's fade, as scenes built on CSceneBase take it at construction. The
// application frame installs it.
void SetSceneFade(IFade* fade);
IFade* GetSceneFade();

// A scene that keeps the application's fade.
class CSceneBase : public IScene {
  public:
    CSceneBase() : fade_(GetSceneFade()) {}
    void Enter(SceneId /*previous*/) override {}
    void Leave(SceneId /*next*/) override {}

  protected:
    IFade* fade_;
};
