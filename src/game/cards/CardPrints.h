#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <utility>

#include "engine/render/RenderFwd.h"

/// Printed card faces, shared by equal cards. When they outgrow the budget, those not seen for longest are dropped.
class CardPrints {
public:
    explicit CardPrints(size_t pixelBudget) : m_PixelBudget(pixelBudget) {}

    static CardPrints& Shared();

    TexturePtr Get(size_t key, const std::function<TexturePtr()>& print);
    /// Null when it has not been printed.
    TexturePtr Find(size_t key);
    /// True once in each frame: a page of new cards is printed over several frames, not in one long one.
    bool TakeTurn(int64_t frame) { return std::exchange(m_LastTurn, frame) != frame; }
    size_t PixelCount() const { return m_PixelCount; }

private:
    struct Entry {
        TexturePtr texture;
        uint64_t lastUse = 0;
    };

    bool DropOldest();

    std::unordered_map<size_t, Entry> m_Entries;
    size_t m_PixelBudget;
    size_t m_PixelCount = 0;
    uint64_t m_Clock = 0;
    int64_t m_LastTurn = -1;
};
