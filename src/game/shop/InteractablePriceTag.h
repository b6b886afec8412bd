#pragma once

#include "game/player/InteractableObject.h"

class ShelfCompartment;
class UI_PriceTag;

/// The clickable part of a label; what is read is its widget, which lives in the owner's label group.
class InteractablePriceTag : public InteractableObject {
public:
    Ref<ShelfCompartment> m_ShelfCompartment;
    Ref<UI_PriceTag> m_PriceTagUI;

    using InteractableObject::Init;
    void Init(ShelfCompartment* shelfCompartment);
    void SetPriceTagUI(UI_PriceTag* priceTagUI);
    UI_PriceTag* GetPriceTagUI() const { return m_PriceTagUI; }

    void SetVisibility(bool isVisible);
    void SetItemImage(EItemType itemType);
    void SetAmountText(int amount);
    void SetPriceText(float price);
    void RefreshPriceText();
    void SetPriceTagScale(float scale);
    void SetIgnoreCull(bool ignoreCull);

    void ShowToolTip() override;
    void OnMouseButtonUp() override;
    void OnRightMouseButtonUp() override;
};
