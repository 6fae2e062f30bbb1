/*
 * Keeps the state both ends of a netplay connection share, from scene agreement to the queued and
 * logged input words. SyncSceneShared announces a scene until the peer's scene, stored by OnScene,
 * matches it, and then Reset empties the queues. The packet handlers parse first and pass only
 * well-formed packets on. Queued words are released in pairs to the two input managers, while
 * logged words answer spectators or become a replay file. Where packetLock_ and inputLock_ are
 * held together, packetLock_ is taken first.
 */
#include "net/network_base.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "battle/frontend_services.h"
#include "battle/replay/replay_recorder.h"
#include "battle/replay/replay_services.h"
#include "net/section_guard.h"

namespace {

// Clears the whole field and copies at most 31 bytes, so the last byte stays NUL. A null name
// leaves the field empty.
void CopyName(char* field, const char* name) {
    std::memset(field, 0, kPlayerNameSize);
    if (name) std::strncpy(field, name, kPlayerNameSize - 1);
}

}  // namespace

// Byte 0 is the play flag, byte 1 the name length, and the name follows from offset 2 without
// needing a NUL. The longest name, 31 bytes, ends at offset 33 of 40. A watch request stays all
// zero, even when a name is given.
std::array<uint8_t, kJoinPayloadSize> MakeJoinPayload(bool play, const char* name) {
    std::array<uint8_t, kJoinPayloadSize> payload{};
    payload[0] = play ? 1 : 0;
    if (play && name) {
        const size_t length = std::min(std::strlen(name), kPlayerNameSize - 1);
        payload[1] = static_cast<uint8_t>(length);
        std::memcpy(payload.data() + kJoinPayloadNameOffset, name, length);
    }
    return payload;
}

CNetworkBase::CNetworkBase(INetworkLink* link, IClock* clock)
    : link_(link),
      clock_(clock ? clock : GetSystemClock()),
      answerBudgets_(kReplayAnswerBurst, kReplayAnswersPerSecond) {
    for (int player = 0; player < 2; ++player) {
        inputManagers_[player].SetExternalFeed(true);
        inputManagers_[player].SetExternalWord(0);
        // These pointers lead into the object's own arrays, so a member-by-member copy would point
        // back at the original; the class forbids copying.
        bindings_[player].manager = &inputManagers_[player];
        matchSettings_.players[player].side = static_cast<uint8_t>(player);
        matchSettings_.players[player].binding = &bindings_[player];
    }
    ownScene_.scene = kNetSceneNone;
    peerScene_.scene = kNetSceneNone;
    inputPacket_.scene = kNetSceneNone;
    dataMode_ = GetFrontEndServices().IsLimitedDataMode() ? 1 : 0;
    replyMode_ = dataMode_;
}

CNetworkBase::~CNetworkBase() {
    ReleaseNameSprites();
}

void CNetworkBase::Setup(CInputManager* localDevice, InputBinding* localBinding) {
    localDevice_ = localDevice;
    localInputSource_ = localDevice;
    localBinding_ = localBinding;
    {
        SectionGuard packet(packetLock_);
        delay_ = 1;
        requestedDelay_ = 1;
        ownScene_.scene = kNetSceneNone;
        peerScene_.scene = kNetSceneNone;
        inputPacket_.scene = kNetSceneNone;
    }
    for (int player = 0; player < 2; ++player) bindings_[player].manager = &inputManagers_[player];
    {
        SectionGuard info(matchInfoLock_);
        matchId_ = 0;
    }
    // Reset takes its own locks and leaves the log position, the total and the fast-forward count
    // alone, so they are set separately below.
    Reset();
    {
        SectionGuard input(inputLock_);
        nextWanted_ = 0xFFFFFFFFu;
        fastForwardFrames_ = 0;
        total_ = 0;
    }
    CreateNameSprites();
}

// Clears what belongs to one scene: queues, held words, counters and the settings flags. The input
// log, its total and the match id stay, so spectators can still be served after a scene change.
void CNetworkBase::Reset() {
    {
        SectionGuard packet(packetLock_);
        SectionGuard input(inputLock_);
        if (localInputSource_) localInputSource_->ResetCounters();
        for (int player = 0; player < 2; ++player) {
            inputQueues_[player].clear();
            inputManagers_[player].SetExternalWord(0);
            inputManagers_[player].ResetCounters();
        }
        releaseStreak_ = 0;
        waitFrames_ = 0;
        ownInputWord_ = 0;
        peerInputWord_ = 0;
        inputPacket_.frame = 0;
        inputPacket_.inputs.clear();
        terminateSeen_ = 0;
    }
    SectionGuard info(matchInfoLock_);
    peerInfoReceived_ = 0;
    ownInfoSet_ = 0;
}

void CNetworkBase::SetPeerScene(uint8_t scene) {
    SectionGuard packet(packetLock_);
    peerScene_.scene = scene;
}

uint8_t CNetworkBase::GetPeerScene() {
    SectionGuard packet(packetLock_);
    return peerScene_.scene;
}

void CNetworkBase::SetOwnName(const char* name, bool spectatingAllowed) {
    CopyName(hostName_, name);
    spectatingAllowed_ = spectatingAllowed ? 1 : 0;
}

std::string CNetworkBase::GetPlayerName(int player) {
    const char* field = player == 0 ? hostName_ : clientName_;
    // The field may be read up to 31 bytes, and strnlen stops earlier at the first NUL.
    return std::string(field, strnlen(field, kPlayerNameSize - 1));
}

uint8_t CNetworkBase::GetMatchId() {
    SectionGuard info(matchInfoLock_);
    return matchId_;
}

std::string CNetworkBase::GetSettingsProblem() {
    SectionGuard info(matchInfoLock_);
    return settingsProblem_;
}

std::deque<uint16_t> CNetworkBase::CopyInputLog() {
    SectionGuard input(inputLock_);
    return inputLog_;
}

size_t CNetworkBase::GetInputLogSize() {
    SectionGuard input(inputLock_);
    return inputLog_.size();
}

uint32_t CNetworkBase::GetTotalInputWords() {
    SectionGuard input(inputLock_);
    return total_;
}

// Meant to be called again until it returns true. The first call that finds both sides in the
// scene resets the state and records the scene in inputPacket_; later calls see it there and do
// not reset again, which would throw away queued input.
bool CNetworkBase::SyncSceneShared(uint8_t scene) {
    SectionGuard packet(packetLock_);
    ownScene_.scene = scene;
    if (peerScene_.scene != scene) {
        SendPacket(partner_, ownScene_, kSceneLifetimeMs, true);
        return false;
    }
    if (scene != inputPacket_.scene) {
        // Reset locks packetLock_ a second time on this thread, so the lock has to allow re-entry.
        Reset();
        inputPacket_.scene = scene;
    }
    return true;
}

void CNetworkBase::OnScene(const uint8_t* packet, uint32_t length, bool acknowledgement) {
    CDPP_SCENE scene;
    CDPP_SCENE_ACK ack;
    const bool parsed = acknowledgement ? ack.Parse(packet, length) : scene.Parse(packet, length);
    if (!parsed) return DropPacket(packet[0], "a malformed scene packet");
    const uint8_t number = acknowledgement ? ack.scene : scene.scene;
    SectionGuard guard(packetLock_);
    // An acknowledgement also tells where the peer is, so both kinds are stored, but only an
    // announcement is answered, or the two sides would acknowledge each other without end. If the
    // peer announces 5 while this node is in 3, the 5 is stored unanswered; once this node enters
    // 5, it matches at once and the peer's next announcement gets its answer.
    peerScene_.scene = number;
    if (!acknowledgement && number == ownScene_.scene) {
        CDPP_SCENE_ACK answer;
        answer.scene = number;
        SendPacket(partner_, answer, kSceneAckLifetimeMs, false);
    }
}

void CNetworkBase::HandleScenePacket(const uint8_t* packet, uint32_t length) {
    OnScene(packet, length, false);
}

void CNetworkBase::HandleSceneAckPacket(const uint8_t* packet, uint32_t length) {
    OnScene(packet, length, true);
}

void CNetworkBase::HandleInputPacket(const uint8_t* packet, uint32_t length) {
    CDPP_INPUT input;
    if (!input.Parse(packet, length)) return DropPacket(packet[0], "a malformed input packet");
    OnInput(input);
}

void CNetworkBase::HandleAckInfoPacket(const uint8_t* packet, uint32_t length) {
    CDPP_ACK_INFO info;
    if (!info.Parse(packet, length)) return DropPacket(packet[0], "malformed match settings");
    OnAckInfo(info);
}

void CNetworkBase::HandleSpectatorPacket(int peer, const uint8_t* packet, uint32_t length) {
    // The length is tested first because an empty packet has no type byte to read.
    if (length == 0 || packet[0] != kPacketReqReplay) return;
    CDPP_REQ_REPLAY request;
    if (!request.Parse(packet, length)) return DropPacket(packet[0], "a malformed request");
    AnswerReplayRequest(peer, request);
}

void CNetworkBase::HandleReqInfoPacket(const uint8_t* packet, uint32_t length) {
    CDPP_REQ_INFO request;
    if (!request.Parse(packet, length)) return DropPacket(packet[0], "a malformed request");
    SendAckInfo();
}

void CNetworkBase::SendPacket(int peer, IPacket& packet, uint32_t lifetimeMs, bool ownHandle) {
    // Taken while callers may already hold packetLock_ or matchInfoLock_, so code under this lock
    // must not wait for either of those.
    SectionGuard guard(sendLock_);
    const int length = packet.Serialize(sendBuffer_, sizeof(sendBuffer_));
    if (length <= 0) return;
    // The handle lives in the packet object, so replacing a waiting packet only works for one that
    // outlasts the call, such as ownScene_; answers built on the stack pass false.
    uint32_t* handle = ownHandle ? &packet.queueHandle : nullptr;
    if (peer < 0) {
        link_->SendToHost(sendBuffer_, static_cast<uint32_t>(length), lifetimeMs, handle);
    } else {
        link_->SendToPeer(peer, sendBuffer_, static_cast<uint32_t>(length), lifetimeMs, handle);
    }
}

void CNetworkBase::DropPacket(uint8_t type, const char* why) {
    ++droppedPackets_;
    // exchange returns the old flag in one atomic step, so two threads dropping the same type
    // print one line between them. The count above still rises for each packet.
    if (reported_[type].exchange(true)) return;
    std::fprintf(stderr, "velmora: dropped %s from the peer (packet type %u)\n", why, type);
}

uint16_t CNetworkBase::LocalWord() const {
    // Keeps the low ten bits: a held word of 0x0C01 becomes 0x0001. Without a source the word is
    // 0.
    return localInputSource_ ? static_cast<uint16_t>(localInputSource_->GetHeldWord() & 0x3FF) : 0;
}

size_t CNetworkBase::QueuedPairs() {
    // A pair needs a word from both players, so queues of 3 and 1 words hold one pair.
    return std::min(inputQueues_[0].size(), inputQueues_[1].size());
}

void CNetworkBase::ReleasePair() {
    for (int player = 0; player < 2; ++player) {
        // An empty queue gives 0, so that manager does not keep the word of the frame before.
        uint16_t word = 0;
        if (!inputQueues_[player].empty()) {
            word = inputQueues_[player].front();
            inputQueues_[player].pop_front();
        }
        inputManagers_[player].SetExternalWord(word);
    }
}

bool CNetworkBase::AppendToLog(uint16_t word) {
    // A full log stays as it is and the word is not stored; the caller learns this from the false
    // result.
    if (inputLog_.size() >= kMaxInputLogWords) return false;
    inputLog_.push_back(word);
    return true;
}

void CNetworkBase::CollectRecordedInputs() {
    if (!recorder_) return;
    SectionGuard input(inputLock_);
    recorder_->CopyNewInputs(&inputLog_);
}

void CNetworkBase::SetTotalIfUnset() {
    SectionGuard input(inputLock_);
    // Zero stands for not set, so the first call with a filled log fixes the total and later calls
    // keep it. With an empty log it stays 0.
    if (total_ == 0) total_ = static_cast<uint32_t>(inputLog_.size());
}

void CNetworkBase::FillAckInfo(CDPP_ACK_INFO* info, bool deck1, bool deck2) {
    for (int player = 0; player < 2; ++player) {
        const PlayerSettings& settings = matchSettings_.players[player];
        info->character[player] = static_cast<uint8_t>(settings.character);
        info->palette[player] = settings.palette;
        info->deckSlot[player] = settings.deckSlot;
        info->binding[player] = bindings_[player].keySet;
        const bool withDeck = player == 0 ? deck1 : deck2;
        // Without its flag a deck is left as the packet object had it, while the other fields are
        // filled for both players.
        if (withDeck) info->deck[player] = settings.deck;
    }
    info->stage = static_cast<uint8_t>(matchSettings_.stage);
    info->music = static_cast<uint8_t>(matchSettings_.music);
    info->seed = matchSettings_.seed;
    info->matchId = matchId_;
}

bool CNetworkBase::AcceptableSettings(const CDPP_ACK_INFO& info) {
    const char* problem = FindMatchSettingsProblem(info);
    if (!problem) return true;
    // The exchange fails here rather than retrying for ever on settings nobody can play.
    if (settingsProblem_.empty()) {
        // Only the first problem is kept and printed; later ones just raise the drop count.
        settingsProblem_ = std::string("the other side's match settings hold ") + problem;
        std::fprintf(stderr, "velmora: %s\n", settingsProblem_.c_str());
    }
    ++droppedPackets_;
    return false;
}

void CNetworkBase::ClearLogForNewMatch() {
    SectionGuard input(inputLock_);
    inputLog_.clear();
    nextWanted_ = 0;
    // Back to 0, so SetTotalIfUnset can fix the length of the next match.
    total_ = 0;
}

void CNetworkBase::WriteMatchSettings(MatchSettings* out) {
    // Under MatchInfoLock.
    out->stage = matchSettings_.stage;
    out->music = matchSettings_.music;
    out->seed = matchSettings_.seed;
    for (int player = 0; player < 2; ++player) {
        const PlayerSettings& from = matchSettings_.players[player];
        PlayerSettings& to = out->players[player];
        to.character = from.character;
        to.side = from.side;
        to.palette = from.palette;
        to.control = from.control;
        to.deckSlot = from.deckSlot;
        to.deck = from.deck;
        // The binding points at this object's own entry, so the caller's settings must not be used
        // after the object is gone.
        to.binding = &bindings_[player];
    }
    // Marks the peer's settings as used, so the same arrival is not taken twice.
    peerInfoReceived_ = 0;
}

bool CNetworkBase::TakeReplayAnswer(int peer) {
    if (peer < 0) return false;
    SectionGuard guard(answerLock_);
    // The peer slot serves as the limiter's address key, giving each slot its own budget; negative
    // numbers, which mean the host, were turned away above.
    return answerBudgets_.Allow(static_cast<uint32_t>(peer), clock_->NowMs());
}

void CNetworkBase::AnswerReplayRequest(int peer, const CDPP_REQ_REPLAY& request) {
    if (!TakeReplayAnswer(peer)) return;
    // A request for another match gets the current settings instead of words, and with them the
    // match id to ask for next time.
    if (request.matchId != GetMatchId()) {
        SectionGuard info(matchInfoLock_);
        CDPP_ACK_INFO settings;
        FillAckInfo(&settings, true, true);
        SendPacket(peer, settings, kAckInfoLifetimeMs, false);
        return;
    }
    CDPP_REPLAY answer;
    answer.endIndex = request.firstIndex;
    answer.matchId = request.matchId;
    {
        SectionGuard input(inputLock_);
        answer.total = total_;
        // An index near the top of the range gets no words: its end would wrap.
        if (request.firstIndex <= 0xFFFFFFFFu - kReplayAnswerWords) {
            // With 150 words logged and a request from 120, end is min(150, 180) = 150: 30 words
            // go out and endIndex becomes 150. A request at or past the log's end gets no words
            // and its own index back.
            const uint64_t end = std::min<uint64_t>(
                inputLog_.size(), uint64_t{request.firstIndex} + kReplayAnswerWords);
            for (uint64_t index = request.firstIndex; index < end; ++index) {
                // Pushed to the front, so the newest word comes first: in a reply for 120 to 149,
                // word 149 leads.
                answer.inputs.push_front(inputLog_[static_cast<size_t>(index)]);
                ++answer.endIndex;
            }
        }
    }
    SendPacket(peer, answer, kReplayLifetimeMs, false);
}

bool CNetworkBase::SaveReplayFromInputLog() {
    if (replaySaving_ != 0 && replaySaving_ != 2) return false;
    if (!recorder_) return false;
    SectionGuard input(inputLock_);
    // The recorder is emptied before and after, so the file is written with the log alone in it
    // and nothing is left over for a later recording.
    recorder_->ClearCurrentInputs();
    for (uint16_t word : inputLog_) recorder_->PushInput(word);
    IReplayServices& services = GetReplayServices();
    const std::string path =
        services.ChooseReplayFileName(GetPlayerName(0).c_str(), GetPlayerName(1).c_str());
    // An empty path means no name was chosen, and the write is then skipped.
    const bool written = !path.empty() && services.WriteReplayFile(path);
    recorder_->ClearCurrentInputs();
    return written;
}
