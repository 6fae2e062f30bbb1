#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <vector>

#include "engine/core/critical_section.h"
#include "engine/core/iclock.h"
#include "engine/core/thread.h"
#include "net/join_answer_budget.h"
#include "net/join_identifier.h"
#include "net/network_link.h"
#include "net/network_udp_event_proc.h"
#include "net/relay_rate_limiter.h"
#include "net/socket_address.h"
#include "net/udp_send_queue.h"
#include "platform/auto_reset_event.h"
#include "platform/udp_socket.h"

// One slot of the peer table: a node that joined this one.
struct UdpPeer {
    SocketAddress address;
    int32_t slot = -1;               // the slot's own index while in use
    uint32_t missedKeepalives = 10;  // keepalives sent since the peer was last heard
    uint32_t acceptCode = 0;
    uint32_t freePlaces = 0;  // from the peer's last keepalive
};

// The socket layer under the transport.
class CNetworkWinsock {
  public:
    virtual ~CNetworkWinsock() = default;
};

// The datagram transport of network play: one socket, a table of joined peers and a link
// to at most one host, keepalives on every link, a send queue with lifetimes and per-kind
// replacement, and joining with hole punching and redirects. Events go to one sink.
class CNetworkUDP : public CNetworkWinsock, public INetworkLink {
  public:
    static constexpr int kMaxPeerSlots = 16;
    static constexpr uint32_t kProbePassMs = 128;
    static constexpr int kPassesPerCandidate = 34;
    static constexpr int kMaxJoinRequests = 102;
    static constexpr uint32_t kMissedKeepaliveLimit = 10;

    // Lifetimes, the keepalive period and the probe passes run on the clock.
    explicit CNetworkUDP(IClock* clock = GetSystemClock());
    ~CNetworkUDP() override;
    CNetworkUDP(const CNetworkUDP&) = delete;
    CNetworkUDP& operator=(const CNetworkUDP&) = delete;

    // Tools put a fault layer between the transport and its socket: with a hook set (before
    // Open), every datagram the transport sends goes to it, and it sends what it keeps
    // through SendDirect.
    using SendHook = std::function<void(const SocketAddress&, const uint8_t*, size_t)>;
    void SetSendHook(SendHook hook) { sendHook_ = std::move(hook); }
    void SendDirect(const SocketAddress& to, const uint8_t* data, size_t size);

    // The address the sockets bind to (any address unless set before Open).
    void SetBindAddress(uint32_t address) { bindAddress_ = address; }
    // Opens the socket on the port (0: the system chooses) and starts the send, receive
    // and keepalive threads. Both identifiers become `primary`; 16 peers may join. A failure
    // is shown to the player (ShowWinsockError) unless the caller says it itself.
    bool Open(const JoinIdentifier& primary, uint16_t port);
    // For a tool that says a failed Open in its own line: no message box, no second line.
    void SetOpenFailureShown(bool shown) { openFailureShown_ = shown; }
    // The system's error number of the last failed Open; 0 after one that succeeded.
    int GetOpenError() const { return openError_; }
    void Close();
    void SetMaxPeers(uint32_t maxPeers) override { maxPeers_ = maxPeers; }
    void SetSecondaryIdentifier(const JoinIdentifier& identifier);

    void DisconnectAll();
    void DisconnectPeer(int peer) override;
    bool IsPeerLost(int peer) override;
    void SetEventProc(INetworkUDPEventProc* sink) override;
    UdpLinkState GetState() const override { return static_cast<UdpLinkState>(state_.load()); }

    // Queue one game packet for the host or a joined peer. With a handle slot, the packet
    // replaces the previous one of that slot while it still waits.
    void SendToHost(const uint8_t* packet, uint32_t length, uint32_t lifetimeMs,
                    uint32_t* handle) override;
    void SendToPeer(int peer, const uint8_t* packet, uint32_t length, uint32_t lifetimeMs,
                    uint32_t* handle) override;

    // Starts joining the host (a dotted address or a name; null reuses the last one) with
    // the join payload (length 0xFFFF keeps the stored one). False when the name does not
    // resolve, a join is under way or the transport is closed.
    bool Connect(const char* hostName, uint16_t port, const uint8_t* payload,
                 uint16_t payloadLength);

    uint16_t GetBoundPort() const { return boundPort_; }
    // Datagrams queued and not yet taken by the send thread.
    size_t GetSendBacklog() { return sendQueue_.Size(); }
    int GetPeerCount();
    SocketAddress GetHostAddress();

  private:
    using Handler = void (CNetworkUDP::*)(const SocketAddress&, const uint8_t*, size_t);
    struct HandlerEntry {
        uint8_t type;
        Handler handler;
    };
    static const HandlerEntry kHandlers[];

    uint32_t SendThread();
    uint32_t ReceiveThread();
    uint32_t KeepaliveThread();
    uint32_t ConnectThread(const std::vector<uint8_t>& joinRequest);
    // Sleeps on the clock, returning early once the transport closes (or, for the connect
    // thread, once the link has left punching and joining).
    void Wait(uint32_t milliseconds, bool whileJoining = false);
    bool IsJoining() const { return state_ == kUdpLinkPunching || state_ == kUdpLinkJoining; }
    void SendRaw(const SocketAddress& to, const uint8_t* data, size_t size);
    void ReportDropped(uint8_t type);
    int FindPeer(const SocketAddress& address);  // under PeerLock; -1 when none

    void HandleDatagram(const SocketAddress& from, const uint8_t* data, size_t size);
    void HandlePunchProbe(const SocketAddress& from, const uint8_t* data, size_t size);
    void HandlePunchRelay(const SocketAddress& from, const uint8_t* data, size_t size);
    void HandleReachable(const SocketAddress& from, const uint8_t* data, size_t size);
    void HandleKeepalive(const SocketAddress& from, const uint8_t* data, size_t size);
    void HandleJoinRequest(const SocketAddress& from, const uint8_t* data, size_t size);
    void HandleJoinAccepted(const SocketAddress& from, const uint8_t* data, size_t size);
    void HandleJoinRejected(const SocketAddress& from, const uint8_t* data, size_t size);
    void HandleRedirect(const SocketAddress& from, const uint8_t* data, size_t size);
    void HandleDisconnect(const SocketAddress& from, const uint8_t* data, size_t size);
    void HandleDataFromHost(const SocketAddress& from, const uint8_t* data, size_t size);
    void HandleDataFromPeer(const SocketAddress& from, const uint8_t* data, size_t size);
    // Under PeerLock: answers a join request when the table is full.
    void SendRedirect(const SocketAddress& to);

    IClock* clock_;
    SendHook sendHook_;
    uint32_t bindAddress_ = platform::kIpv4Any;
    bool openFailureShown_ = true;
    int openError_ = 0;
    JoinIdentifier primary_{};
    JoinIdentifier secondary_{};
    uint16_t portValue_ = 0;
    platform::UdpSocket socket_;
    std::atomic<uint16_t> boundPort_ = 0;
    SocketAddress probeTarget_;
    SocketAddress secondProbe_;
    CThread sendThread_;
    CThread receiveThread_;
    CThread keepaliveThread_;
    std::atomic<bool> running_ = false;
    // Close wakes the keepalive and connect threads from their waits, each by its own event
    // (an event wakes one waiter), so that leaving costs no sleep of theirs.
    platform::AutoResetEvent keepaliveWake_;
    platform::AutoResetEvent connectWake_;
    // Set once Close begins: from then on the node answers nothing it receives, so that a
    // peer it is leaving sees it gone instead of being drawn back into joining it.
    std::atomic<bool> closing_ = false;
    std::vector<uint8_t> joinPayload_;
    INetworkUDPEventProc* eventProc_ = nullptr;
    CCriticalSection eventProcLock_;
    SocketAddress requestedHost_;
    SocketAddress hostAddress_;
    uint32_t missedHostKeepalives_ = 0;
    uint32_t hostFreePlaces_ = 0;
    CCriticalSection hostLock_;
    std::multimap<uint32_t, int> peerAddresses_;
    std::array<UdpPeer, kMaxPeerSlots> peers_{};
    std::atomic<uint32_t> peerCount_ = 0;
    std::atomic<uint32_t> maxPeers_ = 0;
    CCriticalSection peerLock_;
    CThread connectThread_;
    // Held while the connect thread is started or joined: the game thread and the
    // receive thread (a rejoin) may both reach it.
    std::mutex connectThreadLock_;
    std::atomic<int32_t> state_ = kUdpLinkIdle;
    int32_t candidateIndex_ = 0;
    std::vector<SocketAddress> candidates_;
    UdpSendQueue sendQueue_;
    platform::AutoResetEvent sendEvent_;
    RelayRateLimiter relayLimiter_;  // receive thread only
    JoinAnswerBudget joinAnswers_;   // receive thread only
    std::array<std::atomic<bool>, 256> reported_{};
};
