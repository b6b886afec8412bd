#pragma once

#include "engine/ui/UiFwd.h"
#include "game/frame/UIElementBase.h"

class ArtImage;
class ClipPlayer;
class RestockItemScreen;
struct RestockLine;

/// The picture and the texts of a catalogue line, as its row and the add-to-cart screen show them.
struct RestockLineView {
    void Show(const RestockLine& line) const;

    Ref<ArtImage> m_ItemImage;
    /// Doubles the picture of a big box.
    Ref<ArtImage> m_ItemImage2;
    Ref<Label> m_ItemNameText;
    Ref<Label> m_AmountText;
    Ref<Label> m_UnitPriceText;
    Ref<Label> m_TotalPriceText;
};

/// A row of the stock app. It offers the line's licence until that is bought, and the goods from then on.
class RestockItemPanelUI : public UIElementBase, public RestockLineView {
public:
    void Init(RestockItemScreen* screen, int index);
    void OnPressButton() override;
    void OnPressPurchaseButton();
    /// Of one box.
    float GetTotalPrice() const { return m_TotalPrice; }
    int GetIndex() const { return m_Index; }

    Ref<ClipPlayer> m_PopupAnim;
    Ref<Node> m_LicenseUIGrp;
    Ref<ArtImage> m_ItemImageB;
    Ref<ArtImage> m_ItemImage2B;
    Ref<Label> m_ItemNameTextB;
    Ref<Label> m_LicensePriceText;
    Ref<Label> m_LevelRequirementText;
    Ref<Node> m_LicensePanel;
    Ref<Node> m_LockPurchaseBtn;

private:
    void ShowLicense(const RestockLine& line);

    Ref<RestockItemScreen> m_RestockItemScreen;
    int m_Index = 0;
    float m_TotalPrice = 0;
};
