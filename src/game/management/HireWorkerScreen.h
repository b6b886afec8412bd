/*
 * Declares the screen that lists workers for hire and the row it fills for each of them; a row
 * handles its own purchase.
 */
#pragma once

#include "game/frame/UIElementBase.h"
#include "game/management/GenericSliderScreen.h"

#include <vector>

class ArtImage;
class HireWorkerScreen;

/// One applicant's row.
class HireWorkerPanelUI : public UIElementBase {
public:
    void Init(HireWorkerScreen* screen, int index);
    // Reads the hired state again and switches the texts and buttons to match; needed after
    // anything that changes it.
    void EvaluateHired();
    void OnPressHireButton();

    Ref<ArtImage> m_IconImage;
    Ref<Label> m_NameText;
    Ref<Label> m_RestockSpeedText;
    Ref<Label> m_CheckoutSpeedText;
    Ref<Label> m_SalaryCostText;
    Ref<Label> m_HireFeeText;
    Ref<Label> m_LevelRequirementText;
    Ref<Label> m_Description;
    Ref<Node> m_HiredText;
    Ref<Node> m_PurchaseBtn;
    Ref<Node> m_LockPurchaseBtn;

private:
    // A copy of the flag in CPlayerData, renewed only by EvaluateHired.
    bool m_IsHired = false;
    int m_Index = 0;
    int m_LevelRequired = 0;
    // Both the price shown and the amount paid, so the two agree.
    float m_TotalHireFee = 0;
};

/// The laptop's list of everyone who can be hired.
class HireWorkerScreen : public GenericSliderScreen {
public:
    /// At least one for each worker.
    std::vector<Ref<HireWorkerPanelUI>> m_HireWorkerPanelUIList;

protected:
    void Init() override;
    void OnOpenScreen() override;
};
