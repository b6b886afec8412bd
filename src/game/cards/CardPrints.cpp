#include "game/cards/CardPrints.h"

#include <algorithm>

#include "engine/render/Texture.h"

namespace {

// About 64 MB with mipmaps: some ninety album cards.
constexpr size_t kSharedPixelBudget = 12'000'000;

size_t PixelsOf(const Texture& texture) { return size_t(texture.Width()) * size_t(texture.Height()); }

}  // namespace

CardPrints& CardPrints::Shared() {
    static CardPrints prints(kSharedPixelBudget);
    return prints;
}

TexturePtr CardPrints::Get(size_t key, const std::function<TexturePtr()>& print) {
    Entry& entry = m_Entries[key];
    entry.lastUse = ++m_Clock;
    if (entry.texture) return entry.texture;

    entry.texture = print();
    m_PixelCount += PixelsOf(*entry.texture);
    while (m_PixelCount > m_PixelBudget && m_Entries.size() > 1) DropOldest();
    return entry.texture;
}

void CardPrints::DropOldest() {
    const auto oldest = std::ranges::min_element(m_Entries, {}, [](const auto& pair) { return pair.second.lastUse; });
    m_PixelCount -= PixelsOf(*oldest->second.texture);
    m_Entries.erase(oldest);
}
