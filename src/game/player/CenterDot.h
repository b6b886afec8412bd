/*
 * Declares the crosshair singleton, which applies the player's settings again whenever one of its
 * two events arrives.
 */
#pragma once

#include "engine/render/Sprite.h"
#include "game/frame/CSingleton.h"

class Image;
struct CEventPlayer_GameDataFinishLoaded;
struct CEventPlayer_OnSettingUpdated;

/// The crosshair, in the style, colour and size that the player chose.
class CenterDot : public CSingleton<CenterDot> {
public:
    static void SetVisibility(bool isVisible);
    void EvaluateDot();

    Ref<Image> m_DotImage;
    // Indexed by the colour setting.
    std::vector<Color> m_ColorList;
    std::vector<Sprite> m_SpriteList;
    // Shares its index with m_SpriteList, so both lists need the same order of styles for the
    // outline to be switched alone.
    std::vector<Sprite> m_OutlineSpriteList;

private:
    void WhenEnabled() override;
    void WhenStarted() override { EvaluateDot(); }
    void WhenDisabled() override;
    void OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded&) { EvaluateDot(); }
    void OnSettingUpdated(const CEventPlayer_OnSettingUpdated&) { EvaluateDot(); }
};
