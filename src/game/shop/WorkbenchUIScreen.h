#pragma once

#include "engine/ui/UiFwd.h"
#include "game/frame/CSingleton.h"
#include "game/persistence/CardData.h"

#include <vector>

class ControllerScreenUIExtension;
class InteractableWorkbench;
struct CEventPlayer_OnCardExpansionSelectScreenUpdated;
struct CEventPlayer_OnCardRaritySelectScreenUpdated;

/// Chooses which cards count as spare, and turns a hundred of them into a bulk box.
class WorkbenchUIScreen : public CSingleton<WorkbenchUIScreen> {
public:
    static constexpr int kCardsPerBox = 100;
    static constexpr int kHighestPriceLimitCents = 100;
    static constexpr int kMostCopiesKept = 20;

    Ref<ControllerScreenUIExtension> m_ControllerScreenUIExtension;
    Ref<Node> m_ScreenGrp;
    Ref<Node> m_TaskFinishCirlceGrp;
    Ref<Image> m_TaskFinishCirlceFillBar;
    /// In hundredths of the base currency.
    Ref<Slider> m_SliderPriceLimit;
    Ref<Slider> m_SliderMinCard;
    Ref<Label> m_PriceLimitText;
    Ref<Label> m_MinimumCardText;
    Ref<Label> m_CardExpansionText;
    Ref<Label> m_RarityLimitText;
    Ref<Label> m_PriceLimitMinText;
    Ref<Label> m_PriceLimitMaxText;
    /// Greyed out, like the sliders, while a box is being packed.
    std::vector<Ref<Control>> m_ButtonList;
    float m_TaskTime = 5;

    static void OpenScreen(InteractableWorkbench* interactableWorkbench);
    /// Refused while a box is being packed or a picker has yet to answer.
    void CloseScreen(bool playSound);
    /// Before a save: the cards have left the album already, so their box must be in the hand.
    static void FinishRunningTask();

    void OpenBundleCardScreen();
    void OnPressChangeCardExpannsionButton();
    void OnPressChangeRarityButton();
    void OnSliderValueChanged_PriceLimit();
    void OnSliderValueChanged_MinimumCard();
    void RunBundleCardBulkFunction();
    void OnTaskCompleted();

protected:
    void WhenCreated() override { m_ScreenGrp->SetActive(false); }
    void WhenDisabled() override { StopListeningToPickers(); }
    void Update() override;

private:
    struct Surplus {
        int cardIndex;
        int amount;
    };

    void OnCardExpansionUpdated(const CEventPlayer_OnCardExpansionSelectScreenUpdated& evt);
    void OnRarityLimitUpdated(const CEventPlayer_OnCardRaritySelectScreenUpdated& evt);
    void StopListeningToPickers();
    void ReadSavedSettings();
    void ShowSettings();
    void SetWorking(bool isWorking);
    bool Qualifies(int cardIndex) const;
    std::vector<Surplus> FindSurplus() const;
    /// Returns the cards that it took from, in that order.
    std::vector<CardData> TakeBoxful(std::vector<Surplus> surplus) const;

    bool m_IsWorkingOnTask = false;
    bool m_IsPickerOpen = false;
    bool m_HasRarityLimit = false;
    int m_MinimumCardLimit = 4;
    float m_TaskTimer = 0;
    float m_PriceLimit = 0.5f;
    ERarity m_RarityLimit = ERarity::None;
    ECardExpansionType m_CurrentCardExpansionType = ECardExpansionType::Dedazive;
    Ref<InteractableWorkbench> m_CurrentInteractableWorkbench;
};
