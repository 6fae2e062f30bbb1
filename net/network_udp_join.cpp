// Joining: name resolution, hole punching (directly and through the node that redirected
// this one), join requests, the host's decision and redirects to peers with free places.
#include <algorithm>

#include "net/network_udp.h"
#include "net/udp_message.h"

namespace {

bool Contains(const std::vector<SocketAddress>& list, const SocketAddress& address) {
    return std::find(list.begin(), list.end(), address) != list.end();
}

}  // namespace

// Starts a join, unless one is still going on. A null host name reuses the host of the previous
// call and ignores the port; a payload length of 0xFFFF keeps the earlier payload. True only means
// that the thread was started: the outcome shows later in state_.
bool CNetworkUDP::Connect(const char* hostName, uint16_t port, const uint8_t* payload,
                          uint16_t payloadLength) {
    std::lock_guard<std::mutex> threadGuard(connectThreadLock_);
    if (!running_) return false;
    if (connectThread_.IsRunning()) {
        if (IsJoining()) return false;
        // The thread is ending after its last pass.
        connectThread_.Join();
    }
    hostLock_.Lock();
    CScopedLock scoped(&hostLock_);
    if (IsJoining()) return false;
    if (payloadLength != 0xFFFF) {
        if (payloadLength > kUdpMaxJoinPayload) return false;
        joinPayload_.assign(payload, payload + (payload ? payloadLength : 0));
    }
    if (hostName) {
        uint32_t address = 0;
        if (!platform::ParseDottedIpv4(hostName, &address) &&
            !platform::ResolveIpv4(hostName, &address)) {
            return false;
        }
        requestedHost_ = {address, port};
    }
    if (IsUnset(requestedHost_)) return false;
    probeTarget_ = requestedHost_;
    secondProbe_ = requestedHost_;
    candidates_.assign(1, requestedHost_);
    candidateIndex_ = 0;
    // The thread gets its own copy of the request, so nothing it reads can change under it.
    std::vector<uint8_t> joinRequest(kUdpMaxDatagramSize);
    joinRequest.resize(WriteJoinRequest(joinRequest.data(), joinRequest.size(), primary_,
                                        portValue_, static_cast<uint8_t>(maxPeers_),
                                        joinPayload_.data(),
                                        static_cast<uint16_t>(joinPayload_.size())));
    // Set before the thread's first pass, because a pass that finds no join in progress ends the
    // thread.
    state_ = kUdpLinkPunching;
    if (!connectThread_.Start(
            [this, request = std::move(joinRequest)] { return ConnectThread(request); })) {
        state_ = kUdpLinkFailed;
        return false;
    }
    return true;
}

// Makes a pass, then waits kProbePassMs, until the join is decided: probes while punching, join
// requests while joining. It reads no answers itself; the handlers below change state_ under
// hostLock_ and the next pass acts on it.
uint32_t CNetworkUDP::ConnectThread(const std::vector<uint8_t>& joinRequest) {
    platform::UdpSocket extra;
    // Gives 11000 to 11999: at 70000 ms the low 16 bits are 4464, so the port is 11464. If it
    // cannot be opened, punching goes on with the main socket alone.
    const uint16_t extraPort = static_cast<uint16_t>(11000 + (clock_->NowMs() & 0xFFFF) % 1000);
    const bool hasExtra = extra.Open(bindAddress_, extraPort);
    // Each phase clears the other's counter, so a phase entered through a handler starts from
    // zero.
    uint32_t passes = 0;    // c
    uint32_t requests = 0;  // j

    for (;;) {
        bool goOn = false;
        {
            hostLock_.Lock();
            CScopedLock scoped(&hostLock_);
            const int32_t state = state_;
            if (state == kUdpLinkPunching) {
                uint8_t probe[kUdpPunchProbeSize];
                WritePunchProbe(probe, {probeTarget_, probeTarget_, 0});
                SendRaw(probeTarget_, probe, sizeof(probe));
                if (hasExtra) extra.SendTo(probe, sizeof(probe), probeTarget_);
                // The receiver adds a hint below 1024 to the port it observed and takes a larger
                // one as the port itself. The pass number thus serves as an offset, while the
                // others guess ports at or just above the two local ones.
                const uint16_t hints[] = {static_cast<uint16_t>(passes),
                                          static_cast<uint16_t>(portValue_ + passes),
                                          static_cast<uint16_t>(extraPort + passes)};
                for (int i = 0; i < (hasExtra ? 3 : 2); ++i) {
                    WritePunchProbe(probe, {secondProbe_, probeTarget_, hints[i]});
                    SendRaw(secondProbe_, probe, sizeof(probe));
                }
                requests = 0;
                // passes counts from 0, so a candidate gets kPassesPerCandidate passes before the
                // next one has its turn; after the last candidate the join fails.
                if (passes >= kPassesPerCandidate - 1) {
                    ++candidateIndex_;
                    if (candidateIndex_ < static_cast<int32_t>(candidates_.size())) {
                        probeTarget_ = candidates_[candidateIndex_];
                        passes = 0;
                    } else {
                        state_ = kUdpLinkFailed;
                    }
                } else {
                    ++passes;
                }
            } else if (state == kUdpLinkJoining) {
                if (!joinRequest.empty()) {
                    SendRaw(probeTarget_, joinRequest.data(), joinRequest.size());
                }
                // requests is raised after this test, so the join fails right after sending
                // request number kMaxJoinRequests. With a limit of 10, that is when requests is 9.
                if (requests > kMaxJoinRequests - 2) state_ = kUdpLinkFailed;
                ++requests;
                passes = 0;
            }
            if (!running_ && IsJoining()) {
                state_ = kUdpLinkFailed;
            }
            goOn = IsJoining();
        }
        if (!goOn) break;
        // Waiting outside the locked block lets the handlers take hostLock_ between passes.
        Wait(kProbePassMs, true);
    }
    extra.Close();
    return 0;
}

// Answers the prober when this node is the target, otherwise passes the prober's address on to the
// target. HandlePunchRelay there then sends to the prober, so both ends have sent towards each
// other.
void CNetworkUDP::HandlePunchProbe(const SocketAddress& from, const uint8_t* data, size_t size) {
    PunchProbe probe;
    if (!ReadPunchProbe(data, size, &probe)) return ReportDropped(data[0]);
    if (probe.receiver == probe.target) {
        uint8_t reachable[kUdpSignalSize];
        SendRaw(from, reachable, WriteSignal(reachable, kUdpReachable));
        return;
    }
    // Relay the prober's observed address to the node it is trying to reach, with the port
    // its address translation will probably use next.
    SocketAddress prober = from;
    // From port 50000, hint 3 gives 50003, while hint 11464 replaces the port with 11464.
    prober.port =
        probe.portHint < 1024 ? static_cast<uint16_t>(from.port + probe.portHint) : probe.portHint;
    // The sum can wrap, as 65535 + 1 gives 0, a port nobody can be reached at. Testing it first
    // keeps such a probe from spending the limiter's tokens.
    if (prober.port == 0 ||
        !relayLimiter_.Allow(from.address, probe.target.address, clock_->NowMs()))
        return;
    uint8_t relay[kUdpPunchRelaySize];
    SendRaw(probe.target, relay, WritePunchRelay(relay, prober));
}

void CNetworkUDP::HandlePunchRelay(const SocketAddress& from, const uint8_t* data, size_t size) {
    SocketAddress prober;
    if (!ReadPunchRelay(data, size, &prober)) return ReportDropped(data[0]);
    if (!relayLimiter_.Allow(from.address, prober.address, clock_->NowMs())) return;
    uint8_t reachable[kUdpSignalSize];
    SendRaw(prober, reachable, WriteSignal(reachable, kUdpReachable));
}

void CNetworkUDP::HandleReachable(const SocketAddress& from, const uint8_t* data, size_t size) {
    if (!ReadSignal(data, size, kUdpReachable)) return ReportDropped(data[0]);
    hostLock_.Lock();
    CScopedLock scoped(&hostLock_);
    // Only the nodes this one is punching towards may say they are reachable.
    if (state_ != kUdpLinkPunching || !Contains(candidates_, from)) return;
    // An answer from any listed candidate counts, even one whose turn is over or still to come,
    // and join requests then go to that one. Later answers find the state changed and are ignored.
    probeTarget_ = from;
    state_ = kUdpLinkJoining;
}

// Offers the free slots to the sink in turn: 0 takes the joiner, 9 refuses it, another value moves
// on to the next free slot. When no slot brings a decision, nothing is sent and the joiner's next
// request starts over.
void CNetworkUDP::HandleJoinRequest(const SocketAddress& from, const uint8_t* data, size_t size) {
    JoinRequest request;
    if (!ReadJoinRequest(data, size, &request)) return ReportDropped(data[0]);
    if (!running_ || maxPeers_ == 0) return;
    uint8_t answer[kUdpMaxDatagramSize];
    // Held from the lookup to the new entry, so two requests cannot claim one slot. eventProcLock_
    // is taken inside it, as it is inside hostLock_ in the accept and reject handlers; keep that
    // order to avoid a deadlock.
    peerLock_.Lock();
    CScopedLock scoped(&peerLock_);
    if (!CompareJoinIdentifier(primary_, request.identifier) &&
        !CompareJoinIdentifier(secondary_, request.identifier)) {
        return;
    }
    const int known = FindPeer(from);
    if (!joinAnswers_.Allow(from.address, known >= 0, clock_->NowMs())) return;
    if (known >= 0) {
        // The accept was lost: repeat it without asking the sink again.
        SendRaw(from, answer,
                WriteJoinAccepted(answer, sizeof(answer), static_cast<uint8_t>(known), portValue_,
                                  peers_[known].acceptCode, nullptr, 0));
        return;
    }
    if (peerCount_ >= maxPeers_) return SendRedirect(from);
    for (int slot = 0; slot < kMaxPeerSlots; ++slot) {
        if (peers_[slot].slot >= 0) continue;
        uint32_t code = 0;
        const uint8_t* reply = nullptr;
        uint16_t replyLength = 0;
        size_t answerSize = 0;
        int decision = 9;
        {
            eventProcLock_.Lock();
            CScopedLock sinkScoped(&eventProcLock_);
            if (eventProc_) {
                decision = eventProc_->OnJoinRequest(slot, &code, request.payload,
                                                     request.payloadLength, &reply, &replyLength);
            }
            if (decision == 0) {
                // The reply belongs to the sink: copy it while the sink is still ours.
                replyLength = static_cast<uint16_t>(
                    std::min<size_t>(reply ? replyLength : 0, kUdpMaxReplyBlock));
                answerSize = WriteJoinAccepted(answer, sizeof(answer), static_cast<uint8_t>(slot),
                                               portValue_, code, reply, replyLength);
            }
        }
        if (decision == 0) {
            UdpPeer& peer = peers_[slot];
            peer.address = from;
            peer.slot = slot;
            peer.missedKeepalives = 0;
            peer.acceptCode = code;
            peer.freePlaces = 0;  // until its first keepalive says otherwise
            peerAddresses_.emplace(from.address, slot);
            ++peerCount_;
            SendRaw(from, answer, answerSize);
            return;
        }
        if (decision == 9) {
            SendRaw(from, answer, WriteJoinRejected(answer, code));
            return;
        }
    }
}

// Call with peerLock_ held. With free places 3, 0, 1 and 2 in slots 0 to 3, slot 2 has the fewest
// above zero, so the list starts there and goes on with the slots after it, wrapping round at the
// end. Without such a peer nothing is sent.
void CNetworkUDP::SendRedirect(const SocketAddress& to) {
    int first = -1;
    for (int slot = 0; slot < kMaxPeerSlots; ++slot) {
        const UdpPeer& peer = peers_[slot];
        if (peer.slot < 0 || peer.freePlaces == 0) continue;
        if (first < 0 || peer.freePlaces < peers_[first].freePlaces) first = slot;
    }
    if (first < 0) return;
    Redirect redirect;
    for (int step = 0; step < kUdpRedirectMaxAddresses; ++step) {
        const UdpPeer& peer = peers_[(first + step) % kMaxPeerSlots];
        if (peer.slot >= 0 && peer.freePlaces != 0) {
            redirect.addresses[redirect.count++] = peer.address;
        }
    }
    uint8_t message[kUdpRedirectSize];
    SendRaw(to, message, WriteRedirect(message, redirect));
}

void CNetworkUDP::HandleJoinAccepted(const SocketAddress& from, const uint8_t* data, size_t size) {
    JoinAccepted accepted;
    if (!ReadJoinAccepted(data, size, &accepted)) return ReportDropped(data[0]);
    hostLock_.Lock();
    CScopedLock scoped(&hostLock_);
    // Only the node this one is joining may take it in.
    if (state_ != kUdpLinkJoining || from != probeTarget_) return;
    // The host's fields are set before state_ turns connected, and the sink is called while it
    // still says joining. A repeated accept then fails the state test, so the sink hears of one
    // accept per join.
    hostAddress_ = from;
    missedHostKeepalives_ = 0;
    {
        eventProcLock_.Lock();
        CScopedLock sinkScoped(&eventProcLock_);
        if (eventProc_)
            eventProc_->OnJoinAccepted(accepted.code, accepted.reply, accepted.replyLength);
    }
    state_ = kUdpLinkConnected;
}

// A refusal ends the whole join: the thread leaves on its next pass and the remaining candidates
// are not tried.
void CNetworkUDP::HandleJoinRejected(const SocketAddress& from, const uint8_t* data, size_t size) {
    uint32_t code = 0;
    if (!ReadJoinRejected(data, size, &code)) return ReportDropped(data[0]);
    hostLock_.Lock();
    CScopedLock scoped(&hostLock_);
    if (state_ != kUdpLinkJoining || from != probeTarget_) return;
    {
        eventProcLock_.Lock();
        CScopedLock sinkScoped(&eventProcLock_);
        if (eventProc_) eventProc_->OnJoinRejected(code);
    }
    state_ = kUdpLinkRejected;
}

void CNetworkUDP::HandleRedirect(const SocketAddress& from, const uint8_t* data, size_t size) {
    Redirect redirect;
    if (!ReadRedirect(data, size, &redirect)) return ReportDropped(data[0]);
    hostLock_.Lock();
    CScopedLock scoped(&hostLock_);
    // Only while joining (the connect thread carries the new candidates), and only from
    // the node being joined or the host.
    if (!IsJoining()) return;
    if (from != probeTarget_ && from != hostAddress_) return;
    const std::vector<SocketAddress> listed(redirect.addresses,
                                            redirect.addresses + redirect.count);
    if (Contains(listed, probeTarget_)) return;
    // The node that was being joined now receives the hinted probes and relays them to the listed
    // peers.
    secondProbe_ = probeTarget_;
    probeTarget_ = listed[0];
    // The step to the next candidate raises this to 0, so the first address gets a second round:
    // with A, B and C the order is A, A, B, C.
    candidateIndex_ = -1;
    candidates_ = listed;
    state_ = kUdpLinkPunching;
}
