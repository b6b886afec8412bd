// How the current step looks in this frame.

#include "engine/core/Lists.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Surface.h"
#include "game/management/EndOfDayReportScreen.h"
#include "game/player/ControllerScreenUIExtManager.h"
#include "game/player/ControllerScreenUIExtension.h"
#include "game/player/InputTooltipListDisplay.h"
#include "game/player/InputTooltipUI.h"
#include "game/player/InteractionPlayerController.h"
#include "game/tutorial/TutorialHandler.h"

namespace {

constexpr float kBlockerAlpha = 0.9f;
constexpr float kRingGap = 8;
constexpr float kTextGap = 26;
constexpr float kEdgeMargin = 20;
/// Above the buttons along the lower edge.
constexpr float kTextHeight = 140;
constexpr float kSwayDistance = 10;
constexpr float kTextFadeRate = 6;
constexpr float kPulseScale = 1.1f;
/// The most that a pulse widens its target by, so that a wide one does not spread over its neighbours.
constexpr float kPulseGrowth = 16;

Rect RectIn(const Node& frame, const Rect& onScreen) {
    const Vec2 a(frame.ToLocal({onScreen.min, 0})), b(frame.ToLocal({onScreen.max, 0}));
    return {glm::min(a, b), glm::max(a, b)};
}

Rect RectIn(const Node& frame, const Widget& widget) { return RectIn(frame, widget.ScreenRect()); }

float Area(const Rect& rect) { return rect.IsEmpty() ? 0 : rect.Size().x * rect.Size().y; }

/// Hiding a control, such as a tab or a button that the next step needs, is worse than hiding words that are only read.
constexpr float kControlWeight = 3;
/// Moving the text this much further from its target is worth as much as hiding one thing.
constexpr float kAwayPerThing = 400;
/// Where the text may stand is tried on a grid of this pitch, besides the places right beside the target.
constexpr float kGridStep = 20;
/// The ring and its ripple, which belong with the target.
constexpr float kTargetRoom = 16;
/// The text sways, and should not touch what it leaves in sight.
constexpr float kThingRoom = 12;
/// The things on the screen can move meanwhile, so the text's place is looked for again now and then.
constexpr float kPlaceSeconds = 0.25f;

struct Thing {
    Rect rect;
    float weight;
};

Rect Grown(const Rect& rect, float by) { return {rect.min - by, rect.max + by}; }

/// A plate that holds words or pictures of its own is only their background, unless it is a control.
bool IsBackground(const Node& node) {
    if (node.GetInParents<Control>()) return false;
    for (int i = 0; i < node.ChildCount(); ++i) {
        if (node.Child(i).IsActive() && node.Child(i).Get<Widget>()) return true;
    }
    return false;
}

/// The words and pictures on the screen that the player may want to see, but those of the guide and the target, and
/// those that a screen in front hides already.
std::vector<Thing> ThingsToSee(const Node& frame, const std::vector<const Node*>& guide, const Widget& target) {
    std::vector<Thing> things;
    const Surface surface = Surface::Whole();
    const auto isHidden = [&surface](const Surface::Spot& spot, const Rect& shown) {
        const Surface::Spot* front = surface.BlockerAt(shown.Center(), false);
        return front && front > &spot && !front->widget->GetNode().IsWithin(spot.widget->GetNode());
    };
    const auto isGuide = [&guide](const Node& node) {
        return std::ranges::any_of(guide, [&node](const Node* own) { return own && node.IsWithin(*own); });
    };
    for (const Surface::Spot& spot : surface.Spots()) {
        Widget& widget = *spot.widget;
        Node& node = widget.GetNode();
        if (spot.groups.opacity <= 0 || isGuide(node) || node.IsWithin(target.GetNode())) continue;
        if (!widget.GetCanvas() || widget.GetCanvas()->GetMode() == Canvas::Mode::World) continue;
        Label* label = node.Get<Label>();
        const Image* image = node.Get<Image>();
        Rect shown;
        if (label && !label->Text().empty()) {
            shown = widget.ToScreen(label->TextRect());
        } else if (node.Get<Control>()) {
            shown = widget.ScreenRect();
        } else if (image && image->GetSprite() && !IsBackground(node)) {
            shown = widget.ScreenRect();
        } else {
            continue;
        }
        shown = shown.Intersection(spot.clip);
        if (shown.IsEmpty() || isHidden(spot, shown)) continue;
        things.push_back({Grown(RectIn(frame, shown), kThingRoom), node.GetInParents<Control>() ? kControlWeight : 1});
    }
    return things;
}

float Gap(const Rect& a, const Rect& b) {
    const Vec2 apart = glm::max(glm::max(a.min - b.max, b.min - a.max), Vec2(0));
    return glm::length(apart);
}

/// How much the text would hide there, counting a thing that is partly hidden in part, and how far it would stand
/// from the target. Hiding the target, or its ring, is the worst.
float Cost(const Rect& place, const Rect& target, const std::vector<Thing>& things) {
    const auto share = [&place](const Rect& thing) {
        return thing.IsEmpty() ? 0 : Area(place.Intersection(thing)) / Area(thing);
    };
    float cost = 100 * share(Grown(target, kTargetRoom)) + Gap(place, target) / kAwayPerThing;
    for (const Thing& thing : things) cost += thing.weight * share(thing.rect);
    return cost;
}

/// Where the text's centre hides the least, from the target's centre.
Vec2 BestTextOffset(const Rect& area, Vec2 half, const Rect& window, const std::vector<Thing>& things) {
    const Vec2 low = window.min + half + kEdgeMargin, high = window.max - half - kEdgeMargin;
    const auto inWindow = [&](Vec2 centre) { return glm::min(glm::max(centre, low), high); };
    const bool isLow = area.Center().y < window.Center().y;
    const Vec2 above{area.Center().x, area.max.y + kTextGap + half.y};
    const Vec2 below{area.Center().x, area.min.y - kTextGap - half.y};
    // Above and below, the text may also line up with either end of a wide target.
    const Vec2 toLeftEnd{area.min.x + half.x - area.Center().x, 0},
        toRightEnd{area.max.x - half.x - area.Center().x, 0};
    const Vec2 first = isLow ? above : below, second = isLow ? below : above;
    std::vector<Vec2> centres{first,
                              second,
                              Vec2(area.max.x + kTextGap + half.x, area.Center().y),
                              Vec2(area.min.x - kTextGap - half.x, area.Center().y),
                              first + toLeftEnd,
                              first + toRightEnd,
                              second + toLeftEnd,
                              second + toRightEnd};
    for (float y = low.y; y <= high.y; y += kGridStep) {
        for (float x = low.x; x <= high.x; x += kGridStep) centres.emplace_back(x, y);
    }
    // The first places win a draw.
    Vec2 best = inWindow(centres.front());
    float leastCost = std::numeric_limits<float>::max();
    for (const Vec2& centre : centres) {
        const Vec2 at = inWindow(centre);
        const float cost = Cost({at - half, at + half}, area, things);
        if (cost < leastCost) {
            leastCost = cost;
            best = at;
        }
    }
    return best - area.Center();
}

/// Looks at the screen as though the shade were not there: it dims what is behind it, but hides and blocks none of it.
template <typename Look>
auto ThroughShade(Image& shade, Look look) {
    WidgetGroup& group = shade.GetNode().GetOrAdd<WidgetGroup>();
    group.blocksPointer = false;
    auto seen = look();
    group.blocksPointer = true;
    return seen;
}

bool IsPlayerInScreen() {
    const auto* player = InteractionPlayerController::Find();
    return player && player->IsInUIMode();
}

/// The till and the report need all of the screen, and all of the player's mind.
bool IsPlayerOccupied() {
    const auto* player = InteractionPlayerController::Find();
    return (player && player->m_IsCashCounterMode) ||
           (EndOfDayReportScreen::Find() && EndOfDayReportScreen::IsActive());
}

}  // namespace

void TutorialHandler::Present(const TutorialStep& step) {
    if (step.scrollView && m_HoldsInPlace) step.scrollView->SetLocalPosition(step.scrollviewAnimatePos);
    const TutorialStep* pointedAt = IsPlayerOccupied() ? nullptr : StepToPointAt(step);
    const Widget* target = pointedAt && pointedAt->uiTarget ? pointedAt->uiTarget->Get<Widget>() : nullptr;

    // The way back is only pointed out: whoever has left a step is free to stay away.
    if (pointedAt != &step || !target) {
        ReleaseTarget();
    } else if (m_HasBlocker) {
        Block(step);
    } else {
        SingleOut(step);
    }
    if (highlightEffectInstance) highlightEffectInstance->SetActive(target);
    if (highlightEffectInstance && target) ShowRing(*pointedAt, *target);

    if (IsPlayerOccupied()) return instructionPanel->SetActive(false);
    if (pointedAt) return ShowInstruction(*pointedAt, target);
    if (!step.IsPossible() && !step.waitingText.empty()) {
        ShowText(step.waitingText);
        instructionPanel->SetActive(!IsPlayerInScreen());
        return PlaceText(nullptr);
    }
    ShowInstruction(IsPlayerInScreen() ? step : tutorialSteps.at(currentStepIndex - step.wayBack), nullptr);
}

/// The step itself or, failing that, the latest one on the way to it that can be done now.
const TutorialStep* TutorialHandler::StepToPointAt(const TutorialStep& step) {
    if (!step.IsPossible() && !step.waitingText.empty()) return nullptr;
    for (int back = 0; back <= step.wayBack; ++back) {
        const TutorialStep& candidate = tutorialSteps.at(currentStepIndex - back);
        if (candidate.IsPossible() && IsInReach(candidate)) return &candidate;
    }
    return nullptr;
}

/// Whether a press on the target's own place would reach it, were it not for the blocker.
bool TutorialHandler::IsInReach(const TutorialStep& step) {
    if (!step.uiTarget) return true;
    const Widget* place = m_Lift.PlaceOf(*step.uiTarget);
    if (!place || !step.uiTarget->IsActive() || !place->GetNode().IsActiveInHierarchy()) return false;

    const Widget* hit =
        ThroughShade(*blockerPanel, [place] { return Surface::WidgetAt(place->ScreenRect().Center(), true); });
    return hit && hit->GetNode().IsWithin(*place);
}

void TutorialHandler::Block(const TutorialStep& step) {
    Node& lifted = step.uiTargetParent ? *step.uiTargetParent : *step.uiTarget;
    if (m_Lift.Lifted() == &lifted) {
        if (m_HoldsInPlace) m_Lift.FollowPlaceholder();
        return;
    }
    blockerPanel->SetAlpha(kBlockerAlpha);
    m_Lift.Lift(lifted, *blockerPanel);
    if (blockerMenu) blockerMenu->SetEnabled(step.uiTarget->Get<Button>());
    blockerPanel->SetActive(true);
}

void TutorialHandler::SingleOut(const TutorialStep& step) {
    if (m_SingledOut == step.uiTarget) return;
    m_SingledOut = step.uiTarget;
    const Widget* widget = m_SingledOut->Get<Widget>();
    const float width = widget ? std::max(widget->GetSize().x, 1.0f) : 0;
    const float scale = widget ? std::min(kPulseScale, 1 + kPulseGrowth / width) : kPulseScale;
    m_Pulse = Tween::Scale(*m_SingledOut, scale, 0.5f).SetEase(Ease::Linear).SetLoops(Tween::kForever, LoopType::Yoyo);
    for (Node* other : ButtonsInteraction) {
        Button* button = other->Get<Button>();
        if (other == m_SingledOut || (!button && !other->IsActive())) continue;
        m_SwitchedOff.push_back(other);
        if (button) {
            button->SetInteractable(false);
        } else {
            other->SetActive(false);
        }
    }
    if (Button* button = m_SingledOut->Get<Button>()) button->SetInteractable(true);
    // The pad's highlight goes where the ring is, so that one press does what the step says.
    ControllerScreenUIExtension* menu = ControllerScreenUIExtManager::Current();
    if (Control* control = m_SingledOut->Get<Control>(); menu && control) menu->SelectControl(*control);
    if (IsIndexOf(laptopButtonsIndicator, step.indicatorIndex))
        laptopButtonsIndicator[step.indicatorIndex]->SetActive(true);
}

/// Undoes `Block` and `SingleOut`.
void TutorialHandler::ReleaseTarget() {
    m_Lift.PutBack();
    blockerPanel->SetActive(false);

    m_Pulse.Kill();
    if (Node* target = std::exchange(m_SingledOut, nullptr)) target->SetLocalScale(1);
    for (Node* other : std::exchange(m_SwitchedOff, {})) {
        if (Button* button = other->Get<Button>()) {
            button->SetInteractable(true);
        } else {
            other->SetActive(true);
        }
    }
    for (Node* mark : laptopButtonsIndicator) mark->SetActive(false);
}

// The ring always goes round its target; its scale sets only how bold it is.
void TutorialHandler::ShowRing(const TutorialStep& step, const Widget& target) {
    Node& ring = *highlightEffectInstance;
    const Rect area = RectIn(*ring.Parent(), target);
    const Vec2 size = (area.Size() + 2 * kRingGap) / ring.LocalScale().x;
    highlightEffectInstance->Size(size.x, size.y);
    ring.SetLocalPosition({area.Center() + step.highlighterOffset, 0});
}

void TutorialHandler::ShowInstruction(const TutorialStep& step, const Widget* target) {
    ShowText(step.instructionText, step.detail ? step.detail() : "", target ? EGameAction::None : step.action);
    PlaceText(target);
}

void TutorialHandler::ShowText(const std::string& term, const std::string& detail, EGameAction action) {
    WidgetGroup& group = instructionPanel->GetNode().GetOrAdd<WidgetGroup>();
    const bool isNew = !instructionPanel->IsActive() || instructionTextUI->Term() != term;
    // A step that is done as soon as it is shown passes unseen.
    group.opacity = !m_IsShown ? 1 : isNew ? 0 : MoveTowards(group.opacity, 1, kTextFadeRate * Time::RealDelta());
    if (isNew) instructionTextUI->SetTerm(term);
    instructionPanel->SetActive(true);

    if (detailTextUI) detailTextUI->SetText(detail).SetActive(!detail.empty());
    if (!actionHint) return;
    actionHint->SetActive(action != EGameAction::None);
    if (action != EGameAction::None) InputTooltipListDisplay::Instance()->UpdateTooltip(*actionHint, action);
}

/// Beside the target and within the window, where it hides the least of what else is on the screen: right above or
/// below the target, whichever has more room, when that is clear, or else the nearest place that is clearer.
void TutorialHandler::PlaceText(const Widget* target) {
    Node& panel = *instructionPanel;
    const Rect window = instructionPanel->GetCanvas()->LocalRect();
    instructionPanel->LayOutNow();
    const Vec2 half = instructionPanel->GetSize() / 2.0f;
    const Vec2 margin = half + kEdgeMargin;
    const auto inWindow = [&](Vec2 centre) {
        return glm::min(glm::max(centre, window.min + margin), window.max - margin);
    };
    if (!target) {
        m_TextTarget = nullptr;
        return panel.SetLocalPosition({inWindow({window.Center().x, window.min.y + kTextHeight}), 0});
    }

    const Rect area = RectIn(*panel.Parent(), *target);
    const auto placeAt = [&](Vec2 offset) {
        const Vec2 centre = inWindow(area.Center() + offset);
        return Rect{centre - half, centre + half};
    };
    m_SincePlaced += Time::RealDelta();
    const bool isNew = m_TextTarget != target || m_TextSize != half;
    if (isNew || m_SincePlaced >= kPlaceSeconds) {
        m_SincePlaced = 0;
        const Node* ring = highlightEffectInstance ? &highlightEffectInstance->GetNode() : nullptr;
        const std::vector<Thing> things = ThroughShade(*blockerPanel, [&] {
            return ThingsToSee(*panel.Parent(), {&panel, ring}, *target);
        });
        const Vec2 offset = BestTextOffset(area, half, window, things);
        const auto cost = [&](Vec2 at) { return Cost(placeAt(at), area, things); };
        // A place that is about as good as another keeps the text still.
        if (isNew || cost(offset) < cost(m_TextOffset) * 0.8f) m_TextOffset = offset;
        m_TextTarget = target;
        m_TextSize = half;
    }
    panel.SetLocalPosition({placeAt(m_TextOffset).Center(), 0});
}

void TutorialHandler::StartSway() {
    Node& plate = instructionPanel->GetNode().Child(0);
    const auto sway = [&plate](float x) { plate.SetLocalPosition({x, plate.LocalPosition().y, 0}); };
    textTween = Tween::To(plate, -kSwayDistance / 2, kSwayDistance / 2, 0.5f, sway)
                    .SetEase(Ease::InOutSine)
                    .SetLoops(Tween::kForever, LoopType::Yoyo);
}

void TutorialHandler::HideStep() {
    m_IsShown = m_MayResume = m_HoldsInPlace = false;
    m_HideFarewell.Stop();
    textTween.Kill();
    ReleaseTarget();
    instructionPanel->SetActive(false);
    if (highlightEffectInstance) highlightEffectInstance->SetActive(false);
}
