/*
 * Shows prices as text: one card's value, a pack's total that counts up, and a popup that keeps
 * turning toward a target. The single value and the total share m_ScreenGrp, so hiding either one
 * hides the whole group, and showing either turns it on again.
 */
#include "game/cards/CardOpeningSequenceUI.h"

#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "game/frame/GameInstance.h"
#include "game/frame/SoundManager.h"

namespace {

constexpr float kCountUpSeconds = 2;

}  // namespace

void CardOpeningSequenceUI::WhenCreated() {
    HideSingleCardValue();
    HideTotalValue();
}

void CardOpeningSequenceUI::ShowSingleCardValue(float value) {
    m_ScreenGrp->SetActive(true);
    m_CardValueText->SetText(GameInstance::GetPriceString(value));
    m_CardValueTextGrp->SetActive(true);
}

void CardOpeningSequenceUI::HideSingleCardValue() {
    m_CardValueTextGrp->SetActive(false);
    m_ScreenGrp->SetActive(false);
}

void CardOpeningSequenceUI::StartShowTotalValue(float totalValue, bool hasFoilCard) {
    // Ends a count that is still running, so that two routines never write to the same label.
    StopShowTotalValue();
    m_IsShowingTotalValue = true;
    m_TotalCardValueTextGrp->SetActive(true);
    m_FoilRainbowGlowingBG->SetActive(hasFoilCard);
    SoundManager::SetEnableSound_ExpIncrease(true);
    m_ScreenGrp->SetActive(true);
    m_CountUp = StartRoutine(CountUp(totalValue));
}

Routine CardOpeningSequenceUI::CountUp(float totalValue) {
    // The share grows with time: half a second in, it is about 0.25, and a total of 40 reads 10.
    for (float share = 0; share < 1; share += Time::Delta() / kCountUpSeconds) {
        m_TotalCardValueText->SetText(GameInstance::GetPriceString(totalValue * share));
        co_await NextFrame();
    }
    // The loop ends without having shown a share of 1, so the exact total is written here.
    m_TotalCardValueText->SetText(GameInstance::GetPriceString(totalValue));
    StopShowTotalValue();
}

void CardOpeningSequenceUI::StopShowTotalValue() {
    m_CountUp.Stop();
    // Several paths lead here, and the exchange makes the sound go off just once for each time it
    // was turned on.
    if (std::exchange(m_IsShowingTotalValue, false)) SoundManager::SetEnableSound_ExpIncrease(false);
}

void CardOpeningSequenceUI::HideTotalValue() {
    StopShowTotalValue();
    m_TotalCardValueTextGrp->SetActive(false);
    m_FoilRainbowGlowingBG->SetActive(false);
    m_ScreenGrp->SetActive(false);
}

void CardPricePopupUI::ShowCardPricePopup(float price, Vec3 position) {
    HideCardPricePopup();
    m_PriceText->SetText(GameInstance::GetPriceString(price));
    GetNode().SetPosition(position);
    m_UIGrp->SetActive(true);
    // Turns the popup at once, before its first regular update.
    Update();
    SoundManager::GenericPop(0.7f, 0.8f);
}

void CardPricePopupUI::Update() {
    if (!m_UIGrp->IsActive()) return;
    GetNode().SetRotation(LookRotation(m_TargetLookAt->Position() - GetNode().Position(), m_TargetLookAt->Up()));
}
