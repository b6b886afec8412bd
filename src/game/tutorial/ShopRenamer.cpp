/*
 * Asks for the shop's name at the start of a new game, then hands over to the guided steps.
 * SetIsTutorial arms a trigger, and the player who walks into it is held there while the intro,
 * name and confirmation screens take turns. Edits go straight into CPlayerData::PlayerName, so
 * confirming has no draft to commit. It only frees the player, moves the tutorial index to 1 and
 * starts the laptop's first step.
 */
#include "game/tutorial/ShopRenamer.h"

#include "engine/physics/Walker.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextField.h"
#include "game/frame/Events.h"
#include "game/frame/SoundManager.h"
#include "game/management/GameUIScreen.h"
#include "game/persistence/CPlayerData.h"
#include "game/player/InteractionPlayerController.h"
#include "game/tutorial/ControllsHandler.h"
#include "game/tutorial/TutorialHandler.h"
#include "game/tutorial/TutorialManager.h"

namespace {

constexpr float kLookSpeed = 3;

}  // namespace

void ShopRenamer::WhenEnabled() { CEventManager::AddListener(this, &ShopRenamer::OnGameDataFinishLoaded); }

void ShopRenamer::WhenDisabled() { CEventManager::RemoveListener(this, &ShopRenamer::OnGameDataFinishLoaded); }

void ShopRenamer::OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded&) {
    // At index 0 the shop is still to be named, so the spot stays. At any other index the stored
    // name goes on the sign and the spot is switched off.
    if (CPlayerData::m_TutorialIndex == 0) return;
    m_ShopName->SetText(CPlayerData::PlayerName());
    GetNode().SetActive(false);
}

void ShopRenamer::SetIsTutorial() {
    m_IsTutorial = true;
    m_ShopName->SetText("");
    CPlayerData::PlayerName() = kDefaultName;
    GameUIScreen::SetGameUIVisible(false);
}

void ShopRenamer::WhenTriggerEntered(Collider& other) {
    // The exchange comes last, so only a walker who enters while the spot is armed uses up the one
    // entry.
    if (!m_IsTutorial || !other.GetNode().Get<Walker>() || std::exchange(m_IsInArea, true)) return;
    InteractionPlayerController& player = *InteractionPlayerController::Instance();
    player.EnterUIMode();
    player.ForceLookAt(m_FollowTarget, kLookSpeed);
    InteractionPlayerController::SetPlayerPos(m_FollowTarget->Position());
    player.EnterLockMoveMode();
    GameUIScreen::SetGameUIVisible(false);
    TutorialManager::Instance()->m_TutorialTargetIndicator->SetActive(false);
    SoundManager::GenericMenuOpen();
    ShowScreen(m_IntroScreen);
}

void ShopRenamer::ShowScreen(const Node* screen) {
    // A null screen matches none of the three, which hides them all.
    for (Node* one : {m_IntroScreen, m_NameScreen, m_ConfirmNameScreen}) one->SetActive(one == screen);
}

void ShopRenamer::ShowName(const std::string& name) {
    m_SetName->SetText(name);
    m_ShopName->SetText(name);
}

void ShopRenamer::OnPressGoNextButton() {
    ShowScreen(m_NameScreen);
    m_SetNameInput->SetTextWithoutNotify(CPlayerData::PlayerName());
    ShowName(CPlayerData::PlayerName());
    onNameAsked();
}

void ShopRenamer::OnInputTextSelected(const std::string& text) {
    if (m_SetNameInput->Text() != text) m_SetNameInput->SetTextWithoutNotify(text);
    ShowName(text);
}

void ShopRenamer::OnInputChanged(const std::string& text) {
    CPlayerData::PlayerName() = text;
    ShowName(text);
}

void ShopRenamer::OnInputTextUpdated(const std::string& text) {
    CPlayerData::PlayerName() = text;
    m_SetNameInput->SetTextWithoutNotify(text);
    ShowName(text);
}

void ShopRenamer::OnPressSetNameButton() {
    // Trimming serves the test alone: "  " goes no further, while " Ace " passes and keeps its
    // spaces.
    if (!Trim(CPlayerData::PlayerName()).empty()) ShowScreen(m_ConfirmNameScreen);
}

void ShopRenamer::OnPressRenameButton() {
    GameUIScreen::SetGameUIVisible(false);
    OnPressGoNextButton();
}

void ShopRenamer::OnPressConfirmShopName() {
    ShowScreen(nullptr);
    GetNode().SetActive(false);
    InteractionPlayerController& player = *InteractionPlayerController::Instance();
    player.ExitUIMode();
    player.ExitLockMoveMode();
    GameUIScreen::SetGameUIVisible(true);
    // Disarms the spot as it asks, so the index is set to 1 only for a naming that SetIsTutorial
    // began.
    if (std::exchange(m_IsTutorial, false)) {
        CPlayerData::m_TutorialIndex = 1;
        TutorialManager::Instance()->EvaluateTaskVisibility();
        TutorialManager::Instance()->m_TutorialTargetIndicator->SetActive(false);
    }
    onConfirmed();
    CallLater(0, ActivateTutorial);
}

void ShopRenamer::ActivateTutorial() {
    ControllsHandler::Instance()->laptopButton->SetActive(true);
    TutorialHandler::Instance()->SetHighlighterPrefebSize(0.75f);
    // The id lets this step start once only. Used ids are kept in the preferences, so a later new
    // game does not show it again unless the id is deleted.
    TutorialHandler::Instance()->ProceedToStep(EGuidedStep::OpenLaptop, true, "OpenLaptopFirstTime");
}
