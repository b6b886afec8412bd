#pragma once

#include <vector>

#include "engine/render/RenderFwd.h"
#include "game/frame/CSingleton.h"

class Card3dUIGroup;
struct CEventPlayer_OnSettingUpdated;

/// The pool of card faces, which it also culls, a few each frame. It comes and goes with the shop, like the cards.
class Card3dUISpawner : public CSingleton<Card3dUISpawner> {
public:
    /// Shown, and as good as new. Give it back with its own `DisableCard`.
    Card3dUIGroup* GetCardUI();
    static void DisableCard(Card3dUIGroup* card3dUI);

    /// Listed cards, pooled or not, dim with the daylight.
    static void AddCardToManager(Card3dUIGroup* card3dUI);
    static void RemoveCardFromManager(Card3dUIGroup* card3dUI);
    static void SetAllCardUIBrightness(float brightness);

    void UpdateSimplifyCardDistance();

    Template<Card3dUIGroup> m_Card3dUITemplate;
    /// For `CardUI::SetFoilMaterialList`: the first is for a close-up.
    std::vector<MaterialPtr> m_FoilMaterialTangentView, m_FoilMaterialWorldView;

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void Update() override;
    void OnSettingUpdated(const CEventPlayer_OnSettingUpdated&) { ReadSettings(); }

    void ReadSettings();
    Card3dUIGroup& AddCardPrefab();
    void AddToPool(Card3dUIGroup& card);
    void Cull(Card3dUIGroup& card, const Node& eye, Vec3 body) const;

    std::vector<Ref<Card3dUIGroup>> m_Card3dUIList;
    std::vector<Ref<Card3dUIGroup>> m_AllCard3dUIList;
    int m_SpawnedCardCount = 0;
    size_t m_CullIndex = 0;
    float m_DotCullLimit = 0.65f;
    float m_SimplifyCardDistance = 2;
    float m_Brightness = 1;
};
