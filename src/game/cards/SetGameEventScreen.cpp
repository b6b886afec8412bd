/*
 * Summarises the planned event and opens the child screens for its fee and format. The screens
 * share their state through the player data and the price manager instead of passing results back.
 * EvaluateText therefore reads that state afresh on opening, after a child closes and after a
 * reset.
 */
#include "game/cards/SetGameEventScreen.h"

#include "engine/platform/Locale.h"
#include "engine/ui/Label.h"
#include "game/frame/SoundManager.h"
#include "game/management/PriceChangeManager.h"
#include "game/persistence/CPlayerData.h"
#include "game/persistence/InventoryBase.h"

void SetGameEventScreen::OnOpenScreen() {
    // Taken for today's format, not the planned one, and only on opening, so fees confirmed later
    // in a child screen do not overwrite the value that a reset restores.
    m_LastSetFee = PriceChangeManager::GetGameEventPrice(CPlayerData::m_GameEventFormat);
    UIScreenBase::OnOpenScreen();
    m_ShopNameText->SetText(CPlayerData::m_PlayerName);
    EvaluateText();
}

void SetGameEventScreen::OnChildScreenClosed(UIScreenBase* child) {
    UIScreenBase::OnChildScreenClosed(child);
    EvaluateText();
}

void SetGameEventScreen::EvaluateText() {
    const EGameEventFormat format = PlannedGameEventFormat();
    m_FormatText->SetText(fmt::format("{} : {}", Tr("Format"), InventoryBase::GetGameEventData(format).GetName()));
    Describe(format, "Fee");

    // The two pending fields mark "no change" differently: the format by None, the expansion by
    // being equal to the current one. Either one differing switches the caption to the next event.
    const bool willChange = CPlayerData::m_PendingGameEventFormat != EGameEventFormat::None ||
                            CPlayerData::m_PendingGameEventExpansionType != CPlayerData::m_GameEventExpansionType;
    m_CurrentGameEventText->SetActive(!willChange);
    m_NextGameEventText->SetActive(willChange);
}

void SetGameEventScreen::OnPressSetPrice() {
    if (PlannedGameEventFormat() == EGameEventFormat::None) return Log::Error("Event type cannot be none");
    OpenChildScreen(m_SetPriceScreen);
    SoundManager::GenericConfirm();
}

void SetGameEventScreen::OnPressSetFormat() {
    OpenChildScreen(m_SetFormatScreen);
    SoundManager::GenericConfirm();
}

void SetGameEventScreen::OnPressReset() {
    // Both pending fields return to their "no change" values before EvaluateText runs, so the
    // caption switches back to the current event.
    CPlayerData::m_PendingGameEventFormat = EGameEventFormat::None;
    CPlayerData::m_PendingGameEventExpansionType = CPlayerData::m_GameEventExpansionType;
    PriceChangeManager::SetGameEventPrice(CPlayerData::m_GameEventFormat, m_LastSetFee);
    EvaluateText();
    SoundManager::GenericConfirm();
}
