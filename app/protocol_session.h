#pragma once

#include "frontend/system/network_session.h"

class CNetworkBase;

// The front end's view of a protocol object: every session operation that is the protocol
// object's own, whatever link it talks through. The UDP session builds on it; tests drive
// it over an in-memory link.
class ProtocolSession : public INetworkSession {
  public:
    // The protocol object must outlive this view.
    explicit ProtocolSession(CNetworkBase* protocol) : base_(protocol) {}

    void BindLocalPlayer(CInputManager* manager, InputBinding* profileBinding) override;
    void SetCurrentLocalInput(CInputManager* manager) override;
    CInputManagerEx* GetPlayerInput(int player) override;
    InputBinding* GetPlayerBinding(int player) override;
    int32_t GetDelay() const override;
    std::string GetPlayerName(int player) const override;
    CSprite* GetPlayerNameSprite(int player) override;
    // Releases the name pictures; the link is the owner's to close.
    void Close() override;
    uint32_t GetJoinCode() override;
    bool IsPeerJoined() override;

    bool SyncScene(uint8_t scene) override;
    bool IsDisconnected() override;
    void SendInput() override;
    bool AdvanceFrame() override;
    void SetMatchSettings(const MatchSettings& settings) override;
    bool FinishInputPhase() override;
    void SendReqInfo() override;
    bool TakeMatchSettings(MatchSettings* out) override;
    void UpdateDelay(int delay) override;
    void SetPeerScene(uint8_t scene) override;
    void RestoreLocalInput() override;
    void RequestReplayInputs() override;
    uint8_t GetPeerScene() override;
    void CollectRecordedInputs() override;
    void MarkBattleEnd() override;
    bool SaveReplayFromInputLog() override;
    void SetReplaySaving(int setting) override;
    void SetDeckSource(DeckSource source) override;

  protected:
    void Rebind(CNetworkBase* protocol) { base_ = protocol; }

  private:
    CNetworkBase* base_;
};
