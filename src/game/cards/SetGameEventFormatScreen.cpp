/*
 * Shows one event format at a time and, on confirm, stores the shown one as the pending format.
 * Opening and leafing set the index and then run EvaluateText, which derives the unlock flag from
 * the customer count. The confirm handler relies on that flag, so an index change has to be
 * followed by EvaluateText. Cancelling leaves the pending format as it was.
 */
#include "game/cards/SetGameEventFormatScreen.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/frame/SoundManager.h"
#include "game/persistence/CPlayerData.h"
#include "game/persistence/InventoryBase.h"

namespace {

bool IsFormat(int index) { return index >= 0 && index < int(EGameEventFormat::MAX); }

}  // namespace

void SetGameEventFormatScreen::OnOpenScreen() {
    UIScreenBase::OnOpenScreen();
    // A planned format with a negative value starts the browsing at index 0.
    m_CurrentFormatIndex = std::max(int(PlannedGameEventFormat()), 0);
    EvaluateText(EGameEventFormat(m_CurrentFormatIndex));
}

void SetGameEventFormatScreen::Leaf(int step) {
    // A step past either end is dropped without a sound: from index 0, a step of -1 gives -1,
    // which IsFormat rejects.
    if (!IsFormat(m_CurrentFormatIndex + step)) return;
    SoundManager::GenericLightTap();
    m_CurrentFormatIndex += step;
    EvaluateText(EGameEventFormat(m_CurrentFormatIndex));
}

void SetGameEventFormatScreen::EvaluateText(EGameEventFormat format) {
    const GameEventData& event = InventoryBase::GetGameEventData(format);
    const int played = CPlayerData::m_GameReportDataCollectPermanent.customerPlayed;
    // Reaching the count exactly is enough: with 20 required, 19 played shows "19/20" and stays
    // locked, while 20 unlocks.
    m_IsFormatUnlocked = played >= event.unlockPlayCountRequired;
    m_PlayCountRequired->SetText(fmt::format("{}/{}", played, event.unlockPlayCountRequired));
    m_LockedGrp->SetActive(!m_IsFormatUnlocked);
    m_ConfirmButton->SetInteractable(m_IsFormatUnlocked);

    m_FormatText->SetText(event.GetName());
    Describe(format, "Market Fee");
    m_NextButton->SetInteractable(IsFormat(m_CurrentFormatIndex + 1));
    m_PreviousButton->SetInteractable(IsFormat(m_CurrentFormatIndex - 1));
}

void SetGameEventFormatScreen::OnPressConfirmBtn() {
    if (!m_IsFormatUnlocked) return;
    CPlayerData::m_PendingGameEventFormat = EGameEventFormat(m_CurrentFormatIndex);
    SoundManager::GenericConfirm();
    CloseScreen();
}

void SetGameEventFormatScreen::OnPressCancelBtn() {
    SoundManager::GenericCancel();
    CloseScreen();
}
