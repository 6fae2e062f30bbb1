#pragma once

#include "frontend/scenes/battle_scene.h"

class IBattleSession;
class INetworkSession;

// A spectator's battle (scene 15): it runs the match from the input words the host relays,
// at the pace the session releases them, and goes back to the spectator's waiting screen
// (12) when the match is over for it. Esc, confirm, cancel or a lost link lead to the
// title; the host is not told.
class CBattleWatch : public CBattle {
  public:
    SceneId Update() override;
    // Holds the game thread until a few words have come or the link is lost.
    void Enter(SceneId previous) override;
    void Leave(SceneId next) override;

  private:
    // Saves the watched match when the settings allow and goes back to waiting.
    static SceneId EndOfMatch(INetworkSession& session);
    SceneId PlayReleasedFrames(INetworkSession& session, IBattleSession& battle);
};
