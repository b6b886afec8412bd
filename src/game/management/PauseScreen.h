#pragma once

#include "engine/ui/UiFwd.h"
#include "game/frame/CSingleton.h"

class ControllerScreenUIExtension;

/// The pause menu. The game creeps on behind it at a hundredth of its speed.
class PauseScreen : public CSingleton<PauseScreen> {
public:
    static constexpr char kWishlistLink[] = "links.store";
    static constexpr char kFeedbackLink[] = "links.feedback";
    static constexpr char kChatLink[] = "links.chat";

    /// Closes it when it is open.
    static void OpenScreen();
    /// Closes only the save slots or the settings, if one of them lies on top.
    static void CloseScreen();
    static bool IsShown() { return Find() && Find()->m_ScreenGrp->IsActive(); }

    void OnPressSetting();
    void OpenLoadGameSlotScreen();
    void OpenSaveGameSlotScreen();
    void OnPressBackMenu();
    void OnPressQuit();
    void OnPressLink(const char* addressKey);

    Ref<ControllerScreenUIExtension> m_ControllerScreenUIExtension;
    Ref<Node> m_ScreenGrp;
    Ref<Label> m_VersionText;

private:
    // As the menu found them.
    bool m_IsCameraEnabled = false;
    bool m_IsCrosshairVisible = false;
};
