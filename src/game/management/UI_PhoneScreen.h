#pragma once

#include "engine/anim/Tween.h"
#include "engine/ui/UiFwd.h"
#include "game/frame/UIScreenBase.h"

#include <vector>

/// The laptop's menu. An app opens as its child screen, and keeps the laptop from closing until it has gone.
class UI_PhoneScreen : public UIScreenBase {
public:
    void OnPressBuyProductBtn();
    void OnPressBuyFurnitureBtn();
    void OnPressExpandShopBtn();
    void OnPressManageEventBtn();
    void OnPressHireWorkerBtn();
    void OnPressCheckPriceScreenBtn();
    void OnPressRentBillBtn();
    void OnPressSettingBtn();
    void OnPressClosePhone() { OnCloseScreen(); }
    void OnPressExitPhoneMode();

    void SetPhoneButtonRaycastEnable(bool isEnable);
    void SetBillNotificationVisible(bool isVisible);

    /// Outside the screen group, so that it can fade after the screen has closed. It needs a `WidgetGroup`.
    Ref<Node> PhonePanel;
    Ref<Label> m_TimeText;
    Ref<Label> m_DayText;
    Ref<Image> m_BatteryFill;
    std::vector<Ref<Button>> m_PhoneButtonList;
    Ref<Node> m_RentBillNotification;

protected:
    void RunUpdate() override;
    void OnOpenScreen() override;
    void OnCloseScreen() override;
    void OnChildScreenClosed(UIScreenBase* child) override;

private:
    void OpenApp(UIScreenBase* app);
    void SetMenuShown(bool isShown);
    Routine ActivateTutorial();

    Tween m_PanelFade;
};
