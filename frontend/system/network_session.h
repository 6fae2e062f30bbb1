#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "battle/player_settings.h"

class CInputManager;
class CInputManagerEx;
class CSprite;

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
