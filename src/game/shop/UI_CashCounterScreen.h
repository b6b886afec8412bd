#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiFwd.h"
#include "game/persistence/ContentEnums.h"

#include <map>
#include <string>
#include <vector>

class ClipPlayer;
class FollowObject;
class InteractableCashierCounter;
class UI_CheckoutItemBar;
struct CardData;
struct CEventPlayer_OnMoneyCurrencyUpdated;

/// The till's screen: the list of what has been scanned, and during a cash payment the change.
class UI_CashCounterScreen : public Component {
public:
    static constexpr int kVisibleLines = 8;

    void Init(InteractableCashierCounter* counter);
    void ResetCounter();
    void OnItemScanned(float value, EItemType itemType, float totalItemCost);
    void OnCardScanned(float value, const CardData& cardData, float totalItemCost);
    void OnStartGivingChange();
    void UpdateChangeGuideText();
    void UpdateMoneyChangeAmount(bool isChangeReady, float customerPaidAmount, float totalScannedItemCost,
                                 float currentMoneyChangeValue);

    // Set by the template.
    Ref<FollowObject> m_FollowObject;
    Ref<Node> m_ItemListGrp;
    Ref<Label> m_TotalItemListCostText;
    Ref<Widget> m_CheckoutBarSliderGrp;
    std::vector<Ref<UI_CheckoutItemBar>> m_CheckoutItemBarList;
    /// In the canvas's units.
    float m_LineHeight = 1;
    Ref<Node> m_GivingChangeGrp;
    /// Carries the slots' labels out with the drawer.
    Ref<ClipPlayer> m_MoneyGuideFollowDrawerAnim;
    Ref<Label> m_CustomerGiveAmountText;
    Ref<Label> m_TotalItemCostText;
    Ref<Label> m_ChangeToGiveAmountText;
    Ref<Label> m_ChangeGivenAmountText;
    /// Says without colour that the change is right.
    Ref<Node> m_ChangeReadyMark;
    /// One for each slot of the drawer.
    std::vector<Ref<Label>> m_ChangeGuideTextList;
    Color m_ChangeReadyColor;
    Color m_ChangeNotReadyColor;
    float m_MouseWheelScrollSpeed = 10;

private:
    struct ScannedType {
        int count = 0;
        /// Empty when the lines had run out.
        Ref<UI_CheckoutItemBar> line;
    };

    void WhenCreated() override { ResetCounter(); }
    void WhenEnabled() override;
    void WhenDisabled() override;
    void Update() override;
    void OnMoneyCurrencyUpdated(const CEventPlayer_OnMoneyCurrencyUpdated&);
    void ShowChangeView(bool isShown);
    UI_CheckoutItemBar* OpenLine(std::string name, float value);
    void ShowTotal(float totalItemCost);

    Ref<InteractableCashierCounter> m_CashierCounter;
    std::map<EItemType, ScannedType> m_ItemScannedListDict;
    int m_ActiveBarCount = 0;
    float m_TotalItemCost = 0;
    float m_PosX = 0;
    float m_LerpPosX = 0;
    float m_MaxPosX = 0;
};
