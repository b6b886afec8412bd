#pragma once

#include "engine/scene/Node.h"

class Label;

/// The value of the card on show, and the count-up of a whole pack's.
class CardOpeningSequenceUI : public Component {
public:
    void ShowSingleCardValue(float value);
    void HideSingleCardValue();
    void StartShowTotalValue(float totalValue, bool hasFoilCard);
    void StopShowTotalValue();
    void HideTotalValue();

    Ref<Node> m_ScreenGrp;
    Ref<Node> m_CardValueTextGrp;
    Ref<Label> m_CardValueText;
    Ref<Node> m_TotalCardValueTextGrp;
    Ref<Label> m_TotalCardValueText;
    Ref<Node> m_FoilRainbowGlowingBG;

private:
    void WhenCreated() override;
    void WhenDisabled() override { StopShowTotalValue(); }

    Routine CountUp(float totalValue);

    RoutineHandle m_CountUp;
    bool m_IsShowingTotalValue = false;
};

/// The price that floats over the aimed card in the album.
class CardPricePopupUI : public Component {
public:
    void ShowCardPricePopup(float price, Vec3 position);
    void HideCardPricePopup() { m_UIGrp->SetActive(false); }

    Ref<Node> m_UIGrp;
    Ref<Label> m_PriceText;
    Ref<Node> m_TargetLookAt;

private:
    void Update() override;
};
