/*
 * Shows the wall or the building by row, and when opened hides the whole node one second after the
 * clip starts.
 */
#include "game/shop/LockedRoomBlocker.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/scene/Node.h"

void LockedRoomBlocker::WhenCreated() {
    m_Wall->SetActive(!m_IsFrontRow);
    m_Building->SetActive(m_IsFrontRow);
}

void LockedRoomBlocker::HideBlocker() {
    m_Anim->Play();
    StartRoutine(DelayHide());
}

Routine LockedRoomBlocker::DelayHide() {
    co_await Seconds(1);
    GetNode().SetActive(false);
}
