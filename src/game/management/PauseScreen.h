#pragma once

#include "engine/ui/UiFwd.h"
#include "game/frame/CSingleton.h"

class ControllerScreenUIExtension;

/// The pause menu. The game creeps on behind it at a hundredth of its speed.
class PauseScreen : public CSingleton<PauseScreen> {
public:
    static constexpr float kPausedTimeScale = 0.01f;
    static constexpr char kWishlistLink[] = "links.store";
    static constexpr char kFeedbackLink[] = "links.feedback";
    static constexpr char kChatLink[] = "links.chat";

    /// Closes it when it is open.
    static void OpenScreen();
    /// Closes only the save slots, the settings or the question, if one of them lies on top.
    static void CloseScreen();
    static bool IsShown() { return Find() && Find()->m_ScreenGrp->IsActive(); }
    // Whether closing the window may quit now. In the shop it saves first, and when that fails it keeps the game
    // running and asks, as the menu's Quit does; closing the window while it asks leaves unsaved.
    static bool MayCloseWindow();

    void OnPressSetting();
    void OpenLoadGameSlotScreen();
    void OpenSaveGameSlotScreen();
    void OnPressBackMenu();
    void OnPressQuit();
    /// The answers to the question that both of those ask when the auto-save fails.
    void OnPressStay();
    void OnPressLeaveUnsaved();
    void OnPressLink(const char* addressKey);
    void OnPressFeedbackBtn() { OnPressLink(kFeedbackLink); }

    Ref<ControllerScreenUIExtension> m_ControllerScreenUIExtension;
    Ref<Node> m_ScreenGrp;
    Ref<Label> m_VersionText;
    Ref<Node> m_UnsavedQuestion;
    Ref<ControllerScreenUIExtension> m_UnsavedQuestionUIExtension;

private:
    enum class Exit { Title, Quit };

    void ShowPaused();
    void SaveAndLeave(Exit exit);
    void AskBeforeLeaving(Exit exit);
    void Leave();
    void CloseUnsavedQuestion();

    Exit m_Exit = Exit::Title;
    // As the menu found them.
    bool m_IsCameraEnabled = false;
    bool m_IsCrosshairVisible = false;
};
