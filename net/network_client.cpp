/*
 * Runs the joining node's half of a match on top of CNetworkBase. Packets from above enter through
 * OnServerData and are dispatched by their first byte. For a player, OnInput fills the two input
 * queues that AdvancePlayer drains; for a spectator, OnReplay fills the log and the recorder whose
 * backlog paces AdvanceSpectator. TakeMatchSettings succeeds only after OnAckInfo has accepted
 * settings. packetLock_ covers the input packet and the pacing counters, inputLock_ the queues and
 * the log, matchInfoLock_ the settings; a method that needs the first two takes packetLock_ first.
 */
#include "net/network_client.h"

#include <algorithm>
#include <cstring>

#include "battle/replay/replay_recorder.h"
#include "net/section_guard.h"

namespace {

constexpr uint32_t kCodeSpectatorBit = 1;
constexpr uint32_t kCodeWatchableBit = 16;
// 16 + 1: a spectator admitted here reads both bits in OnJoinAccepted, so it knows that it watches
// and that it may admit spectators of its own.
constexpr uint32_t kCodeSpectator = 17;

}  // namespace

// OnServerData scans this table and ignores a type that is not listed. Both replay types share one
// handler.
const CNetworkClient::HandlerEntry CNetworkClient::kHostHandlers[] = {
    {kPacketScene, &CNetworkClient::HandleScenePacket},
    {kPacketSceneAck, &CNetworkClient::HandleSceneAckPacket},
    {kPacketInput, &CNetworkClient::HandleInputPacket},
    {kPacketAckInfo, &CNetworkClient::HandleAckInfoPacket},
    {kPacketReqInfo, &CNetworkClient::HandleReqInfoPacket},
    {kPacketTerminate, &CNetworkClient::HandleTerminate},
    {kPacketReplay, &CNetworkClient::HandleReplay},
    {kPacketReplayAlias, &CNetworkClient::HandleReplay},
};

CNetworkClient::CNetworkClient(INetworkLink* link, IClock* clock) : CNetworkBase(link, clock) {
    // The same -1 goes to SendPacket for everything bound for the node above; peer slots count
    // from 0.
    partner_ = -1;
    link_->SetEventProc(this);
}

CNetworkClient::~CNetworkClient() {
    // The link keeps a plain pointer to this object, so it must outlive the object and be unhooked
    // here.
    link_->SetEventProc(nullptr);
}

void CNetworkClient::Reset() {
    CNetworkBase::Reset();
    SectionGuard info(matchInfoLock_);
    tookSettings_ = 0;
}

void CNetworkClient::SetMatchSettings(const MatchSettings& settings) {
    SectionGuard info(matchInfoLock_);
    // Only the control setting is taken from the caller. Characters, palettes, deck slots, stage,
    // music and seed are the host's choice and arrive through OnAckInfo.
    for (int player = 0; player < 2; ++player) {
        matchSettings_.players[player].control = settings.players[player].control;
    }
    bindings_[1].keySet = localBinding_ ? localBinding_->keySet : 0;
    ownInfoSet_ = 1;
}

bool CNetworkClient::TakeMatchSettings(MatchSettings* out) {
    {
        SectionGuard info(matchInfoLock_);
        if (!peerInfoReceived_) return false;
        // The id runs 1 to 255 and then back to 1, never to 0. The host steps its own id by the
        // same rule, so the two stay equal only if both sides take settings once per match. A
        // spectator copies the id in OnAckInfo instead.
        if (!spectator_) matchId_ = matchId_ == 255 ? 1 : static_cast<uint8_t>(matchId_ + 1);
        tookSettings_ = 1;
    }
    ClearLogForNewMatch();
    {
        SectionGuard info(matchInfoLock_);
        WriteMatchSettings(out);
    }
    // A spectator sets the peer scene itself: battle here, select again near the end of the match
    // or when another match shows up.
    if (spectator_) SetPeerScene(kNetSceneBattle);
    return true;
}

void CNetworkClient::SendAckInfo() {
    SectionGuard info(matchInfoLock_);
    // Also once this side took the settings: the host may ask only after that, and would
    // otherwise wait for ever.
    if (spectator_ || !ownInfoSet_ || !(peerInfoReceived_ || tookSettings_)) return;
    CDPP_ACK_INFO packet;
    FillAckInfo(&packet, false, true);
    SendPacket(-1, packet, kAckInfoLifetimeMs, false);
}

void CNetworkClient::SendReqInfo() {
    CDPP_REQ_INFO request;
    SendPacket(-1, request, kReqInfoJoinerLifetimeMs, false);
}

void CNetworkClient::OnAckInfo(const CDPP_ACK_INFO& info) {
    bool newMatch = false;
    {
        SectionGuard guard(matchInfoLock_);
        // Repeated settings for the match already known only confirm it; decks, seed and log
        // position stay as they are.
        if (spectator_ && info.matchId == matchId_) {
            peerInfoReceived_ = 1;
            return;
        }
        CDPP_ACK_INFO checked = info;
        if (!spectator_) checked.deck[1].clear();  // the player's own deck is its profile's
        // Checked before the first assignment, so refused settings leave the old ones whole and
        // peerInfoReceived_ unchanged.
        if (!AcceptableSettings(checked)) return;
        for (int player = 0; player < 2; ++player) {
            PlayerSettings& to = matchSettings_.players[player];
            to.character = info.character[player];
            to.palette = info.palette[player];
            to.deckSlot = info.deckSlot[player];
        }
        matchSettings_.players[0].deck = info.deck[0];
        bindings_[0].keySet = info.binding[0];
        if (spectator_) {
            matchSettings_.players[1].deck = info.deck[1];
            bindings_[1].keySet = info.binding[1];
            matchId_ = info.matchId;
            newMatch = true;
        } else {
            const PlayerSettings& own = matchSettings_.players[1];
            // Must follow the loop above: the deck is looked up by the character and deck slot the
            // host has just sent. Without a deck source it is empty.
            matchSettings_.players[1].deck =
                deckSource_ ? deckSource_(own.character, own.deckSlot) : std::deque<uint16_t>{};
        }
        matchSettings_.stage = static_cast<int8_t>(info.stage);
        matchSettings_.music = static_cast<int8_t>(info.music);
        matchSettings_.seed = info.seed;
        peerInfoReceived_ = 1;
    }
    // Done after matchInfoLock_ is released, so inputLock_ is not taken inside it. With
    // nextWanted_ at 0 the next request asks for the match from its start.
    if (newMatch) {
        // The match this spectator watched (if any) is over; the next starts from index 0.
        SetPeerScene(kNetSceneSelect);
        SectionGuard input(inputLock_);
        total_ = 0;
        nextWanted_ = 0;
    }
}

void CNetworkClient::SendInput() {
    SectionGuard packet(packetLock_);
    const uint16_t word = LocalWord();
    // The client's packet holds just its current word. The frame field stays as OnInput left it,
    // which tells the host the newest frame received here.
    if (inputPacket_.inputs.empty()) {
        inputPacket_.inputs.push_back(word);
    } else {
        inputPacket_.inputs.resize(1);
        inputPacket_.inputs.front() = word;
    }
    SendPacket(-1, inputPacket_, kInputLifetimeMs, true);
}

void CNetworkClient::OnInput(const CDPP_INPUT& packet) {
    SectionGuard guard(packetLock_);
    if (packet.frame <= inputPacket_.frame || packet.scene != ownScene_.scene) return;
    const uint64_t newFrames = uint64_t{packet.frame} - inputPacket_.frame;
    // A packet claiming more frames than it carries (the host resends) is ignored.
    if (packet.inputs.size() < 2 * newFrames) return;
    inputPacket_.frame = packet.frame;
    SectionGuard input(inputLock_);
    // Pairs are stored newest first, so the new ones are read from the back. At frame 10, a packet
    // for frame 13 has 3 new frames, needs at least 6 words, and queues words 4/5, then 2/3, then
    // 0/1.
    for (size_t frame = static_cast<size_t>(newFrames); frame-- > 0;) {
        inputQueues_[0].push_back(static_cast<uint16_t>(packet.inputs[2 * frame] & 0x3FF));
        inputQueues_[1].push_back(static_cast<uint16_t>(packet.inputs[2 * frame + 1] & 0x3FF));
    }
}

bool CNetworkClient::AdvanceFrame() {
    return spectator_ ? AdvanceSpectator() : AdvancePlayer();
}

// Returns true for one pair, or for two when the queue is longer than the delay, and then false
// once; releaseStreak_ counts the pairs since the last false. With delay 2 and 5 queued, two calls
// release and the third, at 3 left, returns false.
bool CNetworkClient::AdvancePlayer() {
    SectionGuard packet(packetLock_);
    const size_t delay = static_cast<size_t>(std::max<int8_t>(requestedDelay_, 0));
    if (waitFrames_ > 0) {
        --waitFrames_;
        return false;
    }
    SectionGuard input(inputLock_);
    const size_t queued = inputQueues_[0].size();
    if (queued == 0) {
        // Nothing was queued even at the start of a run, so this many calls are sat out to let the
        // buffer refill. If the queue empties after a release, only the run ends.
        if (releaseStreak_ == 0) waitFrames_ = static_cast<uint8_t>(delay);
        releaseStreak_ = 0;
        return false;
    }
    if (releaseStreak_ > 0) {
        if (queued <= delay) {
            releaseStreak_ = 0;
            // Below the target, one more call is skipped so that the queue can grow back towards
            // the delay.
            if (queued < delay) ++waitFrames_;
            return false;
        }
        if (releaseStreak_ >= 2) {
            releaseStreak_ = 0;
            return false;
        }
    }
    ReleasePair();
    ++releaseStreak_;
    return true;
}

// Without a recorder this is 0, and AdvanceSpectator then never returns true.
size_t CNetworkClient::PendingWords() {
    return recorder_ ? recorder_->GetPendingInputCount() : 0;
}

bool CNetworkClient::AdvanceSpectator() {
    SectionGuard packet(packetLock_);
    if (waitFrames_ > 0) {
        --waitFrames_;
        return false;
    }
    const size_t pending = PendingWords();
    {
        SectionGuard input(inputLock_);
        // Log size minus backlog is the number of words already played. With a total of 3000, all
        // logged and 30 pending, 2970 + 30 reaches the total and the scene changes. A total of 0
        // means it is not known yet, and the size comparison keeps the unsigned subtraction from
        // wrapping.
        if (total_ > 0 && inputLog_.size() >= pending &&
            (inputLog_.size() - pending) + kEndMarginWords >= total_) {
            peerScene_.scene = kNetSceneSelect;
        }
    }
    if (pending > 2) {
        // The first call of a run always advances; later calls in the same run advance only to
        // catch up on a long backlog.
        if (releaseStreak_ == 0) {
            releaseStreak_ = 1;
            return true;
        }
        if (pending > kCatchUpWords) {
            fastForwardFrames_ = kCatchUpFrames;
            return true;
        }
        // The backlog is nearly used up, so catching up stops and one extra call is skipped.
        if (pending == 3) {
            ++waitFrames_;
            fastForwardFrames_ = 0;
            releaseStreak_ = 0;
            return false;
        }
        if (fastForwardFrames_ > 0) {
            --fastForwardFrames_;
            return true;
        }
        releaseStreak_ = 0;
        return false;
    }
    if (releaseStreak_ == 0) waitFrames_ = kDryWaitFrames;
    releaseStreak_ = 0;
    return false;
}

bool CNetworkClient::SyncScene(uint8_t scene) {
    if (!SyncSceneShared(scene)) return false;
    {
        SectionGuard input(inputLock_);
        if (QueuedPairs() >= 1) return true;
    }
    // Reached with inputLock_ released, because SendInput takes packetLock_. Sending goes on until
    // the host's first pair arrives.
    SendInput();
    return false;
}

void CNetworkClient::UpdateDelay(int value) {
    SectionGuard packet(packetLock_);
    // The value is used twice: as the queue length AdvancePlayer aims for, and as the lower bound
    // of the host's own delay once the packet arrives.
    requestedDelay_ = static_cast<int8_t>(std::clamp(value, 0, 8));
    CDPP_DELAY request;
    request.delay = static_cast<uint8_t>(requestedDelay_);
    SendPacket(-1, request, kDelayLifetimeMs, false);
}

int8_t CNetworkClient::GetDelay() {
    SectionGuard packet(packetLock_);
    return requestedDelay_;
}

bool CNetworkClient::IsDisconnected() {
    const UdpLinkState state = link_->GetState();
    return state != kUdpLinkConnected && state != kUdpLinkPunching && state != kUdpLinkJoining;
}

bool CNetworkClient::FinishInputPhase() {
    SectionGuard packet(packetLock_);
    if (terminateSeen_) return true;
    // Resent on each call because the host holds back its terminate until the frame in this packet
    // equals its last one.
    SendPacket(-1, inputPacket_, kInputLifetimeMs, true);
    return false;
}

void CNetworkClient::RequestReplayInputs() {
    // A lost request needs no special care: nextWanted_ moves only when a run is accepted, so a
    // later request repeats the index.
    if (++requestCounter_ % kRequestEvery != 0) return;
    CDPP_REQ_REPLAY request;
    {
        SectionGuard input(inputLock_);
        request.firstIndex = nextWanted_;
    }
    request.matchId = GetMatchId();
    SendPacket(-1, request, kReqReplayLifetimeMs, false);
}

void CNetworkClient::OnReplay(const CDPP_REPLAY& replay) {
    if (replay.matchId != GetMatchId()) {
        SetPeerScene(kNetSceneSelect);
        return;
    }
    // A total below the words already sent cannot be right.
    if (replay.total != 0 && replay.total < replay.endIndex) {
        return DropPacket(kPacketReplay, "an impossible input run");
    }
    SectionGuard input(inputLock_);
    // Signed, so an old run gives a negative count. With nextWanted_ 90 and endIndex 100, 10 words
    // are new and are read from index 9 down to 0, as the newest comes first. A run with fewer
    // words than that would leave a gap and is ignored.
    const int64_t fresh = int64_t{replay.endIndex} - int64_t{nextWanted_};
    total_ = replay.total;
    if (fresh < 0 || replay.inputs.size() < static_cast<size_t>(fresh)) return;
    nextWanted_ = replay.endIndex;
    for (int64_t index = fresh; index-- > 0;) {
        const uint16_t word = replay.inputs[static_cast<size_t>(index)];
        // The log comes first, so the recorder never holds a word that the log lacks.
        if (!AppendToLog(word)) return;
        if (recorder_) recorder_->PushInput(word);
    }
}

void CNetworkClient::OnJoinAccepted(uint32_t code, const uint8_t* reply, uint16_t replyLength) {
    code_ = code;
    spectator_ = (code & kCodeSpectatorBit) ? 1 : 0;
    if (spectator_) link_->SetMaxPeers(kSpectatorPeers);
    spectatingAllowed_ = (code & kCodeWatchableBit) ? 1 : 0;
    // A short block keeps the names this node has.
    if (!reply || replyLength < kJoinReplyBlockSize) return;
    std::memcpy(hostName_, reply, kPlayerNameSize);
    std::memcpy(clientName_, reply + kPlayerNameSize, kPlayerNameSize);
    // The names come off the wire and may fill their fields, so the terminators are forced.
    hostName_[kPlayerNameSize - 1] = '\0';
    clientName_[kPlayerNameSize - 1] = '\0';
    std::memcpy(&replyMode_, reply + 2 * kPlayerNameSize, sizeof(replyMode_));
    dataMode_ = replyMode_ != 0 ? 1 : 0;
}

void CNetworkClient::OnJoinRejected(uint32_t code) {
    code_ = code;
}

void CNetworkClient::OnServerData(const uint8_t* packet, uint32_t length) {
    if (length == 0) return;
    for (const HandlerEntry& entry : kHostHandlers) {
        if (entry.type == packet[0]) return (this->*entry.handler)(packet, length);
    }
}

void CNetworkClient::OnPeerData(int peer, const uint8_t* packet, uint32_t length) {
    HandleSpectatorPacket(peer, packet, length);
}

int CNetworkClient::OnJoinRequest(int slot, uint32_t* code, const uint8_t* payload,
                                  uint16_t payloadLength, const uint8_t** reply,
                                  uint16_t* replyLength) {
    (void)slot;
    const bool play = payloadLength >= 1 && payload[0] != 0;
    // Only watching is possible here. A refused player gets 1 as the code if it could watch
    // instead, otherwise 0.
    if (play || !spectatingAllowed_) {
        *code = play ? spectatingAllowed_ : 0;
        return kJoinRefuse;
    }
    *code = kCodeSpectator;
    // The reply is built in a member because the caller receives a pointer to it that outlives
    // this call.
    std::memcpy(replyBlock_, hostName_, kPlayerNameSize);
    std::memcpy(replyBlock_ + kPlayerNameSize, clientName_, kPlayerNameSize);
    std::memcpy(replyBlock_ + 2 * kPlayerNameSize, &dataMode_, sizeof(dataMode_));
    *reply = replyBlock_;
    *replyLength = static_cast<uint16_t>(kJoinReplyBlockSize);
    return kJoinTake;
}

void CNetworkClient::HandleTerminate(const uint8_t* packet, uint32_t length) {
    CDPP_TERMINATE terminate;
    if (!terminate.Parse(packet, length)) return DropPacket(packet[0], "a malformed terminate");
    // The echo is what lets the host finish its input phase. Each terminate is answered, so a lost
    // echo is made up for by the host's next one.
    SendPacket(-1, terminate, kTerminateLifetimeMs, false);
    SectionGuard guard(packetLock_);
    terminateSeen_ = 1;
}

void CNetworkClient::HandleReplay(const uint8_t* packet, uint32_t length) {
    CDPP_REPLAY replay;
    if (!replay.Parse(packet, length)) return DropPacket(packet[0], "a malformed input run");
    OnReplay(replay);
}
