#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "game/cards/CardFace.h"
#include "game/persistence/CardData.h"

struct CardUISetting;
struct CEventPlayer_LoadStreamTextureCompleted;
struct MonsterData;

/// The face of one card. It works out what is printed on it; the print is baked only when a view (CardViews.h) first
/// draws it, and the foil is left to the shader.
class CardUI : public Component {
public:
    /// The places in a list of foil materials.
    enum FoilLayer { kSheen, kGlitter };

    /// What all faces share, made by the scene.
    struct Stationery {
        std::vector<Sprite> m_CardBorderSpriteList;  // by ECardBorderType
        std::vector<Sprite> m_CardRaritySpriteList;  // by ERarity
        std::function<TexturePtr(const CardFace& face, int pixelWidth)> print;
    };

    void SetCardUI(const CardData& cardData);
    void SetAncientArtifactCardUI(EMonsterType ancientCardType);
    /// Shows that monster's name, numbers and ghost art in the ghosts' layout.
    void SetGhostCardUI(const MonsterData& data, bool isBlackGhost);
    /// Lays the face out again by its set's current settings.
    void EvaluateCardUISetting() { SetCardUI(m_CardData); }
    /// A face that is the full-art side of another takes the full-art layout, whatever the border of its next card.
    void MarkAsNestedFullArt(bool isNested) { m_IsNestedFullArt = isNested; }
    const CardData& GetCardData() const { return m_CardData; }
    /// A locked card shows its back.
    void SetIsUnlocked(bool isUnlocked) { m_IsUnlocked = isUnlocked; }
    void SetBrightness(float brightness);

    void ShowFoilList(bool isActive) { m_ShowsSheen = isActive; }
    void ShowFoilBlendedList(bool isActive) { m_ShowsGlitter = isActive; }
    void SetFoilMaterialList(const std::vector<MaterialPtr>& materials) { m_FoilShowList = materials; }
    void SetFoilBlendedMaterialList(const std::vector<MaterialPtr>&) {}

    // A distant card goes without its foil and its small print.
    void SetFoilCullListVisibility(bool isActive) { m_IsFoilCulled = !isActive; }
    void SetFarDistanceCull() { m_IsFarDistanceCulled = true; }
    void ResetFarDistanceCull() { m_IsFarDistanceCulled = false; }

    // For the views.
    const CardFace& GetFace() const { return m_Face; }
    /// The print that suits a card of that height on the screen, or a stand-in while it waits its turn.
    Sprite GetPicture(float pixelHeight) const;
    const Sprite& GetBackPicture() const { return m_CardBackImage; }
    Color GetTint() const { return m_Tint; }
    float GetSheen() const;
    /// Makes `material` the sparkling pattern that lies over a foil. False when there is none to draw.
    bool GetGlitter(Material& material) const;

    const Stationery* m_Stationery = nullptr;

    CardData m_CardData;
    /// The border that is drawn.
    ECardBorderType m_CardBorderType = ECardBorderType::Base;
    bool m_IsFarDistanceCulled = false;

private:
    void WhenEnabled() override;
    void WhenDisabled() override { WaitForArt(false); }

    void SetSpecialCardUI();
    void SetMonsterCardUI(const MonsterData& monster);
    void SetFrame(const MonsterData& monster);
    void SetNameAndStats(const MonsterData& monster);
    void SetStory(const MonsterData& monster);
    void ApplySetting(const CardUISetting& setting);
    Sprite ArtOrLoadingPicture(Sprite art);
    void NamePrint();

    void WaitForArt(bool waits);
    void OnLoadStreamTextureCompleted(const CEventPlayer_LoadStreamTextureCompleted& evt);

    CardFace m_Face;
    size_t m_PrintKey = 0;
    Sprite m_CardBackImage;
    Sprite m_CardFoilMaskImage;
    std::vector<MaterialPtr> m_FoilShowList;
    Color m_Tint = kWhite;
    bool m_IsNestedFullArt = false;
    bool m_IsUnlocked = true;
    bool m_ShowsSheen = false;
    bool m_ShowsGlitter = false;
    bool m_ExtraFoil = false;
    bool m_IsFoilCulled = false;
    bool m_LacksArt = false;
};
