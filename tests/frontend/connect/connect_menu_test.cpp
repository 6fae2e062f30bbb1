/*
 * Drives the connect menu with key presses and single frames against a scripted network session,
 * then checks the message, menu state, scene request and config that result. The fixture installs
 * a factory whose sessions all share one script. Calls from the menu record their arguments in it,
 * and the tests change its link, code or peer flag to steer what the menu sees next. The script
 * also counts live sessions, which shows whether an attempt was dropped or kept for the next
 * scene. Tests that loop over cases must close the menus and delete the session before the next
 * round.
 */
#include "frontend/connect/connect_menu.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../battle_menus/battle_menu_fixture.h"
#include "frontend/connect/connect_texts.h"
#include "frontend/scenes/scene_ids.h"
#include "frontend/system/network_session.h"

namespace {

// What the menu asked of the network, and what the link answers.
struct ConnectNetworkScript {
    // Returned by both open calls; false plays a port or a join that can't be started.
    bool openResult = true;
    int32_t link = 3;  // joining
    uint32_t code = 0;
    bool peerJoined = false;
    // Counts attempts over all sessions, including those that return false.
    int opened = 0;
    // Sessions constructed minus sessions destroyed, so 0 means that the menu left none behind.
    int live = 0;
    bool host = false;
    uint16_t port = 0;
    // Starts at a value other than the 0 a join is expected to pass, so a check for 0 also proves
    // that OpenJoin recorded it.
    uint16_t localPort = 0xFFFF;
    std::string address;
    bool play = false;
    bool spectatingAllowed = false;
};

// Keeps no state of its own: everything goes to the script, so a test can still read what was
// asked after the menu has deleted the session.
class ConnectScriptedSession : public INetworkSession {
  public:
    explicit ConnectScriptedSession(ConnectNetworkScript* script) : script_(script) {
        ++script_->live;
    }
    ~ConnectScriptedSession() override { --script_->live; }

    void BindLocalPlayer(CInputManager*, InputBinding*) override {}
    void SetCurrentLocalInput(CInputManager*) override {}
    CInputManagerEx* GetPlayerInput(int) override { return nullptr; }
    InputBinding* GetPlayerBinding(int) override { return nullptr; }
    int32_t GetDelay() const override { return 1; }
    std::string GetPlayerName(int) const override { return {}; }
    // Does nothing, so closing alone leaves the live count as it is; only the destructor lowers
    // it.
    void Close() override {}
    bool OpenHost(uint16_t port, const Identifier&, const Identifier*, const std::string&,
                  bool spectatingAllowed) override {
        ++script_->opened;
        script_->host = true;
        script_->port = port;
        script_->spectatingAllowed = spectatingAllowed;
        return script_->openResult;
    }
    bool OpenJoin(uint16_t localPort, const Identifier&, const Identifier*, const std::string& host,
                  uint16_t port, bool play, const std::string&) override {
        ++script_->opened;
        script_->host = false;
        script_->localPort = localPort;
        script_->address = host;
        script_->port = port;
        script_->play = play;
        return script_->openResult;
    }
    int32_t GetLinkState() override { return script_->link; }
    uint32_t GetJoinCode() override { return script_->code; }
    bool IsPeerJoined() override { return script_->peerJoined; }

  private:
    // Not owned. It must outlive the session, whose destructor still writes to it.
    ConnectNetworkScript* script_;
};

// Link values that end a join. The script's default of 3 keeps the menu waiting.
constexpr int32_t kMenuLinkConnected = 0;
constexpr int32_t kMenuLinkFailed = 6;
constexpr int32_t kMenuLinkRejected = 9;

class ConnectMenuTest : public BattleMenuFixture {
  protected:
    ConnectMenuTest() {
        replay_.dir_.Write("profile/.keep", "");  // where the profile list keeps its files
        // The factory captures this fixture and hands its script to each new session, so it must
        // not stay installed once the fixture is gone.
        SetNetworkSessionFactory([this](bool) { return new ConnectScriptedSession(&net_); });
        ConfigData* config = GetConfigData();
        config->hostPort = 10800;
        for (uint16_t& octet : config->address) octet = 0;
        config->port = 10800;
        config->connectionHistory.clear();
    }
    ~ConnectMenuTest() override {
        // The session goes first, while net_ still exists, because its destructor lowers the live
        // count there. Then the factory that points at this fixture is removed.
        DeleteNetworkSession();
        SetNetworkSessionFactory(nullptr);
    }

    // Ownership passes to Open; menu_ is only a plain pointer for looking at the menu while it is
    // open.
    CMenuConnect* OpenMenu() { return menu_ = Open(std::make_unique<CMenuConnect>()); }
    // From the main list: the cursor down to the entry, then confirm.
    void Choose(int entry) {
        for (int i = 0; i < entry; ++i) Press(kDownKey);
        Press(kConfirmKey);
    }
    // Answers the question up: yes, no (the cursor moved first) or cancel.
    void AnswerYes() { Press(kConfirmKey); }
    void AnswerNo() {
        Press(kRightKey);
        Press(kConfirmKey);
    }
    // Joins the address chosen to play (true) or to watch.
    void AskPlayAndAnswer(bool play) {
        // A failed ASSERT leaves only this helper; the calling test carries on with its next line.
        ASSERT_EQ(menu_->GetStep(), CMenuConnect::kStepAnswer);
        ASSERT_EQ(Window()->GetMessage(), kTextAskPlay);
        play ? AnswerYes() : AnswerNo();
    }
    // A hidden window reads as an empty string, so a table can expect "" where no message may be
    // up.
    std::string Message() const { return Window()->IsShown() ? Window()->GetMessage() : ""; }
    int Scene() const { return GetSceneRequest()->scene; }
    int GameMode() const { return GetSceneRequest()->mode; }

    ConnectNetworkScript net_;
    CMenuConnect* menu_ = nullptr;
};

TEST_F(ConnectMenuTest, DigitsChangeOnePlaceAtATimeAcrossOctetsAndPort) {
    OpenMenu();
    Choose(CMenuConnect::kEntryTyped);
    ASSERT_EQ(menu_->GetMode(), CMenuConnect::kModeTyped);
    EXPECT_EQ(Message(), kTextEnterAddress);
    Press(kUpKey);  // first digit of the first octet: 0 -> 1
    EXPECT_EQ(menu_->GetOctets()[0], 100);
    Press(kRightKey);
    Press(kRightKey);
    Press(kDownKey);  // last digit of the first octet: 0 -> 9 (round the wheel)
    // The wheel doesn't borrow from its neighbours: 0 turns to 9 in the last place while the
    // hundreds keep their 1, giving 109 and not 99.
    EXPECT_EQ(menu_->GetOctets()[0], 109);
    // The cursor stands on position 2. Four octets of three digits take positions 0 to 11, so ten
    // steps reach 12.
    for (int i = 0; i < 10; ++i) Press(kRightKey);  // position 12: the port's first digit
    Press(kDownKey);                                // 1 -> 0, leaving 0800
    EXPECT_EQ(menu_->GetPort(), 800);
    Press(kLeftKey);  // the last digit of the fourth octet
    Press(kUpKey);
    EXPECT_EQ(menu_->GetOctets()[3], 1);
    // The two middle octets were only passed over, so moving the cursor must not change them.
    EXPECT_EQ(menu_->GetOctets()[1], 0);
    EXPECT_EQ(menu_->GetOctets()[2], 0);
    // Cancel drops back to the list and keeps the stored address as it was.
    Press(kCancelKey);
    EXPECT_EQ(menu_->GetMode(), CMenuConnect::kModeMain);
    EXPECT_EQ(GetConfigData()->address[0], 0);
    EXPECT_FALSE(Window()->IsShown());
}

TEST_F(ConnectMenuTest, ATypedAddressIsSentOnlyWhenEveryOctetIsAByte) {
    struct Case {
        uint16_t octets[4];
        uint32_t port;
        const char* sent;  // null: refused
        uint16_t wirePort;
    };
    const Case cases[] = {
        {{127, 0, 0, 1}, 10800, "127.0.0.1", 10800},
        {{255, 255, 255, 255}, 1, "255.255.255.255", 1},
        {{192, 168, 0, 2}, 70000, "192.168.0.2", 4464},  // the transport's low 16 bits
        {{256, 0, 0, 1}, 10800, nullptr, 0},
        {{10, 0, 0, 999}, 10800, nullptr, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.sent ? test.sent : "refused");
        // This also sets the live count to 0, so the session of the previous case must be gone
        // already; deleted later, it would take the count to -1.
        net_ = ConnectNetworkScript{};
        ConfigData* config = GetConfigData();
        // The typed entry starts from the stored address, so filling the config before the menu
        // opens saves turning each digit by key.
        for (int i = 0; i < 4; ++i) config->address[i] = test.octets[i];
        config->port = test.port;
        OpenMenu();
        Choose(CMenuConnect::kEntryTyped);
        Press(kConfirmKey);
        if (!test.sent) {
            EXPECT_EQ(Message(), kTextBadAddress);
            EXPECT_EQ(menu_->GetStep(), CMenuConnect::kStepRefused);
            Press(kConfirmKey);  // dismissed: back to the digits, as typed
            EXPECT_EQ(menu_->GetStep(), CMenuConnect::kStepEntry);
            EXPECT_EQ(Message(), kTextEnterAddress);
            EXPECT_EQ(menu_->GetOctets()[0], test.octets[0]);
            EXPECT_EQ(menu_->GetOctets()[3], test.octets[3]);
            // The octets are checked before a session is asked to open, so a refused address never
            // reaches the network.
            EXPECT_EQ(net_.opened, 0);
        } else {
            AskPlayAndAnswer(true);
            EXPECT_EQ(Message(), kTextConnecting);
            EXPECT_EQ(net_.opened, 1);
            EXPECT_EQ(net_.address, test.sent);
            EXPECT_EQ(net_.port, test.wirePort);
            EXPECT_TRUE(net_.play);
            EXPECT_EQ(net_.localPort, 0);  // no "configex482.ini": any free port
            EXPECT_EQ(menu_->GetAddressText(), test.sent);
        }
        CloseVisibleMenus();
        DeleteNetworkSession();
    }
}

TEST_F(ConnectMenuTest, TheLinkDecidesTheSceneOrTheMessage) {
    struct Case {
        const char* name;
        bool play;
        int32_t link;
        uint32_t code;
        const char* message;  // null: connected
        int scene;
        int mode;
    };
    // The code matters only when the link is rejected, and its meaning depends on the request: 0
    // means already playing for a player but watching refused for a watcher. Codes without a text
    // of their own, 5 and 2 here, fall back to the general failure.
    const Case cases[] = {
        {"play connected", true, kMenuLinkConnected, 0, nullptr, kSceneSelectClient,
         kGameModeNetworkClient},
        {"play refused", true, kMenuLinkRejected, 0, kTextAlreadyPlaying, 0, 0},
        {"play refused code 5", true, kMenuLinkRejected, 5, kTextConnectFailed, 0, 0},
        {"play failed", true, kMenuLinkFailed, 0, kTextConnectFailed, 0, 0},
        {"watch connected", false, kMenuLinkConnected, 0, nullptr, kSceneLoadingWatch,
         kGameModeSpectator},
        {"watch not allowed", false, kMenuLinkRejected, 0, kTextWatchingRefused, 0, 0},
        {"watch no match", false, kMenuLinkRejected, 1, kTextNoMatchToWatch, 0, 0},
        {"watch refused code 2", false, kMenuLinkRejected, 2, kTextConnectFailed, 0, 0},
        {"watch failed", false, kMenuLinkFailed, 0, kTextConnectFailed, 0, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        net_ = ConnectNetworkScript{};
        GetConfigData()->address[0] = 127;
        GetConfigData()->address[3] = 1;
        // Without this, the entry left by an earlier connected case would make the check for an
        // empty history fail.
        GetConfigData()->connectionHistory.clear();
        OpenMenu();
        Choose(CMenuConnect::kEntryTyped);
        Press(kConfirmKey);
        AskPlayAndAnswer(test.play);
        EXPECT_EQ(menu_->IsPlaying(), test.play);
        Frame();
        EXPECT_EQ(Message(), kTextConnecting);  // still joining
        // Changed only after the joining state was seen for a frame, so the result must come from
        // the menu asking the session again.
        net_.link = test.link;
        net_.code = test.code;
        Frame();
        if (!test.message) {
            EXPECT_EQ(menu_->GetStep(), CMenuConnect::kStepDone);
            EXPECT_EQ(Scene(), test.scene);
            EXPECT_EQ(GameMode(), test.mode);
            // The address enters the history once the link is connected; the failing cases below
            // expect it to stay empty.
            EXPECT_EQ(GetConfigData()->connectionHistory, (ConnectionHistory{"127.0.0.1:10800"}));
            EXPECT_EQ(net_.live, 1);  // the session stays for the netplay scenes
        } else {
            EXPECT_EQ(Message(), test.message);
            // A failed join requests no scene. Dismissing its message returns to the main list and
            // deletes the session.
            EXPECT_EQ(Scene(), kNoSceneRequest);
            Press(kConfirmKey);
            EXPECT_EQ(menu_->GetMode(), CMenuConnect::kModeMain);
            EXPECT_EQ(net_.live, 0);
            EXPECT_TRUE(GetConfigData()->connectionHistory.empty());
        }
        CloseVisibleMenus();
        // A scene requested by a connected case would otherwise still be there when the next case
        // expects none.
        ClearSceneRequest();
        DeleteNetworkSession();
    }
}

TEST_F(ConnectMenuTest, AFullGameThatAllowsWatchingOffersToWatchInstead) {
    GetConfigData()->address[0] = 10;
    OpenMenu();
    Choose(CMenuConnect::kEntryTyped);
    Press(kConfirmKey);
    AskPlayAndAnswer(true);
    net_.link = kMenuLinkRejected;
    // For a player, code 1 brings a question instead of a plain refusal, unlike code 0 in the
    // table above.
    net_.code = 1;
    Frame();
    EXPECT_EQ(Message(), kTextAlreadyPlayingWatch);
    // Both sessions read the same script, so the link must be back to joining before the second
    // one opens, or that one would be rejected as well.
    net_.link = 3;
    AnswerYes();
    // Saying yes opens a second session for the same address with play false, without asking again
    // whether to play or watch.
    EXPECT_EQ(net_.opened, 2);
    EXPECT_FALSE(net_.play);
    EXPECT_EQ(menu_->GetStep(), CMenuConnect::kStepJoiningToWatch);
    net_.link = kMenuLinkConnected;
    Frame();
    EXPECT_EQ(Scene(), kSceneLoadingWatch);
    EXPECT_EQ(GameMode(), kGameModeSpectator);
}

TEST_F(ConnectMenuTest, CancelWhileJoiningDropsTheAttempt) {
    OpenMenu();
    Choose(CMenuConnect::kEntryTyped);
    Press(kConfirmKey);
    AskPlayAndAnswer(true);
    ASSERT_EQ(net_.live, 1);
    // Cancel must delete the session as well as hide the message, so the live count falls from 1
    // to 0.
    Press(kCancelKey);
    EXPECT_EQ(menu_->GetMode(), CMenuConnect::kModeMain);
    EXPECT_EQ(net_.live, 0);
    EXPECT_FALSE(Window()->IsShown());
}

TEST_F(ConnectMenuTest, AJoinThatCannotStartSaysSoInsteadOfWaiting) {
    net_.openResult = false;
    OpenMenu();
    Choose(CMenuConnect::kEntryTyped);
    Press(kConfirmKey);
    AskPlayAndAnswer(true);
    // The link still says joining here, so the message can only come from the false that OpenJoin
    // returned. A menu that ignored it would wait on.
    EXPECT_EQ(Message(), kTextConnectFailed);
    Press(kConfirmKey);
    EXPECT_EQ(menu_->GetMode(), CMenuConnect::kModeMain);
    EXPECT_EQ(net_.live, 0);
}

TEST_F(ConnectMenuTest, HostingAsksAboutWatchersAndWaitsForAPlayer) {
    OpenMenu();
    Choose(CMenuConnect::kEntryHost);
    ASSERT_EQ(menu_->GetMode(), CMenuConnect::kModeHost);
    EXPECT_EQ(Message(), kTextEnterPort);
    EXPECT_EQ(menu_->GetPort(), 10800);
    // Moves from the ten-thousands to the thousands, so the key up adds 1000.
    Press(kRightKey);
    Press(kUpKey);  // 10800 -> 11800
    Press(kConfirmKey);
    // Confirming the port stores it at once, before the question about watching is answered.
    EXPECT_EQ(GetConfigData()->hostPort, 11800u);
    EXPECT_EQ(Message(), kTextAllowWatching);
    Press(kCancelKey);  // back to the port
    EXPECT_EQ(menu_->GetStep(), CMenuConnect::kStepEntry);
    // The port typed before the cancel is kept, so confirming again asks the same question and
    // opens 11800.
    Press(kConfirmKey);
    AnswerNo();
    EXPECT_EQ(Message(), kTextWaitingForPlayer);
    EXPECT_TRUE(net_.host);
    EXPECT_EQ(net_.port, 11800);
    EXPECT_FALSE(net_.spectatingAllowed);
    // Cancel closes the port and goes back to the entry; the second try allows watching.
    Press(kCancelKey);
    // Cancelling the wait deletes the session, which frees the port for the next try, but stays in
    // host mode instead of returning to the main list.
    EXPECT_EQ(net_.live, 0);
    EXPECT_EQ(menu_->GetStep(), CMenuConnect::kStepEntry);
    Press(kConfirmKey);
    AnswerYes();
    EXPECT_TRUE(net_.spectatingAllowed);
    EXPECT_TRUE(menu_->IsSpectatingAllowed());
    Frame();
    EXPECT_EQ(Scene(), kNoSceneRequest);
    // The link stays at 3 through the whole test: a host goes on when a peer has joined, not when
    // the link reports connected.
    net_.peerJoined = true;
    Frame();
    EXPECT_EQ(Scene(), kSceneSelectHost);
    EXPECT_EQ(GameMode(), kGameModeNetworkHost);
    // The session must survive the change of scene, since the match runs over it.
    EXPECT_EQ(net_.live, 1);
}

TEST_F(ConnectMenuTest, APortThatCannotBeOpenedIsToldNotWaitedOn) {
    net_.openResult = false;
    OpenMenu();
    Choose(CMenuConnect::kEntryHost);
    Press(kConfirmKey);
    AnswerYes();
    EXPECT_EQ(Message(), kTextConnectFailed);
    Press(kConfirmKey);
    // Unlike a cancelled wait, a failed open leads back to the main list and not to the port
    // entry.
    EXPECT_EQ(menu_->GetMode(), CMenuConnect::kModeMain);
    EXPECT_EQ(net_.live, 0);
}

TEST_F(ConnectMenuTest, AddressFileLinesAreListedAndTheChosenOneJoined) {
    OpenMenu();
    Choose(CMenuConnect::kEntryFile);  // no file: nothing happens
    EXPECT_EQ(menu_->GetMode(), CMenuConnect::kModeMain);
    EXPECT_FALSE(Window()->IsShown());

    std::string lines;
    // Each line is followed by a blank one. With far.example in front there are 21 real lines, of
    // which 16 are kept: index 0 is far.example and index 15 is host14.
    for (int i = 0; i < 20; ++i)
        lines += "host" + std::to_string(i) + ":" + std::to_string(7000 + i) + "\r\n\n";
    replay_.dir_.Write("address.txt", "far.example\n" + lines);
    // The cursor still rests on the file entry, since the first try changed nothing, so one
    // confirm is enough.
    Press(kConfirmKey);
    ASSERT_EQ(menu_->GetMode(), CMenuConnect::kModeFile);
    EXPECT_EQ(Message(), kTextChooseAddress);
    ASSERT_EQ(menu_->GetListEntries().size(), 16u);
    EXPECT_EQ(menu_->GetListEntries()[15], "host14:7014");
    // Cancel and back in: the file is read again.
    Press(kCancelKey);
    EXPECT_EQ(menu_->GetMode(), CMenuConnect::kModeMain);
    Press(kConfirmKey);
    ASSERT_EQ(menu_->GetMode(), CMenuConnect::kModeFile);
    Press(kConfirmKey);  // a name alone: the default port
    AskPlayAndAnswer(false);
    EXPECT_EQ(net_.address, "far.example");
    EXPECT_EQ(net_.port, 10800);
    EXPECT_FALSE(net_.play);
    // Cancel drops the join and returns to the main list with the cursor on the file entry.
    // Confirm lists the file from its top again, and two steps down pass host0 and reach
    // host1:7001.
    Press(kCancelKey);
    Press(kConfirmKey);
    Press(kDownKey);
    Press(kDownKey);
    Press(kConfirmKey);
    AskPlayAndAnswer(true);
    EXPECT_EQ(net_.address, "host1");
    EXPECT_EQ(net_.port, 7001);
}

TEST_F(ConnectMenuTest, TheHistoryKeepsFiveNewestFirstWithoutRepeats) {
    OpenMenu();
    Choose(CMenuConnect::kEntryHistory);  // empty: nothing happens
    EXPECT_EQ(menu_->GetMode(), CMenuConnect::kModeMain);
    // Filled while the menu is already open, so the list must be taken from the config when the
    // entry is chosen and not when the menu is built.
    GetConfigData()->connectionHistory = {"a:1", "b:2", "c:3", "d:4", "e:5"};
    Press(kConfirmKey);
    ASSERT_EQ(menu_->GetMode(), CMenuConnect::kModeHistory);
    EXPECT_EQ(menu_->GetListEntries().size(), 5u);
    Press(kDownKey);
    Press(kDownKey);
    Press(kConfirmKey);
    AskPlayAndAnswer(true);
    EXPECT_EQ(net_.address, "c");
    EXPECT_EQ(net_.port, 3);
    // Connecting to a known address moves it to the front. The other four keep their order and
    // none drops out, as the list still has five.
    net_.link = kMenuLinkConnected;
    Frame();
    EXPECT_EQ(GetConfigData()->connectionHistory,
              (ConnectionHistory{"c:3", "a:1", "b:2", "d:4", "e:5"}));
}

TEST_F(ConnectMenuTest, TheProfileEntryGreysTheOthersUntilCancelled) {
    OpenMenu();
    Choose(CMenuConnect::kEntryProfile);
    ASSERT_EQ(menu_->GetMode(), CMenuConnect::kModeProfile);
    EXPECT_EQ(menu_->GetEntryColor(CMenuConnect::kEntryProfile), 0xFFFFFFFFu);
    EXPECT_EQ(menu_->GetEntryColor(CMenuConnect::kEntryHost), 0xFF808080u);
    Press(kCancelKey);
    EXPECT_EQ(menu_->GetMode(), CMenuConnect::kModeMain);
    EXPECT_EQ(menu_->GetEntryColor(CMenuConnect::kEntryHost), 0xFFFFFFFFu);
    // Choose counts steps from where the cursor stands, and it stayed on the profile entry, so the
    // distance is passed and not the entry itself.
    Choose(CMenuConnect::kEntryBack - CMenuConnect::kEntryProfile);
    EXPECT_TRUE(GetMenuStack()->menus.empty());
}

class ConnectClipboardTest : public ConnectMenuTest {
  protected:
    void SetUp() override {
        // SDL's clipboard needs the video subsystem; where that can't start, for example without a
        // display, the test is skipped and not failed.
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << SDL_GetError();
    }
    void TearDown() override {
        // The clipboard may be shared with the desktop, so the last test text is cleared while the
        // video subsystem is still up.
        SDL_SetClipboardText("");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

TEST_F(ConnectClipboardTest, OnlyAWholeAddressWithPortIsOfferedAndOnlyAValidOneSent) {
    struct Case {
        const char* clipboard;
        uint8_t mode;  // after choosing
        const char* message;
    };
    // Must outlive the table, which keeps only the pointer from c_str().
    const std::string offer = std::string("127.0.0.1:7000") + kTextConnectTo;
    const Case cases[] = {
        {"127.0.0.1:7000", CMenuConnect::kModeClipboard, offer.c_str()},
        {"127.0.0.1", CMenuConnect::kModeMain, ""},
        {" 127.0.0.1:7000", CMenuConnect::kModeMain, ""},
        {"127.0.0.1:7000\n", CMenuConnect::kModeMain, ""},
        {"127.0.0.1:123456", CMenuConnect::kModeMain, ""},
        {"", CMenuConnect::kModeMain, ""},
        {"300.0.0.1:7000", CMenuConnect::kModeClipboard, kTextBadAddress},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.clipboard);
        ASSERT_EQ(SDL_SetClipboardText(test.clipboard), 0);
        OpenMenu();
        Choose(CMenuConnect::kEntryClipboard);
        EXPECT_EQ(menu_->GetMode(), test.mode);
        EXPECT_EQ(Message(), test.message);
        // Accepts the offer or dismisses the refusal. Where nothing was offered it picks the same
        // entry once more, which still must not open a session.
        Press(kConfirmKey);
        // Compares pointers and not text, which works because the table stores this very constant.
        if (test.message == kTextBadAddress) {
            EXPECT_EQ(menu_->GetMode(), CMenuConnect::kModeMain);
        } else if (test.mode == CMenuConnect::kModeClipboard) {
            AskPlayAndAnswer(true);
            EXPECT_EQ(net_.address, "127.0.0.1");
            EXPECT_EQ(net_.port, 7000);
        }
        EXPECT_EQ(
            net_.opened,
            test.mode == CMenuConnect::kModeClipboard && test.message != kTextBadAddress ? 1 : 0);
        CloseVisibleMenus();
        DeleteNetworkSession();
        net_ = ConnectNetworkScript{};
    }
}

}  // namespace
