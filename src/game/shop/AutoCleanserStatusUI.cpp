/*
 * Shows the state of one cleanser at a time in a panel that floats over it, with a circle on its
 * range. SetTargetCleanser picks the cleanser, and Show copies its slot count, range and cooldown
 * once. LateUpdate then follows it and reads timer, switch and fill levels each frame. The item
 * count for the slot bars is cached, so a change in it has to be reported through
 * UpdateItemSlotAmountFilled.
 */
#include "game/shop/AutoCleanserStatusUI.h"

#include "engine/core/Lists.h"
#include "engine/ui/Image.h"
#include "game/player/InteractionPlayerController.h"
#include "game/shop/InteractableAutoCleanser.h"
#include "game/shop/Item.h"

namespace {

bool CanPlayerTendCleanser() {
    using enum EGameState;
    constexpr EGameState kTendingStates[] = {DefaultState, HoldingBoxState, HoldingItemState, MovingObjectState};
    return Contains(kTendingStates, InteractionPlayerController::Instance()->m_CurrentGameState);
}

}  // namespace

void AutoCleanserStatusUI::WhenStarted() {
    // Hidden until ShowState picks the one that fits the first target.
    for (Node* text : {m_TurnOnText, m_TurnOffText, m_NeedRefillText}) text->SetActive(false);
    Show(nullptr);
}

void AutoCleanserStatusUI::SetTargetCleanser(InteractableAutoCleanser* target, float posYOffset) {
    AutoCleanserStatusUI* self = Find();
    if (!self) return;
    self->m_PosYOffset = posYOffset;
    // The offset above is taken even for the same target, but Show runs only for a new one, so
    // repeated calls do not reset the panel's visibility.
    if (self->m_CurrentAutoCleanser != target) self->Show(target);
}

void AutoCleanserStatusUI::SetVisibility(bool isVisible) {
    if (Find()) Find()->m_ScreenGrp->SetActive(isVisible);
}

void AutoCleanserStatusUI::SetRangeVisibility(bool isVisible) {
    if (Find()) Find()->m_RangeGrp->SetActive(isVisible);
}

void AutoCleanserStatusUI::Show(InteractableAutoCleanser* target) {
    m_CurrentAutoCleanser = target;
    SetVisibility(target);
    SetRangeVisibility(target);
    if (!target) return;
    // Must come before UpdateAutoCleanserData, which redraws the slots from this count.
    m_CurrentItemAmount = target->GetItemCount();
    UpdateAutoCleanserData(Count(target->m_PosList), target->m_Potency, target->m_DispenseMethod,
                           target->m_CleanserRange, target->m_CooldownTime);
}

void AutoCleanserStatusUI::UpdateAutoCleanserData(int maxSlot, int /*potency*/, EDispenseMethod, float cleanserRange,
                                                  float cooldownTime) {
    m_CooldownTime = cooldownTime;
    // The image has a radius of 1, so the scale is the range itself: 3 gives a circle of radius 3.
    m_RangeImage->SetLocalScale(cleanserRange);
    // Of six slot groups, a cleanser with four slots shows the first four.
    for (int i = 0; i < Count(m_FillBarGrpList); ++i) m_FillBarGrpList[i]->SetActive(i < maxSlot);
    UpdateItemSlotAmountFilled(m_CurrentItemAmount);
}

void AutoCleanserStatusUI::UpdateItemSlotAmountFilled(int itemAmount) {
    m_CurrentItemAmount = itemAmount;
    // Each slot shows either its fill bar or its empty mark: with two items, slots 0 and 1 show
    // bars and the rest show marks.
    for (int i = 0; i < Count(m_FillBarList); ++i) {
        m_FillBarList[i]->SetActive(i < itemAmount);
        m_BarNoItemList[i]->SetActive(i >= itemAmount);
    }
}

void AutoCleanserStatusUI::LateUpdate() {
    // A cleanser can be boxed up or sold without the aim ever leaving it.
    if (!m_CurrentAutoCleanser || m_CurrentAutoCleanser->GetIsBoxedUp()) return Show(nullptr);
    // Hides only the panel; the range circle stays visible.
    if (!CanPlayerTendCleanser()) SetVisibility(false);
    Follow(m_CurrentAutoCleanser->GetNode());
    ShowState(*m_CurrentAutoCleanser);
}

void AutoCleanserStatusUI::Follow(const Node& target) {
    m_RangeGrp->SetPosition(target.Position());
    m_ScreenGrp->SetPosition(target.Position() + kUp * m_PosYOffset);
    // Parallel to the screen: turned to the eye itself, a panel off the middle of the view is seen askew.
    m_ScreenGrp->SetRotation(LookRotation(-m_Cam->Forward(), m_Cam->Up()));
}

void AutoCleanserStatusUI::ShowState(const InteractableAutoCleanser& cleanser) {
    // A cooldown of zero would divide by zero, so the ring is left empty. A timer at 3 of 12 fills
    // a quarter.
    m_TimerFillBar->SetFillAmount(m_CooldownTime > 0 ? cleanser.GetTimer() / m_CooldownTime : 0);
    const float ring = m_TimerFillBar->FillAmount();
    m_TimerFillBar->GetNode().Parent()->SetActive(ring > 0 && ring < 1);

    // The three conditions exclude each other, so exactly one text is visible; a cleanser that is
    // off shows the off text even if it needs a refill.
    m_TurnOnText->SetActive(cleanser.IsTurnedOn() && !cleanser.IsNeedRefill());
    m_NeedRefillText->SetActive(cleanser.IsTurnedOn() && cleanser.IsNeedRefill());
    m_TurnOffText->SetActive(!cleanser.IsTurnedOn());
    for (int i = 0; i < cleanser.GetItemCount(); ++i) {
        m_FillBarList[i]->SetFillAmount(cleanser.GetStoredItemList()[i]->GetContentFill());
    }
}
