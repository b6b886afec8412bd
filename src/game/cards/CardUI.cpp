/*
 * Turns a card's data into a face, and names the print of that face with a key. SetCardUI wipes
 * the old face, fills a new one by the kind of card and ends in NamePrint; GetPicture later uses
 * the key to fetch the print from the shared CardPrints, which bakes it on first need. While art
 * is missing a loading picture fills in, and the face is built again once the art has loaded or
 * the component is enabled. Sheen and glitter stay out of the print and are answered at drawing
 * time.
 */
#include "game/cards/CardUI.h"

#include <fmt/format.h>

#include "engine/platform/Locale.h"
#include "engine/render/Material.h"
#include "game/cards/CardPrints.h"
#include "game/cards/LoadStreamTexture.h"
#include "game/frame/Events.h"
#include "game/persistence/CPlayerData.h"
#include "game/persistence/InventoryBase.h"
#include "game/persistence/ListLookup.h"

namespace {

constexpr int kFoilNumberOffset = 6;
constexpr float kDarkestOverlay = 0.95f;
/// The faint gleam of the metal borders.
constexpr float kExtraFoilSheen = 0.08f;

constexpr int kSmallPrint = 150, kMediumPrint = 300, kLargePrint = 600;

// The medium print may be stretched by a tenth: 330 pixels across gives 300 and still takes it.
// The small one is given up much earlier, at half its width, so 82 pixels (74.5) take it and 83
// (75.5) do not. Beyond the medium limit, infinity included, comes the large print.
int PrintWidthFor(float pixelHeight) {
    constexpr float kAllowedStretch = 1.1f;
    const float width = pixelHeight * kCardSize.x / kCardSize.y / kAllowedStretch;
    return width <= kSmallPrint / 2 ? kSmallPrint : width <= kMediumPrint ? kMediumPrint : kLargePrint;
}

std::string CollectorNumber(const CardData& card, ECardBorderType border) {
    const int variants = CPlayerData::GetCardAmountPerMonsterType(card.expansionType);
    // The formula counts monsters from 1 and borders from 0. With, say, 12 variants a monster,
    // monster 3 with border 0 gets 0 + 12 * 2 + 1 = 25, printed as 025, and its foil gets 031.
    const int number = int(border) + variants * (int(card.monsterType) - 1) + 1;
    return fmt::format("{:03}", number + (card.isFoil ? kFoilNumberOffset : 0));
}

std::string EditionStamp(ECardBorderType border) {
    switch (border) {
        case ECardBorderType::FirstEdition: return Tr("1st Edition");
        case ECardBorderType::Silver: return Tr("Silver Edition");
        case ECardBorderType::Gold: return Tr("Gold Edition");
        case ECardBorderType::EX: return "EX";
        default: return {};
    }
}

// Scales are given as offsets from 1, so -0.2 becomes 0.8 and a missing one leaves the size alone.
// The z parts are dropped.
CardFace::Nudge Nudged(Vec3 offset, Vec3 scaleOffset = Vec3(0)) { return {Vec2(offset), 1.f + Vec2(scaleOffset)}; }

// A text is hidden by emptying it, so it has to be filled in before this runs.
void Place(CardFace::Text& text, bool isShown, CardFace::Nudge nudge = {}) {
    if (!isShown) text.text.clear();
    text.nudge = nudge;
}

}  // namespace

void CardUI::SetCardUI(const CardData& cardData) {
    m_CardData = cardData;
    m_Face = {};
    m_LacksArt = false;
    m_CardBorderType = cardData.GetCardBorderType();
    m_CardBackImage = InventoryBase::Monsters().GetCardBackSprite(cardData.expansionType);
    m_CardFoilMaskImage = InventoryBase::Monsters().GetCardFoilMaskSprite(cardData.expansionType);

    const bool isSpecial = cardData.monsterType < EMonsterType::None;
    ShowFoilList(cardData.isFoil || isSpecial);
    ShowFoilBlendedList(cardData.isFoil || isSpecial);
    // Judged by the card's own border, before SetFrame can turn it into FullArt.
    m_ExtraFoil = m_CardBorderType >= ECardBorderType::Silver;

    if (isSpecial) {
        SetSpecialCardUI();
    } else if (const MonsterData* monster = InventoryBase::GetMonsterData(cardData.monsterType)) {
        SetMonsterCardUI(*monster);
    }
    WaitForArt(m_LacksArt);
    NamePrint();
}

void CardUI::SetAncientArtifactCardUI(EMonsterType ancientCardType) {
    m_Face = {};
    m_Face.m_Layout = CardFace::Layout::AncientArtifact;
    m_Face.m_MonsterImage = InventoryBase::GetAncientArtifactSprite(ancientCardType);
    NamePrint();
}

void CardUI::SetSpecialCardUI() {
    m_Face.m_Layout = CardFace::Layout::Special;
    m_Face.m_MonsterImage = ArtOrLoadingPicture(InventoryBase::GetSpecialCardImage(m_CardData.monsterType));
    m_Face.m_FullArtBGImage = InventoryBase::Monsters().GetCardBGSprite(EElementIndex::Champion);
    m_Face.m_CardBorderImage = EntryOrEmpty(m_Stationery->m_CardBorderSpriteList, ECardBorderType::Gold);
}

void CardUI::SetMonsterCardUI(const MonsterData& monster) {
    // Has to come first, as it may change the border that the border picture, the number and the
    // stamp below are taken from.
    SetFrame(monster);
    m_Face.m_MonsterImage = ArtOrLoadingPicture(monster.GetIcon(m_CardData.expansionType));
    m_Face.m_CardBorderImage = EntryOrEmpty(m_Stationery->m_CardBorderSpriteList, m_CardBorderType);
    m_Face.m_RarityImage = EntryOrEmpty(m_Stationery->m_CardRaritySpriteList, monster.Rarity);
    m_Face.m_RarityText = monster.GetRarityName();
    SetNameAndStats(monster);
    m_Face.m_NumberText.text = CollectorNumber(m_CardData, m_CardBorderType);
    m_Face.m_FirstEditionText.text = EditionStamp(m_CardBorderType);

    if (m_CardData.isChampionCard) {
        m_Face.m_ChampionText = Tr("Champion");
    } else {
        SetStory(monster);
    }
    // The layout must be settled before ApplySetting, which chooses its group of settings by it.
    if (m_CardBorderType == ECardBorderType::FullArt || m_IsNestedFullArt) m_Face.m_Layout = CardFace::Layout::FullArt;
    ApplySetting(InventoryBase::GetCardUISetting(m_CardData.expansionType));
    // Comes last because it replaces the layout and writes the name and stats again, even those
    // that the settings have just hidden. Their nudges stay.
    if (m_CardData.expansionType == ECardExpansionType::Ghost) SetGhostCardUI(monster, m_CardData.isDestiny);
}

void CardUI::SetNameAndStats(const MonsterData& monster) {
    m_Face.m_MonsterNameText.text = monster.GetName();
    const Stats& stats = monster.BaseStats;
    // This order fixes which stat is which in ApplySetting: index 0 is strength, shown or hidden
    // by showStat1, and index 3 is magic.
    for (size_t i = 0; const int stat : {stats.Strength, stats.Vitality, stats.Spirit, stats.Magic})
        m_Face.m_StatTexts[i++].text = std::to_string(stat);
}

void CardUI::SetFrame(const MonsterData& monster) {
    EElementIndex element = monster.ElementIndex;
    // The order decides for cards that fit several cases: a champion in the Destiny set gets the
    // Destiny frame and keeps its own border.
    if (m_CardData.expansionType == ECardExpansionType::Destiny) {
        element = EElementIndex::Destiny;
    } else if (m_CardData.isChampionCard) {
        element = EElementIndex::Champion;
    } else if (m_CardData.expansionType == ECardExpansionType::Ghost) {
        element = m_CardData.isDestiny ? EElementIndex::GhostBlack : EElementIndex::GhostWhite;
    }
    if (element == EElementIndex::Champion) m_CardBorderType = ECardBorderType::FullArt;
    m_Face.m_CardBGImage = InventoryBase::Monsters().GetCardFrontSprite(element);
    m_Face.m_FullArtBGImage = InventoryBase::Monsters().GetCardBGSprite(element);
}

void CardUI::SetStory(const MonsterData& monster) {
    m_Face.m_DescriptionText = monster.GetDescription();
    m_Face.m_ArtistText = monster.GetArtistName();
    if (monster.PreviousEvolution == EMonsterType::None) {
        m_Face.m_EvoBasicText = Tr("Basic");
    } else if (const MonsterData* previous = InventoryBase::GetMonsterData(monster.PreviousEvolution)) {
        m_Face.m_EvoPreviousStageIcon = previous->GetIcon(m_CardData.expansionType);
        m_Face.m_EvoPreviousStageNameText = previous->GetName();
    }
}

void CardUI::SetGhostCardUI(const MonsterData& data, bool isBlackGhost) {
    SetNameAndStats(data);
    m_Face.m_MonsterImage = ArtOrLoadingPicture(data.GetIcon(ECardExpansionType::Ghost));
    m_Face.m_Layout = isBlackGhost ? CardFace::Layout::GhostBlack : CardFace::Layout::GhostWhite;
    m_Face.m_FameText.text = std::to_string(CPlayerData::GetCardFameAmount(m_CardData));
    NamePrint();
}

void CardUI::ApplySetting(const CardUISetting& setting) {
    CardFace& face = m_Face;
    const bool isFullArt = face.m_Layout == CardFace::Layout::FullArt;
    Place(face.m_StatTexts[0], isFullArt ? setting.fullArtShowStat1 : setting.showStat1,
          Nudged(setting.stat1PosOffset, setting.stat1ScaleOffset));
    // Only the first stat has a full-art switch of its own; the other three obey the same ones in
    // both layouts.
    Place(face.m_StatTexts[1], setting.showStat2);
    Place(face.m_StatTexts[2], setting.showStat3);
    Place(face.m_StatTexts[3], setting.showStat4);

    if (isFullArt) {
        Place(face.m_MonsterNameText, setting.showNameFullArt, Nudged(setting.fullArtNamePosOffset));
        face.m_FameText.nudge = Nudged(setting.fullArtFamePosOffset, setting.fullArtFameScaleOffset);
        face.m_MonsterMask = Nudged(setting.fullArtMonsterImagePosOffset, setting.fullArtMonsterImageScaleOffset);
        face.m_FullArtBGImageMask = Nudged({}, setting.fullArtBGMaskScaleOffset);
        face.m_Artwork = Nudged(setting.fullArtArtworkImagePosOffset);
        // The number, edition and rarity settings below do not apply to full art, which leaves
        // those fields as they were filled.
        return;
    }
    Place(face.m_MonsterNameText, setting.showName, Nudged(setting.namePosOffset));
    Place(face.m_NumberText, setting.showNumber, Nudged(setting.numberPosOffset));
    Place(face.m_FirstEditionText, setting.showEdition, Nudged(setting.editionPosOffset));
    face.m_FameText.nudge = Nudged(setting.famePosOffset, setting.fameScaleOffset);
    face.m_MonsterMask = Nudged(setting.monsterImagePosOffset, setting.monsterImageScaleOffset);
    // The art shrinks as its window grows, and so stays about the same size.
    face.m_Artwork = Nudged(setting.artworkImagePosOffset, -setting.monsterImageScaleOffset);
    if (!setting.showRarity) {
        face.m_RarityImage = {};
        face.m_RarityText.clear();
    }
}

Sprite CardUI::ArtOrLoadingPicture(Sprite art) {
    // An empty sprite counts as art still to come. Each call sets the flag afresh, so the last one
    // decides whether the card waits.
    m_LacksArt = !art;
    const LoadStreamTexture* cache = LoadStreamTexture::Find();
    return art || !cache ? art : cache->m_LoadingSprite;
}

// The card settles the print, but for the language and for art that is still on its way.
void CardUI::NamePrint() {
    // Zero stands for a face that was never named, so the language listener is added just once,
    // however often the face is rebuilt.
    const bool isFirstPrint = m_PrintKey == 0;
    if (isFirstPrint) {
        Locale::Changed().Add(this, [this] {
            // An artifact's face is not made from m_CardData, so it cannot be rebuilt from there.
            if (m_Face.m_Layout != CardFace::Layout::AncientArtifact) SetCardUI(m_CardData);
        });
    }
    const CardData& card = m_CardData;
    // The texture pointers are part of the key so that a face whose art has arrived gets a new
    // print, not the one baked with the loading picture.
    m_PrintKey = std::hash<std::string>()(fmt::format(
        "{} {} {} {} {} {} {} {} {} {} {}", int(m_Face.m_Layout), int(card.expansionType), int(card.monsterType),
        int(card.borderType), card.isFoil, card.isDestiny, card.isChampionCard,
        fmt::ptr(m_Face.m_MonsterImage.texture.get()), fmt::ptr(m_Face.m_EvoPreviousStageIcon.texture.get()),
        Locale::Language(), m_Face.m_DescriptionText));
}

void CardUI::WhenEnabled() {
    // A disabled card does not listen, so its art may have loaded unnoticed; building the face
    // again asks for it once more.
    if (m_LacksArt) SetCardUI(m_CardData);
}

void CardUI::WaitForArt(bool waits) {
    if (waits) return CEventManager::AddListener(this, &CardUI::OnLoadStreamTextureCompleted);
    CEventManager::RemoveListener(this, &CardUI::OnLoadStreamTextureCompleted);
}

void CardUI::OnLoadStreamTextureCompleted(const CEventPlayer_LoadStreamTextureCompleted& evt) {
    const bool isSpecial = m_Face.m_Layout == CardFace::Layout::Special;
    const std::string_view set = isSpecial ? "Special" : EnumName(m_CardData.expansionType);
    // The event is sent for any picture, so the name is rebuilt here to pick out this card's own.
    if (evt.m_FileName != fmt::format("{}_{}", set, EnumName(m_CardData.monsterType))) return;
    WaitForArt(false);
    // After a failure the loading picture and m_LacksArt both stay, so the next enabling tries
    // again.
    if (evt.m_IsSuccess) SetCardUI(m_CardData);
}

// Brightness 1 or more gives plain white, 0.5 scales it to 0.525, and 0 still leaves 0.05.
void CardUI::SetBrightness(float brightness) { m_Tint = kWhite * (1 - Clamp01(1 - brightness) * kDarkestOverlay); }

Sprite CardUI::GetPicture(float pixelHeight) const {
    if (!m_IsUnlocked) return m_CardBackImage;
    // No face has been set yet; the views draw nothing for an empty sprite.
    if (m_PrintKey == 0) return {};
    const int width = m_IsFarDistanceCulled ? kSmallPrint : PrintWidthFor(pixelHeight);
    CardPrints& prints = CardPrints::Shared();
    // Each width is a print of its own under a neighbouring key, which lets the loop below look
    // for the other sizes.
    const size_t key = m_PrintKey + size_t(width);
    if (TexturePtr print = prints.Get(key, [&] { return m_Stationery->print(m_Face, width); })) return print;

    // The wanted print is still being prepared. Another size that is ready stands in, the sharpest
    // first, and failing that the card's back.
    for (const int otherWidth : {kLargePrint, kMediumPrint, kSmallPrint}) {
        if (const TexturePtr standIn = prints.Find(m_PrintKey + size_t(otherWidth))) return standIn;
    }
    return m_CardBackImage;
}

float CardUI::GetSheen() const {
    if (m_IsFoilCulled || !m_IsUnlocked) return 0;
    // Throws if the foil materials were not set before a foil is drawn.
    if (m_ShowsSheen) return m_FoilShowList.at(kSheen)->foil;
    return m_ExtraFoil ? kExtraFoilSheen : 0;
}

bool CardUI::GetGlitter(Material& material) const {
    if (m_IsFoilCulled || !m_IsUnlocked || !m_ShowsGlitter || !m_CardFoilMaskImage) return false;
    // Works on a copy, so that this set's mask does not end up in the material in the list. When
    // false is returned, the caller's material is untouched.
    material = *m_FoilShowList.at(kGlitter);
    material.SetSprite(m_CardFoilMaskImage);
    return true;
}
