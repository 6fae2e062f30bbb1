// The two players' name plates: each name rendered once into a 128 x 32 texture.
#include <algorithm>
#include <cstring>

#include "engine/render/texture_manager.h"
#include "engine/text/text_renderer.h"
#include "net/network_base.h"

namespace {

constexpr int kNameTextureWidth = 128;
constexpr int kNameTextureHeight = 32;
constexpr int kHostNameSpriteHeight = 16;
constexpr int kNameFontHeight = 14;

// How a player's name is drawn: its gradient, and from which length on it shrinks.
struct NameLook {
    uint8_t top[3];
    uint8_t bottom[3];
    int shrinkFrom;
};
constexpr NameLook kNameLooks[2] = {
    {{255, 160, 255}, {160, 255, 255}, 16},
    {{255, 255, 255}, {128, 255, 128}, 15},
};

TextStyle NameStyle(const NameLook& look, size_t length) {
    // Long names get a smaller font, half of that reduction as extra line spacing.
    const int reduction = std::max(0, (static_cast<int>(length) - look.shrinkFrom) / 2);
    TextStyle style;
    std::memcpy(style.face, kInterfaceFontFace, sizeof(kInterfaceFontFace));
    style.red_top = look.top[0];
    style.green_top = look.top[1];
    style.blue_top = look.top[2];
    style.red_bottom = look.bottom[0];
    style.green_bottom = look.bottom[1];
    style.blue_bottom = look.bottom[2];
    style.height = kNameFontHeight - reduction;
    style.weight = 300;
    style.edge = 1;
    style.start_y = 2;
    style.line_spacing = reduction / 2;
    return style;
}

}  // namespace

void CNetworkBase::CreateNameSprites() {
    ReleaseNameSprites();
    for (int player = 0; player < 2; ++player) {
        const std::string name = GetPlayerName(player);
        CTextRenderer renderer;
        renderer.SetStyle(NameStyle(kNameLooks[player], name.size()));
        GetTextureManager()->CreateTextTexture(&nameTextures_[player], name.c_str(), &renderer,
                                               kNameTextureWidth, kNameTextureHeight, nullptr,
                                               nullptr);
        const int height = player == 0 ? kHostNameSpriteHeight : kNameTextureHeight;
        nameSprites_[player].SetupTopLeft(nameTextures_[player], 0, 0, kNameTextureWidth, height);
    }
}

void CNetworkBase::ReleaseNameSprites() {
    for (TextureHandle& texture : nameTextures_) {
        if (texture != 0) GetTextureManager()->ReleaseTexture(texture);
        texture = 0;
    }
}
