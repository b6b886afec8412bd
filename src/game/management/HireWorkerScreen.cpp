/*
 * Fills one row for each worker from WorkerManager's data and carries out a hire. The rows are
 * filled again at each opening, so they follow the current shop level and the hired flags in
 * CPlayerData. A press checks, pays, records the hire, puts the worker to work and then redraws
 * the row from the record.
 */
#include "game/management/HireWorkerScreen.h"

#include "engine/core/Lists.h"
#include "engine/ui/Label.h"
#include "game/frame/GameInstance.h"
#include "game/management/ArtImage.h"
#include "game/management/Purchase.h"
#include "game/npc/WorkerManager.h"
#include "game/persistence/CPlayerData.h"

void HireWorkerScreen::Init() {
    const int workers = Count(WorkerManager::Instance()->m_WorkerDataList);
    for (int i = 0; i < Count(m_HireWorkerPanelUIList); ++i) {
        if (i < workers) m_HireWorkerPanelUIList[i]->Init(this, i);
        // Rows beyond the number of workers are hidden and never filled.
        m_HireWorkerPanelUIList[i]->SetActive(i < workers);
    }
    GenericSliderScreen::Init();
}

void HireWorkerScreen::OnOpenScreen() {
    Init();
    GenericSliderScreen::OnOpenScreen();
}

void HireWorkerPanelUI::Init(HireWorkerScreen* /*screen*/, int index) {
    const WorkerData& worker = WorkerManager::GetWorkerData(index);
    m_Index = index;
    m_TotalHireFee = worker.hiringCost;
    m_LevelRequired = worker.shopLevelRequired;

    m_IconImage->Show(worker.icon);
    m_NameText->SetText(worker.GetName());
    m_Description->SetText(worker.GetDescription());
    m_RestockSpeedText->SetText(worker.GetRestockSpeedText());
    m_CheckoutSpeedText->SetText(worker.GetCheckoutSpeedText());
    m_SalaryCostText->SetText(worker.GetSalaryCostText());
    m_HireFeeText->SetText(GameInstance::GetPriceString(m_TotalHireFee));
    m_LevelRequirementText->SetText(Purchase::LevelRequirementText(m_LevelRequired));
    // Comes last because it reads the index and the level stored above.
    EvaluateHired();
}

void HireWorkerPanelUI::EvaluateHired() {
    m_IsHired = CPlayerData::GetIsWorkerHired(m_Index);
    // Exactly one of three states is shown: hired, locked or on offer. A hired worker never counts
    // as locked, even if the shop's level is below the requirement.
    const bool isLocked = !m_IsHired && !Purchase::HasLevel(m_LevelRequired);
    const bool isOnOffer = !m_IsHired && !isLocked;
    m_HiredText->SetActive(m_IsHired);
    m_LevelRequirementText->SetActive(isLocked);
    m_LockPurchaseBtn->SetActive(isLocked);
    m_HireFeeText->SetActive(isOnOffer);
    m_PurchaseBtn->SetActive(isOnOffer);
}

void HireWorkerPanelUI::OnPressHireButton() {
    // The checks stop at the first that fails, so a worker already hired is not charged for twice.
    if (m_IsHired || !Purchase::CheckLevel(m_LevelRequired) || !Purchase::CheckMoney(m_TotalHireFee)) return;
    Purchase::Pay(m_TotalHireFee, &GameReportDataCollect::employeeCost);
    CPlayerData::SetIsWorkerHired(m_Index, true);
    WorkerManager::Instance()->ActivateWorker(m_Index, true);
    EvaluateHired();
}
