#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "game/persistence/ArtSlot.h"
#include "game/persistence/CardEnums.h"
#include "game/persistence/EMonsterType.h"

struct Stats {
    int HP = 0;
    int Strength = 0;
    int Magic = 0;
    int Vitality = 0;
    int Spirit = 0;
    int Speed = 0;

    void DeepCopy(const Stats& other) { *this = other; }
    void Difference(const Stats& other);
    void UpdateStatBasedOnLevel(int level);
    int GetStatAmount(int index) const;
    static int GetStatMultiplied(int amount);
    static std::string GetStatName(int index);
};

// What a monster's picture is composed from. docs/CONTENT.md lists the body plans.
struct MonsterLook {
    std::string bodyPlan;               // "quadruped", "bird", "mech", ...
    std::string subject;                // what it is, in a word: "pig", "crow", "axe"
    std::vector<std::string> features;  // "tusks", "crown", ...; a later stage keeps those of the earlier ones
    Color mainColor;
    Color accentColor;
    EMonsterType family = EMonsterType::None;  // the first stage of its evolution line
    int stage = 0;                             // 0 for the first stage
};

struct MonsterData {
    std::string Name;  // the same in every language
    std::string ArtistName;
    std::string Description;  // a term with "XXX", "YYY" and "ZZZ" in the places of EffectAmount
    Vec3 EffectAmount{0};
    EElementIndex ElementIndex = EElementIndex::Fire;
    ERarity Rarity = ERarity::Common;
    EMonsterType MonsterType = EMonsterType::None;
    EMonsterType PreviousEvolution = EMonsterType::None;
    std::vector<EMonsterRole> Roles;
    Stats BaseStats;
    MonsterLook Look;
    ArtSlot<Sprite> Icon;
    ArtSlot<Sprite> GhostIcon;

    std::string GetName() const { return Name; }
    std::string GetArtistName() const { return "Illus. " + ArtistName; }
    std::string GetDescription() const;
    std::string GetRarityName() const;
    std::string GetElementName() const;
    std::string GetRoleName() const;
    Sprite GetIcon(ECardExpansionType expansion) const;  // empty while a downloaded picture is on its way
};

// How one expansion rolls its packs and lays out its card faces.
struct CardUISetting {
    ECardExpansionType expansionType = ECardExpansionType::Dedazive;
    bool openPackCanUseRarity = false, openPackCanHaveDuplicate = false;
    bool showName = false, showNameFullArt = false, showNumber = false, showRarity = false, showEdition = false;
    bool showStat1 = false, showStat2 = false, showStat3 = false, showStat4 = false, fullArtShowStat1 = false;
    Vec3 namePosOffset{0}, numberPosOffset{0}, editionPosOffset{0}, famePosOffset{0}, fameScaleOffset{0};
    Vec3 monsterImagePosOffset{0}, monsterImageScaleOffset{0}, artworkImagePosOffset{0};
    Vec3 stat1PosOffset{0}, stat1ScaleOffset{0};
    Vec3 fullArtMonsterImagePosOffset{0}, fullArtMonsterImageScaleOffset{0}, fullArtArtworkImagePosOffset{0};
    Vec3 fullArtNamePosOffset{0}, fullArtFamePosOffset{0}, fullArtFameScaleOffset{0}, fullArtBGMaskScaleOffset{0};
};

struct MonsterDataAsset {
    // Collection order. A card's save index comes from its position here: append only.
    std::vector<EMonsterType> m_ShownMonsterList;  // Dedazive and Destiny
    std::vector<EMonsterType> m_ShownGhostMonsterList, m_ShownRuduvevList, m_ShownZededevOZUList, m_ShownRazAveList;

    std::vector<MonsterData> m_DataList, m_RuduvevDataList, m_ZededevOZUDataList, m_RazAveDataList;
    std::vector<MonsterData> m_SpecialCardImageList;

    std::vector<Color> m_RarityColor;                                           // by ERarity
    std::vector<ArtSlot<Sprite>> m_CardBorderList;                              // by ERarity
    std::vector<ArtSlot<Sprite>> m_CardBGList, m_CardFrontImageList;            // by EElementIndex
    std::vector<ArtSlot<Sprite>> m_CardBackImageList, m_CardFoilMaskImageList;  // by ECardExpansionType
    std::vector<CardUISetting> m_CardUISettingList;                             // by ECardExpansionType
    std::vector<ArtSlot<Sprite>> m_DedaziveImageList;

    // The base monster with that EMonsterType name, else the first.
    const MonsterData& GetMonsterData(std::string_view monsterTypeName) const;
    Color GetRarityColor(ERarity rarity) const;
    Sprite GetCardBorderSprite(ERarity rarity) const;
    Sprite GetCardBGSprite(EElementIndex element) const;
    Sprite GetCardFrontSprite(EElementIndex element) const;
    Sprite GetCardBackSprite(ECardExpansionType expansion) const;
    Sprite GetCardFoilMaskSprite(ECardExpansionType expansion) const;
};
