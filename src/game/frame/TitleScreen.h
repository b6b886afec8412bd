#pragma once

#include <array>

#include "engine/scene/Component.h"

class Button;
class ControllerScreenUIExtension;

// The title's menu.
class TitleScreen : public Component {
public:
    static constexpr char kPrivacyPolicyLink[] = "links.privacyPolicy";
    static constexpr char kStoreLink[] = "links.store";

    Ref<ControllerScreenUIExtension> m_ControllerScreenUIExtension_OverwriteSaveScreen;
    Ref<Node> m_ConfirmOverwriteSaveScreen;
    Ref<Button> m_ContinueButton;
    Ref<Button> m_LoadGameButton;
    // The renderer's detail range for devices with little, middling and ample memory. It is no setting of the player's.
    std::array<float, 3> m_RenderingAsset = {1, 1, 1};

    void OnPressStartGame();
    void OnPressConfirmOverwrite();
    void OnPressCloseOverwrite();
    // Continues from the auto-save.
    void OnPressLoadGame();
    void OpenLoadGameSlotScreen();
    void OnPressSetting();
    void Privacy_Policy_Btn();
    void RateUs();
    void ShowAds();
    Routine ShowLanguageSelection();

    static int QualityTier(int memoryMb);

private:
    void WhenStarted() override;
    void OpenShop(int loadGameIndex);
    void KeepUnreadableAutoSave();
    Routine ApplySettings();
    Routine ShowBannerTutorial();

    bool m_IsOpeningLevel = false;
};
