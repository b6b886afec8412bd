/*
 * Copies the crosshair settings from the game manager to the dot's image: sprite, colour and
 * scale. EvaluateDot does this afresh at start, after loading and on a settings event, so it keeps
 * no copy of the settings. Visibility is separate and goes straight to the image.
 */
#include "game/player/CenterDot.h"

#include "engine/core/Lists.h"
#include "engine/ui/Image.h"
#include "game/frame/CEventManager.h"
#include "game/frame/CGameManager.h"
#include "game/frame/Events.h"

namespace {

// A size slider at 0 still leaves a dot of this scale.
constexpr float kSmallestScale = 0.05f;

}  // namespace

void CenterDot::WhenEnabled() {
    CEventManager::AddListener(this, &CenterDot::OnGameDataFinishLoaded);
    CEventManager::AddListener(this, &CenterDot::OnSettingUpdated);
}

void CenterDot::WhenDisabled() {
    CEventManager::RemoveListener(this, &CenterDot::OnGameDataFinishLoaded);
    CEventManager::RemoveListener(this, &CenterDot::OnSettingUpdated);
}

void CenterDot::SetVisibility(bool isVisible) {
    // Without a dot in the scene the call does nothing.
    if (const CenterDot* dot = Find()) dot->m_DotImage->SetActive(isVisible);
}

void CenterDot::EvaluateDot() {
    const CGameManager& settings = *CGameManager::Instance();
    const std::vector<Sprite>& styles = settings.m_CenterDotHasOutline ? m_OutlineSpriteList : m_SpriteList;
    const int style = settings.m_CenterDotSpriteTypeIndex;
    const int color = settings.m_CenterDotColorIndex;
    // Sprite and colour are checked apart: an index outside its list leaves that one as it was,
    // and the other is still applied.
    if (IsIndexOf(styles, style)) m_DotImage->SetSprite(styles[style]);
    if (IsIndexOf(m_ColorList, color)) m_DotImage->SetColor(m_ColorList[color]);
    m_DotImage->GetNode().SetLocalScale(Clamp(settings.m_CenterDotSizeSlider, kSmallestScale, 1));
}
