#pragma once

#include "engine/anim/Tween.h"
#include "engine/ui/UiFwd.h"
#include "game/frame/CSingleton.h"
#include "game/player/EGameAction.h"
#include "game/player/EGameState.h"

#include <vector>

class InputTooltipUI;
struct CEventPlayer_GameDataFinishLoaded;
struct CEventPlayer_OnKeybindChanged;
struct CEventPlayer_OnLanguageChanged;

/// The list of what the player can do now. It also shows the touch buttons for placing and for the album, and fades
/// the on-screen player controls.
class InputTooltipListDisplay : public CSingleton<InputTooltipListDisplay> {
public:
    static constexpr float kAdPanelSeconds = 3.25f;

    /// Replaces all hints by those of the state.
    void SetCurrentGameState(EGameState state);
    /// One hint for each key of the action, as far as the pool goes. An action is never listed twice.
    void ShowTooltip(EGameAction action, bool isHold = false, bool singleKeyOnly = false);
    void RemoveTooltip(EGameAction action);
    void ClearTooltip();
    /// Also those of the laptop and the album, until the next `SetCurrentGameState`.
    void HideAllHints();
    /// For the present input mode, language and binds.
    void RefreshActiveTooltip();
    /// Rewrites every widget that is not pooled.
    void UpdatePhoneAndAlbumTooltip();
    void UpdateTooltip(InputTooltipUI& tooltip, EGameAction action, bool isHold = false, bool singleKeyOnly = false);
    void Init();
    /// They stay hidden while the player is at the cash counter.
    void ActivePlayerControls(bool isActive);
    /// A short break, after which an interstitial is asked for. Ignored during one.
    void ShowAdsPanel();
    void RateUs();

    /// Holds every hint; out of sight while the pause menu or the day's report covers the game.
    Ref<Node> m_HintCorner;
    /// Children of `m_ActiveLayoutParent`, hidden while idle.
    std::vector<Ref<InputTooltipUI>> m_InputTooltipUIPool;
    Ref<Node> m_ActiveLayoutParent;
    Ref<InputTooltipUI> m_PhoneTooltipUI;
    Ref<InputTooltipUI> m_AlbumTooltipUI;
    /// The buttons of the two touch groups; the scene gives each its action.
    std::vector<Ref<InputTooltipUI>> m_GroupButtonList;
    Ref<WidgetGroup> PlayerControls;
    Ref<Widget> PlaecmentControls;
    Ref<Node> BoxUpBtn;
    Ref<Node> CardBookScrollControls;
    /// Holds the player for as long as it is shown.
    Ref<Node> AdLoadingPanel;
    bool Ad_isShowing = false;

private:
    struct ActiveHint {
        Ref<InputTooltipUI> tooltip;
        EGameAction action;
        bool isHold;
        bool singleKeyOnly;

        /// The same hint for the same action, however it is held.
        bool IsSameAs(const ActiveHint& other) const { return tooltip == other.tooltip && action == other.action; }
    };
    /// The hint a finger last touched, and those that stood below it then. While it is shown, new hints line up above
    /// it, so that it stays where the finger found it.
    struct KeptHint {
        ActiveHint hint{};
        std::vector<ActiveHint> below;
    };

    void WhenCreated() override { ClearTooltip(); }
    void Update() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded&) { Init(); }
    void OnLanguageChanged(const CEventPlayer_OnLanguageChanged&) { RewriteAll(); }
    void OnKeybindChanged(const CEventPlayer_OnKeybindChanged&) { RewriteAll(); }
    void RewriteAll();
    void ShowStateHints(EGameState state);
    void ShowHeldItemHint();
    void ShowTouchGroups(EGameState state);
    void SetStandingHintsShown(bool isShown);
    void LineUp();
    void KeepTouchedHint();
    /// Whether that hint is still among those shown, for that action.
    bool IsListed(const ActiveHint& hint) const;
    Routine AnnounceAdvert();

    std::vector<ActiveHint> m_ActiveHintList;
    KeptHint m_Kept;
    Tween m_ControlsFade;
};
