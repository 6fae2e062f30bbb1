#pragma once

#include "frontend/character_select/select_scene.h"

class INetworkSession;

// The selection screen of a network match: both players choose on the input pairs the
// netplay session releases, so the two screens step in lock-step; once the selection is
// complete the local settings are offered and the merged settings lead to the loading
// scene. Esc or a lost link return to the title.
class CSelectNetwork : public CSelect {
  public:
    SceneId Update() override;
    // Waits for the peer to reach the selection, then enters it.
    void Enter(SceneId previous) override;

    bool SettingsSent() const { return settingsSent_ != 0; }

  protected:
    CSelectNetwork(SceneId stay, SceneId next);

    // What the joining side checks first each frame; title when it returns true.
    virtual bool MustLeave() const { return false; }
    virtual void ReadLocalKeys(INetworkSession& /*session*/) {}

  private:
    // Steps the selection on every released pair; true once the settings were offered.
    bool StepOnReleasedPairs(INetworkSession& session);

    SceneId stay_;
    SceneId next_;
    uint8_t settingsSent_ = 0;
    bool leaving_ = false;  // the selection itself asked for the title
};

// The host's selection (scene 8), leading to the host's loading (10).
class CSelectSV : public CSelectNetwork {
  public:
    CSelectSV();
};

// The joining player's selection (scene 9), leading to its loading (11). Shift with a
// digit 1 to 9 held sets the input delay 0 to 8.
class CSelectCL : public CSelectNetwork {
  public:
    CSelectCL();

  protected:
    bool MustLeave() const override;
    void ReadLocalKeys(INetworkSession& session) override;
};
