#include "scenes/screens/TouchLayer.h"

#include "engine/input/Input.h"
#include "engine/ui/Kit.h"
#include "engine/ui/TouchControls.h"
#include "game/player/InputManager.h"
#include "game/player/InputTooltipListDisplay.h"
#include "game/player/JoystickImageFader.h"

namespace scenes {
namespace {

constexpr Vec2 kStickCorner{48, 28};
constexpr Vec2 kPauseCorner{16, -80};
constexpr float kHintLift = 204;
/// The mouse turns the view 160 degrees for 1,280 pixels at the slider's middle, and a swipe across the screen is to
/// turn a third of a circle there, on any screen.
constexpr float kLookPixelsAcross = 1280 * 120 / 160;

class FirstTouchWatcher : public Component {
public:
    Signal<> onFirstTouch;

private:
    void Update() override {
        if (!Input::HasBeenTouched()) return;
        SetEnabled(false);
        onFirstTouch();
    }
};

/// Keeps the hints above the stick, and lets them down while the stick is away, as at the counter, whose panels they
/// would cover otherwise.
class HintLift : public Component {
public:
    Ref<Widget> hints;
    Ref<Node> stick;
    Vec2 low{0};

private:
    void Update() override {
        const bool isStickOut = stick && stick->IsActiveInHierarchy();
        const Vec2 place = low + Vec2(0, isStickOut ? kHintLift : 0);
        if (hints->AnchoredPosition() != place) hints->SetAnchoredPosition(place);
    }
};

WidgetGroup& AddArrow(Node& stick, std::string_view icon, Anchor side) {
    auto& arrow = kit::Icon(stick, icon, 34, kWhite).At(side).GetNode().Add<WidgetGroup>();
    arrow.opacity = 0;
    return arrow;
}

void AddStick(Node& layer) {
    TouchStick& stick = kit::Stick(layer).At(Anchor::BottomLeft, kStickCorner);
    auto& fader = stick.GetNode().Add<JoystickImageFader>();
    fader.sensitivity = 1;
    fader.topImage = AddArrow(stick, "up", Anchor::Top);
    fader.bottomImage = AddArrow(stick, "down", Anchor::Bottom);
    fader.leftImage = AddArrow(stick, "left", Anchor::Left);
    fader.rightImage = AddArrow(stick, "right", Anchor::Right);
}

// The area covers the world, so it hands a mere tap on as the click that it would have been.
TouchLookArea& AddLookArea(Node& layer) {
    TouchLookArea& area = kit::LookArea(layer);
    area.pixelsAcross = kLookPixelsAcross;
    area.Events().click.Add([](const PointerEvent&) {
        Input::PressVirtualKey(KeyCode::MouseLeft);
        Input::ReleaseVirtualKey(KeyCode::MouseLeft);
    });
    return area;
}

void AddPauseButton(Node& layer) {
    TouchButton& button = kit::TouchKey(layer, "pause", KeyCode::None, 60);
    button.GetWidget().At(Anchor::TopLeft, kPauseCorner);
    // Heard before the button's own handler, so that it presses whichever key is bound by then.
    button.GetWidget().Events().down.Add(
        [&button](const PointerEvent&) { button.keys = InputManager::GetActionBindedKeyList(EGameAction::PauseGame); });
}

}  // namespace

TouchLookArea& AddTouchLayer(Widget& controls, Widget& hints) {
    // Fingers only, and unseen, so it is there from the start: the first touch may be a look round too.
    TouchLookArea& look = AddLookArea(controls);
    Widget& layer = kit::Group(controls, "TouchLayer").Hidden();
    AddStick(layer);
    AddPauseButton(layer);
    auto& lift = hints.GetNode().Add<HintLift>();
    lift.hints = hints;
    lift.stick = layer.GetNode();
    lift.low = hints.AnchoredPosition();
    hints.GetNode().Add<FirstTouchWatcher>().onFirstTouch.Add(&layer, [&layer] {
        layer.SetActive(true);
        // From now on the hints are buttons, which show no keys.
        if (InputTooltipListDisplay* display = InputTooltipListDisplay::Find()) {
            display->UpdatePhoneAndAlbumTooltip();
            display->RefreshActiveTooltip();
        }
    });
    return look;
}

}  // namespace scenes
