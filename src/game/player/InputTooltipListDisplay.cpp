/*
 * Keeps the on-screen hints in step with what the player can do. A change of state clears the
 * list, then `ShowTooltip` takes idle widgets from a fixed pool, writes one bind into each,
 * records them in `m_ActiveHintList` and has `LineUp` order them. `Update` watches for a touched
 * hint and stores it in `m_Kept`, which `LineUp` respects from then on. Changes of language or
 * binds replay the recorded list, so what is recorded must be enough to repeat the call. The
 * laptop and album hints and the touch groups stand outside the pool and are written separately.
 */
#include "game/player/InputTooltipListDisplay.h"

#include "engine/core/Lists.h"
#include "engine/input/Input.h"
#include "engine/platform/Locale.h"
#include "engine/scene/Time.h"
#include "engine/ui/TouchControls.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetGroup.h"
#include "game/ads/AdsManager.h"
#include "game/frame/CEventManager.h"
#include "game/frame/CGameManager.h"
#include "game/frame/Events.h"
#include "game/frame/SoundManager.h"
#include "game/management/EndOfDayReportScreen.h"
#include "game/management/PauseScreen.h"
#include "game/persistence/InventoryBase.h"
#include "game/player/InputManager.h"
#include "game/player/InputTooltipUI.h"
#include "game/player/InteractionPlayerController.h"
#include "game/player/PadPointer.h"
#include "game/tutorial/TutorialHandler.h"

namespace {

constexpr float kControlsFadeSeconds = 0.3f;
constexpr float kBoxButtonSpacing = 50;
/// The pad's pointer at a counter is steered by the right stick, which no bind names.
constexpr EGameAction kPadPointer = PadPointer::kHintAction;

// Once a finger has touched the screen, hints are buttons that show the action alone.

int CountBinds(EGameAction action) {
    const EHands hands = InputManager::GetHands();
    // The tables hold no bind for this action, so its count is set by hand: one hint for the pad,
    // none otherwise.
    if (action == kPadPointer) return hands == EHands::Pad ? 1 : 0;
    if (hands == EHands::Pad) return Count(InputManager::GetActionBindedGamepadBtnList(action));
    const int keys = Count(InputManager::GetActionBindedKeyList(action));
    // On a touch screen one button per action is enough: two keys give 1, and no key still gives
    // 0.
    return hands == EHands::Touch ? std::min(keys, 1) : keys;
}

// `bindIndex` must be below `CountBinds` for the same action and the same hands, as the bind lists
// are indexed without a check.
void WriteBind(InputTooltipUI& tooltip, EGameAction action, int bindIndex, bool isHold) {
    const std::string name = InputManager::GetActionName(action);
    // This has to come before the switch, since the lists read there have no entry for the
    // pointer.
    if (action == kPadPointer) {
        return tooltip.SetGamepadPictureTooltip(action, InventoryBase::Texts().m_PadPointerSprite.Get(),
                                                Tr("Move the pointer"));
    }
    switch (InputManager::GetHands()) {
        case EHands::Touch:
            return tooltip.SetTouchInputTooltip(action, InputManager::GetActionBindedKeyList(action)[bindIndex], name,
                                                isHold);
        case EHands::Pad:
            return tooltip.SetGamepadInputTooltip(
                action, InputManager::GetActionBindedGamepadBtnList(action)[bindIndex], name, isHold);
        case EHands::KeysAndMouse:
            return tooltip.SetInputTooltip(action, InputManager::GetActionBindedKeyList(action)[bindIndex], name,
                                           isHold);
    }
}

}  // namespace

void InputTooltipListDisplay::WhenEnabled() {
    CEventManager::AddListener(this, &InputTooltipListDisplay::OnGameDataFinishLoaded);
    CEventManager::AddListener(this, &InputTooltipListDisplay::OnLanguageChanged);
    CEventManager::AddListener(this, &InputTooltipListDisplay::OnKeybindChanged);
}

// Mirrors `WhenEnabled` line by line. An event added there and not removed here would keep this
// object registered while it is disabled.
void InputTooltipListDisplay::WhenDisabled() {
    CEventManager::RemoveListener(this, &InputTooltipListDisplay::OnGameDataFinishLoaded);
    CEventManager::RemoveListener(this, &InputTooltipListDisplay::OnLanguageChanged);
    CEventManager::RemoveListener(this, &InputTooltipListDisplay::OnKeybindChanged);
}

void InputTooltipListDisplay::Update() {
    if (m_HintCorner) m_HintCorner->SetActive(!PauseScreen::IsShown() && !EndOfDayReportScreen::IsActive());
    KeepTouchedHint();
}

// The column stands on its lowest hint, so a hint keeps its place while those below it stay. A touched hint keeps it
// for as long as it is shown, so that a second tap, however late, lands on it again.
void InputTooltipListDisplay::KeepTouchedHint() {
    const auto touched = std::ranges::find_if(m_ActiveHintList, [](const ActiveHint& hint) {
        return hint.tooltip->touchBtn && hint.tooltip->touchBtn->IsPressed();
    });
    if (touched != m_ActiveHintList.end()) {
        // While the same hint stays pressed, the list of those below it is kept from the first
        // touch. Building it anew each frame would take in hints that arrived since.
        if (m_Kept.hint.IsSameAs(*touched)) return;
        m_Kept = {*touched, {}};
        for (const ActiveHint& hint : m_ActiveHintList) {
            // A higher sibling index means lower in the column.
            const int place = hint.tooltip->GetNode().SiblingIndex();
            if (place > touched->tooltip->GetNode().SiblingIndex()) m_Kept.below.push_back(hint);
        }
        // The hints were collected in order of arrival, while `LineUp` needs them from top to
        // bottom.
        std::ranges::sort(m_Kept.below, {},
                          [](const ActiveHint& hint) { return hint.tooltip->GetNode().SiblingIndex(); });
        return;
    }
    if (!m_Kept.hint.tooltip) return;
    // Lifting the finger does not release the hint. It goes only when its widget is hidden or,
    // since pool widgets are reused, has come to show another action.
    if (m_Kept.hint.tooltip->IsActive() && IsListed(m_Kept.hint)) return;
    // Kept must be emptied before lining up, or `LineUp` would still hold the old place.
    m_Kept = {};
    LineUp();
}

bool InputTooltipListDisplay::IsListed(const ActiveHint& hint) const {
    return std::ranges::any_of(m_ActiveHintList, [&](const ActiveHint& listed) { return listed.IsSameAs(hint); });
}

void InputTooltipListDisplay::Init() {
    UpdatePhoneAndAlbumTooltip();
    // The game may have been saved with something in the hand.
    const InteractionPlayerController* player = InteractionPlayerController::Find();
    // Without a player there is no state to ask, and the hints are shown.
    SetStandingHintsShown(!player || player->m_CurrentGameState == EGameState::DefaultState);
}

void InputTooltipListDisplay::RewriteAll() {
    UpdatePhoneAndAlbumTooltip();
    RefreshActiveTooltip();
}

void InputTooltipListDisplay::SetStandingHintsShown(bool isShown) {
    m_PhoneTooltipUI->SetActive(isShown);
    m_AlbumTooltipUI->SetActive(isShown);
}

void InputTooltipListDisplay::SetCurrentGameState(EGameState state) {
    const bool areHintsOn = CGameManager::Instance()->m_EnableTooltip;
    // Clearing comes before the check of the setting, so switching hints off also removes those on
    // show. It also has to precede `ShowStateHints`, because an action that is still listed would
    // be refused.
    ClearTooltip();
    SetStandingHintsShown(areHintsOn && state == EGameState::DefaultState);
    m_ActiveLayoutParent->SetActive(areHintsOn);
    if (!areHintsOn) return;
    ShowStateHints(state);
    ShowTouchGroups(state);
}

void InputTooltipListDisplay::ShowStateHints(EGameState state) {
    using enum EGameAction;
    // With the pad, the order of the calls in a case is the order on the screen; otherwise
    // `LineUp` sorts by the action table.
    switch (state) {
        case EGameState::HoldingBoxState: ShowTooltip(PlaceBox); return ShowTooltip(Throw);
        case EGameState::HoldingCardState: return ShowTooltip(OpenCardAlbum);
        case EGameState::HoldingItemState: return ShowHeldItemHint();
        case EGameState::ViewAlbumState:
            ShowTooltip(CloseCardAlbum);
            // The last argument limits this action to one hint, however many keys it is bound to.
            ShowTooltip(TakeCard, false, true);
            return ShowTooltip(SortAlbum);
        case EGameState::CashCounterState: return ShowTooltip(ExitCounter);
        case EGameState::PhoneState:
            // While the guided step is still about opening the laptop, no hint for closing it is
            // shown.
            if (TutorialHandler::Find() && TutorialHandler::Find()->IsAt(EGuidedStep::OpenLaptop)) return;
            Log::Info("Showing Tooltip");
            return ShowTooltip(CloseLaptop);
        case EGameState::HoldSprayState: ShowTooltip(Spray); return ShowTooltip(CancelSpray);
        default: return;
    }
}

void InputTooltipListDisplay::ShowHeldItemHint() {
    const InteractionPlayerController& player = *InteractionPlayerController::Instance();
    // The first match wins, so at most one hint is shown for a held item, and none if it is of no
    // such kind.
    if (player.CanOpenPack()) return ShowTooltip(EGameAction::InitiateOpenPack);
    if (player.CanOpenCardBox()) return ShowTooltip(EGameAction::OpenCardBox);
    if (player.IsHoldingSpray()) ShowTooltip(EGameAction::InitiateSpray);
}

void InputTooltipListDisplay::ShowTouchGroups(EGameState state) {
    const bool isPlacingFurniture = state == EGameState::MovingObjectState;
    // Moving furniture and moving a box share this group. Furniture uses spacing 0 and adds
    // `BoxUpBtn`; a box uses 50 without that button. Any other state hides the group.
    PlaecmentControls->SetActive(isPlacingFurniture || state == EGameState::MovingBoxState);
    PlaecmentControls->SetSpacing(isPlacingFurniture ? 0 : kBoxButtonSpacing);
    BoxUpBtn->SetActive(isPlacingFurniture);
    CardBookScrollControls->SetActive(state == EGameState::ViewAlbumState);
}

void InputTooltipListDisplay::ShowTooltip(EGameAction action, bool isHold, bool singleKeyOnly) {
    if (std::ranges::count(m_ActiveHintList, action, &ActiveHint::action) > 0) return;
    // An action with two keys asks for 2 widgets, or for 1 with `singleKeyOnly`. The pool's size
    // is the upper limit, and fewer appear if too few widgets are idle.
    const int wanted = std::min(CountBinds(action), singleKeyOnly ? 1 : Count(m_InputTooltipUIPool));
    int shown = 0;
    for (InputTooltipUI* tooltip : m_InputTooltipUIPool) {
        if (shown == wanted) break;
        if (tooltip->IsActive()) continue;
        // `shown` doubles as the bind index: the first idle widget gets bind 0, the next bind 1.
        WriteBind(*tooltip, action, shown++, isHold);
        tooltip->SetActive(true);
        // The flags are stored with the hint so that `RefreshActiveTooltip` can make the same call
        // again.
        m_ActiveHintList.push_back({tooltip, action, isHold, singleKeyOnly});
    }
    if (shown == 0) return;
    Log::Info("Action Name :{}", EnumName(action));
    LineUp();
}

// In the order of the action table for the keyboard, and as they came for the pad.
void InputTooltipListDisplay::LineUp() {
    // A copy is sorted, because `m_ActiveHintList` has to stay in order of arrival for the pad.
    std::vector<ActiveHint> order = m_ActiveHintList;
    if (InputManager::GetHands() != EHands::Pad) {
        // Two hints of one action share an index, and the stable sort leaves them in bind order.
        // An action outside the table has index -1 and goes to the top.
        std::ranges::stable_sort(order, {},
                                 [](const ActiveHint& hint) { return InputManager::GetActionIndex(hint.action); });
    }
    if (m_Kept.hint.tooltip) {
        const auto isKeptOrBelow = [this](const ActiveHint& hint) {
            return hint.tooltip == m_Kept.hint.tooltip ||
                   std::ranges::any_of(m_Kept.below, [&](const ActiveHint& below) { return hint.IsSameAs(below); });
        };
        // Take A, B, C with B touched, and a new D that sorts last. Removing B and C leaves A, D;
        // adding them back gives A, D, B, C, so B still has only C beneath it.
        std::erase_if(order, isKeptOrBelow);
        // The widget is looked up afresh because the stored hint may be out of date: its widget
        // may be idle, in which case nothing is added.
        for (const ActiveHint& hint : m_ActiveHintList) {
            if (hint.tooltip == m_Kept.hint.tooltip) order.push_back(hint);
        }
        for (const ActiveHint& below : m_Kept.below) {
            // Hints that have gone since the touch are passed over.
            if (IsListed(below)) order.push_back(below);
        }
    }
    for (int i = 0; i < Count(order); ++i) order[i].tooltip->GetNode().SetSiblingIndex(i);
}

void InputTooltipListDisplay::RemoveTooltip(EGameAction action) {
    // The widgets are hidden first, since once the entries are erased nothing tells which ones
    // showed the action.
    for (const ActiveHint& hint : m_ActiveHintList) {
        if (hint.action == action) hint.tooltip->SetActive(false);
    }
    std::erase_if(m_ActiveHintList, [action](const ActiveHint& hint) { return hint.action == action; });
}

void InputTooltipListDisplay::HideAllHints() {
    ClearTooltip();
    SetStandingHintsShown(false);
}

void InputTooltipListDisplay::ClearTooltip() {
    // `m_Kept` is deliberately not cleared here: a refresh clears and refills within one call, and
    // the touched hint keeps its place if it gets the same widget again.
    m_ActiveHintList.clear();
    for (InputTooltipUI* tooltip : m_InputTooltipUIPool) tooltip->SetActive(false);
}

void InputTooltipListDisplay::RefreshActiveTooltip() {
    // The copy is needed because clearing empties the list and `ShowTooltip` fills it again. An
    // action with two keys occurs twice in the copy; the first call shows both hints and the
    // second is turned away as a duplicate.
    const std::vector<ActiveHint> shown = m_ActiveHintList;
    ClearTooltip();
    for (const ActiveHint& hint : shown) ShowTooltip(hint.action, hint.isHold, hint.singleKeyOnly);
}

void InputTooltipListDisplay::UpdatePhoneAndAlbumTooltip() {
    UpdateTooltip(*m_PhoneTooltipUI, EGameAction::OpenLaptop);
    UpdateTooltip(*m_AlbumTooltipUI, EGameAction::OpenCardAlbum);
    for (InputTooltipUI* button : m_GroupButtonList) UpdateTooltip(*button, button->m_CurrentGameAction);
}

void InputTooltipListDisplay::UpdateTooltip(InputTooltipUI& tooltip, EGameAction action, bool isHold, bool) {
    // Without a bind the widget keeps its former text, and index 0 is never read from an empty
    // list.
    if (CountBinds(action) > 0) WriteBind(tooltip, action, 0, isHold);
}

void InputTooltipListDisplay::ActivePlayerControls(bool isActive) {
    const InteractionPlayerController* player = InteractionPlayerController::Find();
    // Only showing is refused at the counter; a request to hide always goes through.
    if (isActive && player && player->m_IsCashCounterMode) return;

    WidgetGroup& group = *PlayerControls;
    // Input changes at once, while only the opacity takes time, so controls that are fading out no
    // longer react.
    group.interactable = isActive;
    group.blocksPointer = isActive;
    // The node must be active for a fade-in to be seen. For a fade-out it is switched off only at
    // the end.
    if (isActive) group.GetNode().SetActive(true);
    // A fade still running would write the same opacity, and the end of an old fade-out would hide
    // controls that have just been shown.
    m_ControlsFade.Kill();
    m_ControlsFade = Tween::To(group.GetNode(), group.opacity, isActive ? 1.0f : 0.0f, kControlsFadeSeconds,
                               [&group](float opacity) { group.opacity = opacity; })
                         .OnComplete([&group, isActive] { group.GetNode().SetActive(isActive); });
}

void InputTooltipListDisplay::ShowAdsPanel() {
    if (AdLoadingPanel && !Ad_isShowing) StartRoutine(AnnounceAdvert());
}

Routine InputTooltipListDisplay::AnnounceAdvert() {
    // Set before the first wait, so that further calls are ignored even while the pause menu
    // delays the panel.
    Ad_isShowing = true;
    // At the pause menu's pace the panel would lie over it for minutes.
    while (PauseScreen::IsShown()) co_await NextFrame();
    AdLoadingPanel->SetActive(true);
    co_await Seconds(kAdPanelSeconds);
    AdLoadingPanel->SetActive(false);
    // The panel is gone and the flag cleared before the advert is requested, so the next call can
    // start a new break whatever becomes of this one.
    Ad_isShowing = false;
    AdsManager::Interstitial_Ad();
}

void InputTooltipListDisplay::RateUs() {
    SoundManager::GenericLightTap();
    AdsManager::Rate_Us();
}
