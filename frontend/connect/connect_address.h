#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

#include "frontend/playerdata/config_data.h"

// What the connect menu reads an address from: typed octets, "address.txt", the history and
// the clipboard, and where it keeps the addresses it reached.

constexpr uint16_t kDefaultNetworkPort = 10800;
constexpr size_t kAddressFileLines = 16;
constexpr size_t kConnectionHistoryEntries = 5;

// An address to connect to: the host text and the port as entered (the transport takes its
// low 16 bits, so 70000 reaches 4464).
struct ConnectAddress {
    std::string host;
    int32_t port = kDefaultNetworkPort;
};

// "host:port": split at the first ':'; the port is the leading decimal number after it (0
// when the text after it has none); no ':', or nothing after it, gives port 10800.
ConnectAddress ParseHostPort(std::string_view text);

// The non-empty lines of "address.txt" (CR and/or LF separated), at most the first 16;
// false when the file is missing or holds no line.
bool ReadAddressFile(const std::string& path, std::deque<std::string>* entries);

// The clipboard's text when the whole of it reads "d.d.d.d:port" (1 to 3 digits each, 1 to 5
// for the port); false otherwise.
bool MatchClipboardAddress(const std::string& text, ConnectAddress* address);

// Whether each octet is 0 to 255: the menu lets 0 to 999 be typed, and refuses to send
// anything else.
bool IsValidIpv4(const uint16_t octets[4]);
bool IsValidIpv4(std::string_view dotted);
std::string FormatOctets(const uint16_t octets[4]);

// "host:port" goes first; an equal entry is removed, and the history keeps five.
void AddToConnectionHistory(ConnectionHistory* history, const ConnectAddress& address);

// The local port a joining node binds: "configex482.ini" section network, key clientport,
// taken as 16 bits (a missing key gives 65535); 0 (any free port) without the file.
uint16_t ReadClientPort(const std::string& iniPath);
