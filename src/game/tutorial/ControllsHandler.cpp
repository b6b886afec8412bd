/*
 * Fades the control groups and the dialogue panel by the scene flags each frame, and sets the
 * album, furniture and laptop buttons from the saved tutorial index. The index last acted on is
 * kept in m_TaskPosition. It starts at -1, which keeps Update() off the buttons until the load
 * event or Init() has set them for the first time.
 */
#include "game/tutorial/ControllsHandler.h"

#include "engine/scene/Time.h"
#include "engine/ui/WidgetGroup.h"
#include "game/frame/Events.h"
#include "game/persistence/CPlayerData.h"
#include "game/tutorial/TutorialTask.h"

namespace {

constexpr float kFadeRate = 5;
constexpr float kInitDelay = 1.5f;
constexpr ETutorialTask kLastTaskWithoutFurniture = ETutorialTask::ServeCustomers;

void Fade(WidgetGroup& group, bool isShown) {
    // A full fade takes 1 / 5 = 0.2 s, whatever the frame rate.
    group.opacity = MoveTowards(group.opacity, isShown ? 1 : 0, kFadeRate * Time::Delta());
    // Switches at once, ahead of the fade, so a group on its way out no longer takes the pointer.
    group.blocksPointer = isShown;
}

}  // namespace

void ControllsHandler::WhenCreated() {
    if (Find() != this) DestroyComponent();
}

void ControllsHandler::WhenEnabled() { CEventManager::AddListener(this, &ControllsHandler::OnGameDataFinishLoaded); }

void ControllsHandler::WhenDisabled() {
    CEventManager::RemoveListener(this, &ControllsHandler::OnGameDataFinishLoaded);
}

void ControllsHandler::Update() {
    for (WidgetGroup* group : controllsGroup) Fade(*group, !IsTimeline && !IsDialoging && !IsRiddle);
    if (dialoguePanel) Fade(*dialoguePanel, !IsTimeline && IsDialoging);
    // Acts on a change only, so what ShowLaptopButtons() or HandleAlbumButton(bool) has set lasts
    // until the index moves.
    if (m_TaskPosition >= 0 && m_TaskPosition != CPlayerData::m_TutorialIndex) FollowTaskPosition();
}

void ControllsHandler::Init() {
    CallLater(kInitDelay, [this] { FollowTaskPosition(); });
}

void ControllsHandler::FollowTaskPosition() {
    m_TaskPosition = CPlayerData::m_TutorialIndex;
    HandleAlbumButton();
    HandleFurnitureButtonStatus();
    HandlePhoneButton();
}

// The album's key works from the start, so its button, which is how a finger opens it, is there from the start too.
void ControllsHandler::HandleAlbumButton() { HandleAlbumButton(true); }

void ControllsHandler::HandleFurnitureButtonStatus() {
    // Strictly greater: the button is still hidden during ServeCustomers itself.
    FurnitureButton->SetActive(CPlayerData::m_TutorialIndex > int(kLastTaskWithoutFurniture));
}

void ControllsHandler::HandlePhoneButton() { laptopButton->SetActive(CPlayerData::m_TutorialIndex != 0); }

void ControllsHandler::ShowLaptopButtons(bool isShown) {
    laptopButton->SetActive(isShown);
    CloseButton->SetActive(isShown);
}

void ControllsHandler::HandleButtonsDuringTutorial(bool state) {
    for (Node* button : buttonsToDeactivate) button->SetActive(state);
}
