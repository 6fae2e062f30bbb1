#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "battle/match_settings.h"
#include "battle/player_settings.h"
#include "engine/core/critical_section.h"
#include "engine/core/iclock.h"
#include "engine/input/input_manager_ex.h"
#include "engine/render/texture_handle.h"
#include "engine/sprite/sprite.h"
#include "net/address_rate_limiter.h"
#include "net/network_link.h"
#include "net/packet/cdpp_ack_info.h"
#include "net/packet/cdpp_input.h"
#include "net/packet/cdpp_replay.h"
#include "net/packet/fixed_size_packets.h"

class ReplayRecorder;

// The payload of the join requests this game sends.
constexpr size_t kJoinPayloadSize = 40;
constexpr size_t kJoinPayloadNameOffset = 2;
constexpr size_t kPlayerNameSize = 32;  // NUL-terminated, at most 31 characters
// The reply block of an accept: the two names and the accepting node's data mode.
constexpr size_t kJoinReplyBlockSize = 68;

// What a sink answers a join request: take the joiner into the offered slot, or refuse it.
constexpr int kJoinTake = 0;
constexpr int kJoinRefuse = 9;

// Scene numbers the netplay scenes announce.
constexpr uint8_t kNetSceneSelect = 3;
constexpr uint8_t kNetSceneBattle = 5;
constexpr uint8_t kNetSceneNone = 255;

// Replay answers a peer may take: a burst, then about one per game frame.
constexpr uint32_t kReplayAnswerBurst = 4;
constexpr uint32_t kReplayAnswersPerSecond = 60;

// Builds the join payload: a play request with the name, or a watch request.
std::array<uint8_t, kJoinPayloadSize> MakeJoinPayload(bool play, const char* name);

// The protocol object of a netplay connection: scene synchronisation, the match-settings
// exchange, the terminate handshake, the two players' input queues and input managers and
// the input log served to spectators. The host and the joining side (player or spectator)
// fill in the operations that differ. Packet handlers run on the transport's receive
// thread; everything else on the game thread.
class CNetworkBase {
  public:
    // The transport is the link the object talks through; it must outlive the object.
    CNetworkBase(INetworkLink* link, IClock* clock);
    virtual ~CNetworkBase();
    CNetworkBase(const CNetworkBase&) = delete;
    CNetworkBase& operator=(const CNetworkBase&) = delete;

    // Per-scene reset, when both sides agree on a new scene.
    virtual void Reset();
    virtual void SetMatchSettings(const MatchSettings& settings) = 0;
    virtual bool TakeMatchSettings(MatchSettings* out) = 0;
    virtual void SendAckInfo() = 0;
    virtual void SendReqInfo() = 0;
    virtual void OnAckInfo(const CDPP_ACK_INFO& info) = 0;
    virtual void SendInput() = 0;
    virtual void OnInput(const CDPP_INPUT& packet) = 0;
    virtual bool AdvanceFrame() = 0;
    virtual bool SyncScene(uint8_t scene) = 0;
    virtual void SetPeerScene(uint8_t scene);
    virtual uint8_t GetPeerScene();
    virtual void UpdateDelay(int value) = 0;
    virtual int8_t GetDelay() = 0;
    virtual bool IsDisconnected() = 0;
    virtual bool FinishInputPhase() = 0;

    // When the battle flow starts: the local player's device manager and profile binding.
    void Setup(CInputManager* localDevice, InputBinding* localBinding);
    void SetRecorder(ReplayRecorder* recorder) { recorder_ = recorder; }
    // Where this node's input word comes from each frame.
    void SetLocalInputSource(CInputManager* source) { localInputSource_ = source; }
    CInputManager* GetLocalDevice() const { return localDevice_; }
    // Copies at most 31 characters of the name into the host player's name.
    void SetOwnName(const char* name, bool spectatingAllowed);
    void CollectRecordedInputs();
    void SetTotalIfUnset();
    // Serves a spectator from the input log (receive thread).
    void AnswerReplayRequest(int peer, const CDPP_REQ_REPLAY& request);
    // The spectator's replay of the match it watched; false when nothing was written.
    bool SaveReplayFromInputLog();
    // Renders the two players' names into their textures and sprites (none without a
    // drawing device); ReleaseNameSprites frees them.
    void CreateNameSprites();
    void ReleaseNameSprites();
    CSprite* GetNameSprite(int player) { return &nameSprites_[player]; }
    // The replay-saving setting (0 or 2 save a spectator's replay); 0 until set.
    void SetReplaySaving(int setting) { replaySaving_ = setting; }

    // The two players' input: released words become their managers' external words.
    CInputManagerEx* GetPlayerInput(int player) { return &inputManagers_[player]; }
    InputBinding* GetPlayerBinding(int player) { return &bindings_[player]; }
    std::string GetPlayerName(int player);
    uint32_t GetDataMode() const { return dataMode_; }
    uint8_t GetMatchId();
    uint32_t GetCode() const { return code_; }
    // The host: a player has joined (it stays set for the life of the object).
    bool IsPeerJoined() const { return peerJoined_ != 0; }
    // The client's and a spectator's deck comes from its profile: (character, deck slot).
    using DeckSource = std::function<std::deque<uint16_t>(uint32_t character, uint8_t slot)>;
    void SetDeckSource(DeckSource source) { deckSource_ = std::move(source); }
    // Why the peer's match settings cannot be played; empty while nothing is wrong.
    std::string GetSettingsProblem();
    // Packets from the peer that were dropped as malformed or impossible.
    uint64_t GetDroppedPackets() const { return droppedPackets_; }
    // A copy of the input log, for tests and tools.
    std::deque<uint16_t> CopyInputLog();
    size_t GetInputLogSize();
    // The words of the finished match (0 while it runs).
    uint32_t GetTotalInputWords();

  protected:
    // Steps 1 to 3 of scene synchronisation; true once both sides are in the scene.
    bool SyncSceneShared(uint8_t scene);
    // A scene announcement or acknowledgement from the other side.
    void OnScene(const uint8_t* packet, uint32_t length, bool acknowledgement);
    // Packet handlers both sides share (receive thread): parse, drop a malformed packet,
    // and hand the rest to the operation.
    void HandleScenePacket(const uint8_t* packet, uint32_t length);
    void HandleSceneAckPacket(const uint8_t* packet, uint32_t length);
    void HandleInputPacket(const uint8_t* packet, uint32_t length);
    void HandleAckInfoPacket(const uint8_t* packet, uint32_t length);
    void HandleReqInfoPacket(const uint8_t* packet, uint32_t length);
    // A spectator's request from a peer slot; any other packet from a spectator is ignored.
    void HandleSpectatorPacket(int peer, const uint8_t* packet, uint32_t length);
    // Serializes under the send lock and queues to the host (peer -1) or a peer; with
    // `ownHandle` a newer packet of that object replaces one still waiting.
    void SendPacket(int peer, IPacket& packet, uint32_t lifetimeMs, bool ownHandle);
    // Counts a peer's packet that was dropped; one line per kind on standard error.
    void DropPacket(uint8_t type, const char* why);
    // Releases one pair: each manager takes the front word of its queue (under InputLock).
    void ReleasePair();
    size_t QueuedPairs();  // under InputLock
    uint16_t LocalWord() const;
    // Fills the settings packet from the match settings copy (under MatchInfoLock).
    void FillAckInfo(CDPP_ACK_INFO* info, bool deck1, bool deck2);
    // The shared end of TakeMatchSettings once the peer's info arrived.
    void WriteMatchSettings(MatchSettings* out);
    void ClearLogForNewMatch();
    // The peer's settings are checked before anything takes them.
    bool AcceptableSettings(const CDPP_ACK_INFO& info);
    // Appends to the input log (under InputLock), refusing to grow past any real match.
    bool AppendToLog(uint16_t word);

    INetworkLink* link_;
    IClock* clock_;
    int partner_ = -1;  // where scene and input packets go: the host (-1) or peer slot 0

    char hostName_[kPlayerNameSize] = {};
    char clientName_[kPlayerNameSize] = {};
    uint32_t replyMode_ = 0;

    CCriticalSection packetLock_;
    CDPP_SCENE ownScene_;
    CDPP_SCENE peerScene_;
    uint16_t ownInputWord_ = 0;
    uint16_t peerInputWord_ = 0;
    int8_t delay_ = 1;
    int8_t requestedDelay_ = 1;
    uint8_t releaseStreak_ = 0;
    uint8_t waitFrames_ = 0;
    CDPP_INPUT inputPacket_;  // frame = this node's frame counter, scene = last synchronised

    CCriticalSection inputLock_;
    std::array<CInputManagerEx, 2> inputManagers_;
    std::array<std::deque<uint16_t>, 2> inputQueues_;
    std::array<InputBinding, 2> bindings_;
    InputBinding* localBinding_ = nullptr;
    CInputManager* localDevice_ = nullptr;
    CInputManager* localInputSource_ = nullptr;

    std::array<TextureHandle, 2> nameTextures_{};
    std::array<CSprite, 2> nameSprites_;
    MatchSettings matchSettings_;
    CCriticalSection matchInfoLock_;
    std::string settingsProblem_;

    std::atomic<uint8_t> peerJoined_ = 0;  // written on the receive thread
    uint8_t peerInfoReceived_ = 0;
    uint8_t ownInfoSet_ = 0;
    uint8_t terminateSeen_ = 0;
    uint8_t spectatingAllowed_ = 0;
    uint32_t code_ = 0;
    uint32_t dataMode_ = 0;

    // One lock around serialize-and-queue: the game thread and the receive thread both
    // write the send buffer.
    CCriticalSection sendLock_;
    uint8_t sendBuffer_[kPacketSendBufferSize] = {};

    ReplayRecorder* recorder_ = nullptr;
    uint8_t matchId_ = 0;
    uint32_t nextWanted_ = 0xFFFFFFFFu;
    uint32_t total_ = 0;
    uint32_t fastForwardFrames_ = 0;
    std::deque<uint16_t> inputLog_;
    int replaySaving_ = 0;
    DeckSource deckSource_;

  private:
    // Replay answers per peer slot: a spectator asks every 4th frame; anything far above
    // that is not answered, so one peer cannot make this node compress and send at will.
    bool TakeReplayAnswer(int peer);
    AddressRateLimiter answerBudgets_;  // keyed by peer slot
    CCriticalSection answerLock_;

    std::atomic<uint64_t> droppedPackets_ = 0;
    std::array<std::atomic<bool>, 256> reported_{};
};

// Words one replay answer carries at most, and the words a spectator asks for at a time.
constexpr uint32_t kReplayAnswerWords = 60;
// No match runs longer than this many input words (two per frame: about 19 hours).
constexpr size_t kMaxInputLogWords = size_t{1} << 23;
