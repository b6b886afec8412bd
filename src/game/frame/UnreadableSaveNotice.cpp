/*
 * One panel serves two occasions: before a new game, through Open, and after a save, through the
 * event. Both set what closing must do and then go through Show, which fills the panel and
 * registers it with the controller manager. OnPressClose undoes that, gives back the pointer if
 * Open took it, and runs the stored callback last.
 */
#include "game/frame/UnreadableSaveNotice.h"

#include "engine/platform/Locale.h"
#include "engine/text/RichText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/frame/Events.h"
#include "game/frame/SoundManager.h"
#include "game/player/ControllerScreenUIExtManager.h"
#include "game/player/InteractionPlayerController.h"

namespace {

// However long the data folder's path, the notice keeps its button on the screen.
constexpr size_t kLongestShownPath = 96;

std::string Shown(const std::string& path) { return ElideMiddle(path, kLongestShownPath); }

}  // namespace

void UnreadableSaveNotice::WhenEnabled() {
    CEventManager::AddListener(this, &UnreadableSaveNotice::OnUnreadableSaveKept);
}

void UnreadableSaveNotice::WhenDisabled() {
    CEventManager::RemoveListener(this, &UnreadableSaveNotice::OnUnreadableSaveKept);
}

void UnreadableSaveNotice::Open(const std::optional<std::filesystem::path>& folder, std::function<void()> onClose) {
    m_OnClose = std::move(onClose);
    Show(folder ? Tr("Your save could not be read, so a new game begins; its files are kept in XXX.",
                     Shown(folder->string()))
                : Tr("Your save could not be read nor moved aside, so this new game will not be saved."),
         "New Game", "play");
    InteractionPlayerController* player = InteractionPlayerController::Find();
    // Records that this notice entered UI mode itself, so that closing leaves the mode only in
    // that case.
    m_HoldsPointer = player != nullptr;
    if (player) player->EnterUIMode();
}

void UnreadableSaveNotice::OnUnreadableSaveKept(const CEventPlayer_OnUnreadableSaveKept& event) {
    // Nothing follows this notice, so closing it runs no callback and leaves the pointer as the
    // menu had it.
    m_OnClose = nullptr;
    m_HoldsPointer = false;
    Show(Tr("The save that was in this slot could not be read; its files are kept in XXX.", Shown(event.m_Folder)),
         "Got it", "check");
}

void UnreadableSaveNotice::Show(std::string text, std::string buttonTerm, std::string_view buttonIcon) {
    m_Text->SetText(std::move(text));
    m_Button->SetTerm(std::move(buttonTerm)).SetIcon(buttonIcon);
    m_ScreenGrp->SetActive(true);
    SoundManager::GenericMenuOpen();
    ControllerScreenUIExtManager::OnOpenScreen(m_ControllerScreenUIExtension);
}

void UnreadableSaveNotice::OnPressClose() {
    // A repeated press finds the panel hidden and stops here, so one opening is not closed twice.
    if (!m_ScreenGrp->IsActive()) return;
    m_ScreenGrp->SetActive(false);
    ControllerScreenUIExtManager::OnCloseScreen(m_ControllerScreenUIExtension);
    InteractionPlayerController* player = InteractionPlayerController::Find();
    if (player && std::exchange(m_HoldsPointer, false)) player->ExitUIMode();
    SoundManager::GenericLightTap();
    // The member is emptied before the call, so a callback that opens the notice again keeps the
    // new callback it sets.
    if (m_OnClose) std::exchange(m_OnClose, nullptr)();
}
