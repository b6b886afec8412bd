#pragma once

#include "engine/ui/UiFwd.h"
#include "game/frame/CSingleton.h"
#include "game/player/EHands.h"

#include <deque>
#include <optional>

class InputTooltipUI;
struct Sprite;
struct CEventPlayer_AddCoin;
struct CEventPlayer_AddShopExp;
struct CEventPlayer_GameDataFinishLoaded;
struct CEventPlayer_OnDayEnded;
struct CEventPlayer_OnDayStarted;
struct CEventPlayer_OnLanguageChanged;
struct CEventPlayer_OnMoneyCurrencyUpdated;
struct CEventPlayer_ReduceCoin;
struct CEventPlayer_SetCoin;
struct CEventPlayer_SetShopExp;
struct CEventPlayer_ShopLeveledUp;

/// The HUD: money, clock, day and level, their popups, and the prompt for the next day. The static operations do
/// nothing in a scene without one.
class GameUIScreen : public CSingleton<GameUIScreen> {
public:
    /// Fades the whole HUD.
    static void SetGameUIVisible(bool isVisible);
    static void HideEnterGoNextDayIndicatorVisible();
    static void ResetEnterGoNextDayIndicatorVisible();
    static void UpdateGoNextDayText();
    /// Hides the hints for the phone and the album, and remembers whether they were shown.
    static void HideToolTip();
    static void ResetToolTipVisibility();

    void Init();
    void EvaluateShopLevelAndExp();
    void AddCoin(float coinValue, bool noLerp);
    void ReduceCoin(float coinValue, bool noLerp) { AddCoin(-coinValue, noLerp); }
    /// The button for free cash. It pays at once, whatever becomes of the advert.
    void AddCash();
    void PlayAddCoinAnimation() {}
    void EvaluateCoinTextColor();

    // For developers.
    void AddShopLevel();
    void AddMoney();

    // Set by the scene.
    Ref<WidgetGroup> m_CanvasGrp;
    Ref<Label> m_CoinText;
    Ref<Label> m_TimeText;
    Ref<Label> m_DayText;
    Ref<Label> m_ShopLevelText;
    Ref<Label> m_ShopEXPText;
    Ref<Label> m_AddMoneyText;
    Ref<Label> m_AddShopExpText;
    /// The prompt's words, or those before the pad's button when a picture of it stands in the middle.
    Ref<Label> m_GoNextDayText;
    Ref<Image> m_GoNextDayPadPicture;
    Ref<Label> m_GoNextDayTextAfter;
    Color m_AddMoneyColor;
    Color m_ReduceMoneyColor;
    Ref<Image> m_ShopExpBar;
    Ref<Image> m_DeodorantBar;
    Ref<Node> m_DeodorantBarGrp;
    Ref<Node> m_PressEnterGoNextDayIndicator;
    Ref<Node> m_PressEnterGoNextDayIndicatorText;
    Ref<InputTooltipUI> m_PhoneTooltipUI;
    Ref<InputTooltipUI> m_AlbumTooltipUI;

    /// Where a widget stands on its anchor.
    struct Spot {
        Vec2 position;
        Vec2 pivot;
    };
    /// At a cash counter its screen reaches up to just under the plates. There the next-day prompt stands close under
    /// them, and the experience popup, which has its usual place there, beside the level, so that neither covers the
    /// sale.
    Spot m_NextDaySpot, m_NextDaySpotAtCounter;
    Spot m_ExpPopupSpot, m_ExpPopupSpotAtCounter;

private:
    /// Amounts that wait for their turn in one popup label.
    struct PopupQueue {
        std::deque<float> amounts;
        float timer = 0;

        void Add(float amount);
        /// Hides the label when its time is up, and returns the amount to show now, or 0.
        float Step(Label& label);
    };

    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void Update() override;

    void OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded&) { Init(); }
    void CPlayer_OnSetCoin(const CEventPlayer_SetCoin& event);
    void CPlayer_OnAddCoin(const CEventPlayer_AddCoin& event);
    void CPlayer_OnReduceCoin(const CEventPlayer_ReduceCoin& event);
    void CPlayer_OnAddShopExp(const CEventPlayer_AddShopExp& event);
    void CPlayer_OnSetShopExp(const CEventPlayer_SetShopExp&) { EvaluateShopLevelAndExp(); }
    void CPlayer_OnShopLeveledUp(const CEventPlayer_ShopLeveledUp&);
    void OnDayStarted(const CEventPlayer_OnDayStarted&);
    void OnDayEnded(const CEventPlayer_OnDayEnded&);
    void OnLanguageChanged(const CEventPlayer_OnLanguageChanged&);
    void OnMoneyCurrencyUpdated(const CEventPlayer_OnMoneyCurrencyUpdated&) { WriteMoney(); }

    void WriteGoNextDay(const std::string& before, const Sprite& picture, const std::string& after);
    void WriteMoney();
    void WriteDay();
    void SetHintsShown(bool isShown);
    void EvaluateAddMoneyPopup();
    void EvaluateAddShopExpPopup();
    void PlaceForTheView();

    float m_FinalCoin = 0;
    float m_TargetAlpha = 1;
    std::optional<bool> m_IsPlacedForCounter;
    bool m_IsTooltipVisible = false;
    /// Whom the prompt for the next day speaks to.
    EHands m_GoNextDayHands = EHands::KeysAndMouse;
    RoutineHandle m_CoinSoundStop;
    PopupQueue m_AddMoneyPopupList;
    PopupQueue m_AddShopExpPopupList;
};
