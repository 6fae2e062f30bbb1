// The game's network sessions: what the front end reaches of the protocol objects.
#include "app/network_session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/input/input_manager_ex.h"
#include "frontend/connect/connect_start.h"
#include "frontend/system/limited_data_mode.h"
#include "support/reserved_port.h"

namespace {

TEST(NetworkSessionFactory, MakesHostAndClientSessionsOverTheProtocolObjects) {
    InstallNetworkSessionFactory(true);
    for (bool host : {true, false}) {
        INetworkSession* session = host ? CreateNetworkServer() : CreateNetworkClient();
        ASSERT_NE(session, nullptr);
        EXPECT_EQ(GetNetworkSession(), session);
        CInputManagerEx device;
        InputBinding profile;
        session->BindLocalPlayer(&device, &profile);
        // The battle reads both players through the session's own managers.
        for (int player = 0; player < 2; ++player) {
            EXPECT_EQ(session->GetPlayerBinding(player)->manager, session->GetPlayerInput(player));
            EXPECT_TRUE(session->GetPlayerInput(player)->IsExternalFeed());
        }
        EXPECT_EQ(session->GetDelay(), host ? 2 : 1) << host;
        EXPECT_EQ(session->GetPlayerName(1), "");
        EXPECT_NE(session->GetPlayerNameSprite(0), nullptr);
        DeleteNetworkSession();
        EXPECT_EQ(GetNetworkSession(), nullptr);
    }
    InstallNetworkSessionFactory(false);
    EXPECT_EQ(CreateNetworkServer(), nullptr);
}

}  // namespace

namespace {

// Polls until the condition holds; the bound only ends a hang (a busy machine can hold the
// transport's threads for seconds).
template <typename Condition>
bool Eventually(Condition condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < deadline) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return condition();
}

TEST(NetworkSessionFactory, AJoinerReachesAHostStartedFromTheConnectMenu) {
    InstallNetworkSessionFactory(true);
    const ReservedPort reserved;
    const uint16_t port = reserved.Port();
    ASSERT_NE(port, 0);
    ASSERT_TRUE(StartHosting(port, true));
    INetworkSession* host = GetNetworkSession();
    ASSERT_NE(host, nullptr);
    EXPECT_FALSE(host->IsPeerJoined());

    // A watcher before any player is refused with "no match yet".
    NetworkSession watcher(false);
    NetworkSession player(false);
    JoinIdentifier full{};
    FullDataJoinIdentifier(&full);
    INetworkSession::Identifier bytes{};
    std::copy(full.bytes, full.bytes + 16, bytes.begin());
    ASSERT_TRUE(watcher.OpenJoin(0, bytes, nullptr, "127.0.0.1", port, false, ""));
    EXPECT_TRUE(Eventually([&] { return watcher.GetLinkState() == 9; }));
    EXPECT_EQ(watcher.GetJoinCode(), 1u);

    ASSERT_TRUE(player.OpenJoin(0, bytes, nullptr, "127.0.0.1", port, true, "kiri"));
    EXPECT_TRUE(Eventually([&] { return player.GetLinkState() == 0; }));
    EXPECT_TRUE(Eventually([&] { return host->IsPeerJoined(); }));
    EXPECT_EQ(player.GetJoinCode(), 16u);
    EXPECT_EQ(host->GetPlayerName(1), "kiri");
    player.Close();
    watcher.Close();
    DeleteNetworkSession();
    // A host name that does not resolve fails the join at once.
    EXPECT_FALSE(StartJoining("no-such-host.invalid", 10800, true));
    DeleteNetworkSession();
    InstallNetworkSessionFactory(false);
}

}  // namespace
