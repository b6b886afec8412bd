#include "game/ads/PauseOnShow.h"

#include "engine/audio/Audio.h"
#include "game/ads/AddsCalling.h"

void PauseOnShow::PauseApp(bool isPaused) {
    if (std::exchange(m_IsHolding, isPaused) == isPaused) return;
    holders += isPaused ? 1 : -1;
    Audio::SetPaused(IsHolding());
    AddsCalling::RestoreTimeScale();
}

// The pause menu and the loading page set a scale of their own right after they have asked for an advert.
void PauseOnShow::LateUpdate() {
    if (m_IsHolding) AddsCalling::RestoreTimeScale();
}
