/*
 * Reports what the menus show and what their settings have come to, read from the engine and the
 * managers that use them. The pad's selection and highlight come from
 * ControllerScreenUIExtManager, and each reader copes with a scene that has no camera, menu or
 * highlight.
 */
#include "tools/drive/MenuState.h"

#include "engine/platform/Application.h"
#include "engine/platform/Locale.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "game/frame/CGameManager.h"
#include "game/frame/SoundManager.h"
#include "game/player/ControllerButton.h"
#include "game/player/ControllerScreenUIExtManager.h"
#include "game/player/ControllerScreenUIExtension.h"
#include "game/player/ControllerSelectorUIGrp.h"

Json SettingsState() {
    // The values come from where they take effect, so a setting that was stored but not applied
    // shows up as a difference. "fieldOfView" is null without a main camera.
    const auto& quality = Renderer::Quality();
    return {{"language", Locale::Language()},
            {"currency", EnumName(CGameManager::Instance()->m_CurrencyType)},
            {"fieldOfView", Camera::Main() ? Json(Camera::Main()->fieldOfView) : Json()},
            {"musicVolume", SoundManager::MusicVolume},
            {"effectVolume", SoundManager::SFXVolume},
            {"muted", SoundManager::IsMuted()},
            {"fullScreen", Window::IsFullScreen()},
            {"verticalSync", Window::HasVerticalSync()},
            {"frameRate", Application::TargetFrameRate()},
            {"samples", quality.samples},
            {"shadows", int(quality.shadows)},
            {"softwareRenderer", Renderer::IsSoftware()},
            {"mipLimit", quality.mipLimit},
            {"brightness", quality.brightness}};
}

Json SelectedControl() {
    const ControllerScreenUIExtension* menu = ControllerScreenUIExtManager::Current();
    // No menu and a menu without a selection both give the empty text.
    return menu && menu->Selected() ? menu->Selected()->GetNode().Name() : "";
}

Json HighlightState() {
    const ControllerScreenUIExtManager* manager = ControllerScreenUIExtManager::Find();
    // Null can mean that there is no manager or that it has no highlight.
    const ControllerSelectorUIGrp* frame = manager ? manager->m_ControllerSelectorUIGrp.Get() : nullptr;
    if (!frame) return nullptr;
    // "confirm" also needs the highlight to be shown, while "back" depends on its own picture
    // alone.
    return {{"shown", frame->IsShown()},
            {"confirm", frame->IsShown() && frame->m_ConfirmPicture->GetNode().IsActiveInHierarchy()},
            {"back", frame->m_BackPicture->GetNode().IsActiveInHierarchy()}};
}
