#pragma once

#include "engine/core/Signal.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "engine/ui/UiFwd.h"

struct CEventPlayer_GameDataFinishLoaded;

/// The spot on the pavement where a new game gets its shop's name, and the three screens that ask for it.
class ShopRenamer : public Component, public TriggerListener {
public:
    static constexpr char kDefaultName[] = "Vu Redo Zidi";

    /// Arms the spot.
    void SetIsTutorial();
    void WhenTriggerEntered(Collider& other) override;

    void OnPressGoNextButton();
    void OnInputTextSelected(const std::string& text);
    void OnInputChanged(const std::string& text);
    void OnInputTextUpdated(const std::string& text);
    /// A blank name is ignored.
    void OnPressSetNameButton();
    void OnPressRenameButton();
    void OnPressConfirmShopName();
    /// Starts the laptop's guided steps.
    static void ActivateTutorial();

    /// Where the player stands and looks.
    Ref<Node> m_FollowTarget;
    // Each screen has the pad while it is shown.
    Ref<Node> m_IntroScreen;
    Ref<Node> m_NameScreen;
    Ref<Node> m_ConfirmNameScreen;
    Ref<TextField> m_SetNameInput;
    /// The name as the last screen asks about it.
    Ref<Label> m_SetName;
    /// The sign above the door.
    Ref<Label> m_ShopName;
    Signal<> onNameAsked;
    Signal<> onConfirmed;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded&);
    void ShowScreen(const Node* screen);
    void ShowName(const std::string& name);

    bool m_IsInArea = false;
    bool m_IsTutorial = false;
};
