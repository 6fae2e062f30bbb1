// The front end's answers to the battle: the players' name plates on the HUD.
#include "app/battle_host.h"

#include <gtest/gtest.h>

#include <string>

#include "battle/manager/battle_host.h"
#include "frontend/playerdata/profile.h"
#include "frontend/system/network_session.h"
#include "frontend/system/player_records.h"

namespace {

// A netplay session with names and plates of its own.
class NamedSession : public INetworkSession {
  public:
    // These overrides only satisfy the interface with inert answers, since the tests below compare
    // nothing but names and plate addresses.
    void BindLocalPlayer(CInputManager*, InputBinding*) override {}
    void SetCurrentLocalInput(CInputManager*) override {}
    CInputManagerEx* GetPlayerInput(int) override { return nullptr; }
    InputBinding* GetPlayerBinding(int) override { return nullptr; }
    int32_t GetDelay() const override { return 0; }
    std::string GetPlayerName(int player) const override { return player ? "guest" : "host"; }
    CSprite* GetPlayerNameSprite(int player) override { return &plates[player]; }
    void Close() override {}
    // The tests compare the addresses of these elements, so a player index has to be 0 or 1.
    CSprite plates[2];
};

class BattleHostNames : public ::testing::Test {
  protected:
    void TearDown() override {
        // The session, its factory and both profiles outlive a single test, so they are put back
        // here. A nameTexture left at 7 would break the first lookup below, which expects no
        // plate.
        DeleteNetworkSession();
        SetNetworkSessionFactory(nullptr);
        for (int side = 0; side < 2; ++side) {
            GetProfile(side)->nameTexture = 0;
            GetProfile(side)->displayName.clear();
        }
    }
    IBattleHost& host_ = *GetFrontEndBattleHost();
};

TEST_F(BattleHostNames, ProfilesGiveTheirDisplayNameAndPlateOnceRendered) {
    std::string name = "unchanged";
    Profile* second = GetProfile(1);
    second->displayName = "Player Two";
    EXPECT_EQ(host_.GetProfilePlayerName(1, &name), nullptr);  // never rendered: no plate
    // A refused lookup must also leave the caller's string alone, even though displayName is
    // already set.
    EXPECT_EQ(name, "unchanged");
    second->nameTexture = 7;
    EXPECT_EQ(host_.GetProfilePlayerName(1, &name), &second->nameSprite);
    EXPECT_EQ(name, "Player Two");
    // Without a session the session has no names.
    EXPECT_EQ(host_.GetSessionPlayerName(0, &name), nullptr);
}

TEST_F(BattleHostNames, ANetworkSessionGivesEachSidesNameAndPlate) {
    auto* session = new NamedSession;
    // The factory hands out this same object on each call, whatever the flag, so it can serve one
    // creation only. The raw pointer stays usable for the checks until TearDown deletes the
    // session.
    SetNetworkSessionFactory([session](bool) { return session; });
    ASSERT_EQ(CreateNetworkServer(), session);
    for (int side = 0; side < 2; ++side) {
        std::string name;
        EXPECT_EQ(host_.GetSessionPlayerName(side, &name), &session->plates[side]);
        EXPECT_EQ(name, side ? "guest" : "host");
    }
}

}  // namespace
