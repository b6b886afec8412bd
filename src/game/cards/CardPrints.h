#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>

#include "engine/render/RenderFwd.h"

/// Printed card faces, shared by equal cards. A print is prepared over several frames, within their time for pictures,
/// and is given out once it is ready. When they outgrow the budget, those not seen for longest are dropped.
class CardPrints {
public:
    explicit CardPrints(size_t pixelBudget) : m_PixelBudget(pixelBudget) {}

    static CardPrints& Shared();

    /// Null while it is still being prepared.
    TexturePtr Get(size_t key, const std::function<TexturePtr()>& print);
    /// Null when it has not been printed, or is not ready.
    TexturePtr Find(size_t key);
    size_t PixelCount() const { return m_PixelCount; }

private:
    struct Entry {
        TexturePtr texture;
        uint64_t lastUse = 0;
        bool isReady = false;
    };

    bool DropOldest();

    std::unordered_map<size_t, Entry> m_Entries;
    size_t m_PixelBudget;
    size_t m_PixelCount = 0;
    uint64_t m_Clock = 0;
};
