/*
 * Owns the one live netplay session, built by whatever factory was installed. Creating a session
 * of either kind first closes and deletes the previous one, so a pointer kept from
 * GetNetworkSession goes stale then.
 */
#include "frontend/system/network_session.h"

#include <utility>

namespace {

NetworkSessionFactory factory;
INetworkSession* session = nullptr;

INetworkSession* Create(bool host) {
    DeleteNetworkSession();
    session = factory ? factory(host) : nullptr;
    return session;
}

}  // namespace

void SetNetworkSessionFactory(NetworkSessionFactory value) {
    factory = std::move(value);
}

INetworkSession* GetNetworkSession() {
    return session;
}

INetworkSession* CreateNetworkServer() {
    return Create(true);
}

INetworkSession* CreateNetworkClient() {
    return Create(false);
}

void DeleteNetworkSession() {
    if (!session) return;
    session->Close();
    delete session;
    session = nullptr;
}
