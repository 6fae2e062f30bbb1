#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "battle/player_settings.h"
#include "devtools/net/memory_link.h"
#include "engine/input/input_manager_ex.h"
#include "net/network_client.h"
#include "net/network_server.h"
#include "support/fake_clock.h"

// A device the test sets the held word of, as a player's keyboard would.
class TestInput : public CInputManagerEx {
  public:
    TestInput() { SetExternalFeed(true); }
    void Hold(uint16_t word) {
        SetExternalWord(word);
        Update();
    }
};

// A host and a playing client joined over an in-memory link on a test clock.
struct NetMatch {
    NetMatch();
    // The client's join request, offered to the host's slot 0, and the accept taken.
    void Join();
    // Both sides announce the scene until both are in it (at most 20 rounds).
    bool EnterScene(uint8_t scene);
    // One game frame on one side: its word, SendInput, then every released pair.
    std::vector<std::pair<uint16_t, uint16_t>> Frame(CNetworkBase& side, TestInput& input,
                                                     uint16_t word);

    FakeClock clock;
    MemoryLink hostLink;
    MemoryLink clientLink;
    CNetworkServer host{&hostLink, &clock};
    CNetworkClient client{&clientLink, &clock};
    MemoryLinkPair wire{&hostLink, &clientLink};
    TestInput hostInput;
    TestInput clientInput;
    InputBinding hostBinding;
    InputBinding clientBinding;
};
