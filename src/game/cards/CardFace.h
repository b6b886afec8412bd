#pragma once

#include <array>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

/// In metres. A card's origin is its centre, and its front faces -z.
inline constexpr Vec2 kCardSize{0.08f, 0.112f};

/// Everything that is printed on the front of one card. Empty sprites and texts are left out.
struct CardFace {
    enum class Layout { Normal, FullArt, GhostWhite, GhostBlack, Special, AncientArtifact };

    /// How an expansion moves and scales one piece from its usual place, y up, on a card that is 500 units wide.
    struct Nudge {
        Vec2 offset{0};
        Vec2 scale{1};
    };
    struct Text {
        std::string text;
        Nudge nudge;
    };

    Layout m_Layout = Layout::Normal;

    Sprite m_MonsterImage;
    Sprite m_FullArtBGImage;  // the scenery, of which a normal card shows a window
    Sprite m_CardBGImage;     // the frame
    Sprite m_CardBorderImage;
    Sprite m_RarityImage;
    Sprite m_EvoPreviousStageIcon;
    Nudge m_MonsterMask;
    Nudge m_Artwork;
    Nudge m_FullArtBGImageMask;

    Text m_MonsterNameText, m_NumberText, m_FirstEditionText, m_FameText;
    std::array<Text, 4> m_StatTexts;  // strength, vitality, spirit, magic
    std::string m_DescriptionText, m_ChampionText, m_RarityText, m_ArtistText;
    std::string m_EvoBasicText, m_EvoPreviousStageNameText;
};
