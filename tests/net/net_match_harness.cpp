/*
 * Runs a host and a client by hand: Join first, then EnterScene, then Frame for each side. Join
 * passes the host's reply straight to the client, while scene changes cross the wire. Frame does
 * not pump, so its caller must call wire.Pump().
 */
#include "net_match_harness.h"

NetMatch::NetMatch() {
    host.SetOwnName("hana", true);
    hostBinding.keySet = 1;
    clientBinding.keySet = 0;
    host.Setup(&hostInput, &hostBinding);
    client.Setup(&clientInput, &clientBinding);
}

void NetMatch::Join() {
    const auto payload = MakeJoinPayload(true, "kiri");
    uint32_t code = 0;
    const uint8_t* reply = nullptr;
    uint16_t replyLength = 0;
    if (host.OnJoinRequest(0, &code, payload.data(), static_cast<uint16_t>(payload.size()), &reply,
                           &replyLength) == kJoinTake) {
        client.OnJoinAccepted(code, reply, replyLength);
    }
}

bool NetMatch::EnterScene(uint8_t scene) {
    for (int round = 0; round < 20; ++round) {
        const bool hostIn = host.SyncScene(scene);
        const bool clientIn = client.SyncScene(scene);
        wire.Pump();
        // These flags predate this round's Pump, so a scene change delivered by the twentieth Pump
        // still ends in false.
        if (hostIn && clientIn) return true;
    }
    return false;
}

std::vector<std::pair<uint16_t, uint16_t>> NetMatch::Frame(CNetworkBase& side, TestInput& input,
                                                           uint16_t word) {
    input.Hold(word);
    side.SendInput();
    std::vector<std::pair<uint16_t, uint16_t>> released;
    // One call may release no pair or several, so drain them all.
    while (side.AdvanceFrame()) {
        released.emplace_back(side.GetPlayerInput(0)->GetExternalWord(),
                              side.GetPlayerInput(1)->GetExternalWord());
    }
    return released;
}
