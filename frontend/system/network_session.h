#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>

#include "battle/player_settings.h"

class CInputManager;
class CInputManagerEx;
class CSprite;
struct MatchSettings;

// The protocol's scene numbers, as the netplay scenes announce them to the peer.
constexpr uint8_t kProtocolSceneSelect = 3;
constexpr uint8_t kProtocolSceneBattle = 5;

// The netplay object as the game system uses it. The netplay layer implements it and
// installs a factory (app wires them); the front end never reaches it otherwise.
class INetworkSession {
  public:
    virtual ~INetworkSession() = default;

    // The local input source and current input source become the manager, the local
    // binding the profile's; enables, packet states, match id, frame counter and
    // battle-end mark reset; the name sprites rendered.
    virtual void BindLocalPlayer(CInputManager* manager, InputBinding* profile_binding) = 0;
    // The session's current local input source.
    virtual void SetCurrentLocalInput(CInputManager* manager) = 0;
    // Its two internal input managers and the two bindings that point at them.
    virtual CInputManagerEx* GetPlayerInput(int player) = 0;
    virtual InputBinding* GetPlayerBinding(int player) = 0;
    // The current input delay in frames.
    virtual int32_t GetDelay() const = 0;
    // The two 32-byte player-name fields as text; a peer's name is held in a PlayerNameField
    // (battle/player_name.h), cut at its length and always terminated.
    virtual std::string GetPlayerName(int player) const = 0;
    // The rendered picture of a player's name for the menus' name plates; null while the
    // session has none.
    virtual CSprite* GetPlayerNameSprite(int /*player*/) { return nullptr; }
    // Closes the UDP transport and releases the two player-name textures.
    virtual void Close() = 0;

    // The 16 bytes a joining node presents.
    using Identifier = std::array<uint8_t, 16>;
    // Hosting: the transport opens on the port, accepting the primary identifier and the
    // secondary one too when given, for one player; the host's name and whether nodes may
    // watch. False when the port cannot be opened.
    virtual bool OpenHost(uint16_t port, const Identifier& primary, const Identifier* secondary,
                          const std::string& name, bool spectatingAllowed) {
        (void)port, (void)primary, (void)secondary, (void)name, (void)spectatingAllowed;
        return false;
    }
    // Joining: the transport opens on the local port (0: any) and joins host:port to play
    // (with the name) or to watch. False when it cannot open or the host does not resolve.
    virtual bool OpenJoin(uint16_t localPort, const Identifier& primary,
                          const Identifier* secondary, const std::string& host, uint16_t port,
                          bool play, const std::string& name) {
        (void)localPort, (void)primary, (void)secondary, (void)host, (void)port, (void)play,
            (void)name;
        return false;
    }
    // What the connect menu waits on: the joining side's link (0 connected, 1 idle,
    // 2 punching, 3 joining, 6 failed, 9 rejected) and the host's or refusal's code, and
    // on the host whether a player has joined.
    virtual int32_t GetLinkState() { return 1; }
    virtual uint32_t GetJoinCode() { return 0; }
    virtual bool IsPeerJoined() { return false; }

    // What the netplay selection and loading scenes drive, as the protocol object names it.
    // Scene numbers are the protocol's (3 the selection).
    virtual bool SyncScene(uint8_t /*scene*/) { return false; }
    virtual bool IsDisconnected() { return true; }
    virtual void SendInput() {}
    // Releases one input pair into the two players' managers; false while none is due.
    virtual bool AdvanceFrame() { return false; }
    virtual void SetMatchSettings(const MatchSettings& /*settings*/) {}
    virtual bool FinishInputPhase() { return false; }
    virtual void SendReqInfo() {}
    // The merged settings once both sides' arrived.
    virtual bool TakeMatchSettings(MatchSettings* /*out*/) { return false; }
    virtual void UpdateDelay(int /*delay*/) {}
    virtual void SetPeerScene(uint8_t /*scene*/) {}
    // The scene the peer last reported (3 once it is back in the selection); 255 for none.
    virtual uint8_t GetPeerScene() { return 255; }
    // The current local input source goes back to the device bound by BindLocalPlayer.
    virtual void RestoreLocalInput() {}
    // A spectator asks the host for the match's input words.
    virtual void RequestReplayInputs() {}
    // The input log takes the words the battle recorded since the last call; spectators
    // below this node are served from it.
    virtual void CollectRecordedInputs() {}
    // The finished battle's end in the input log: taken once, at the log's length then.
    virtual void MarkBattleEnd() {}
    // A spectator's replay of the match it watched, when the replay setting allows; false
    // when nothing was written.
    virtual bool SaveReplayFromInputLog() { return false; }
    // The replay-saving setting (ConfigData::replaySaving).
    virtual void SetReplaySaving(int /*setting*/) {}
    // Where the joining side's deck comes from: (character, deck slot).
    using DeckSource = std::function<std::deque<uint16_t>(uint32_t character, uint8_t slot)>;
    virtual void SetDeckSource(DeckSource /*source*/) {}
};

// Builds a host (true) or client session; null when it cannot.
using NetworkSessionFactory = std::function<INetworkSession*(bool host)>;
void SetNetworkSessionFactory(NetworkSessionFactory factory);

// The live session, null when the game is not networked.
INetworkSession* GetNetworkSession();
INetworkSession* CreateNetworkServer();
INetworkSession* CreateNetworkClient();
// Closes and deletes the session, if any.
void DeleteNetworkSession();
