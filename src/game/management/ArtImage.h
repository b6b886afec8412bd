#pragma once

#include "engine/ui/Image.h"
#include "game/persistence/ArtSlot.h"

/// A picture from the content tables that is made only when it is first painted, so that a long list pays for the rows
/// in view and no others.
class ArtImage : public Image {
public:
    void Show(const ArtSlot<Sprite>& art) { m_Art = &art; }
    void ShowSameAs(const ArtImage& other) { m_Art = other.m_Art; }

    void Paint(Painter& painter) override {
        SetSprite(m_Art ? m_Art->Get() : Sprite());
        Image::Paint(painter);
    }

private:
    const ArtSlot<Sprite>* m_Art = nullptr;
};
