#pragma once

#include "net/network_base.h"

// The protocol object of a node that joins another: the playing client (player 2), which
// exchanges inputs with the host frame by frame, or a spectator, which plays the match
// from the input log the node above it serves. Either serves the spectators that join it.
class CNetworkClient : public CNetworkBase, public INetworkUDPEventProc {
  public:
    static constexpr uint32_t kSpectatorPeers = 4;
    static constexpr uint32_t kRequestEvery = 4;  // calls of RequestReplayInputs per request
    // A spectator catches up while more words than this wait, then for kCatchUpFrames more.
    static constexpr size_t kCatchUpWords = 64;
    static constexpr uint32_t kCatchUpFrames = 30;
    static constexpr uint8_t kDryWaitFrames = 4;
    // The match is over for a spectator this many words before its total.
    static constexpr uint32_t kEndMarginWords = 30;

    CNetworkClient(INetworkLink* link, IClock* clock = nullptr);
    ~CNetworkClient() override;

    void Reset() override;
    void SetMatchSettings(const MatchSettings& settings) override;
    bool TakeMatchSettings(MatchSettings* out) override;
    void SendAckInfo() override;
    void SendReqInfo() override;
    void OnAckInfo(const CDPP_ACK_INFO& info) override;
    void SendInput() override;
    void OnInput(const CDPP_INPUT& packet) override;
    bool AdvanceFrame() override;
    bool SyncScene(uint8_t scene) override;
    void UpdateDelay(int value) override;
    int8_t GetDelay() override;
    bool IsDisconnected() override;
    bool FinishInputPhase() override;

    // A spectator's scenes call this every frame; every 4th call asks the node above for
    // the inputs from the next wanted index.
    void RequestReplayInputs();
    // A run of the match's inputs from the node above.
    void OnReplay(const CDPP_REPLAY& replay);
    bool IsSpectator() const { return spectator_ != 0; }

    void OnJoinAccepted(uint32_t code, const uint8_t* reply, uint16_t replyLength) override;
    void OnJoinRejected(uint32_t code) override;
    void OnServerData(const uint8_t* packet, uint32_t length) override;
    void OnPeerData(int peer, const uint8_t* packet, uint32_t length) override;
    int OnJoinRequest(int slot, uint32_t* code, const uint8_t* payload, uint16_t payloadLength,
                      const uint8_t** reply, uint16_t* replyLength) override;

  private:
    using Handler = void (CNetworkClient::*)(const uint8_t* packet, uint32_t length);
    struct HandlerEntry {
        uint8_t type;
        Handler handler;
    };
    static const HandlerEntry kHostHandlers[];

    void HandleTerminate(const uint8_t* packet, uint32_t length);
    void HandleReplay(const uint8_t* packet, uint32_t length);
    bool AdvancePlayer();
    bool AdvanceSpectator();
    size_t PendingWords();

    std::atomic<uint32_t> spectator_ = 0;
    uint32_t requestCounter_ = 0;
    uint8_t tookSettings_ = 0;  // this scene's settings were taken (MatchInfoLock)
    uint8_t replyBlock_[kJoinReplyBlockSize] = {};
};
