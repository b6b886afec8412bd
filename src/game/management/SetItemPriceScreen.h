#pragma once

#include "engine/ui/UiFwd.h"
#include "game/frame/CSingleton.h"
#include "game/persistence/CardData.h"
#include "game/persistence/ContentEnums.h"

#include <optional>
#include <string>

class ArtImage;
class CardUI;
class ControllerScreenUIExtension;

/// Sets the selling price of one kind of goods or one card. There is no cancel: every way out stores the price shown.
/// The player reads and types the display currency; the fields hold base units.
class SetItemPriceScreen : public CSingleton<SetItemPriceScreen> {
public:
    void OpenScreen(EItemType itemType);
    void OpenSetCardPriceScreen(const std::optional<CardData>& cardData);
    void OnPressConfirm();
    void CloseScreen();

    void OnInputTextSelected(const std::string& text);
    void OnInputChanged(const std::string& text);
    void OnInputTextUpdated(const std::string& text);

    void OnPressSetMarketPrice();
    void OnPressAddPriceTenPercent() { ChangeByPercent(10); }
    void OnPressReducePriceTenPercent() { ChangeByPercent(-10); }
    void OnPressRoundPriceToFullNumber();
    /// Nudges by a cent at once, and again and again until the release.
    void OnSliderButtonPress(bool Increment);
    void OnSliderButtonRelease() { m_Nudging.Stop(); }

    /// Goods, not a card, are being priced.
    bool IsPricingItem() const { return m_ScreenGrp->IsActive() && !m_IsSetCardPrice; }
    float PriceSet() const { return m_PriceSet; }
    float AverageCost() const { return m_AverageCost; }
    float MarketPrice() const { return m_MarketPrice; }

    static float CalculatePercentage(float Price, float Percentage) { return (Percentage / 100 + 1) * Price; }
    static float ClampValues(float Value, float Min, float Max) { return Clamp(Value, Min, Max); }
    void ClampSliderValues();
    void SetSliderLimit(float min, float max);
    void UpdateSlider();

    Ref<Node> m_ScreenGrp;
    Ref<ControllerScreenUIExtension> m_ControllerScreenUIExtension;
    Ref<ArtImage> m_ItemImage;
    Ref<Label> m_ItemName;
    Ref<CardUI> m_SetPriceCardUI;
    Ref<Label> m_AverageCostText;
    Ref<Label> m_MarketPriceText;
    Ref<TextField> m_SetPriceInput;
    /// What is being typed, as money.
    Ref<Label> m_SetPriceInputDisplay;
    /// Lies over the field while nobody types.
    Ref<Label> m_SetPrice;
    Ref<Label> m_Profit;
    Ref<Slider> PriceSlider;

protected:
    void WhenCreated() override { m_ScreenGrp->SetActive(false); }
    void Update() override;

private:
    void Open(float lowestPrice, float highestPrice);
    Routine SetUpSlider(float lowestPrice, float highestPrice);
    Routine UpdateSliderValues(bool isIncrement);
    void ChangeByPercent(float percent);
    float PriceToChange() const { return m_PriceSet > 0 ? m_PriceSet : m_MarketPrice; }
    void Commit(float price);
    void ShowPrice();
    void ShowTyping(bool isTyping);
    void EvaluateProfit();

    EItemType m_ItemType = EItemType::None;
    CardData m_CardData;
    bool m_IsSetCardPrice = true;
    float m_PriceSet = 0;
    float m_AverageCost = 0;
    float m_MarketPrice = 0;
    RoutineHandle m_Nudging;
};
