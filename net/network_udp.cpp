/*
 * Carries game packets over one UDP socket between this node, the peers that joined it and the
 * host it joined. Open binds the socket and starts the threads. Outgoing game packets pass through
 * the queue to the send thread, while keepalives and disconnect notices are written straight to
 * the socket. The receive thread picks a handler by a datagram's first byte, and the handler
 * updates the link state or passes game data to the sink. The keepalive thread counts silence, and
 * the handlers reset those counts. peerLock_ covers the peer table, hostLock_ the host link, and
 * both are released before eventProcLock_ is taken for the sink.
 */
#include "net/network_udp.h"

#include <algorithm>
#include <cstdio>

#include "net/udp_message.h"
#include "net/winsock_reference.h"
#include "platform/clock.h"

// HandleDatagram scans this table for the datagram's first byte. A type without an entry here is
// ignored without a report.
const CNetworkUDP::HandlerEntry CNetworkUDP::kHandlers[] = {
    {kUdpPunchProbe, &CNetworkUDP::HandlePunchProbe},
    {kUdpPunchRelay, &CNetworkUDP::HandlePunchRelay},
    {kUdpReachable, &CNetworkUDP::HandleReachable},
    {kUdpKeepalive, &CNetworkUDP::HandleKeepalive},
    {kUdpJoinRequest, &CNetworkUDP::HandleJoinRequest},
    {kUdpJoinAccepted, &CNetworkUDP::HandleJoinAccepted},
    {kUdpJoinRejected, &CNetworkUDP::HandleJoinRejected},
    {kUdpRedirect, &CNetworkUDP::HandleRedirect},
    {kUdpDisconnect, &CNetworkUDP::HandleDisconnect},
    {kUdpDataToPeer, &CNetworkUDP::HandleDataFromHost},
    {kUdpDataToHost, &CNetworkUDP::HandleDataFromPeer},
};

CNetworkUDP::CNetworkUDP(IClock* clock) : clock_(clock ? clock : GetSystemClock()) {}

CNetworkUDP::~CNetworkUDP() {
    // The owner closes first; this only makes sure no thread outlives the object.
    Close();
}

// Returns false without touching anything when the transport is already open. On a later failure
// running_ stays false, so Close does nothing and Open can be tried again.
bool CNetworkUDP::Open(const JoinIdentifier& primary, uint16_t port) {
    if (running_) return false;
    state_ = kUdpLinkIdle;
    maxPeers_ = kMaxPeerSlots;
    {
        peerLock_.Lock();
        CScopedLock scoped(&peerLock_);
        for (UdpPeer& peer : peers_) peer = UdpPeer{};
        peerAddresses_.clear();
        peerCount_ = 0;
    }
    primary_ = primary;
    secondary_ = primary;
    openError_ = 0;
    if (!AcquireWinsock()) return false;
    const bool created = socket_.Create();
    if (!created || !socket_.Bind(bindAddress_, port)) {
        // Read at once, before the message or the Winsock release can change the last error.
        openError_ = socket_.LastError();
        if (openFailureShown_) {
            ShowWinsockError(created ? "bindに失敗しました" : "ソケットの初期化に失敗しました",
                             openError_);
        }
        // Balances AcquireWinsock here, because Close returns early for a transport that never
        // ran.
        ReleaseWinsock();
        return false;
    }
    // Asked of the socket and not copied from the argument, since port 0 lets the system choose.
    boundPort_ = socket_.LocalPort();
    // Nothing reads the port value but the third punch probe's hint: the bound port.
    portValue_ = boundPort_;
    joinPayload_.clear();
    closing_ = false;
    // Must be set before the threads start: their loops test it first and would end at once.
    running_ = true;
    sendQueue_.Clear();
    sendThread_.Start([this] { return SendThread(); });
    sendThread_.SetPriority(ThreadPriority::kTimeCritical);
    receiveThread_.Start([this] { return ReceiveThread(); });
    receiveThread_.SetPriority(ThreadPriority::kTimeCritical);
    keepaliveThread_.Start([this] { return KeepaliveThread(); });
    return true;
}

// The order matters. Disconnect notices go out while the socket is still open, running_ falls
// before the wakes so that a woken thread sees it, and the socket closes after the threads that
// use it have been joined. A second call returns at once.
void CNetworkUDP::Close() {
    if (!running_) return;
    closing_ = true;
    DisconnectAll();
    running_ = false;
    sendEvent_.Set();
    connectWake_.Set();
    keepaliveWake_.Set();
    {
        std::lock_guard<std::mutex> guard(connectThreadLock_);
        connectThread_.Join();
    }
    keepaliveThread_.Join();
    // Releases the receive thread from a blocking Receive; it then finds running_ false and ends.
    socket_.Interrupt();
    sendThread_.Join();
    receiveThread_.Join();
    {
        // The receive thread may have started a rejoin before it saw the flag.
        std::lock_guard<std::mutex> guard(connectThreadLock_);
        connectThread_.Join();
    }
    socket_.Close();
    boundPort_ = 0;
    sendQueue_.Clear();
    ReleaseWinsock();
    joinPayload_.clear();
}

void CNetworkUDP::SetSecondaryIdentifier(const JoinIdentifier& identifier) {
    peerLock_.Lock();
    CScopedLock scoped(&peerLock_);
    secondary_ = identifier;
}

// The notices bypass the send queue, so they do not depend on the send thread. Leaving the state
// idle also keeps HandleDisconnect from rejoining when the host answers with a disconnect of its
// own.
void CNetworkUDP::DisconnectAll() {
    uint8_t message[kUdpSignalSize];
    WriteSignal(message, kUdpDisconnect);
    {
        hostLock_.Lock();
        CScopedLock scoped(&hostLock_);
        if (!IsUnset(hostAddress_)) SendRaw(hostAddress_, message, sizeof(message));
    }
    for (int peer = 0; peer < kMaxPeerSlots; ++peer) DisconnectPeer(peer);
    state_ = kUdpLinkIdle;
}

// May run on the keepalive thread, the receive thread or a caller's thread. Whichever finds the
// slot in use frees it and reports the drop; a later call sees slot -1 and does nothing, so the
// sink hears of one drop once.
void CNetworkUDP::DisconnectPeer(int peer) {
    if (peer < 0 || peer >= kMaxPeerSlots) return;
    bool dropped = false;
    {
        peerLock_.Lock();
        CScopedLock scoped(&peerLock_);
        UdpPeer& slot = peers_[peer];
        if (slot.slot >= 0) {
            uint8_t message[kUdpSignalSize];
            SendRaw(slot.address, message, WriteSignal(message, kUdpDisconnect));
            // The map is keyed by address without port, so peers behind one address share a key.
            // Comparing the slot index erases this peer's entry and leaves its neighbours.
            auto range = peerAddresses_.equal_range(slot.address.address);
            for (auto entry = range.first; entry != range.second; ++entry) {
                if (entry->second == peer) {
                    peerAddresses_.erase(entry);
                    break;
                }
            }
            slot.missedKeepalives = kMissedKeepaliveLimit;
            slot.slot = -1;
            --peerCount_;
            dropped = true;
        }
    }
    // Outside the peer lock: a sink that queues packets takes that lock inside its own.
    if (dropped) {
        eventProcLock_.Lock();
        CScopedLock scoped(&eventProcLock_);
        if (eventProc_) eventProc_->OnPeerDropped(peer);
    }
}

bool CNetworkUDP::IsPeerLost(int peer) {
    if (peer < 0 || peer >= kMaxPeerSlots) return true;
    peerLock_.Lock();
    CScopedLock scoped(&peerLock_);
    // The count passes the limit of 10 just as the keepalive thread decides to drop the peer, so
    // the peer already reads as lost before its slot is freed.
    return peers_[peer].slot < 0 || peers_[peer].missedKeepalives > kMissedKeepaliveLimit;
}

int CNetworkUDP::GetPeerCount() {
    return static_cast<int>(peerCount_.load());
}

SocketAddress CNetworkUDP::GetHostAddress() {
    hostLock_.Lock();
    CScopedLock scoped(&hostLock_);
    return hostAddress_;
}

// Sink calls are made under the same lock, so a change waits for a call in progress on another
// thread to finish.
void CNetworkUDP::SetEventProc(INetworkUDPEventProc* sink) {
    eventProcLock_.Lock();
    CScopedLock scoped(&eventProcLock_);
    eventProc_ = sink;
}

// The host address is copied when the packet is queued, so a later change of host does not
// redirect a waiting packet.
void CNetworkUDP::SendToHost(const uint8_t* packet, uint32_t length, uint32_t lifetimeMs,
                             uint32_t* handle) {
    SocketAddress to;
    {
        hostLock_.Lock();
        CScopedLock scoped(&hostLock_);
        to = hostAddress_;
    }
    if (sendQueue_.Enqueue(kUdpDataToHost, to, packet, length, lifetimeMs, clock_->NowMs(),
                           handle)) {
        sendEvent_.Set();
    }
}

// A bad index or a free slot drops the packet silently and leaves the handle untouched.
void CNetworkUDP::SendToPeer(int peer, const uint8_t* packet, uint32_t length, uint32_t lifetimeMs,
                             uint32_t* handle) {
    if (peer < 0 || peer >= kMaxPeerSlots) return;
    SocketAddress to;
    {
        peerLock_.Lock();
        CScopedLock scoped(&peerLock_);
        if (peers_[peer].slot < 0) return;
        to = peers_[peer].address;
    }
    if (sendQueue_.Enqueue(kUdpDataToPeer, to, packet, length, lifetimeMs, clock_->NowMs(),
                           handle)) {
        sendEvent_.Set();
    }
}

// The hook may run on several threads, and with peerLock_ or hostLock_ held, as for keepalives and
// disconnect notices.
void CNetworkUDP::SendRaw(const SocketAddress& to, const uint8_t* data, size_t size) {
    if (IsUnset(to)) return;
    if (sendHook_) return sendHook_(to, data, size);
    socket_.SendTo(data, size, to);
}

// Skips the hook, so a hook can send from inside its own call without recursing.
void CNetworkUDP::SendDirect(const SocketAddress& to, const uint8_t* data, size_t size) {
    socket_.SendTo(data, size, to);
}

void CNetworkUDP::Wait(uint32_t milliseconds, bool whileJoining) {
    // Close wakes the wait; slices let the connect thread see the link leave joining, and
    // measuring against the clock keeps a test clock exact.
    platform::AutoResetEvent* wake = whileJoining ? &connectWake_ : &keepaliveWake_;
    const uint32_t start = clock_->NowMs();
    while (running_ && (!whileJoining || IsJoining())) {
        // Unsigned subtraction survives the clock's wrap: from 0xFFFFFFF0 to 0x10 gives 32 ms.
        const uint32_t elapsed = clock_->NowMs() - start;
        if (elapsed >= milliseconds) return;
        // A 40 ms wait sleeps in slices of 16, 16 and 8 ms, testing the loop condition between
        // them.
        clock_->SleepMsUnlessWoken(std::min<uint32_t>(milliseconds - elapsed, 16), wake);
    }
}

void CNetworkUDP::ReportDropped(uint8_t type) {
    // One line per message kind, not per datagram.
    if (reported_[type].exchange(true)) return;
    std::fprintf(stderr, "velmora: dropped a malformed transport message of type %u\n", type);
}

// The index holds only while the caller keeps peerLock_, since another thread may free the slot
// afterwards.
int CNetworkUDP::FindPeer(const SocketAddress& address) {
    auto range = peerAddresses_.equal_range(address.address);
    for (auto entry = range.first; entry != range.second; ++entry) {
        if (peers_[entry->second].address.port == address.port) return entry->second;
    }
    return -1;
}

uint32_t CNetworkUDP::SendThread() {
    while (running_) {
        // Waits without a timeout, so Close has to set the event after clearing running_. The
        // queue is drained once more after that wake.
        sendEvent_.Wait();
        sendQueue_.Drain(clock_->NowMs(), [this](const SocketAddress& to, const uint8_t* data,
                                                 size_t size) { SendRaw(to, data, size); });
    }
    return 0;
}

uint32_t CNetworkUDP::ReceiveThread() {
    uint8_t buffer[kUdpReceiveBufferSize];
    while (running_) {
        SocketAddress from;
        const int received = socket_.Receive(buffer, sizeof(buffer), &from);
        if (received < 0) {
            if (!running_) break;
            platform::SleepMs(1);  // a failing socket must not spin this thread
            continue;
        }
        // An empty datagram has no type byte, and HandleDatagram reads data[0] unchecked.
        if (received == 0 || static_cast<size_t>(received) > kUdpMaxDatagramSize) continue;
        HandleDatagram(from, buffer, static_cast<size_t>(received));
    }
    return 0;
}

void CNetworkUDP::HandleDatagram(const SocketAddress& from, const uint8_t* data, size_t size) {
    if (closing_) return;
    for (const HandlerEntry& entry : kHandlers) {
        if (entry.type == data[0]) {
            (this->*entry.handler)(from, data, size);
            return;
        }
    }
}

uint32_t CNetworkUDP::KeepaliveThread() {
    while (running_) {
        // A round waits once per peer in use and once for the host, so it lasts about half a
        // second whatever the count: 501 ms with no peers, 4 waits of 126 ms with three.
        const uint32_t period = 500 / (peerCount_ + 1) + 1;
        // Announces this node's free slots plus those its peers announced: a limit of 4 with three
        // peers reporting 2, 0 and 1 gives 1 + 3 = 4. A limit below the peer count yields 0
        // instead of wrapping, and 64 bits hold the sum until it is clamped for the message.
        uint64_t freePlaces = maxPeers_ > peerCount_ ? maxPeers_ - peerCount_ : 0;
        {
            peerLock_.Lock();
            CScopedLock scoped(&peerLock_);
            for (const UdpPeer& peer : peers_) {
                if (peer.slot >= 0) freePlaces += peer.freePlaces;
            }
        }
        uint8_t message[kUdpKeepaliveSize];
        WriteKeepalive(message, static_cast<uint32_t>(std::min<uint64_t>(freePlaces, 0xFFFFFFFFu)));
        for (int slot = 0; slot < kMaxPeerSlots && running_; ++slot) {
            bool inUse = false;
            bool silent = false;
            {
                peerLock_.Lock();
                CScopedLock scoped(&peerLock_);
                UdpPeer& peer = peers_[slot];
                if (peer.slot >= 0) {
                    inUse = true;
                    SendRaw(peer.address, message, sizeof(message));
                    // Compares before counting: a peer last heard at 0 gets ten keepalives, and
                    // the eleventh finds 10 and marks it silent, after roughly five seconds.
                    silent = peer.missedKeepalives++ >= kMissedKeepaliveLimit;
                }
            }
            // Called after the lock is released, because DisconnectPeer takes peerLock_ itself and
            // then calls the sink.
            if (silent) DisconnectPeer(slot);
            if (inUse) Wait(period);
        }
        {
            hostLock_.Lock();
            CScopedLock scoped(&hostLock_);
            if (state_ == kUdpLinkConnected) {
                SendRaw(hostAddress_, message, sizeof(message));
                // The host gets the same limit as a peer. Once the state is failed, later rounds
                // send it no keepalives.
                if (missedHostKeepalives_++ >= kMissedKeepaliveLimit) state_ = kUdpLinkFailed;
            }
        }
        Wait(period);
    }
    return 0;
}

// A malformed keepalive is reported and does not count as a sign of life. Peers are looked up
// first, so a sender in the peer table never reaches the host check.
void CNetworkUDP::HandleKeepalive(const SocketAddress& from, const uint8_t* data, size_t size) {
    uint32_t freePlaces = 0;
    if (!ReadKeepalive(data, size, &freePlaces)) return ReportDropped(data[0]);
    {
        peerLock_.Lock();
        CScopedLock scoped(&peerLock_);
        const int peer = FindPeer(from);
        if (peer >= 0) {
            peers_[peer].freePlaces = freePlaces;
            peers_[peer].missedKeepalives = 0;
            return;
        }
    }
    hostLock_.Lock();
    CScopedLock scoped(&hostLock_);
    if (from == hostAddress_) {
        hostFreePlaces_ = freePlaces;
        missedHostKeepalives_ = 0;
    }
}

// A disconnect from a joined peer frees its slot, while one from the connected host starts a
// rejoin with the last host and the stored payload.
void CNetworkUDP::HandleDisconnect(const SocketAddress& from, const uint8_t* data, size_t size) {
    if (!ReadSignal(data, size, kUdpDisconnect)) return ReportDropped(data[0]);
    int peer = -1;
    {
        peerLock_.Lock();
        CScopedLock scoped(&peerLock_);
        peer = FindPeer(from);
    }
    if (peer >= 0) return DisconnectPeer(peer);
    bool rejoin = false;
    {
        hostLock_.Lock();
        CScopedLock scoped(&hostLock_);
        // Only a live link is rejoined: a host answering our own disconnect must not pull
        // a node that left back in.
        rejoin = from == hostAddress_ && state_ == kUdpLinkConnected;
    }
    // Outside the host lock: Connect may have to wait for the last pass of the connect
    // thread, which takes that lock.
    if (rejoin) Connect(nullptr, 0, nullptr, 0xFFFF);
}

void CNetworkUDP::HandleDataFromHost(const SocketAddress& from, const uint8_t* data, size_t size) {
    // One type byte and at least one byte of payload, which keeps the sink's promise of length >=
    // 1.
    if (size < 2) return ReportDropped(data[0]);
    {
        hostLock_.Lock();
        CScopedLock scoped(&hostLock_);
        if (from != hostAddress_ || IsUnset(hostAddress_)) return;
        // Game data proves the host alive as well as a keepalive does.
        missedHostKeepalives_ = 0;
    }
    // hostLock_ is already released here, so the sink may answer with SendToHost, which takes it.
    eventProcLock_.Lock();
    CScopedLock scoped(&eventProcLock_);
    if (eventProc_) eventProc_->OnServerData(data + 1, static_cast<uint32_t>(size - 1));
}

void CNetworkUDP::HandleDataFromPeer(const SocketAddress& from, const uint8_t* data, size_t size) {
    if (size < 2) return ReportDropped(data[0]);
    int peer = -1;
    {
        peerLock_.Lock();
        CScopedLock scoped(&peerLock_);
        peer = FindPeer(from);
        // Data from an address that has not joined is dropped before it reaches the sink.
        if (peer < 0) return;
        peers_[peer].missedKeepalives = 0;
    }
    eventProcLock_.Lock();
    CScopedLock scoped(&eventProcLock_);
    if (eventProc_) eventProc_->OnPeerData(peer, data + 1, static_cast<uint32_t>(size - 1));
}
