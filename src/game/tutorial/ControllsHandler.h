#pragma once

#include "engine/ui/UiFwd.h"
#include "game/frame/CSingleton.h"

struct CEventPlayer_GameDataFinishLoaded;

/// The on-screen controls' part in the tutorial: they fade during a scripted scene, and some buttons appear only once
/// the task list has got far enough.
class ControllsHandler : public CSingleton<ControllsHandler> {
public:
    void HandleButtonsDuringTutorial(bool state);
    void HandleAlbumButton(bool state) { AlbumButton->SetActive(state); }
    /// The one that opens the laptop, and the one that closes it.
    void ShowLaptopButtons(bool isShown);

    // These set their button from the task position.
    void HandleAlbumButton();
    void HandleFurnitureButtonStatus();
    void HandlePhoneButton();
    /// Sets all three, after a moment.
    void Init();

    /// Faded together.
    std::vector<Ref<WidgetGroup>> controllsGroup;
    Ref<WidgetGroup> dialoguePanel;
    Ref<Button> actionButton;
    Ref<Node> AlbumButton;
    Ref<Node> FurnitureButton;
    Ref<Node> laptopButton;
    Ref<Node> CloseButton;
    /// Hidden until the shop has its name.
    std::vector<Ref<Node>> buttonsToDeactivate;
    /// Pulses while the player holds a closed box.
    Ref<Image> tutorialImage;

    // Which scripted scene runs; the first that is set counts.
    bool IsTimeline = false;
    bool IsDialoging = false;
    bool IsRiddle = false;

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void Update() override;
    void OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded&) { FollowTaskPosition(); }
    void FollowTaskPosition();

    /// -1 until the game's data is in.
    int m_TaskPosition = -1;
};
