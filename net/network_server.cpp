/*
 * Runs the host's half of a match, where the host decides what each frame contains. SendInput
 * joins its own word with the client's latest one, queues the pair locally and sends it. OnInput
 * brings back the client's word and the newest frame it has received, and AdvanceFrame releases
 * pairs once more than delay_ are queued. UpdateDelay derives delay_ from the measured lead. Slot
 * 0 belongs to the playing client, and other slots only watch.
 */
#include "net/network_server.h"

#include <algorithm>
#include <cstring>

#include "net/section_guard.h"

namespace {}  // namespace

// Used for slot 0 only; packets from other slots go to HandleSpectatorPacket.
const CNetworkServer::HandlerEntry CNetworkServer::kPlayerHandlers[] = {
    {kPacketScene, &CNetworkServer::HandleScenePacket},
    {kPacketSceneAck, &CNetworkServer::HandleSceneAckPacket},
    {kPacketInput, &CNetworkServer::HandleInputPacket},
    {kPacketAckInfo, &CNetworkServer::HandleAckInfoPacket},
    {kPacketReqInfo, &CNetworkServer::HandleReqInfoPacket},
    {kPacketDelay, &CNetworkServer::HandleDelay},
    {kPacketTerminate, &CNetworkServer::HandleTerminate},
};

CNetworkServer::CNetworkServer(INetworkLink* link, IClock* clock) : CNetworkBase(link, clock) {
    partner_ = 0;
    link_->SetEventProc(this);
}

CNetworkServer::~CNetworkServer() {
    link_->SetEventProc(nullptr);
}

void CNetworkServer::Reset() {
    // Held across the base reset too, so that a packet handler cannot see new frame numbers beside
    // an old acknowledgedFrame_.
    SectionGuard packet(packetLock_);
    CNetworkBase::Reset();
    delay_ = kSceneDelay;
    delaySamples_ = 0;
    delaySum_ = 0;
    acknowledgedFrame_ = 0;
    localPressesWaiting_ = 0;
    peerPressesWaiting_ = 0;
}

void CNetworkServer::SetMatchSettings(const MatchSettings& settings) {
    SectionGuard info(matchInfoLock_);
    // Player 2's deck is left alone here, as it comes from the client through OnAckInfo.
    matchSettings_.players[0].deck = settings.players[0].deck;
    for (int player = 0; player < 2; ++player) {
        const PlayerSettings& from = settings.players[player];
        PlayerSettings& to = matchSettings_.players[player];
        to.character = from.character;
        to.palette = from.palette;
        to.control = from.control;
        to.deckSlot = from.deckSlot;
    }
    matchSettings_.stage = settings.stage;
    matchSettings_.music = settings.music;
    matchSettings_.seed = settings.seed;
    bindings_[0].keySet = localBinding_ ? localBinding_->keySet : 0;
    ownInfoSet_ = 1;
    settingsProblem_.clear();
}

bool CNetworkServer::TakeMatchSettings(MatchSettings* out) {
    {
        SectionGuard info(matchInfoLock_);
        if (!peerInfoReceived_) return false;
        // After 255 comes 1, so 0 is never reached by counting. The client steps its id by the
        // same rule, so both must change together.
        matchId_ = matchId_ == 255 ? 1 : static_cast<uint8_t>(matchId_ + 1);
    }
    ClearLogForNewMatch();
    SectionGuard info(matchInfoLock_);
    WriteMatchSettings(out);
    return true;
}

void CNetworkServer::SendAckInfo() {
    SectionGuard info(matchInfoLock_);
    // The host needs nothing from the client first. The client answers only after receiving
    // settings, so waiting here as well would leave both sides silent.
    if (!ownInfoSet_) return;
    CDPP_ACK_INFO packet;
    FillAckInfo(&packet, true, false);
    SendPacket(0, packet, kAckInfoLifetimeMs, false);
}

void CNetworkServer::SendReqInfo() {
    CDPP_REQ_INFO request;
    SendPacket(0, request, kReqInfoHostLifetimeMs, false);
}

void CNetworkServer::OnAckInfo(const CDPP_ACK_INFO& info) {
    SectionGuard guard(matchInfoLock_);
    CDPP_ACK_INFO checked = info;
    // Only player 2's deck and binding come from the client; the rest is the host's own.
    for (int player = 0; player < 2; ++player) {
        // The copy takes the host's own choices, so the check is not decided by packet values that
        // are never stored.
        checked.character[player] = static_cast<uint8_t>(matchSettings_.players[player].character);
        checked.palette[player] = matchSettings_.players[player].palette;
        checked.deckSlot[player] = matchSettings_.players[player].deckSlot;
    }
    checked.deck[0].clear();
    if (!AcceptableSettings(checked)) return;
    matchSettings_.players[1].deck = info.deck[1];
    bindings_[1].keySet = info.binding[1];
    peerInfoReceived_ = 1;
}

void CNetworkServer::SendInput() {
    SectionGuard packet(packetLock_);
    // The host is too far ahead, so it makes no new frame and repeats the last packet. Presses
    // made meanwhile are collected, or a short tap during the stall would be lost.
    if (Lead() > static_cast<uint32_t>(delay_) + kLeadSlack) {
        localPressesWaiting_ |= LocalWord() & kButtonBits;
        SendPacket(0, inputPacket_, kInputLifetimeMs, true);
        return;
    }
    ownInputWord_ = LocalWord() | localPressesWaiting_;
    // Several client packets can arrive between two frames. If one has a button down and the next
    // has it up, the press survives in peerPressesWaiting_ and still reaches this frame.
    const uint16_t peerWord = peerInputWord_ | peerPressesWaiting_;
    localPressesWaiting_ = 0;
    peerPressesWaiting_ = 0;
    ++inputPacket_.frame;
    // Pushing the peer's word first leaves the host's word in front. The client relies on this
    // order: newest pair first, host before client.
    inputPacket_.inputs.push_front(peerWord);
    inputPacket_.inputs.push_front(ownInputWord_);
    // Drops the oldest pairs from the back; a lead of 3 keeps 6 words. The rest are sent again
    // each time, which covers lost packets.
    while (inputPacket_.inputs.size() > 2 * static_cast<size_t>(Lead())) {
        inputPacket_.inputs.pop_back();
        inputPacket_.inputs.pop_back();
    }
    SendPacket(0, inputPacket_, kInputLifetimeMs, true);
    // Takes one lead sample per new frame. It locks packetLock_ again while this method holds it,
    // so the lock has to be reentrant.
    UpdateDelay(0);
    SectionGuard input(inputLock_);
    // The very words that were sent are queued, so both sides play the same inputs.
    inputQueues_[0].push_back(ownInputWord_);
    inputQueues_[1].push_back(peerWord);
}

void CNetworkServer::OnInput(const CDPP_INPUT& packet) {
    SectionGuard guard(packetLock_);
    // The client cannot have a frame that was not made yet. An equal or older number is accepted,
    // since the word in it may still be new.
    if (packet.frame > inputPacket_.frame || packet.scene != ownScene_.scene) return;
    peerInputWord_ =
        packet.inputs.empty() ? 0 : static_cast<uint16_t>(packet.inputs.front() & 0x3FF);
    peerPressesWaiting_ |= peerInputWord_ & kButtonBits;
    // Only ever raised, as packets may arrive out of order.
    if (packet.frame > acknowledgedFrame_) acknowledgedFrame_ = packet.frame;
}

bool CNetworkServer::AdvanceFrame() {
    SectionGuard input(inputLock_);
    // Keeps delay_ pairs in reserve: with a delay of 3, the fourth pair is what lets a frame go.
    if (QueuedPairs() <= static_cast<size_t>(std::max<int8_t>(delay_, 0))) return false;
    ReleasePair();
    return true;
}

bool CNetworkServer::SyncScene(uint8_t scene) {
    if (!SyncSceneShared(scene)) return false;
    {
        SectionGuard input(inputLock_);
        if (QueuedPairs() >= static_cast<size_t>(std::max<int8_t>(delay_, 0))) return true;
    }
    SendInput();
    return false;
}

// Adds the average lead to the requested delay. Requested 2 with a sum of 10 over 4 samples gives
// 2 + 2 = 4, unless kMaxDelay is lower.
int8_t CNetworkServer::DelayFor(int8_t requested, uint32_t leadSum, uint32_t samples) {
    if (samples == 0) return requested;
    // The sum of the 8-bit addition, as the delay is one byte.
    const int8_t delay = static_cast<int8_t>(requested + static_cast<int>(leadSum / samples));
    // std::clamp needs the lower bound not to exceed the upper one; HandleDelay keeps to that by
    // capping the request at kMaxDelay.
    return static_cast<int8_t>(std::clamp<int>(delay, requested, kMaxDelay));
}

void CNetworkServer::UpdateDelay(int value) {
    (void)value;
    SectionGuard packet(packetLock_);
    const uint32_t lead = Lead();
    if (lead >= kIgnoredLead || inputPacket_.frame == 0) return;
    ++delaySamples_;
    delaySum_ += lead;
    // The average restarts in windows. At exactly kDelaySampleLimit samples delay_ stays as it is,
    // and the next sample clears the sums without being counted.
    if (delaySamples_ >= 1 && delaySamples_ < kDelaySampleLimit) {
        delay_ = DelayFor(requestedDelay_, delaySum_, delaySamples_);
    } else if (delaySamples_ > kDelaySampleLimit) {
        delaySamples_ = 0;
        delaySum_ = 0;
    }
}

int8_t CNetworkServer::GetDelay() {
    SectionGuard packet(packetLock_);
    return delay_;
}

bool CNetworkServer::IsDisconnected() {
    // Not a pure query: a lost client is also disconnected, which happens on the call that returns
    // true.
    if (!link_->IsPeerLost(0)) return false;
    link_->DisconnectPeer(0);
    return true;
}

bool CNetworkServer::FinishInputPhase() {
    SectionGuard packet(packetLock_);
    // Meant to be called until it returns true. First the last inputs are repeated until the
    // client has acknowledged them, then each call sends a terminate until the client's echo sets
    // terminateSeen_.
    if (inputPacket_.frame != acknowledgedFrame_) {
        SendPacket(0, inputPacket_, kInputLifetimeMs, true);
        return false;
    }
    CDPP_TERMINATE terminate;
    SendPacket(0, terminate, kTerminateLifetimeMs, false);
    return terminateSeen_ != 0;
}

void CNetworkServer::OnPeerData(int peer, const uint8_t* packet, uint32_t length) {
    if (length == 0) return;
    if (peer != 0) return HandleSpectatorPacket(peer, packet, length);
    for (const HandlerEntry& entry : kPlayerHandlers) {
        if (entry.type == packet[0]) return (this->*entry.handler)(packet, length);
    }
}

void CNetworkServer::HandleDelay(const uint8_t* packet, uint32_t length) {
    CDPP_DELAY request;
    if (!request.Parse(packet, length)) return DropPacket(packet[0], "a malformed delay");
    SectionGuard guard(packetLock_);
    // The client offers 0 to 8; anything else would only hold the match back.
    requestedDelay_ = static_cast<int8_t>(std::min<int>(request.delay, kMaxDelay));
}

void CNetworkServer::HandleTerminate(const uint8_t* packet, uint32_t length) {
    CDPP_TERMINATE terminate;
    if (!terminate.Parse(packet, length)) return DropPacket(packet[0], "a malformed terminate");
    SectionGuard guard(packetLock_);
    terminateSeen_ = 1;
}

int CNetworkServer::OnJoinRequest(int slot, uint32_t* code, const uint8_t* payload,
                                  uint16_t payloadLength, const uint8_t** reply,
                                  uint16_t* replyLength) {
    // A payload too short for its fields is a watch request without a name.
    const bool play = payloadLength >= 1 && payload[0] != 0;
    // Read as signed, so a length byte of 200 becomes -56 and fails the lower bound below.
    const int nameLength = payloadLength >= 2 ? static_cast<int8_t>(payload[1]) : 0;
    // Slot 0 is kept for the player. A watch request that lands there is refused, with a code that
    // says whether watching is allowed at all.
    if (slot == 0) {
        if (peerJoined_) {
            *code = kRefused;
            return kJoinRefuse;
        }
        if (!play) {
            *code = spectatingAllowed_ ? kRefuseNoMatchYet : kRefuseNoWatching;
            return kJoinRefuse;
        }
        if (nameLength < 1 || nameLength > 31 ||
            static_cast<size_t>(payloadLength) < kJoinPayloadNameOffset + nameLength) {
            *code = kRefused;
            return kJoinRefuse;
        }
        // Cleared first so that a shorter name leaves no tail of an earlier one.
        std::memset(clientName_, 0, sizeof(clientName_));
        std::memcpy(clientName_, payload + kJoinPayloadNameOffset, static_cast<size_t>(nameLength));
        peerJoined_ = 1;
        *code = spectatingAllowed_ ? kCodePlayerWatchable : kCodePlayer;
    } else {
        if (play) {
            *code = kRefused;
            return kJoinRefuse;
        }
        if (!spectatingAllowed_) {
            *code = kRefuseNoWatching;
            return kJoinRefuse;
        }
        // Spectators are admitted only once a player has joined.
        if (!peerJoined_) {
            *code = kRefuseNoMatchYet;
            return kJoinRefuse;
        }
        *code = kCodeSpectator;
    }
    replyMode_ = dataMode_;
    // Built in a member, since the caller keeps a pointer to it after the return. The order, host
    // name, client name, mode, is the one the client's OnJoinAccepted reads.
    std::memcpy(replyBlock_, hostName_, kPlayerNameSize);
    std::memcpy(replyBlock_ + kPlayerNameSize, clientName_, kPlayerNameSize);
    std::memcpy(replyBlock_ + 2 * kPlayerNameSize, &replyMode_, sizeof(replyMode_));
    *reply = replyBlock_;
    *replyLength = static_cast<uint16_t>(kJoinReplyBlockSize);
    return kJoinTake;
}
