#pragma once

#include "engine/scene/Component.h"

class ControllerScreenUIExtension;
struct CEventPlayer_FinishHideLoadingScreen;
struct CEventPlayer_GameDataFinishLoaded;

// The base of every pop-up screen and phone app. It stays on an active node, so that it hears the bus while it is
// closed, and hides only its screen group.
class UIScreenBase : public Component {
public:
    Ref<Node> m_ScreenGroup;
    bool m_CloseIfScreenOpened = true;
    Ref<ControllerScreenUIExtension> m_ControllerScreenUIExtension;

    void OpenScreen();
    void CloseScreen();
    void OpenChildScreen(UIScreenBase* childScreen);
    void CloseChildScreen(UIScreenBase* childScreen);
    // Closes the deepest open child, or this screen when it has none.
    void OnPressBack();
    void SetParentScreen(UIScreenBase* parentScreen) { m_ParentScreen = parentScreen; }
    bool IsScreenOpen() const { return m_IsScreenOpen; }

    void WhenCreated() final { OnScreenCreated(); }
    void WhenEnabled() final { OnScreenEnabled(); }
    void WhenStarted() final { OnScreenStarted(); }
    void Update() override;
    void WhenDisabled() final { OnScreenDisabled(); }

protected:
    // Overrides call the base.
    virtual void OnScreenCreated();
    virtual void OnScreenStarted();
    // Every frame while the screen is initialised, open, and not covered by a child.
    virtual void RunUpdate() {}
    // Runs once the game data has loaded, and may run twice.
    virtual void Init() { m_FinishLoading = true; }
    virtual void OnChildScreenClosed(UIScreenBase* /*child*/) {}
    virtual void OnOpenScreen();
    virtual void OnCloseScreen();
    virtual void OnScreenEnabled();
    virtual void OnScreenDisabled();
    virtual void OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded& event);
    virtual void OnFinishHideLoadingScreen(const CEventPlayer_FinishHideLoadingScreen& event);

    Ref<UIScreenBase> m_ParentScreen;
    Ref<UIScreenBase> m_CurrentChildScreen;
    bool m_IsScreenOpen = false;
    bool m_FinishLoading = false;
    bool m_FinishHideLoadingScreen = false;
};
