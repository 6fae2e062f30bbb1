/*
 * Runs one end of a test link whose game packets can be recomputed from a frame number or log
 * index, so the receiver checks them without a copy of what was sent. Open and Join set up the
 * transport; after that Tick sends on a frame schedule, while the transport's callbacks lead into
 * OnPacket, which checks a packet and answers requests through Send. Host and player trade inputs,
 * scenes and settings; a spectator asks for runs of the log and moves nextWanted_ forward as they
 * arrive. Totals go into the shared SoakCounts.
 */
#include "devtools/net/soak_node.h"

#include <cstring>
#include <vector>

#include "net/packet/cdpp_ack_info.h"
#include "net/packet/cdpp_replay.h"

namespace {

constexpr uint8_t kBattleScene = 5;
constexpr uint8_t kDelay = 3;
constexpr uint8_t kMatchId = 1;
constexpr uint32_t kWordsPerReplay = 60;
// OnJoinAccepted tests the lowest bit of the code: 17 has it set and 16 does not, which tells a
// spectator from a player.
constexpr uint32_t kCodeSpectator = 17;
constexpr uint32_t kCodePlayer = 16;

// Built afresh on both ends: one serializes it to answer a settings request, the other compares
// the arriving bytes with its own, so no value may depend on the node or the time.
CDPP_ACK_INFO SoakSettings() {
    CDPP_ACK_INFO info;
    info.character[0] = 3;
    info.character[1] = 11;
    info.palette[1] = 5;
    info.deckSlot[0] = 2;
    for (uint16_t i = 0; i < 20; ++i) {
        info.deck[0].push_back(static_cast<uint16_t>(200 + i));
        info.deck[1].push_back(static_cast<uint16_t>(100 + i % 16));
    }
    info.stage = 7;
    info.music = 9;
    info.seed = 0x5EED1234;
    info.matchId = kMatchId;
    return info;
}

std::vector<uint8_t> Bytes(const IPacket& packet) {
    uint8_t buffer[kPacketSendBufferSize];
    const int length = packet.Serialize(buffer, sizeof(buffer));
    return std::vector<uint8_t>(buffer, buffer + (length > 0 ? length : 0));
}

}  // namespace

// The salt gives the two senders different sequences, so a packet credited to the wrong side can
// be noticed. The product wraps at 32 bits and ten bits of it are kept: frame 1 gives 443 for the
// host and 862 for the player.
uint16_t SoakInputWord(SoakRole sender, uint32_t frame) {
    const uint32_t salt = sender == SoakRole::kHost ? 0x9E3779B1u : 0x85EBCA77u;
    return static_cast<uint16_t>(((frame * salt) >> 13) & 0x3FF);
}

uint16_t SoakLogWord(uint32_t index) {
    return static_cast<uint16_t>(((index * 0xC2B2AE3Du) >> 11) & 0x3FF);
}

JoinIdentifier SoakIdentifier() {
    JoinIdentifier identifier{};
    const char text[] = "velmora soak 01";
    // This copies identifier.size() bytes, which must not exceed the 16 that text holds with its
    // closing zero.
    std::memcpy(identifier.data(), text, identifier.size());
    return identifier;
}

SoakNode::SoakNode(SoakRole role, SoakCounts* counts, bool spectatingAllowed)
    : role_(role), counts_(counts), spectatingAllowed_(spectatingAllowed) {
    transport_.SetBindAddress(platform::kIpv4Loopback);
    transport_.SetEventProc(this);
    const char name[] = "soak";
    std::memcpy(reply_, name, sizeof(name));
}

SoakNode::~SoakNode() {
    // Closed here and not left to the member's own destructor: received_, input_ and the other
    // fields declared after transport_ are destroyed before it, and the handlers use them.
    transport_.Close();
    transport_.SetEventProc(nullptr);
}

bool SoakNode::Open() {
    if (!transport_.Open(SoakIdentifier(), 0)) return false;
    // The host and the playing client take one peer; a spectator takes four once accepted.
    transport_.SetMaxPeers(1);
    return true;
}

bool SoakNode::Join(uint16_t port) {
    // OnJoinRequest refuses a payload that is not 40 bytes long and decides on byte 0; byte 1 is
    // the length of the name after it.
    uint8_t payload[40] = {};
    payload[0] = role_ == SoakRole::kPlayer ? 1 : 0;
    if (role_ == SoakRole::kPlayer) {
        payload[1] = 6;
        std::memcpy(payload + 2, "player", 6);
    }
    return transport_.Connect("127.0.0.1", port, payload, sizeof(payload));
}

bool SoakNode::IsLinked() {
    if (role_ == SoakRole::kHost) return !transport_.IsPeerLost(0);
    return transport_.GetState() == kUdpLinkConnected;
}

void SoakNode::Send(int peer, const IPacket& packet, uint32_t lifetimeMs, uint32_t* handle) {
    // Each thread serializes into its own buffer.
    uint8_t buffer[kPacketSendBufferSize];
    const int length = packet.Serialize(buffer, sizeof(buffer));
    // A packet that does not serialize counts as malformed and not as sent.
    if (length <= 0) return Malformed();
    if (peer < 0) {
        transport_.SendToHost(buffer, static_cast<uint32_t>(length), lifetimeMs, handle);
    } else {
        transport_.SendToPeer(peer, buffer, static_cast<uint32_t>(length), lifetimeMs, handle);
    }
    ++counts_->sent;
}

// frame_ advances even while there is no link, so the first input sent may carry a high frame
// number. The receiver copes, as it checks the words against the frame in the packet.
void SoakNode::Tick() {
    ++frame_;
    if (!IsLinked()) return;
    if (role_ == SoakRole::kSpectator) {
        if (frame_ % 4 == 0) {
            CDPP_REQ_REPLAY request;
            // Asking again from the first missing index lets a later request make good a lost
            // request or answer.
            request.firstIndex = nextWanted_;
            request.matchId = kMatchId;
            Send(-1, request, kReqReplayLifetimeMs, nullptr);
        }
        return;
    }
    const int to = role_ == SoakRole::kHost ? 0 : -1;
    input_.frame = frame_;
    input_.scene = kBattleScene;
    input_.inputs.clear();
    // The newest word goes first, followed by up to seven earlier ones, so a later packet can
    // cover a lost one. The test against frame_ stops at frame 1: frame 3 sends the words of 3, 2
    // and 1.
    for (uint32_t back = 0; back < 8 && back < frame_; ++back) {
        input_.inputs.push_back(SoakInputWord(role_, frame_ - back));
    }
    Send(to, input_, kInputLifetimeMs, &input_.queueHandle);
    if (frame_ % 20 == 0) {
        scene_.scene = kBattleScene;
        Send(to, scene_, kSceneLifetimeMs, &scene_.queueHandle);
        Send(to, CDPP_REQ_INFO(),
             role_ == SoakRole::kHost ? kReqInfoHostLifetimeMs : kReqInfoJoinerLifetimeMs, nullptr);
    }
    if (frame_ % 60 == 0) {
        CDPP_DELAY delay;
        delay.delay = kDelay;
        Send(to, delay, kDelayLifetimeMs, nullptr);
        // The receiver checks that this parses and leaves the link up, so it can be sent again and
        // again.
        Send(to, CDPP_TERMINATE(), kTerminateLifetimeMs, nullptr);
    }
}

void SoakNode::OnJoinAccepted(uint32_t code, const uint8_t* reply, uint16_t replyLength) {
    (void)reply;
    if (replyLength != 0 && replyLength != sizeof(reply_)) Malformed();
    // An odd code (17) makes room for four peers of this node's own; 16 keeps the limit of one set
    // in Open.
    if ((code & 1) != 0) transport_.SetMaxPeers(4);
}

int SoakNode::OnJoinRequest(int slot, uint32_t* code, const uint8_t* payload,
                            uint16_t payloadLength, const uint8_t** reply, uint16_t* replyLength) {
    (void)slot;
    if (payloadLength != 40) {
        *code = 0;
        return 9;
    }
    const bool wantsToPlay = payload[0] == 1;
    // The host takes those who ask to play; other nodes take those who ask to watch, provided
    // spectating is allowed.
    const bool take = role_ == SoakRole::kHost ? wantsToPlay : !wantsToPlay && spectatingAllowed_;
    if (!take) {
        *code = spectatingAllowed_ ? 1 : 0;
        return 9;
    }
    *code = role_ == SoakRole::kHost ? kCodePlayer : kCodeSpectator;
    *reply = reply_;
    *replyLength = sizeof(reply_);
    // The caller is left with a pointer into reply_, a member, so the bytes outlive this call.
    return 0;
}

void SoakNode::OnServerData(const uint8_t* packet, uint32_t length) {
    OnPacket(-1, packet, length);
}

void SoakNode::OnPeerData(int peer, const uint8_t* packet, uint32_t length) {
    OnPacket(peer, packet, length);
}

void SoakNode::AnswerReplayRequest(int peer, const CDPP_REQ_REPLAY& request) {
    CDPP_REPLAY replay;
    replay.endIndex = request.firstIndex;
    replay.matchId = kMatchId;
    // The unsigned difference counts the words taken, and stopping short of 0xFFFFFFFF keeps index
    // + 1 from wrapping to 0. Pushing to the front puts the newest word first: firstIndex 0 gives
    // words 59 down to 0 and endIndex 60.
    for (uint32_t index = request.firstIndex;
         index - request.firstIndex < kWordsPerReplay && index != 0xFFFFFFFFu; ++index) {
        replay.inputs.push_front(SoakLogWord(index));
        replay.endIndex = index + 1;
    }
    Send(peer, replay, kReplayLifetimeMs, nullptr);
}

void SoakNode::OnPacket(int peer, const uint8_t* packet, uint32_t length) {
    ++received_;
    ++counts_->received;
    // Which side sent it: the host talks to the player, everyone else to its spectators.
    const bool fromPartner =
        (role_ == SoakRole::kHost && peer == 0) || (role_ == SoakRole::kPlayer && peer < 0);
    const int answerTo = peer;
    switch (packet[0]) {
        case kPacketScene: {
            CDPP_SCENE scene;
            if (!fromPartner || !scene.Parse(packet, length) || scene.scene != kBattleScene) {
                return Malformed();
            }
            CDPP_SCENE_ACK ack;
            ack.scene = scene.scene;
            return Send(answerTo, ack, kSceneAckLifetimeMs, nullptr);
        }
        case kPacketSceneAck: {
            CDPP_SCENE_ACK ack;
            if (!fromPartner || !ack.Parse(packet, length) || ack.scene != kBattleScene) {
                Malformed();
            }
            return;
        }
        case kPacketInput: {
            CDPP_INPUT input;
            if (!fromPartner || !input.Parse(packet, length) || input.scene != kBattleScene) {
                return Malformed();
            }
            const SoakRole sender = role_ == SoakRole::kHost ? SoakRole::kPlayer : SoakRole::kHost;
            uint32_t frame = input.frame;
            for (uint16_t word : input.inputs) {
                // The words run backwards from input.frame. Tick starts at frame 1, so a run that
                // reaches frame 0 holds too many words.
                if (frame == 0 || word != SoakInputWord(sender, frame)) return Malformed();
                --frame;
            }
            return;
        }
        case kPacketReqInfo: {
            CDPP_REQ_INFO request;
            if (!fromPartner || !request.Parse(packet, length)) return Malformed();
            return Send(answerTo, SoakSettings(), kAckInfoLifetimeMs, nullptr);
        }
        case kPacketAckInfo: {
            CDPP_ACK_INFO info;
            // Comparing the serialized bytes covers whatever the packet carries, without a list of
            // fields to keep up to date here.
            if (!fromPartner || !info.Parse(packet, length) ||
                Bytes(info) != Bytes(SoakSettings())) {
                Malformed();
            }
            return;
        }
        case kPacketDelay: {
            CDPP_DELAY delay;
            if (!fromPartner || !delay.Parse(packet, length) || delay.delay != kDelay) Malformed();
            return;
        }
        case kPacketTerminate: {
            CDPP_TERMINATE terminate;
            if (!fromPartner || !terminate.Parse(packet, length)) Malformed();
            return;
        }
        case kPacketReqReplay: {
            CDPP_REQ_REPLAY request;
            if (peer < 0 || !request.Parse(packet, length) || request.matchId != kMatchId) {
                return Malformed();
            }
            return AnswerReplayRequest(peer, request);
        }
        case kPacketReplay: {
            CDPP_REPLAY replay;
            if (peer >= 0 || role_ != SoakRole::kSpectator || !replay.Parse(packet, length) ||
                replay.matchId != kMatchId || replay.inputs.empty()) {
                return Malformed();
            }
            uint32_t index = replay.endIndex;
            for (uint16_t word : replay.inputs) {
                // endIndex is one past the newest word, so 60 checks index 59 first. The zero test
                // comes before the decrement, so a run longer than endIndex cannot wrap.
                // Afterwards index is the first index of the run.
                if (index == 0 || word != SoakLogWord(--index)) return Malformed();
            }
            // Runs arrive out of order: only a run that starts where the log ends extends it.
            uint32_t wanted = nextWanted_;
            // With wanted at 60, a run of 30 to 89 moves it to 90, a run from 120 would leave a
            // gap and is passed over, and one ending at 59 adds nothing.
            if (index <= wanted && replay.endIndex > wanted) {
                // If nextWanted_ has changed since it was read, the exchange fails and the newer
                // value stays.
                nextWanted_.compare_exchange_strong(wanted, replay.endIndex);
            }
            return;
        }
        default:
            return Malformed();
    }
}
