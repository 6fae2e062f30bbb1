/*
 * Exercises the address helpers with tables of text and expected results, from splitting a host
 * and port to validating octets, keeping the history and reading an ini port. The file tests write
 * each case into a temporary directory and read it back, so a later case replaces the file of the
 * one before. Failures carry the input text or the case name, which tells the rows of a table
 * apart.
 */
#include "frontend/connect/connect_address.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace {

TEST(ConnectAddress, HostAndPortAreSplitAtTheFirstColon) {
    struct Case {
        const char* text;
        const char* host;
        // Wider than a port on purpose: 70000 survives the parsing and is cut to 16 bits only by a
        // cast, 70000 - 65536 = 4464.
        int32_t port;
    };
    // A missing or empty port becomes 10800, but text that doesn't start with a digit gives 0.
    // Digits count up to the first other character, so "12ab" gives 12 and "1:2" gives 1.
    const Case cases[] = {
        {"192.168.0.2:7000", "192.168.0.2", 7000},
        {"example.org", "example.org", 10800},
        {"example.org:", "example.org", 10800},
        {"example.org:abc", "example.org", 0},
        {"example.org:12ab", "example.org", 12},
        {"a:1:2", "a", 1},
        {"", "", 10800},
        {"10.0.0.1:70000", "10.0.0.1", 70000},  // the transport takes 4464 of it
    };
    for (const Case& test : cases) {
        const ConnectAddress address = ParseHostPort(test.text);
        EXPECT_EQ(address.host, test.host) << test.text;
        EXPECT_EQ(address.port, test.port) << test.text;
    }
    EXPECT_EQ(static_cast<uint16_t>(ParseHostPort("h:70000").port), 4464);
}

TEST(ConnectAddress, TheAddressFileGivesItsFirstSixteenNonEmptyLines) {
    TempDir dir;
    struct Case {
        const char* name;
        std::string text;
        size_t lines;
        const char* first;
        const char* last;
    };
    std::string twenty;
    // Each "\r\n" is two break characters with an empty piece between them. If such pieces counted
    // towards the limit of sixteen, the last entry would come before host16:7016.
    for (int i = 1; i <= 20; ++i)
        twenty += "host" + std::to_string(i) + ":" + std::to_string(7000 + i) + "\r\n";
    const Case cases[] = {
        {"twenty lines", twenty, 16, "host1:7001", "host16:7016"},
        {"mixed ends and blanks", "a\r\rb:1\n\n\nc:2", 3, "a", "c:2"},
        {"one line without an end", "192.168.1.1", 1, "192.168.1.1", "192.168.1.1"},
        {"empty", "", 0, "", ""},
        {"blank lines only", "\r\n\r\n", 0, "", ""},
    };
    for (const Case& test : cases) {
        dir.Write("address.txt", test.text);
        // The leftover entry shows that reading replaces the list instead of adding to it, even
        // when the file holds no lines and the size must be 0.
        std::deque<std::string> entries = {"stale"};
        EXPECT_EQ(ReadAddressFile(dir.File("address.txt"), &entries), test.lines > 0) << test.name;
        // Must stop the test on a mismatch, because front() and back() below are undefined on an
        // empty deque.
        ASSERT_EQ(entries.size(), test.lines) << test.name;
        if (test.lines == 0) continue;
        EXPECT_EQ(entries.front(), test.first) << test.name;
        EXPECT_EQ(entries.back(), test.last) << test.name;
    }
    std::deque<std::string> entries;
    EXPECT_FALSE(ReadAddressFile(dir.File("missing.txt"), &entries));
}

TEST(ConnectAddress, OnlyAWholeAddressAndPortOnTheClipboardIsOffered) {
    struct Case {
        const char* text;
        bool offered;
        bool valid;  // a real IPv4 address the menu may connect to
    };
    const Case cases[] = {
        {"192.168.0.1:10800", true, true},
        {"1.2.3.4:5", true, true},
        {"300.1.1.1:5", true, false},
        {"192.168.0.1", false, false},
        {" 192.168.0.1:10800", false, false},
        {"192.168.0.1:10800\n", false, false},
        {"1.2.3.4:123456", false, false},
        {"1.2.3.4:5x", false, false},
        {"1.2.3:5", false, false},
        {"host.example:5", false, false},
        {"", false, false},
        {"1234.1.1.1:5", false, false},
    };
    for (const Case& test : cases) {
        ConnectAddress address;
        EXPECT_EQ(MatchClipboardAddress(test.text, &address), test.offered) << test.text;
        if (test.offered) {
            EXPECT_EQ(IsValidIpv4(address.host), test.valid) << test.text;
        }
    }
}

TEST(ConnectAddress, TypedOctetsUpTo999AreRefusedUnlessTheyMakeAnAddress) {
    const uint16_t valid[4] = {192, 168, 0, 255};
    const uint16_t tooLarge[4] = {999, 0, 0, 1};
    const uint16_t justOver[4] = {10, 0, 256, 1};
    EXPECT_TRUE(IsValidIpv4(valid));
    EXPECT_FALSE(IsValidIpv4(tooLarge));
    EXPECT_FALSE(IsValidIpv4(justOver));
    EXPECT_EQ(FormatOctets(valid), "192.168.0.255");
    for (const char* text : {"1.2.3", "1.2.3.4.5", "1..2.3", "01.2.3.4x", "a.b.c.d", ""}) {
        EXPECT_FALSE(IsValidIpv4(std::string_view(text))) << text;
    }
}

TEST(ConnectAddress, HistoryKeepsFiveNewestFirstWithoutRepeats) {
    ConnectionHistory history;
    AddToConnectionHistory(&history, {"10.0.0.1", 10800});
    AddToConnectionHistory(&history, {"10.0.0.2", 10800});
    // Adding a known address again moves it to the front, so two entries remain and not three.
    AddToConnectionHistory(&history, {"10.0.0.1", 10800});
    EXPECT_EQ(history, (ConnectionHistory{"10.0.0.1:10800", "10.0.0.2:10800"}));
    for (int i = 3; i <= 7; ++i)
        AddToConnectionHistory(&history, {"10.0.0." + std::to_string(i), 1});
    EXPECT_EQ(history, (ConnectionHistory{"10.0.0.7:1", "10.0.0.6:1", "10.0.0.5:1", "10.0.0.4:1",
                                          "10.0.0.3:1"}));
}

TEST(ConnectAddress, ClientPortComesFromTheIniFileOrIsAnyPort) {
    TempDir dir;
    const std::string ini = dir.File("configex482.ini");
    // No file gives 0, which differs from the 65535 of a file without the key in its [network]
    // section.
    EXPECT_EQ(ReadClientPort(ini), 0);
    struct Case {
        const char* text;
        uint16_t port;
    };
    const Case cases[] = {
        {"[network]\nclientport=7000\n", 7000},
        {"[network]\nclientport=70000\n", 4464},
        {"[network]\n", 65535},
        {"[other]\nclientport=7000\n", 65535},
    };
    for (const Case& test : cases) {
        dir.Write("configex482.ini", test.text);
        EXPECT_EQ(ReadClientPort(ini), test.port) << test.text;
    }
}

}  // namespace
