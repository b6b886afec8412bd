/*
 * Keeps the display over the game up to date: money, day, shop level, popups, the prompt for the
 * next day and the control hints. Events change the figures and queue popups; Update does what
 * depends on the frame, such as popup turns, fading, the clock and a change of input device. Init
 * writes the main figures from the player's data. The visibility and prompt functions look the
 * instance up themselves and do nothing when there is none.
 */
#include "game/management/GameUIScreen.h"

#include "engine/core/Strings.h"
#include "engine/platform/Locale.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/WidgetGroup.h"
#include "game/ads/AdsManager.h"
#include "game/frame/Events.h"
#include "game/frame/GameInstance.h"
#include "game/frame/SoundManager.h"
#include "game/management/LightManager.h"
#include "game/persistence/CPlayerData.h"
#include "game/player/InputManager.h"
#include "game/player/InputTooltipListDisplay.h"
#include "game/player/InputTooltipUI.h"
#include "game/player/InteractionPlayerController.h"

namespace {

// A popup stays one second when another waits behind it, and two when it is the last.
constexpr float kPopupTurn = 1;
constexpr float kLastPopupStay = 2;
constexpr float kFadeSpeed = 2;
constexpr float kCoinSoundLinger = 0.05f;

constexpr std::string_view kGoNextDayTerm = "Press XXX to start next day";

void Place(Widget& widget, const GameUIScreen::Spot& spot) {
    widget.SetPivot(spot.pivot);
    widget.SetAnchoredPosition(spot.position);
}

}  // namespace

void GameUIScreen::PopupQueue::Add(float amount) {
    // A full turn on the clock lets the next Step show the amount at once. It also cuts short a
    // last popup that is still up.
    if (amounts.empty()) timer = kPopupTurn;
    amounts.push_back(amount);
}

// Returns the amount to show now, or 0 for nothing new. With 5 and 3 queued, the next call returns
// 5, a call one second later returns 3, and two seconds after that the label is hidden. A queued 0
// cannot be told from nothing and is not shown.
float GameUIScreen::PopupQueue::Step(Label& label) {
    if (amounts.empty() && !label.IsActive()) return 0;
    timer += Time::Delta();
    if (timer < (amounts.empty() ? kLastPopupStay : kPopupTurn)) return 0;

    timer = 0;
    // Hidden at each change of turn, so the caller must set the text and show the label again.
    label.SetActive(false);
    if (amounts.empty()) return 0;
    const float amount = amounts.front();
    amounts.pop_front();
    return amount;
}

void GameUIScreen::WhenCreated() {
    m_AddMoneyText->SetActive(false);
    m_AddShopExpText->SetActive(false);
    m_PressEnterGoNextDayIndicator->SetActive(false);
    m_DeodorantBarGrp->SetActive(false);
}

// WhenDisabled mirrors this list. A handler added here needs its removal there, or it stays
// registered after the display is disabled.
void GameUIScreen::WhenEnabled() {
    CEventManager::AddListener(this, &GameUIScreen::OnGameDataFinishLoaded);
    CEventManager::AddListener(this, &GameUIScreen::CPlayer_OnSetCoin);
    CEventManager::AddListener(this, &GameUIScreen::CPlayer_OnAddCoin);
    CEventManager::AddListener(this, &GameUIScreen::CPlayer_OnReduceCoin);
    CEventManager::AddListener(this, &GameUIScreen::CPlayer_OnAddShopExp);
    CEventManager::AddListener(this, &GameUIScreen::CPlayer_OnSetShopExp);
    CEventManager::AddListener(this, &GameUIScreen::CPlayer_OnShopLeveledUp);
    CEventManager::AddListener(this, &GameUIScreen::OnDayStarted);
    CEventManager::AddListener(this, &GameUIScreen::OnDayEnded);
    CEventManager::AddListener(this, &GameUIScreen::OnLanguageChanged);
    CEventManager::AddListener(this, &GameUIScreen::OnMoneyCurrencyUpdated);
}

void GameUIScreen::WhenDisabled() {
    CEventManager::RemoveListener(this, &GameUIScreen::OnGameDataFinishLoaded);
    CEventManager::RemoveListener(this, &GameUIScreen::CPlayer_OnSetCoin);
    CEventManager::RemoveListener(this, &GameUIScreen::CPlayer_OnAddCoin);
    CEventManager::RemoveListener(this, &GameUIScreen::CPlayer_OnReduceCoin);
    CEventManager::RemoveListener(this, &GameUIScreen::CPlayer_OnAddShopExp);
    CEventManager::RemoveListener(this, &GameUIScreen::CPlayer_OnSetShopExp);
    CEventManager::RemoveListener(this, &GameUIScreen::CPlayer_OnShopLeveledUp);
    CEventManager::RemoveListener(this, &GameUIScreen::OnDayStarted);
    CEventManager::RemoveListener(this, &GameUIScreen::OnDayEnded);
    CEventManager::RemoveListener(this, &GameUIScreen::OnLanguageChanged);
    CEventManager::RemoveListener(this, &GameUIScreen::OnMoneyCurrencyUpdated);
}

void GameUIScreen::Init() {
    // The display keeps its own sum from here on, and the coin events adjust it.
    m_FinalCoin = CPlayerData::m_CoinAmount;
    WriteMoney();
    WriteDay();
    EvaluateShopLevelAndExp();
}

void GameUIScreen::Update() {
    PlaceForTheView();
    EvaluateAddMoneyPopup();
    EvaluateAddShopExpPopup();
    // Without a clock the last time stays on show.
    if (const LightManager* clock = LightManager::Find()) m_TimeText->SetText(clock->m_TimeString);
    // At a speed of 2 a full fade takes half a second.
    m_CanvasGrp->opacity = MoveTowards(m_CanvasGrp->opacity, m_TargetAlpha, kFadeSpeed * Time::Delta());
    // The first touch makes no event.
    if (m_PressEnterGoNextDayIndicator->IsActive() && InputManager::GetHands() != m_GoNextDayHands)
        UpdateGoNextDayText();
}

void GameUIScreen::PlaceForTheView() {
    const InteractionPlayerController* player = InteractionPlayerController::Find();
    const bool isAtCounter = player && player->m_IsCashCounterMode;
    // The two widgets are moved only when the player enters or leaves the counter, not on each
    // frame.
    if (m_IsPlacedForCounter == isAtCounter) return;
    m_IsPlacedForCounter = isAtCounter;
    Place(*m_PressEnterGoNextDayIndicatorText->Get<Widget>(), isAtCounter ? m_NextDaySpotAtCounter : m_NextDaySpot);
    Place(*m_AddShopExpText, isAtCounter ? m_ExpPopupSpotAtCounter : m_ExpPopupSpot);
}

void GameUIScreen::EvaluateAddMoneyPopup() {
    const float amount = m_AddMoneyPopupList.Step(*m_AddMoneyText);
    if (amount == 0) return;
    // The sign is written by hand and the price is made from the absolute value, so -12.5 gets a
    // single minus in front.
    m_AddMoneyText->SetText((amount > 0 ? "+" : "-") + GameInstance::GetPriceString(std::abs(amount)));
    m_AddMoneyText->SetColor(amount > 0 ? m_AddMoneyColor : m_ReduceMoneyColor).SetActive(true);
}

void GameUIScreen::EvaluateAddShopExpPopup() {
    // The queue holds floats for money and experience alike, so the points are rounded back to a
    // whole number.
    const int amount = RoundToInt(m_AddShopExpPopupList.Step(*m_AddShopExpText));
    if (amount > 0) m_AddShopExpText->SetText(fmt::format("+{} xp", amount)).SetActive(true);
}

void GameUIScreen::WriteMoney() {
    m_CoinText->SetText(GameInstance::GetPriceString(m_FinalCoin));
    EvaluateCoinTextColor();
}

void GameUIScreen::EvaluateCoinTextColor() {
    // A balance of exactly zero takes the same colour as a positive one.
    m_CoinText->SetColor(m_FinalCoin < 0 ? m_ReduceMoneyColor : m_AddMoneyColor);
}

void GameUIScreen::WriteDay() { m_DayText->SetText(Tr("Day XXX", CPlayerData::m_CurrentDay + 1)); }

void GameUIScreen::EvaluateShopLevelAndExp() {
    const int experience = CPlayerData::m_ShopExpPoint;
    const int required = CPlayerData::GetExpRequiredToLevelUp();
    m_ShopLevelText->SetText(Tr("Shop Level XXX", CPlayerData::m_ShopLevel + 1));
    // Both are cast because whole-number division would give 0 until the bar is full: 30 of 120
    // must give 0.25.
    m_ShopExpBar->SetFillAmount(float(experience) / float(required));
    m_ShopEXPText->SetText(fmt::format("{}/{} XP", experience, required));
}

// The text changes at once either way; noLerp only adds the sound's end.
void GameUIScreen::AddCoin(float coinValue, bool noLerp) {
    m_FinalCoin += coinValue;
    WriteMoney();
    if (!noLerp) return;
    // Stopping the earlier call first means that in a quick run of coins the sound is cut 0.05
    // seconds after the last one, not in the middle.
    m_CoinSoundStop.Stop();
    m_CoinSoundStop = CallLater(kCoinSoundLinger, [] { SoundManager::SetEnableSound_CoinIncrease(false); });
}

void GameUIScreen::CPlayer_OnSetCoin(const CEventPlayer_SetCoin& event) {
    // Replaces the sum and queues no popup, unlike adding or reducing.
    m_FinalCoin = event.m_CoinValue;
    WriteMoney();
}

void GameUIScreen::CPlayer_OnAddCoin(const CEventPlayer_AddCoin& event) {
    m_AddMoneyPopupList.Add(event.m_CoinValue);
    AddCoin(event.m_CoinValue, event.m_NoLerp);
}

void GameUIScreen::CPlayer_OnReduceCoin(const CEventPlayer_ReduceCoin& event) {
    // The event carries the size of the loss, while the popup queue takes signed amounts: 30 is
    // queued as -30.
    m_AddMoneyPopupList.Add(-event.m_CoinValue);
    ReduceCoin(event.m_CoinValue, event.m_NoLerp);
}

void GameUIScreen::CPlayer_OnAddShopExp(const CEventPlayer_AddShopExp& event) {
    m_AddShopExpPopupList.Add(float(event.m_ExpValue));
    // Reads the totals from the player's data; the event's own value serves the popup alone.
    EvaluateShopLevelAndExp();
}

void GameUIScreen::CPlayer_OnShopLeveledUp(const CEventPlayer_ShopLeveledUp&) {
    EvaluateShopLevelAndExp();
    if (InputTooltipListDisplay* hints = InputTooltipListDisplay::Find()) hints->ShowAdsPanel();
    AdsManager::Analytics(fmt::format("Store Level Upgraded : {}", CPlayerData::m_ShopLevel + 1));
}

void GameUIScreen::AddCash() {
    constexpr float kFreeCash = 200;
    // Sent as an event, so the total and the popup both follow in CPlayer_OnAddCoin.
    CEventManager::QueueEvent(CEventPlayer_AddCoin(kFreeCash));
    SoundManager::GenericPop();
    AdsManager::Rewarded_Ad();
}

void GameUIScreen::OnDayStarted(const CEventPlayer_OnDayStarted&) {
    WriteDay();
    m_PressEnterGoNextDayIndicator->SetActive(false);
}

void GameUIScreen::OnDayEnded(const CEventPlayer_OnDayEnded&) {
    // Written before it is shown, so the prompt names the device in use now.
    UpdateGoNextDayText();
    m_PressEnterGoNextDayIndicator->SetActive(true);
}

void GameUIScreen::OnLanguageChanged(const CEventPlayer_OnLanguageChanged&) {
    // The labels hold finished text, so a change of language has to write them anew.
    UpdateGoNextDayText();
    WriteDay();
    EvaluateShopLevelAndExp();
}

void GameUIScreen::SetGameUIVisible(bool isVisible) {
    // Sets only the goal; Update moves the opacity towards it.
    if (Find()) Find()->m_TargetAlpha = isVisible ? 1 : 0;
}

// A finger taps the prompt itself; a pad's button is shown as the hints show it, in the middle of the words.
void GameUIScreen::UpdateGoNextDayText() {
    GameUIScreen* hud = Find();
    if (!hud) return;
    // Remembered so that Update can compare it with the current device and rewrite the prompt when
    // they differ.
    hud->m_GoNextDayHands = InputManager::GetHands();
    if (hud->m_GoNextDayHands == EHands::Touch) return hud->WriteGoNextDay(Tr("Tap here to start next day"), {}, {});

    const auto buttons = InputManager::GetActionBindedGamepadBtnList(EGameAction::GoNextDay);
    const Sprite picture = hud->m_GoNextDayHands == EHands::Pad && !buttons.empty()
                               ? InputManager::GetGamepadButtonPicture(buttons.front())
                               : Sprite();
    if (picture) {
        const std::string words = Tr(kGoNextDayTerm);
        const size_t key = words.find("XXX");
        // The words are cut around the marker, whose three letters are skipped: "Press " goes
        // before the picture and " to start next day" after it. A translation without the marker
        // falls through to the text with a key's name.
        if (key != std::string::npos) return hud->WriteGoNextDay(words.substr(0, key), picture, words.substr(key + 3));
    }
    const auto keys = InputManager::GetActionBindedKeyList(EGameAction::GoNextDay);
    // An action with no key bound still needs a name in the prompt.
    const std::string name = keys.empty() ? "Enter" : InputManager::GetKeycodeName(keys.front());
    hud->WriteGoNextDay(Tr(kGoNextDayTerm, name), {}, {});
}

void GameUIScreen::WriteGoNextDay(const std::string& before, const Sprite& picture, const std::string& after) {
    // Spaces at the cut are trimmed, and a part left empty hides its label, so touch and keyboard
    // prompts use just the first one.
    const auto write = [](Label& label, std::string_view text) {
        label.SetText(std::string(Trim(text)));
        label.SetActive(!Trim(text).empty());
    };
    // The words and the button read in the order of the language.
    if (auto* row = m_PressEnterGoNextDayIndicatorText->Get<Widget>()) row->RightToLeft(Locale::IsRightToLeft());
    write(*m_GoNextDayText, before);
    m_GoNextDayPadPicture->SetSprite(picture);
    // An empty picture hides the node, which clears a pad button left from an earlier prompt.
    m_GoNextDayPadPicture->SetActive(bool(picture));
    write(*m_GoNextDayTextAfter, after);
}

void GameUIScreen::HideEnterGoNextDayIndicatorVisible() {
    // Hides the text node only. The indicator around it follows the day events, so the prompt is
    // seen when both are on.
    if (Find()) Find()->m_PressEnterGoNextDayIndicatorText->SetActive(false);
}

void GameUIScreen::ResetEnterGoNextDayIndicatorVisible() {
    // The device may have changed while the prompt was hidden, so the words are written before it
    // returns.
    UpdateGoNextDayText();
    if (Find()) Find()->m_PressEnterGoNextDayIndicatorText->SetActive(true);
}

void GameUIScreen::HideToolTip() {
    GameUIScreen* hud = Find();
    if (!hud) return;
    // The phone hint's state stands for both hints. Pair each call with ResetToolTipVisibility: a
    // second hide in a row would remember them as hidden.
    hud->m_IsTooltipVisible = hud->m_PhoneTooltipUI->GetNode().IsActive();
    hud->SetHintsShown(false);
}

void GameUIScreen::ResetToolTipVisibility() {
    if (Find()) Find()->SetHintsShown(Find()->m_IsTooltipVisible);
}

void GameUIScreen::SetHintsShown(bool isShown) {
    m_PhoneTooltipUI->SetActive(isShown);
    m_AlbumTooltipUI->SetActive(isShown);
}

void GameUIScreen::AddShopLevel() {
    // Changes the level directly and sends no level-up event, so the display is refreshed by hand.
    CPlayerData::m_ShopLevel += 5;
    EvaluateShopLevelAndExp();
}

// Sets the balance instead of adding to it, so no popup appears.
void GameUIScreen::AddMoney() { CEventManager::QueueEvent(CEventPlayer_SetCoin(1e13f)); }
