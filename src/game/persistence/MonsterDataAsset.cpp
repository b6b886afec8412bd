/*
 * Calculates monster stats, builds the texts shown for a monster and picks its pictures and
 * colours. The stat functions share one table of member pointers, and the texts pass through Tr as
 * they are asked for, so no translated text is stored. Lookups by enum use its value as the list
 * position and give an empty result where there is no entry.
 */
#include "game/persistence/MonsterDataAsset.h"

#include "engine/core/Strings.h"
#include "engine/platform/Locale.h"
#include "game/cards/LoadStreamTexture.h"
#include "game/persistence/ListLookup.h"

#include <fmt/core.h>

namespace {

// The order must match kStatNames, since one index is used for both: 1 is Strength in each. A stat
// missing here would neither grow with the level nor be subtracted.
constexpr int Stats::*kStats[] = {&Stats::HP,       &Stats::Strength, &Stats::Magic,
                                  &Stats::Vitality, &Stats::Spirit,   &Stats::Speed};
constexpr const char* kStatNames[] = {"HP", "Strength", "Magic", "Vitality", "Spirit", "Speed"};

std::string RoleText(EMonsterRole role) {
    switch (role) {
        case EMonsterRole::AllRounder: return Tr("All Rounder");
        case EMonsterRole::MagicalAttacker: return Tr("Magical Attacker");
        case EMonsterRole::PhysicalAttacker: return Tr("Physical Attacker");
        // Roles of a single word use their enum name as the term to translate.
        default: return Tr(EnumName(role));
    }
}

// Counts characters, not bytes: UTF-8 continuation bytes have 10 as their top bits and are
// skipped, so a two-byte "é" counts once.
auto CharacterCount(std::string_view utf8) {
    return std::ranges::count_if(utf8, [](char byte) { return (byte & 0xC0) != 0x80; });
}

}  // namespace

void Stats::Difference(const Stats& other) {
    for (const auto stat : kStats) this->*stat -= other.*stat;
}

void Stats::UpdateStatBasedOnLevel(int level) {
    for (int i = 1; i < level; ++i) {
        // Taken before HP is multiplied. HP 105 gives 2 extra, grows to 116 and ends the level at
        // 118. Rounding up at each level is why this is a loop and not a single power; level 1
        // changes nothing.
        const int extraHp = CeilToInt(static_cast<float>(HP) * 0.01f);
        for (const auto stat : kStats) this->*stat = GetStatMultiplied(this->*stat);
        HP += extraHp;
    }
}

int Stats::GetStatAmount(int index) const { return IsIndexOf(kStats, index) ? this->*kStats[index] : 0; }
int Stats::GetStatMultiplied(int amount) { return CeilToInt(static_cast<float>(amount) * 1.1f); }
std::string Stats::GetStatName(int index) { return IsIndexOf(kStatNames, index) ? Tr(kStatNames[index]) : ""; }

std::string MonsterData::GetDescription() const {
    if (Description.empty()) return Tr("No effect");
    std::string text = Tr(Description, fmt::format("{}", EffectAmount.x));
    // Replaced after the translation, so every translated text has to keep these placeholders.
    text = Replace(text, "YYY", fmt::format("{}", EffectAmount.y));
    return Replace(text, "ZZZ", fmt::format("{}", EffectAmount.z));
}

std::string MonsterData::GetRarityName() const { return Tr(EnumName(Rarity)); }
std::string MonsterData::GetElementName() const { return Tr(EnumName(ElementIndex)); }

std::string MonsterData::GetRoleName() const {
    constexpr int kTooLongForALine = 28;
    std::string joined;
    for (const EMonsterRole role : Roles) joined += (joined.empty() ? "" : ", ") + RoleText(role);
    // "Magical Attacker, Physical Attacker" has 35 characters, so only the first role is shown.
    // Without roles the text is empty and short enough, so front() is never called on an empty
    // list.
    return CharacterCount(joined) < kTooLongForALine ? joined : RoleText(Roles.front());
}

Sprite MonsterData::GetIcon(ECardExpansionType expansion) const {
    // Ghost cards return their own slot even when it is empty, with no lookup by name.
    if (expansion == ECardExpansionType::Ghost) return GhostIcon;
    if (Icon.Get()) return Icon;
    const std::string_view set = expansion == ECardExpansionType::None ? "Special" : EnumName(expansion);
    // Reached only while the slot is empty. The name joins set and monster, with "Special"
    // standing in for None.
    return LoadStreamTexture::GetImage(fmt::format("{}_{}", set, EnumName(MonsterType)));
}

const MonsterData& MonsterDataAsset::GetMonsterData(std::string_view monsterTypeName) const {
    // A name that can't be parsed becomes None and is then searched for like any other type. Only
    // the base list is searched, and if that is empty the result is an empty record.
    const EMonsterType type = ParseEnum<EMonsterType>(monsterTypeName).value_or(EMonsterType::None);
    const MonsterData* monster = FirstWith(m_DataList, &MonsterData::MonsterType, type);
    return monster ? *monster : EntryOrEmpty(m_DataList, 0);
}

Color MonsterDataAsset::GetRarityColor(ERarity rarity) const { return EntryOrEmpty(m_RarityColor, rarity); }
Sprite MonsterDataAsset::GetCardBorderSprite(ERarity rarity) const { return EntryOrEmpty(m_CardBorderList, rarity); }
Sprite MonsterDataAsset::GetCardBGSprite(EElementIndex element) const { return EntryOrEmpty(m_CardBGList, element); }
Sprite MonsterDataAsset::GetCardFrontSprite(EElementIndex element) const {
    return EntryOrEmpty(m_CardFrontImageList, element);
}
Sprite MonsterDataAsset::GetCardBackSprite(ECardExpansionType expansion) const {
    return EntryOrEmpty(m_CardBackImageList, expansion);
}
Sprite MonsterDataAsset::GetCardFoilMaskSprite(ECardExpansionType expansion) const {
    return EntryOrEmpty(m_CardFoilMaskImageList, expansion);
}
