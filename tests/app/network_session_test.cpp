// The game's network sessions: what the front end reaches of the protocol objects.
#include "app/network_session.h"

#include <gtest/gtest.h>

#include "engine/input/input_manager_ex.h"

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
