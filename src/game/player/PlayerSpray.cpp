// Spraying smelly customers with a can of deodorant.

#include "engine/input/Input.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "game/frame/SoundManager.h"
#include "game/management/GameUIScreen.h"
#include "game/npc/Customer.h"
#include "game/npc/CustomerManager.h"
#include "game/player/InputManager.h"
#include "game/player/InteractionPlayerController.h"
#include "game/shop/Item.h"

namespace {

// For the first 0.2 seconds of a hold, SprayOnce plays only the effect and the sound. The can does
// not drain and no customer is hit, so a short tap costs nothing.
constexpr float kWarmUpSeconds = 0.2f;
constexpr float kContentPerPuff = Time::kPhysicsStep / 2.5f;
constexpr float kSprayRange = 2.5f;
constexpr int kSprayPotency = 1;

bool IsSprayKeyHeld() {
    return Input::KeyHeld(KeyCode::MouseLeft) || InputManager::GetKeyHoldAction(EGameAction::Spray) ||
           Input::KeyHeld(KeyCode::T);
}

/// Hides the HUD's bar when there is no can.
void ShowContent(const Item* can) {
    const GameUIScreen* hud = GameUIScreen::Find();
    if (!hud) return;
    hud->m_DeodorantBarGrp->SetActive(can);
    if (can) hud->m_DeodorantBar->SetFillAmount(can->GetContentFill());
}

}  // namespace

// Needs a can at the front of m_HoldItemList, which RaycastHoldItemState makes sure of with
// IsHoldingSpray. The can leaves the list here, and m_CurrentHoldSprayItem alone refers to it in
// this mode until ExitSprayMode puts it back.
void InteractionPlayerController::EnterSprayMode() {
    // RaycastHoldSprayState does not aim at anything, so a cleanser or bin still hovered now would
    // stay hovered through the whole mode.
    AimAtCleanserAndBin(nullptr);
    m_CurrentHoldSprayItem = m_HoldItemList.front();
    RemoveHoldItem(m_CurrentHoldSprayItem);
    m_CurrentHoldSprayItem->SmoothLerpToTransform(m_HoldDeodorantPos, m_HoldDeodorantPos, true);
    m_IsHoldItemMode = false;
    m_IsHoldSprayMode = true;
    SetCurrentGameState(EGameState::HoldSprayState);
    ShowContent(m_CurrentHoldSprayItem);
}

void InteractionPlayerController::ExitSprayMode() {
    ResetBothPresses();
    SilenceSpray();
    m_IsHoldSprayMode = false;
    // The exchange empties the field before AppendHoldItem runs, so the can is never both in the
    // hand's list and the current spray.
    AppendHoldItem(std::exchange(m_CurrentHoldSprayItem, nullptr), true);
    ShowContent(nullptr);
}

// A frame without a spray key goes through SilenceSpray, which zeroes both timers, so each new
// hold has to warm up again.
void InteractionPlayerController::RaycastHoldSprayState() {
    if (InputManager::GetKeyUpInWorld(EGameAction::InitiateOpenPack)) return ExitSprayMode();
    if (!IsSprayKeyHeld()) return SilenceSpray();
    // This total measures the whole hold for the warm-up, while m_MouseDownTime paces the single
    // puffs. They must be advanced together.
    m_MouseDownTimeTotal += Time::Delta();
    if (m_MouseDownTime.Step(true, Time::Delta(), m_MouseHoldAutoFireRate) != HoldRepeat::Fired::No) SprayOnce();
}

void InteractionPlayerController::SprayOnce() {
    Item& can = *m_CurrentHoldSprayItem;
    if (can.GetContentFill() <= 0) return SilenceSpray();
    m_DeodorantSprayVFX->Play();
    SoundManager::SetEnableSound_SprayLoop(true);
    if (m_MouseDownTimeTotal <= kWarmUpSeconds) return;

    // The can drains by a fixed amount per puff, even when there is no customer to hit.
    can.DepleteContent(kContentPerPuff);
    ShowContent(&can);
    const CustomerManager* crowd = CustomerManager::Find();
    if (!crowd) return;
    for (Customer* customer : crowd->m_CustomerList) {
        customer->DeodorantSprayCheck(can.GetNode().Position(), kSprayRange, kSprayPotency);
    }
}

void InteractionPlayerController::SilenceSpray() {
    m_MouseDownTime.Reset();
    m_MouseDownTimeTotal = 0;
    m_DeodorantSprayVFX->Stop();
    SoundManager::SetEnableSound_SprayLoop(false);
}
