#include "devtools/net/duel.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "battle/match_settings.h"
#include "battle/replay/replay_recorder.h"
#include "battle/replay/replay_services.h"
#include "devtools/net/duel_battle.h"
#include "devtools/net/duel_identifier.h"
#include "devtools/net/duel_input.h"
#include "engine/input/input_manager_ex.h"
#include "engine/input/key_config.h"
#include "engine/io/diagnostics_name.h"
#include "frontend/playerdata/replay_file.h"
#include "frontend/playerdata/replay_file_name.h"
#include "net/network_client.h"
#include "net/network_server.h"
#include "net/network_udp.h"
#include "platform/clock.h"

namespace {

constexpr uint32_t kDuelFrameMs = 16;
// Frames a duel host numbers on the selection before it offers the settings.
constexpr int64_t kSelectFrames = 20;
// A joining player confirms for 3 frames of every 40 on a selection it does not end itself.
constexpr int64_t kSelectConfirmEvery = 40;
// After its match a node stays while nodes below it still fetch the inputs.
constexpr uint32_t kLingerMs = 60000;
constexpr uint32_t kRetryMs = 250;
constexpr uint32_t kMeetAfterMatchMs = 3000;
constexpr int kHostSide = 0;
constexpr int kClientSide = 1;

// The spectator's replay goes where the game would put it.
class DuelReplayServices : public IReplayServices {
  public:
    bool IsKeyJustPressed(int) override { return false; }
    void SetKeyState(int, std::int32_t) override {}
    bool IsNetworked() override { return true; }
    std::string ChooseReplayFileName(const char* player1, const char* player2) override {
        std::string path;
        ::ChooseReplayFileName(&path, player1, player2);
        return path;
    }
    bool WriteReplayFile(const std::string& path) override {
        if (!::WriteReplayFile(path)) return false;
        saved = path;
        return true;
    }
    std::string saved;
};

class DuelNode {
  public:
    explicit DuelNode(const DuelOptions& options);
    ~DuelNode();
    int Run();

  private:
    bool Fail(const std::string& why);
    bool Open();
    bool WaitForPeer();
    bool Synchronise(uint8_t scene);
    bool Select(MatchSettings* settings);
    // Sends this side's word and runs the selection frames the link releases; false with
    // one line when the link is lost or the peer went silent.
    bool StepSelection(uint16_t word, int64_t* frames);
    bool HostSelect();
    bool JoinSelect();
    bool Play();
    bool Watch();
    bool FinishHandshake();
    bool ReturnToSelection();
    void Linger();
    void Progress() { lastProgress_ = platform::GetTimeMs(); }
    bool Silent() const { return platform::GetTimeMs() - lastProgress_ > options_.patienceMs; }
    bool LinkLost(const char* when);
    MatchSettings HostChoice() const;

    DuelOptions options_;
    std::unique_ptr<FaultLine> faults_;
    CNetworkUDP transport_;
    std::unique_ptr<CNetworkBase> net_;
    CNetworkClient* client_ = nullptr;
    CInputManagerEx localInput_;
    InputBinding localBinding_;
    DuelInput input_;
    DuelBattle battle_;
    DuelReplayServices services_;
    uint32_t lastProgress_ = 0;
};

DuelNode::DuelNode(const DuelOptions& options) : options_(options) {
    localInput_.SetExternalFeed(true);
    localBinding_.manager = &localInput_;
    if (options_.faults) {
        faults_ = std::make_unique<FaultLine>(options_.faultSettings);
        transport_.SetSendHook([this](const SocketAddress& to, const uint8_t* data, size_t size) {
            std::vector<uint8_t> datagram(data, data + size);
            const bool taken = faults_->Submit([this, to, datagram] {
                transport_.SendDirect(to, datagram.data(), datagram.size());
            });
            // Once the line has stopped (closing), the last messages go out directly.
            if (!taken) transport_.SendDirect(to, data, size);
        });
    }
    SetReplayServices(&services_);
}

DuelNode::~DuelNode() {
    if (faults_) faults_->Stop();
    transport_.Close();
    net_.reset();
    SetReplayServices(nullptr);
}

bool DuelNode::Fail(const std::string& why) {
    std::fprintf(stderr, "velmora-net: %s\n", OneLine(why).c_str());
    return false;
}

bool DuelNode::LinkLost(const char* when) {
    return Fail(std::string("the link was lost ") + when);
}

bool DuelNode::Open() {
    if (options_.role == DuelRole::kHost) {
        auto server = std::make_unique<CNetworkServer>(&transport_);
        server->SetOwnName("host", true);
        net_ = std::move(server);
    } else {
        auto client = std::make_unique<CNetworkClient>(&transport_);
        client_ = client.get();
        net_ = std::move(client);
    }
    const uint16_t port = options_.role == DuelRole::kHost ? options_.port : 0;
    transport_.SetOpenFailureShown(false);
    if (!transport_.Open(DuelJoinIdentifier(), port)) {
        return Fail("cannot open a socket on port " + std::to_string(port) + ": " +
                    std::strerror(transport_.GetOpenError()));
    }
    transport_.SetMaxPeers(1);
    return true;
}

bool DuelNode::WaitForPeer() {
    Progress();
    const bool play = options_.role == DuelRole::kJoin;
    const auto payload = MakeJoinPayload(play, "guest");
    for (;;) {
        if (options_.role == DuelRole::kHost) {
            if (transport_.GetPeerCount() > 0) return true;
        } else {
            const UdpLinkState state = transport_.GetState();
            if (state == kUdpLinkConnected) return true;
            // A spectator that came before the match began asks again.
            const bool early = options_.role == DuelRole::kWatch &&
                               net_->GetCode() == CNetworkServer::kRefuseNoMatchYet;
            if (state == kUdpLinkRejected && !early) {
                return Fail("the host refused to take this node (code " +
                            std::to_string(net_->GetCode()) + ")");
            }
            if (state == kUdpLinkRejected) platform::SleepMs(kRetryMs);
            // A join whose probes or requests were all lost is tried again.
            if (state != kUdpLinkPunching && state != kUdpLinkJoining &&
                !transport_.Connect(options_.hostName.c_str(), options_.port, payload.data(),
                                    static_cast<uint16_t>(payload.size()))) {
                return Fail("cannot reach " + options_.hostName);
            }
        }
        if (Silent()) return Fail("the peer never came");
        platform::SleepMs(kDuelFrameMs);
    }
}

bool DuelNode::Synchronise(uint8_t scene) {
    Progress();
    while (!net_->SyncScene(scene)) {
        if (net_->IsDisconnected()) return LinkLost("while entering a scene");
        if (Silent()) return Fail("the peer went silent");
        platform::SleepMs(kDuelFrameMs);
    }
    Progress();
    return true;
}

MatchSettings DuelNode::HostChoice() const {
    MatchSettings settings;
    settings.stage = static_cast<int8_t>(options_.stage);
    settings.seed = options_.seed;
    for (int side = 0; side < 2; ++side) {
        PlayerSettings& player = settings.players[side];
        player.character = options_.characters[side];
        player.side = static_cast<uint8_t>(side);
        player.control = kControllerHuman;
    }
    // As on the selection screen, a mirror match's second player wears the next palette.
    if (settings.players[0].character == settings.players[1].character) {
        settings.players[1].palette = 1;
    }
    return settings;
}

bool DuelNode::Select(MatchSettings* settings) {
    if (!Synchronise(kNetSceneSelect)) return false;
    const bool chosen = options_.role == DuelRole::kHost ? HostSelect() : JoinSelect();
    if (!chosen) return false;
    // Both sides end the selection alike: each hears the other's settings.
    for (;;) {
        if (net_->IsDisconnected()) return LinkLost("on the selection");
        if (net_->FinishInputPhase()) {
            net_->SendReqInfo();
            if (net_->TakeMatchSettings(settings)) break;
        }
        const std::string problem = net_->GetSettingsProblem();
        if (!problem.empty()) return Fail(problem);
        if (Silent()) return Fail("the peer went silent on the selection");
        platform::SleepMs(kDuelFrameMs);
    }
    settings->difficulty = 0;
    return true;
}

bool DuelNode::StepSelection(uint16_t word, int64_t* frames) {
    if (net_->IsDisconnected()) return LinkLost("on the selection");
    localInput_.SetExternalWord(word);
    localInput_.Update();
    net_->SendInput();
    while (net_->AdvanceFrame()) {
        ++*frames;
        Progress();
    }
    if (Silent()) return Fail("the peer went silent on the selection");
    platform::SleepMs(kDuelFrameMs);
    return true;
}

bool DuelNode::HostSelect() {
    // The host numbers a few frames of the selection with no input, then offers its choice.
    int64_t selected = 0;
    while (selected < kSelectFrames) {
        if (!StepSelection(0, &selected)) return false;
    }
    net_->SetMatchSettings(HostChoice());
    return true;
}

bool DuelNode::JoinSelect() {
    // The joining player takes the host's choice. Until the host ends the selection (a duel
    // host after a few frames, a game once both players have chosen on its selection screen),
    // it plays its part there as a player in a hurry does: confirm every so often, which
    // takes whatever its cursor is on.
    net_->SetMatchSettings(HostChoice());
    int64_t selected = 0;
    while (!net_->FinishInputPhase()) {
        const bool confirm = selected % kSelectConfirmEvery >= kSelectConfirmEvery - 3;
        if (!StepSelection(confirm ? kInputButton1 : 0, &selected)) return false;
    }
    return true;
}

bool DuelNode::FinishHandshake() {
    // The other side may still need frames this node numbered or confirmed; it has left
    // once its own handshake is done, which is not a failure.
    Progress();
    while (!net_->FinishInputPhase()) {
        if (net_->IsDisconnected()) return true;
        if (Silent()) return Fail("the peer went silent at the end of the match");
        platform::SleepMs(kDuelFrameMs);
    }
    return true;
}

bool DuelNode::Play() {
    MatchSettings settings;
    if (!Select(&settings)) return false;
    if (!battle_.Start(&settings, false)) return false;
    net_->SetRecorder(GetReplayRecorder());
    if (!Synchronise(kNetSceneBattle)) return false;
    const int side = options_.role == DuelRole::kHost ? kHostSide : kClientSide;
    bool done = false;
    while (!done) {
        if (net_->IsDisconnected()) return LinkLost("in the battle");
        // The other side went back to the selection: its match is over, so is this one.
        if (net_->GetPeerScene() == kNetSceneSelect) break;
        localInput_.SetExternalWord(input_.Word(battle_.Frames(), battle_.Manager(), side));
        localInput_.Update();
        net_->SendInput();
        while (!done && net_->AdvanceFrame()) {
            const bool goesOn = battle_.Step(options_.every);
            Progress();
            done = !goesOn || (options_.frames >= 0 && battle_.Frames() >= options_.frames);
        }
        net_->CollectRecordedInputs();
        if (done) break;
        if (Silent()) return Fail("the peer went silent in the battle");
        platform::SleepMs(kDuelFrameMs);
    }
    battle_.PrintFinal();
    net_->SetTotalIfUnset();
    if (options_.role == DuelRole::kHost && !FinishHandshake()) return false;
    return ReturnToSelection();
}

bool DuelNode::ReturnToSelection() {
    // Both sides meet on the selection again, as after every match: both are there once
    // each has heard the other in it, and neither plays a frame of it. The match is over for
    // this node whatever happens here: a partner that has left, or never shows up on the
    // selection, only ends the wait.
    const uint32_t start = platform::GetTimeMs();
    while (!net_->SyncScene(kNetSceneSelect) && net_->GetPeerScene() != kNetSceneSelect) {
        if (net_->IsDisconnected() || platform::GetTimeMs() - start > kMeetAfterMatchMs) break;
        platform::SleepMs(kDuelFrameMs);
    }
    return true;
}

bool DuelNode::Watch() {
    ReplayRecorder* recorder = GetReplayRecorder();
    net_->SetRecorder(recorder);
    net_->SetReplaySaving(0);
    MatchSettings settings;
    Progress();
    while (!net_->TakeMatchSettings(&settings)) {
        client_->RequestReplayInputs();
        if (net_->IsDisconnected()) return LinkLost("before the match");
        if (Silent()) return Fail("no match came");
        platform::SleepMs(kDuelFrameMs);
    }
    settings.difficulty = 0;
    recorder->Reset(1, kRecordedGameMode);
    recorder->BeginSpectating(0, &settings);
    if (!battle_.Start(&settings, true)) return false;
    Progress();
    bool done = false;
    bool started = false;
    while (!done) {
        client_->RequestReplayInputs();
        const uint32_t total = net_->GetTotalInputWords();
        const bool complete = total > 0 && net_->GetInputLogSize() >= total;
        if (net_->IsDisconnected() && !complete) return LinkLost("while watching");
        // The battle starts once a few words wait.
        started = started || recorder->GetPendingInputCount() >= 5;
        if (started && net_->GetPeerScene() != kNetSceneSelect) {
            while (net_->AdvanceFrame()) {
                done = !battle_.Step(options_.every);
                Progress();
                if (done) break;
            }
        } else if (started) {
            // The match is over: play what is left of it as the words arrive, and stop where
            // they end, as a replay does.
            while (!done && recorder->GetPendingInputCount() >= 2) {
                done = !battle_.Step(options_.every);
                Progress();
            }
            done = done || (complete && recorder->GetPendingInputCount() < 2);
        }
        if (done) break;
        if (Silent()) return Fail("the match went silent");
        platform::SleepMs(kDuelFrameMs);
    }
    battle_.PrintFinal();
    if (!net_->SaveReplayFromInputLog()) return Fail("the watched match could not be saved");
    std::printf("replay %s\n", services_.saved.c_str());
    std::fflush(stdout);
    return true;
}

void DuelNode::Linger() {
    // Nodes below this one fetch the rest of the inputs from it; each leaves when done.
    const uint32_t start = platform::GetTimeMs();
    while (transport_.GetPeerCount() > 0 && platform::GetTimeMs() - start < kLingerMs) {
        platform::SleepMs(kDuelFrameMs);
    }
}

int DuelNode::Run() {
    // A script that does not read is refused before the archives are mounted.
    if (options_.cpuLevel >= 0) {
        input_.UseCpu(options_.cpuLevel, options_.seed * 2 + (options_.role == DuelRole::kHost));
    } else if (!options_.scriptPath.empty()) {
        std::string error;
        if (!input_.LoadScript(options_.scriptPath, &error)) return Fail(error), 1;
    }
    if (!battle_.Open(options_.dataDir)) return 1;
    if (!Open() || !WaitForPeer()) return 1;
    std::printf("joined\n");
    std::fflush(stdout);
    net_->Setup(&localInput_, &localBinding_);
    const bool ok = options_.role == DuelRole::kWatch ? Watch() : Play();
    if (!ok) return 1;
    Linger();
    return 0;
}

}  // namespace

int RunDuel(const DuelOptions& options) {
    DuelNode node(options);
    return node.Run();
}
