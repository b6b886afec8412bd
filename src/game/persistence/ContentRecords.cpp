/*
 * Turns the text keys in content records into translated text through Tr, and builds random names
 * from the word lists of TextDataAsset.
 */
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/platform/Locale.h"
#include "game/persistence/ShelfDataAsset.h"
#include "game/persistence/StockItemDataAsset.h"
#include "game/persistence/TextDataAsset.h"

namespace {

// The empty record has no term.
std::string TrOrEmpty(const std::string& term) { return term.empty() ? term : Tr(term); }

// An empty list adds nothing to a name, and Random::Pick never sees it.
std::string RandomWord(const std::vector<std::string>& words) { return words.empty() ? "" : Random::Pick(words); }
bool Chance(int percent) { return Random::Int(0, 100) < percent; }

}  // namespace

std::string ItemData::GetName() const { return TrOrEmpty(name); }
std::string GameEventData::GetName() const { return TrOrEmpty(name); }
std::string ObjectData::GetName() const { return TrOrEmpty(name); }
std::string FurniturePurchaseData::GetName() const { return TrOrEmpty(name); }
std::string FurniturePurchaseData::GetDescription() const { return TrOrEmpty(description); }
std::string PriceChangeTypeText::GetName(bool isIncrease) const {
    return Tr(name, isIncrease ? Tr("increase") : Tr("decrease"));
}

std::string TextDataAsset::GetRandomName() const {
    // Draws from -4 to 1 all become 1, so a single extra word is the commonest outcome.
    const int extraWordCount = std::max(Random::Int(-4, 4), 1);
    const bool hasNumber = Chance(15);
    const bool hasPrefix = Chance(15);
    const auto eitherList = [this] { return Random::Int(0, 2) == 0 ? &m_RandomName2 : &m_RandomName3; };
    // The first list always gives the first word after any prefix; the extra words and the prefix
    // come from either of the other two.
    std::vector lists = {&m_RandomName1};
    for (int i = 0; i < extraWordCount; ++i) lists.push_back(eitherList());

    const std::string number = hasNumber ? std::to_string(Random::Int(0, 10000)) : "";
    std::string name = hasPrefix ? RandomWord(*eitherList()) : "";
    for (const auto* list : lists) name += RandomWord(*list);
    name += number;
    // Only an ASCII small letter is raised, so a digit, a capital or the first byte of a
    // multi-byte character stays as it is.
    if (!name.empty() && name[0] >= 'a' && name[0] <= 'z' && Chance(30)) name[0] += 'A' - 'a';
    return name;
}
