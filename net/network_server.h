#pragma once

#include "net/network_base.h"

// The host: player 1 plays here and the one joined peer is the playing client. It numbers
// the frames, pairs its own input with the client's newest, resends every pair the client
// has not confirmed, estimates the input delay from the client's lag and decides who may
// join.
class CNetworkServer : public CNetworkBase, public INetworkUDPEventProc {
  public:
    // The frames the host may run ahead of the client's confirmation beyond its delay.
    static constexpr uint32_t kLeadSlack = 3;
    static constexpr int8_t kSceneDelay = 2;
    static constexpr int8_t kMaxDelay = 10;
    // Leads of this many frames or more do not count towards the delay.
    static constexpr uint32_t kIgnoredLead = 10;
    static constexpr uint32_t kDelaySampleLimit = 20000;
    // Join codes.
    static constexpr uint32_t kCodePlayer = 0;
    static constexpr uint32_t kCodePlayerWatchable = 16;
    static constexpr uint32_t kCodeSpectator = 17;
    static constexpr uint32_t kRefuseNoWatching = 0;
    static constexpr uint32_t kRefuseNoMatchYet = 1;
    static constexpr uint32_t kRefused = 0xFFFFFFFFu;

    // The delay for a requested delay and the leads summed so far: the requested delay plus
    // the average lead, held between the requested delay and 10.
    static int8_t DelayFor(int8_t requested, uint32_t leadSum, uint32_t samples);

    CNetworkServer(INetworkLink* link, IClock* clock = nullptr);
    ~CNetworkServer() override;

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

    void OnPeerData(int peer, const uint8_t* packet, uint32_t length) override;
    int OnJoinRequest(int slot, uint32_t* code, const uint8_t* payload, uint16_t payloadLength,
                      const uint8_t** reply, uint16_t* replyLength) override;

  private:
    using Handler = void (CNetworkServer::*)(const uint8_t* packet, uint32_t length);
    struct HandlerEntry {
        uint8_t type;
        Handler handler;
    };
    static const HandlerEntry kPlayerHandlers[];

    void HandleDelay(const uint8_t* packet, uint32_t length);
    void HandleTerminate(const uint8_t* packet, uint32_t length);
    uint32_t Lead() const { return inputPacket_.frame - acknowledgedFrame_; }
    // The six buttons of an input word (the directions are the low four bits).
    static constexpr uint16_t kButtonBits = 0x3F0;

    uint32_t delaySamples_ = 0;
    uint32_t delaySum_ = 0;
    uint32_t acknowledgedFrame_ = 0;
    // Buttons that would fall between two numbered frames, kept for the next one: the local
    // player's while the host waits for confirmations, and those of every word the client
    // sent since the last numbered frame (the host numbers only its newest). So a tap always
    // reaches the match, a frame late at worst.
    uint16_t localPressesWaiting_ = 0;
    uint16_t peerPressesWaiting_ = 0;
    uint8_t replyBlock_[kJoinReplyBlockSize] = {};
};
