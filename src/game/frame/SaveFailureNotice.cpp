/*
 * Turns a node on for a few seconds after a reported save failure, and off early if another save
 * starts. Both handlers share one routine handle.
 */
#include "game/frame/SaveFailureNotice.h"

#include "game/frame/Events.h"

namespace {

constexpr float kShownSeconds = 6;

}  // namespace

void SaveFailureNotice::WhenEnabled() {
    CEventManager::AddListener(this, &SaveFailureNotice::OnSaveStarted);
    CEventManager::AddListener(this, &SaveFailureNotice::OnSaveStatusUpdated);
}

void SaveFailureNotice::WhenDisabled() {
    CEventManager::RemoveListener(this, &SaveFailureNotice::OnSaveStarted);
    CEventManager::RemoveListener(this, &SaveFailureNotice::OnSaveStatusUpdated);
}

void SaveFailureNotice::OnSaveStarted(const CEventPlayer_OnSaveStarted& /*event*/) {
    m_Showing.Stop();
    m_Notice->SetActive(false);
}

void SaveFailureNotice::OnSaveStatusUpdated(const CEventPlayer_OnSaveStatusUpdated& event) {
    if (event.m_IsSuccess || event.m_IsAutosaving) return;
    // Without stopping the old count, a failure 4 seconds after the first would have its notice
    // hidden at second 6, not at second 10.
    m_Showing.Stop();
    m_Showing = StartRoutine(Show());
}

Routine SaveFailureNotice::Show() {
    m_Notice->SetActive(true);
    co_await RealSeconds(kShownSeconds);
    m_Notice->SetActive(false);
}
