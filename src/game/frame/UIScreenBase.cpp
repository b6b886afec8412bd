/*
 * Opens and closes a screen by switching its group, and links screens into a chain from parent to
 * child. The public calls decide whether a change may happen, run the virtual hooks that derived
 * screens extend, and then tell the controller manager. A closing child reports to its parent,
 * which drops the link. Per-frame work waits for Init, which either of two events can bring about.
 */
#include "game/frame/UIScreenBase.h"

#include "game/frame/Events.h"
#include "game/player/ControllerScreenUIExtManager.h"
#include "game/player/ControllerScreenUIExtension.h"
#include "game/player/TouchManager.h"

void UIScreenBase::OpenScreen() {
    // With the flag set, one button both opens and closes; with it clear, a second call runs the
    // opening steps again.
    if (m_CloseIfScreenOpened && m_IsScreenOpen) return CloseScreen();
    OnOpenScreen();
    ControllerScreenUIExtManager::OnOpenScreen(m_ControllerScreenUIExtension);
}

void UIScreenBase::CloseScreen() {
    if (!TouchManager::m_AllowButtonPress || !m_IsScreenOpen) return;
    OnCloseScreen();
    ControllerScreenUIExtManager::OnCloseScreen(m_ControllerScreenUIExtension);
}

void UIScreenBase::OpenChildScreen(UIScreenBase* childScreen) {
    m_CurrentChildScreen = childScreen;
    // The link must stand before the child opens, since OnCloseScreen finds its way back through
    // it.
    m_CurrentChildScreen->m_ParentScreen = this;
    m_CurrentChildScreen->OpenScreen();
}

void UIScreenBase::CloseChildScreen(UIScreenBase* childScreen) {
    if (childScreen != m_CurrentChildScreen) return;
    // Cleared before the hook runs, so an override may open another child from there.
    m_CurrentChildScreen = nullptr;
    OnChildScreenClosed(childScreen);
}

void UIScreenBase::OnPressBack() {
    UIScreenBase* deepest = this;
    while (deepest->m_CurrentChildScreen) deepest = deepest->m_CurrentChildScreen;
    deepest->CloseScreen();
}

void UIScreenBase::Update() {
    if (m_FinishLoading && m_IsScreenOpen && !m_CurrentChildScreen) RunUpdate();
}

void UIScreenBase::OnScreenCreated() {
    if (!m_ControllerScreenUIExtension) m_ControllerScreenUIExtension = GetNode().Get<ControllerScreenUIExtension>();
}

void UIScreenBase::OnScreenStarted() { m_ScreenGroup->SetActive(false); }

void UIScreenBase::OnOpenScreen() {
    m_IsScreenOpen = true;
    m_ScreenGroup->SetActive(true);
}

void UIScreenBase::OnCloseScreen() {
    m_IsScreenOpen = false;
    m_ScreenGroup->SetActive(false);
    if (!m_ParentScreen) return;
    m_ParentScreen->CloseChildScreen(this);
    m_ParentScreen = nullptr;
}

void UIScreenBase::OnScreenEnabled() {
    CEventManager::AddListener(this, &UIScreenBase::OnGameDataFinishLoaded);
    CEventManager::AddListener(this, &UIScreenBase::OnFinishHideLoadingScreen);
}

void UIScreenBase::OnScreenDisabled() {
    CEventManager::RemoveListener(this, &UIScreenBase::OnGameDataFinishLoaded);
    CEventManager::RemoveListener(this, &UIScreenBase::OnFinishHideLoadingScreen);
}

void UIScreenBase::OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded&) { Init(); }

void UIScreenBase::OnFinishHideLoadingScreen(const CEventPlayer_FinishHideLoadingScreen&) {
    m_FinishHideLoadingScreen = true;
    // Covers a screen that missed the data event, for instance because it was disabled when the
    // event went out.
    if (!m_FinishLoading) Init();
}
