#pragma once

#include <vector>

#include "engine/render/RenderFwd.h"
#include "game/frame/CSingleton.h"

// Cards that are only there to be looked at.

class Card3dUIGroup;
class MeshRenderer;

/// A playing customer's hand of cards, different each time it is shown.
class CardFanRandomizer : public Component {
public:
    void RandomizePlayCard();

    std::vector<Ref<Node>> m_CardFanGrpList;
    std::vector<MaterialPtr> m_PlayCardMatList;
    std::vector<Ref<MeshRenderer>> m_MeshRendererList;

private:
    void WhenEnabled() override { RandomizePlayCard(); }
};

/// A deck and the cards played from it.
class PlayCard : public Component {
public:
    void Init() { GetNode().SetActive(false); }
    void ParentCardGrpToObj(Node* inputTransform);
    void SetDeckToPosition(const Node* inputTransform) { m_Deck->MatchPose(*inputTransform); }
    void EndPlay();

    Ref<Node> m_Deck;
    Ref<Node> m_CardGrp;
    Ref<Node> m_ParentRoot;
};

class PlayCardPool : public CSingleton<PlayCardPool> {
public:
    /// Shown; null when all are in use.
    PlayCard* FindPlayCard();

    std::vector<Ref<PlayCard>> m_PlayCardPoolList;

private:
    void WhenCreated() override;
};

/// Shows random monsters of the first set on cards in the scene, and others at each press of B.
class SetRandomCard : public Component {
public:
    void EvaluateCard();

    std::vector<Ref<Card3dUIGroup>> m_CardList;

private:
    void WhenStarted() override { EvaluateCard(); }
    void Update() override;
};

/// Scrolls the two layers of a legendary card's glow.
class LegendCardGlowTexturePanner : public Component {
public:
    MaterialPtr m_Material1, m_Material2;
    float m_SpeedX1 = 1, m_SpeedX2 = 1, m_SpeedY1 = 1, m_SpeedY2 = 1;

private:
    void Update() override;
    void WhenQuitting() override;

    Vec2 m_Offset1{0}, m_Offset2{0};
};
