/*
 * Lets the player set the selling price of an item or of a single card. The two opening methods
 * load the price, cost and market price and then share Open, which stops the player's movement and
 * starts the slider. From then on the slider, the typed text and the buttons all change the price
 * through Commit, which keeps it in range and redraws the screen. The price is a working copy
 * until OnPressConfirm writes it to the player data.
 */
#include "game/management/SetItemPriceScreen.h"

#include "engine/input/Input.h"
#include "engine/physics/Walker.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"
#include "game/cards/CardUI.h"
#include "game/frame/CGameManager.h"
#include "game/frame/GameInstance.h"
#include "game/frame/SoundManager.h"
#include "game/management/ArtImage.h"
#include "game/persistence/CPlayerData.h"
#include "game/persistence/InventoryBase.h"
#include "game/player/ControllerScreenUIExtManager.h"
#include "game/player/ControllerScreenUIExtension.h"
#include "game/player/InteractionPlayerController.h"
#include "game/tutorial/TutorialManager.h"

namespace {

constexpr float kLowestItemPrice = 0.1f;
constexpr float kLowestCardPrice = 0.01f;
constexpr float kHighestItemOverMarket = 1.5f;
constexpr float kHighestCardOverMarket = 2;
constexpr float kNudge = 0.01f;
constexpr float kSecondsBetweenNudges = 0.05f;
// Light enough to read on the ink plate, as the money in the HUD.
constexpr Color kGainColor = Color::Hex(0x8DF0A8);
constexpr Color kLossColor = Color::Hex(0xFF8F85);

// Without a game manager the currency counts as not yen.
bool ShowsYen() { return CGameManager::Find() && CGameManager::Find()->m_CurrencyType == EMoneyCurrencyType::Yen; }

}  // namespace

void SetItemPriceScreen::OpenScreen(EItemType itemType) {
    if (itemType == EItemType::None) return Log::Warning("Item type cannot be none");
    m_IsSetCardPrice = false;
    m_ItemType = itemType;
    m_PriceSet = CPlayerData::GetItemPrice(itemType);
    m_AverageCost = CPlayerData::GetAverageItemCost(itemType);
    m_MarketPrice = CPlayerData::GetItemMarketPrice(itemType);

    const ItemData& item = InventoryBase::GetItemData(itemType);
    m_ItemImage->Show(item.icon);
    m_ItemName->SetText(item.GetName());
    m_AverageCostText->SetText(GameInstance::GetPriceString(m_AverageCost));
    Open(kLowestItemPrice, m_MarketPrice * kHighestItemOverMarket);
}

void SetItemPriceScreen::OpenSetCardPriceScreen(const std::optional<CardData>& cardData) {
    if (!cardData || cardData->monsterType == EMonsterType::None) return Log::Warning("Card type cannot be none");
    m_IsSetCardPrice = true;
    m_CardData = *cardData;
    m_PriceSet = CPlayerData::GetCardPrice(m_CardData);
    // A card has no purchase cost here, so its whole price shows as profit, and the cost itself as
    // a dash.
    m_AverageCost = 0;
    m_MarketPrice = CPlayerData::GetCardMarketPrice(m_CardData);

    m_AverageCostText->SetText("-");
    Open(kLowestCardPrice, m_MarketPrice * kHighestCardOverMarket);
    m_SetPriceCardUI->SetCardUI(m_CardData);
}

// The callers must have set the price, the cost, the market price and the card flag before this,
// because the screen is drawn from them.
void SetItemPriceScreen::Open(float lowestPrice, float highestPrice) {
    InteractionPlayerController& player = *InteractionPlayerController::Instance();
    player.m_WalkerCtrl->isStopMovement = true;
    player.EnterUIMode();

    m_ItemImage->SetActive(!m_IsSetCardPrice);
    m_ItemName->SetActive(!m_IsSetCardPrice);
    m_SetPriceCardUI->GetNode().SetActive(m_IsSetCardPrice);
    m_MarketPriceText->SetText(GameInstance::GetPriceString(m_MarketPrice));
    ShowPrice();

    m_ScreenGrp->SetActive(true);
    SoundManager::GenericMenuOpen();
    ControllerScreenUIExtManager::OnOpenScreen(m_ControllerScreenUIExtension);
    StartRoutine(SetUpSlider(lowestPrice, highestPrice));
}

Routine SetItemPriceScreen::SetUpSlider(float lowestPrice, float highestPrice) {
    SetSliderLimit(lowestPrice, highestPrice);
    UpdateSlider();
    // The screen opens many times, and without the removal each opening would add another handler.
    PriceSlider->onChanged.Remove(this);
    PriceSlider->onChanged.Add(this, [this](float price) { Commit(price); });
    co_await Seconds(0.05f);
    // A stored price may lie outside the present range, as the market moves. With a market price
    // of 10 an item may cost at most 15, so a stored 20 becomes 15 here.
    if (PriceSlider->Value() != m_PriceSet) Commit(m_PriceSet);
}

void SetItemPriceScreen::Update() {
    // Escape confirms and saves the price; it does not cancel.
    if (m_ScreenGrp->IsActive() && Input::KeyUp(KeyCode::Escape)) OnPressConfirm();
}

void SetItemPriceScreen::OnPressConfirm() {
    // Comes before the save, so that an amount still being typed can reach m_PriceSet through
    // OnInputTextUpdated.
    m_SetPriceInput->EndEditing();
    if (m_IsSetCardPrice) {
        CPlayerData::SetCardPrice(m_CardData, m_PriceSet);
    } else {
        TutorialManager::AddTaskValue(ETutorialTaskCondition::SetItemPrice, 1);
        CPlayerData::SetItemPrice(m_ItemType, m_PriceSet);
    }
    CloseScreen();
}

void SetItemPriceScreen::CloseScreen() {
    // Ends a nudge that is still running and a slider setup that is still waiting. Either could
    // otherwise change the price after the screen has closed.
    StopAllRoutines();
    InteractionPlayerController& player = *InteractionPlayerController::Instance();
    player.m_WalkerCtrl->isStopMovement = false;
    player.ExitUIMode();
    m_ScreenGrp->SetActive(false);
    SoundManager::GenericMenuClose();
    ControllerScreenUIExtManager::OnCloseScreen(m_ControllerScreenUIExtension);
}

void SetItemPriceScreen::OnInputTextSelected(const std::string&) { ShowTyping(true); }

void SetItemPriceScreen::OnInputChanged(const std::string& text) {
    // A preview of what is being typed. It is rounded but not held to the range, and m_PriceSet
    // stays as it was until the typing ends.
    m_SetPriceInputDisplay->SetText(
        GameInstance::GetPriceString(GameInstance::RoundToCurrencyUnit(GameInstance::ReadTypedPrice(text))));
    ShowTyping(true);
}

void SetItemPriceScreen::OnInputTextUpdated(const std::string& text) { Commit(GameInstance::ReadTypedPrice(text)); }

void SetItemPriceScreen::OnPressSetMarketPrice() {
    SoundManager::GenericConfirm();
    Commit(m_MarketPrice);
}

void SetItemPriceScreen::ChangeByPercent(float percent) {
    SoundManager::GenericConfirm();
    Commit(CalculatePercentage(PriceToChange(), percent));
}

void SetItemPriceScreen::OnPressRoundPriceToFullNumber() {
    SoundManager::GenericConfirm();
    // One whole unit of the shown currency, or 100 yen, in the game's own money. At a rate of 0.8
    // it is 1.25, so a price of 3 is 2.4 units and becomes 2.5, shown as 2.00.
    const float wholeAmount = (ShowsYen() ? 100.0f : 1.0f) / GameInstance::GetCurrencyConversionRate();
    const float rounded = Round(PriceToChange() / wholeAmount) * wholeAmount;
    // Rounding up can pass the highest price, and the clamp in Commit would then leave an uneven
    // amount. At a rate of 1 with a maximum of 15.75, 15.60 rounds to 16 and is taken down to 15.
    Commit(rounded > PriceSlider->Max() ? rounded - wholeAmount : rounded);
}

void SetItemPriceScreen::OnSliderButtonPress(bool Increment) {
    // Stops the previous nudge, so that two presses cannot run against each other or double the
    // speed.
    m_Nudging.Stop();
    m_Nudging = StartRoutine(UpdateSliderValues(Increment));
}

Routine SetItemPriceScreen::UpdateSliderValues(bool isIncrement) {
    // Has no end of its own: it runs until m_Nudging is stopped or the screen closes. The first
    // step comes at once, before any wait.
    for (;;) {
        Commit(m_PriceSet + (isIncrement ? kNudge : -kNudge));
        co_await Seconds(kSecondsBetweenNudges);
    }
}

void SetItemPriceScreen::SetSliderLimit(float min, float max) { PriceSlider->SetRange(min, std::max(min, max)); }
void SetItemPriceScreen::ClampSliderValues() { PriceSlider->SetValueWithoutNotify(PriceSlider->Value()); }
void SetItemPriceScreen::UpdateSlider() { PriceSlider->SetValueWithoutNotify(m_PriceSet); }

// Clamped first, so that no amount is too large to round.
void SetItemPriceScreen::Commit(float price) {
    m_PriceSet = GameInstance::RoundToCurrencyUnit(ClampValues(price, PriceSlider->Min(), PriceSlider->Max()));
    ShowPrice();
    // Moves the slider without notifying, as its handler calls Commit and would start the round
    // again.
    UpdateSlider();
}

void SetItemPriceScreen::ShowPrice() {
    // Set without notifying, so that redrawing the price is not taken for typing.
    m_SetPriceInput->SetTextWithoutNotify(GameInstance::GetTypedPriceString(m_PriceSet));
    m_SetPrice->SetText(GameInstance::GetPriceString(m_PriceSet));
    m_SetPriceInputDisplay->SetText(m_SetPrice->Text());
    ShowTyping(false);
    EvaluateProfit();
}

void SetItemPriceScreen::ShowTyping(bool isTyping) {
    // Only the text is made transparent. The field itself stays active, so it can still be
    // selected while the formatted price is shown in its place.
    m_SetPriceInput->GetLabel().SetAlpha(isTyping ? 1 : 0);
    m_SetPriceInputDisplay->SetActive(isTyping);
    m_SetPrice->SetActive(!isTyping);
}

void SetItemPriceScreen::EvaluateProfit() {
    const float profit = m_PriceSet - m_AverageCost;
    m_Profit->SetText(GameInstance::GetPriceString(profit));
    // A price equal to the cost is neither gain nor loss and stays white.
    m_Profit->SetColor(profit > 0 ? kGainColor : profit < 0 ? kLossColor : kWhite);
}
