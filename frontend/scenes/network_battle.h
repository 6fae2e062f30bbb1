#pragma once

#include "frontend/scenes/battle_scene.h"

class CInputManager;
class IBattleSession;
class INetworkSession;

// The battle of a network match as host or joining player: it waits for the peer to reach
// the battle, then sends the local input every frame and runs the battle once for every
// input pair the session releases. The end of the match, or the peer's return to the
// selection, lead back to the network selection; a lost link to the title. While the
// joining player's link to the host is being made again the battle stands with a notice
// saying so; when that fails, the connect menu's failure notice stands until confirmed.
class CBattleNetwork : public CBattle {
  public:
    SceneId Update() override;
    // Holds the game thread until the peer is in the battle or the link is lost.
    void Enter(SceneId previous) override;
    void Leave(SceneId next) override;

  protected:
    CBattleNetwork(SceneId stay, SceneId selection);

    // Before the scene leaves for the selection from the end of the match.
    virtual void BeforeSelectionAfterMatch() {}
    void DrawOverlay() override;

  private:
    // The win quote and the end menu run on local input alone.
    SceneId UpdateAfterMatch(INetworkSession& session, IBattleSession& battle);
    // The notices of a lost link; the title once the failure has been confirmed.
    SceneId UpdateLostLink(INetworkSession& session);

    bool linkNoticeShown_ = false;
    bool linkFailed_ = false;

    SceneId stay_;
    SceneId selection_;
    CInputManager* localInput_ = nullptr;  // player 1's profile manager, bound on entry
};

// The host's battle (scene 13), back to the host's selection (8).
class CBattleSV : public CBattleNetwork {
  public:
    CBattleSV();
};

// The joining player's battle (scene 14), back to its selection (9).
class CBattleCL : public CBattleNetwork {
  public:
    CBattleCL();

  protected:
    void BeforeSelectionAfterMatch() override;
};
