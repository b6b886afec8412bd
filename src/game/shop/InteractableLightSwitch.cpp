/*
 * Plays a tap and toggles the shop's lights; without a LightManager, only the sound remains.
 */
#include "game/shop/InteractableLightSwitch.h"

#include "game/frame/SoundManager.h"
#include "game/management/LightManager.h"

void InteractableLightSwitch::OnMouseButtonUp() {
    SoundManager::PlayAudio("SFX_ButtonLightTap", 0.6f, 0.5f);
    if (LightManager* lights = LightManager::Find()) lights->ToggleShopLight();
}
