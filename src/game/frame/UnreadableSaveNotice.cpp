#include "game/frame/UnreadableSaveNotice.h"

#include "engine/platform/Locale.h"
#include "engine/ui/Label.h"
#include "game/frame/SoundManager.h"
#include "game/player/ControllerScreenUIExtManager.h"
#include "game/player/InteractionPlayerController.h"

void UnreadableSaveNotice::Open(const std::optional<std::filesystem::path>& folder, std::function<void()> onClose) {
    m_OnClose = std::move(onClose);
    m_Text->SetText(
        folder ? Tr("Your save could not be read, so a new game begins; its files are kept in XXX.", folder->string())
               : Tr("Your save could not be read nor moved aside, so this new game will not be saved."));
    m_ScreenGrp->SetActive(true);
    if (InteractionPlayerController* player = InteractionPlayerController::Find()) player->EnterUIMode();
    SoundManager::GenericMenuOpen();
    ControllerScreenUIExtManager::OnOpenScreen(m_ControllerScreenUIExtension);
}

void UnreadableSaveNotice::OnPressClose() {
    if (!m_ScreenGrp->IsActive()) return;
    m_ScreenGrp->SetActive(false);
    ControllerScreenUIExtManager::OnCloseScreen(m_ControllerScreenUIExtension);
    if (InteractionPlayerController* player = InteractionPlayerController::Find()) player->ExitUIMode();
    SoundManager::GenericLightTap();
    if (m_OnClose) std::exchange(m_OnClose, nullptr)();
}
