#include "game/cards/CardPrints.h"

#include <algorithm>

#include "engine/render/Texture.h"

namespace {

// About 21 MB with mipmaps: some thirty album cards. Those that are shown, as on the album's open pages, stay anyway.
constexpr size_t kSharedPixelBudget = 4'000'000;

size_t PixelsOf(const Texture& texture) { return size_t(texture.Width()) * size_t(texture.Height()); }

}  // namespace

CardPrints& CardPrints::Shared() {
    static CardPrints prints(kSharedPixelBudget);
    return prints;
}

TexturePtr CardPrints::Find(size_t key) {
    const auto found = m_Entries.find(key);
    if (found == m_Entries.end() || !found->second.isReady) return nullptr;
    found->second.lastUse = ++m_Clock;
    return found->second.texture;
}

TexturePtr CardPrints::Get(size_t key, const std::function<TexturePtr()>& print) {
    auto found = m_Entries.find(key);
    if (found == m_Entries.end()) {
        const TexturePtr texture = print();
        m_PixelCount += PixelsOf(*texture);
        while (m_PixelCount > m_PixelBudget && DropOldest()) continue;
        found = m_Entries.emplace(key, Entry{texture}).first;
    }
    Entry& entry = found->second;
    entry.lastUse = ++m_Clock;
    entry.isReady = entry.isReady || entry.texture->Prepare();
    return entry.isReady ? entry.texture : nullptr;
}

// One that a card still shows would only be printed again in the next frame.
bool CardPrints::DropOldest() {
    const auto isShown = [](const Entry& entry) { return entry.texture.use_count() > 1; };
    const auto oldest = std::ranges::min_element(
        m_Entries, {}, [&](const auto& pair) { return std::pair(isShown(pair.second), pair.second.lastUse); });
    if (isShown(oldest->second)) return false;
    m_PixelCount -= PixelsOf(*oldest->second.texture);
    m_Entries.erase(oldest);
    return true;
}
