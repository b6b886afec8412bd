#pragma once

#include "engine/anim/Tween.h"
#include "game/frame/CSingleton.h"

class RentBillScreen;
class UIScreenBase;
class UI_PhoneScreen;
struct CEventPlayer_FinishHideLoadingScreen;
struct CEventPlayer_GameDataFinishLoaded;
struct CEventPlayer_OnDayStarted;

/// Brings the laptop up and puts it away, and knows its apps. It also starts each day's bills.
class PhoneManager : public CSingleton<PhoneManager> {
public:
    static void EnterPhoneMode();
    /// While an app is open this only steps back by one screen.
    static void ExitPhoneMode();
    static bool CanClosePhone();
    static void SetCanClosePhone(bool canClose);

    /// Raises and opens the laptop, then enters phone mode.
    void ActivateLaptopMode();
    void ExitLaptopMode();
    /// Goes straight into the event app, without the laptop.
    Routine DelayOpenManageEventScreen();
    void SetBillNotificationVisible(bool isVisible);
    void HandleTrackPad(bool state) { trackPad->SetActive(state); }

    Ref<Node> Laptop;
    Ref<Node> trackPad;
    /// The lid.
    Ref<Node> laptopScreen;
    /// Slides between the two places below.
    Ref<Node> m_PhoneGrp;
    Ref<Node> m_StartPos;
    Ref<Node> m_EndPos;
    Ref<UI_PhoneScreen> m_UI_PhoneScreen;

    // Each app's builder enters its screen here.
    Ref<UIScreenBase> m_RestockItemScreen;
    Ref<UIScreenBase> m_FurnitureShopUIScreen;
    Ref<UIScreenBase> m_ExpandShopUIScreen;
    Ref<UIScreenBase> m_SetGameEventUIScreen;
    Ref<UIScreenBase> m_CheckPriceScreen;
    Ref<UIScreenBase> m_HireWorkerScreen;
    Ref<RentBillScreen> m_RentBillScreen;

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void Update() override;
    virtual void OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded&);
    virtual void OnFinishHideLoadingScreen(const CEventPlayer_FinishHideLoadingScreen&) {}

private:
    void OnDayStarted(const CEventPlayer_OnDayStarted&);
    void OnLidOpened();
    void PutLaptopAway();

    Tween m_LaptopTween;
    bool m_IsRaisingLaptop = false;
    bool m_IsPhoneMode = false;
    bool m_IsOpeningPhone = false;
    bool m_CanClosePhone = true;
    float m_Timer = 0;
};
