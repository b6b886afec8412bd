/*
 * Builds the opening scene: a curtain for fades, a camera that flies towards the shop, the title
 * bars and the timeline that starts it. BuildIntro connects these to an IntroHandler, which holds
 * them from then on. It relies on the indicator and the ShopRenamer that BuildShopNaming creates,
 * so that has to run first, and the player must exist as well. Movement is stopped here and stays
 * so until other code lifts it.
 */
#include "engine/anim/CameraRig.h"
#include "engine/anim/Timeline.h"
#include "engine/physics/Walker.h"
#include "engine/ui/Kit.h"
#include "game/player/CenterDot.h"
#include "game/player/InteractionPlayerController.h"
#include "game/tutorial/InputWatchers.h"
#include "game/tutorial/IntroHandler.h"
#include "game/tutorial/ShopRenamer.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/cutscene/Fading.h"
#include "game/tutorial/cutscene/GameManager.h"
#include "scenes/tutorial/Tutorial.h"

namespace scenes {
namespace {

constexpr Vec3 kFlightStart{-11, 6.5f, -14};
constexpr Vec3 kFlightEnd{0, 1.76f, -9.6f};
constexpr Vec3 kFlightTarget{0, 2.2f, 0};
constexpr float kBarHeight = 84;

void BuildFader(Node& root) {
    Canvas& canvas = kit::Screen(root, "Fader", kit::Layer::Dialog, 80);
    canvas.GetNode().Add<Cutscene::GameManager>();
    auto& fading = canvas.GetNode().Add<Cutscene::Fading>();
    Image& curtain = kit::Box(canvas, Theme::kInk).Named("Curtain").Fill().Blocking().Hidden();
    fading.Fader = curtain.GetNode().Add<WidgetGroup>();
    // The curtain blocks input, so it is switched off once it has faded to nothing. After a fade
    // to black it stays on.
    fading.OnFadeEnd.Add([&fading] { fading.Fader->GetNode().SetActive(fading.Fader->opacity > 0); });
}

void AddFlight(IntroHandler& intro) {
    Node& node = intro.GetNode();
    // Shifts the frame by the difference between the two end points, so that a camera at
    // IntroHandler::kFlightEnd inside it stands at kFlightEnd within the intro's node.
    Node& frame = node.AddChild("Flight", kFlightEnd - IntroHandler::kFlightEnd);
    intro.flightTarget = node.AddChild("FlightTarget", kFlightTarget);
    intro.shopCam = frame.AddChild("ShopCam");
    intro.shopCam->SetActive(false);
    intro.shopCam->SetPosition(kFlightStart);
    intro.shopCam->LookAt(kFlightTarget);
    intro.shopCam->Add<VirtualCamera>(45.0f);
}

void AddTitles(IntroHandler& intro) {
    Canvas& canvas = kit::Screen(intro.GetNode(), "IntroTitles", kit::Layer::Screen);
    Widget& bars = kit::Group(canvas, "Bars").Hidden();
    Image& top = kit::Box(bars, Theme::kInk).Dock(Anchor::Top, kBarHeight);
    kit::Box(bars, Theme::kInk).Dock(Anchor::Bottom, kBarHeight);
    intro.welcomeText = kit::Value(top, "", kit::kTitle).FontSize(44).SetColor(Theme::kGold).Fill().Hidden();
    // The welcome text sits inside the top bar, so hiding the bars hides it too.
    intro.IntroThings = {bars};
}

}  // namespace

void BuildIntro(Node& root) {
    BuildFader(root);
    Node& node = root.AddChild("Intro");
    auto& intro = node.Add<IntroHandler>();
    AddFlight(intro);
    AddTitles(intro);

    Node& indicator = *FindComponent<TutorialManager>()->m_TutorialTargetIndicator;
    intro.forwardImage = indicator.Find("NamingArrow");
    // Takes the parent of the indicator, so the indicator's own active state is left alone while
    // the intro has it hidden.
    intro.controllsToOff = {indicator.Parent(), FindComponent<CenterDot>()->GetNode()};
    intro.walkerController = FindComponent<InteractionPlayerController>()->m_WalkerCtrl;
    intro.walkerController->isStopMovement = true;

    auto& watcher = node.Add<TutorialComplitionInputHandler>();
    intro.tutorialInputHandler = watcher;
    // Whoever has backed into the ring would complete a later step with the first stride forward.
    FindComponent<ShopRenamer>()->onConfirmed.Add(&watcher, [&watcher] { watcher.SetEnabled(false); });

    // Both calls are at time 0, with the activation added first.
    intro.dir = node.Add<Timeline>().At(0, [&intro] { intro.ActivateIntro(); }).At(0, [&intro] { intro.AnimateCam(); });
}

}  // namespace scenes
