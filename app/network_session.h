#pragma once

#include <memory>

#include "app/protocol_session.h"

class CNetworkBase;
class CNetworkUDP;

// The front end's network session: the host's or the joining side's protocol object with
// its UDP transport. The connect menu opens the transport; the netplay scenes reach the
// protocol object itself. (The transport's headers stay out of this one: the front end has
// a type of the same name as the transport's join identifier.)
class NetworkSession : public ProtocolSession {
  public:
    explicit NetworkSession(bool host);
    ~NetworkSession() override;

    void Close() override;
    bool OpenHost(uint16_t port, const Identifier& primary, const Identifier* secondary,
                  const std::string& name, bool spectatingAllowed) override;
    bool OpenJoin(uint16_t localPort, const Identifier& primary, const Identifier* secondary,
                  const std::string& host, uint16_t port, bool play,
                  const std::string& name) override;
    int32_t GetLinkState() override;

    CNetworkBase& Protocol() { return *protocol_; }
    CNetworkUDP& Transport() { return *transport_; }

  private:
    std::unique_ptr<CNetworkUDP> transport_;
    std::unique_ptr<CNetworkBase> protocol_;
};

// Installs the factory that makes these sessions; null uninstalls it.
void InstallNetworkSessionFactory(bool install);
