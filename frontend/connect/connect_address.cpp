/*
 * Turns address text from the clipboard, a file or typed octets into a host and port, and formats
 * addresses back into text. Parsing and validation are separate: ParseHostPort accepts nearly
 * anything, the clipboard pattern checks only the shape, and IsValidIpv4 checks the octet range,
 * so a caller that needs a real IPv4 address must ask for that itself. The functions keep no
 * addresses between calls; lists and history belong to the caller.
 */
#include "frontend/connect/connect_address.h"

#include <algorithm>
#include <boost/regex.hpp>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/io/ini_file.h"

ConnectAddress ParseHostPort(std::string_view text) {
    ConnectAddress address;
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos) {
        address.host = std::string(text);
        return address;
    }
    address.host = std::string(text.substr(0, colon));
    // "host:" alone keeps the default port; text without digits after the colon gives 0.
    if (colon + 1 == text.size()) return address;
    // The remainder keeps at most eight digits, so the result fits int32_t: 123456789 becomes
    // 23456789.
    int64_t port = 0;
    for (size_t at = colon + 1; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
        // Beyond 16 bits only the low bits reach the transport; keep the number from growing.
        port = (port * 10 + (text[at] - '0')) % 100000000;
    }
    address.port = static_cast<int32_t>(port);
    return address;
}

bool ReadAddressFile(const std::string& path, std::deque<std::string>* entries) {
    entries->clear();
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    std::string line;
    char c = 0;
    // Skipping empty lines lets CR LF count as a single break. Once the list is full, later lines
    // are read but dropped.
    auto flush = [&] {
        if (!line.empty() && entries->size() < kAddressFileLines) entries->push_back(line);
        line.clear();
    };
    while (file.get(c)) {
        if (c == '\r' || c == '\n') {
            flush();
        } else {
            line.push_back(c);
        }
    }
    // The last line may end without a line break, so it is still pending here.
    flush();
    return !entries->empty();
}

bool MatchClipboardAddress(const std::string& text, ConnectAddress* address) {
    static const boost::regex pattern(R"((\d{1,3})\.(\d{1,3})\.(\d{1,3})\.(\d{1,3})\:(\d{1,5}))");
    if (!boost::regex_match(text, pattern)) return false;
    *address = ParseHostPort(text);
    return true;
}

bool IsValidIpv4(const uint16_t octets[4]) {
    return std::all_of(octets, octets + 4, [](uint16_t octet) { return octet <= 255; });
}

bool IsValidIpv4(std::string_view dotted) {
    uint16_t octets[4] = {};
    size_t at = 0;
    for (int i = 0; i < 4; ++i) {
        size_t digits = 0;
        uint32_t value = 0;
        // Up to four digits are read so that "1234" is caught by the digits > 3 test; the cap also
        // keeps value from overflowing.
        while (at < dotted.size() && dotted[at] >= '0' && dotted[at] <= '9' && digits < 4) {
            value = value * 10 + static_cast<uint32_t>(dotted[at++] - '0');
            ++digits;
        }
        if (digits == 0 || digits > 3 || value > 255) return false;
        octets[i] = static_cast<uint16_t>(value);
        if (i < 3 && (at >= dotted.size() || dotted[at++] != '.')) return false;
    }
    // Text left over after the fourth octet, such as a port, makes the address invalid.
    return at == dotted.size() && IsValidIpv4(octets);
}

std::string FormatOctets(const uint16_t octets[4]) {
    // Four uint16_t values take at most 23 characters with their dots, so 32 bytes are enough even
    // for octets out of range.
    char text[32];
    std::snprintf(text, sizeof(text), "%d.%d.%d.%d", octets[0], octets[1], octets[2], octets[3]);
    return text;
}

void AddToConnectionHistory(ConnectionHistory* history, const ConnectAddress& address) {
    const std::string entry = address.host + ":" + std::to_string(address.port);
    // Removing the equal entry first moves a repeated address to the front instead of listing it
    // twice. The comparison is on the exact text.
    history->erase(std::remove(history->begin(), history->end(), entry), history->end());
    history->push_front(entry);
    while (history->size() > kConnectionHistoryEntries) history->pop_back();
}

uint16_t ReadClientPort(const std::string& iniPath) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(iniPath, error)) return 0;
    return static_cast<uint16_t>(GetIniInt(iniPath, "network", "clientport"));
}
