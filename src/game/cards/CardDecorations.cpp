/*
 * Dresses the scene with cards: random fans, cards lent for play, random faces and a drifting
 * glow. `PlayCardPool` takes a node's active state as its mark: `FindPlayCard` switches a free
 * card on, and `EndPlay` switches it off and so returns it. In between, `ParentCardGrpToObj` can
 * move the card group under another node, from which `EndPlay` brings it home.
 */
#include "game/cards/CardDecorations.h"

#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Time.h"
#include "game/cards/Card3dUIGroup.h"
#include "game/cards/CardUI.h"
#include "game/persistence/InventoryBase.h"

namespace {

void Pan(Material& material, Vec2 offset) {
    material.SetFloat("_OffsetX", offset.x);
    // The rectangle moves without changing size: from (0, 0)-(1, 1) an offset of (0.3, 0) gives
    // (0.3, 0)-(1.3, 1).
    material.uv = {offset, offset + material.uv.bottomRight - material.uv.topLeft};
}

}  // namespace

void CardFanRandomizer::RandomizePlayCard() {
    const Node* chosen = Random::Pick(m_CardFanGrpList);
    for (Node* fan : m_CardFanGrpList) fan->SetActive(fan == chosen);

    const MaterialPtr& usual = Random::Pick(m_PlayCardMatList);
    for (MeshRenderer* renderer : m_MeshRendererList) renderer->SetMaterial(usual);
    // The first renderer gets a draw of its own, which may match the rest. The list must not be
    // empty.
    m_MeshRendererList.front()->SetMaterial(Random::Pick(m_PlayCardMatList));
}

void PlayCard::ParentCardGrpToObj(Node* inputTransform) {
    m_CardGrp->MatchPose(*inputTransform);
    m_CardGrp->SetParent(inputTransform);
}

void PlayCard::EndPlay() {
    GetNode().SetActive(false);
    m_CardGrp->SetParent(m_ParentRoot);
}

void PlayCardPool::WhenCreated() {
    if (!KeepAsOnlyInstance()) return;
    for (PlayCard* playCard : m_PlayCardPoolList) playCard->Init();
}

PlayCard* PlayCardPool::FindPlayCard() {
    for (PlayCard* playCard : m_PlayCardPoolList) {
        if (playCard->GetNode().IsActive()) continue;
        playCard->GetNode().SetActive(true);
        return playCard;
    }
    // Every card is in play, so the caller has to expect null.
    return nullptr;
}

void SetRandomCard::EvaluateCard() {
    const auto& monsters = InventoryBase::GetShownMonsterList(ECardExpansionType::Dedazive);
    // Each card draws separately, so a monster can appear more than once.
    for (const Card3dUIGroup* card : m_CardList) card->m_CardUI->SetCardUI({.monsterType = Random::Pick(monsters)});
}

void SetRandomCard::Update() {
    if (Input::KeyDown(KeyCode::B)) EvaluateCard();
}

void LegendCardGlowTexturePanner::Update() {
    m_Offset1 += Vec2(m_SpeedX1, m_SpeedY1) * Time::Delta();
    m_Offset2 += Vec2(m_SpeedX2, m_SpeedY2) * Time::Delta();
    Pan(*m_Material1, m_Offset1);
    Pan(*m_Material2, m_Offset2);
}

void LegendCardGlowTexturePanner::WhenQuitting() {
    // The materials hold the offsets themselves, so both are set back to 0 here, with the size of
    // their rectangles kept.
    Pan(*m_Material1, {});
    Pan(*m_Material2, {});
}
