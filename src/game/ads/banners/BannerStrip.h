#pragma once

#include "engine/ui/Widget.h"

/// On a banner at the top of the screen.
class BannerStrip : public Component {
public:
    /// Of the tallest one that is shown.
    static float Height() {
        float height = 0;
        for (const BannerStrip* strip : shown) height = std::max(height, strip->GetNode().Get<Widget>()->GetSize().y);
        return height;
    }

private:
    void WhenEnabled() override { shown.push_back(this); }
    void WhenDisabled() override { std::erase(shown, this); }

    static inline std::vector<const BannerStrip*> shown;
};

/// Makes its widget fill the screen below the banners.
class BelowBanners : public Component {
    void LateUpdate() override {
        const float height = BannerStrip::Height();
        if (std::exchange(m_Top, height) != height) GetNode().Get<Widget>()->Fill({0, height, 0, 0});
    }

    float m_Top = 0;
};

/// Keeps a window that stands in a `BelowBanners` no taller than `tallest` less the banners, so that it keeps its
/// margins.
class ShorterBelowBanners : public Component {
public:
    explicit ShorterBelowBanners(float tallest) : m_Tallest(tallest) {}

private:
    void WhenCreated() override { m_Height = GetNode().Get<Widget>()->SizeDelta().y; }
    void LateUpdate() override {
        const float banners = BannerStrip::Height();
        if (std::exchange(m_Banners, banners) == banners) return;
        GetNode().Get<Widget>()->Height(std::min(m_Height, m_Tallest - banners));
    }

    float m_Tallest;
    float m_Height = 0;
    float m_Banners = 0;
};
