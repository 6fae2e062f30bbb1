// The two name plates: each name in its own gradient, long names smaller.
#include <gtest/gtest.h>

#include <cstring>

#include "devtools/net/memory_link.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_manager.h"
#include "net/network_client.h"
#include "support/offscreen_renderer.h"

namespace {

using NameSpritesTest = OffscreenRendererTest;

// The lit rows of a plate drawn at (x, y), and the colour of the last lit row's brightest
// pixel (the bottom of the gradient).
struct Lit {
    int top = -1;
    int bottom = -1;
    uint32_t lowestColour = 0;
};

Lit FindLit(const std::vector<uint32_t>& pixels, int x, int y) {
    Lit lit;
    for (int row = y; row < y + 32; ++row) {
        uint32_t brightest = 0;
        int brightness = 0;
        for (int column = x; column < x + 128; ++column) {
            const uint32_t colour =
                pixels[static_cast<size_t>(row) * 640 + static_cast<size_t>(column)];
            const int sum = ((colour >> 16) & 0xFF) + ((colour >> 8) & 0xFF) + (colour & 0xFF);
            if (sum > brightness) {
                brightness = sum;
                brightest = colour;
            }
        }
        if (brightness < 300) continue;
        if (lit.top < 0) lit.top = row;
        lit.bottom = row;
        lit.lowestColour = brightest;
    }
    return lit;
}

uint8_t Channel(uint32_t colour, int shift) {
    return static_cast<uint8_t>(colour >> shift);
}

TEST_F(NameSpritesTest, HostAndClientNamesHaveTheirGradientsAndLongNamesShrink) {
    MemoryLink link;
    CNetworkClient client(&link);
    uint8_t reply[kJoinReplyBlockSize] = {};
    std::memcpy(reply, "HANA", 4);
    std::memcpy(reply + 32, "KIRI", 4);
    client.OnJoinAccepted(16, reply, sizeof(reply));
    client.CreateNameSprites();
    MemoryLink longLink;
    CNetworkClient longNames(&longLink);
    std::memcpy(reply, "HHHHHHHHHHHHHHHHHHHHHHHHHHHHHH", 30);
    longNames.OnJoinAccepted(16, reply, sizeof(reply));
    longNames.CreateNameSprites();

    ASSERT_TRUE(GetRenderer()->BeginScene());
    GetRenderer()->Clear();
    client.GetNameSprite(0)->Draw(20, 20);
    client.GetNameSprite(1)->Draw(20, 100);
    longNames.GetNameSprite(0)->Draw(300, 20);
    GetRenderer()->EndScene();
    const std::vector<uint32_t> pixels = ReadBack();

    const Lit host = FindLit(pixels, 20, 20);
    const Lit guest = FindLit(pixels, 20, 100);
    const Lit longHost = FindLit(pixels, 300, 20);
    ASSERT_GE(host.top, 0);
    ASSERT_GE(guest.top, 0);
    ASSERT_GE(longHost.top, 0);
    // The host's name fades from pink to cyan: its bottom is bluer and greener than red.
    EXPECT_GT(Channel(host.lowestColour, 0), Channel(host.lowestColour, 16));
    EXPECT_GT(Channel(host.lowestColour, 8), Channel(host.lowestColour, 16));
    // The client's from white to green.
    EXPECT_GT(Channel(guest.lowestColour, 8), Channel(guest.lowestColour, 16));
    EXPECT_GT(Channel(guest.lowestColour, 8), Channel(guest.lowestColour, 0));
    // Thirty characters are drawn smaller than four; the host's plate shows 16 rows only.
    EXPECT_LT(longHost.bottom - longHost.top, host.bottom - host.top);
    EXPECT_LT(host.bottom, 20 + 16);

    client.ReleaseNameSprites();
    longNames.ReleaseNameSprites();
}

}  // namespace
