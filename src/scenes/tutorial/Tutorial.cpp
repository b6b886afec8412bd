/*
 * Builds the tutorial's controls, overlays and markers as scene nodes and hands them to the
 * components that run them. BuildTutorial fixes the order, and the order matters: BuildTaskHints
 * looks up the ControllsHandler that BuildTutorialControls adds and reuses its canvas, picture and
 * furniture button. The builders find hints and the laptop menu by component type or node name and
 * use the results unchecked, so those screens must exist before the tutorial is built. Much of
 * what is made here starts hidden or inactive and waits for its component to show it.
 */
#include "scenes/tutorial/Tutorial.h"

#include "art/Svg.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/ui/Kit.h"
#include "game/management/SmallWidgets.h"
#include "game/management/UI_PhoneScreen.h"
#include "game/player/InputTooltipListDisplay.h"
#include "game/player/InputTooltipUI.h"
#include "game/tutorial/ControllsHandler.h"
#include "game/tutorial/HudsManager.h"
#include "game/tutorial/IndicatorManager.h"
#include "game/tutorial/InputWatchers.h"
#include "game/tutorial/MarkerCompass.h"
#include "game/tutorial/TaskPointer.h"
#include "game/tutorial/TutorialHandler.h"
#include "scenes/screens/ActionHints.h"
#include "scenes/screens/PadMenus.h"
#include "scenes/shop/FloorPlan.h"
#include "scenes/templates/Marker.h"

namespace scenes {
namespace {

// The size of the arrow pool, and so the limit on how many task arrows from it can be up at one
// time.
constexpr int kArrowCount = 3;

// Thinner in the middle, so that the screen behind can still be made out.
Sprite BlockerShade() {
    // A smooth gradient survives stretching, so a small 64 by 36 picture is enough to fill a
    // screen.
    art::Svg svg(64, 36);
    svg.Background(svg.Radial(art::Alpha(art::kInk, 0.6f), art::Alpha(art::kInk, 0.8f)));
    return svg.ToSprite();
}

Sprite NeedlePicture() {
    art::Svg svg(64, 64);
    // The tip is at the top, (32, 6), because y grows downwards in a picture. Unturned, the needle
    // therefore points up, and code that rotates it has to count from there.
    svg.Path("M32 6L57 52L32 41L7 52Z", art::kGold).Stroke(art::kInk, 4);
    return svg.ToSprite(2);
}

Sprite DownArrowPicture() {
    art::Svg svg(64, 64);
    svg.Path("M32 58L57 12L32 23L7 12Z", art::kGold).Stroke(art::kInk, 4);
    return svg.ToSprite(2);
}

/// A bobbing arrow above a control on the screen, as the markers in the shop bob above things.
Node& AddScreenMarker(Node& control, std::string name) {
    // The clip finds its target by the name "Arrow", which must match the picture made below. It
    // rises 10 units by 0.6 s and is back at zero at 1.2 s, so the loop closes without a jump.
    static const Clip kBob = Clip("Bob", 1.2f).Loop().Position("Arrow", {{0, {}}, {0.6f, {0, 10, 0}}, {1.2f, {}}});
    Widget& marker = Widget::Create(control, std::move(name)).Size(56, 56).At(Anchor::Top, {0, 62});
    kit::Picture(marker, DownArrowPicture(), {56, 56}).Named("Arrow");
    marker.GetNode().Add<ClipPlayer>().Add(kBob).m_PlayOnEnable = true;
    // The whole marker is hidden, not the picture inside it, so showing this one node is enough,
    // and m_PlayOnEnable then starts the bobbing.
    return marker.Hidden().GetNode();
}

Widget& AddRing(Node& canvas) {
    // Turns one number into a ripple. At reach 0 the halo has an inset of -4 and an alpha of 0.8;
    // at reach 1 the inset is -22 and the alpha 0. It has faded out when the loop starts again, so
    // the jump back to the small size does not show.
    const auto swell = [](Node& node, float reach) {
        node.Get<Image>()->Fill(-4 - 18 * reach).Border(5, Theme::kGold.WithAlpha(0.8f * (1 - reach)));
    };
    // The clip is static and outlives this call. That works because swell captures nothing and
    // gets its node as an argument.
    static const Clip kRipple =
        Clip("Ripple", 1.1f).Loop().Value("Halo", "reach", {{0, 0}, {1.1f, 1, Ease::OutQuad}}, swell);
    Widget& ring = Widget::Create(canvas, "Ring");
    kit::Box(ring, Theme::kGold.WithAlpha(0), 34).Named("Halo").Fill();
    kit::Box(ring, Theme::kGold.WithAlpha(0), 24).Border(7, Theme::kGold).Fill();
    ring.GetNode().Add<ClipPlayer>().Add(kRipple).m_PlayOnEnable = true;
    return ring;
}

// Fills in the guide's text and hint fields. Both texts start empty, and the handler must already
// be on its canvas.
void AddInstruction(TutorialHandler& guide, Node& canvas) {
    guide.instructionPanel = Widget::Create(canvas, "Guide").AsRow();
    Image& plate = kit::Panel(*guide.instructionPanel).Blocking(false).Rounded(18).Border(3, Theme::kGold);
    plate.AsRow(14, {14, 12, 22, 12}).AlignItems(Align::Center);
    kit::IconTile(plate, "sparkle", Theme::kPlum);
    Widget& texts = kit::Column(plate, 2);
    guide.instructionTextUI = kit::Value(texts, "", kit::kHeading).Named("Instruction");
    guide.detailTextUI = kit::Value(texts, "", kit::kCaption).FontSize(17).Named("InstructionDetail");
    guide.actionHint = AddHint(plate);
}

// Makes the arrows up front and lists them in the pool. Each starts with its own node off and the
// marker inside it on, so switching the arrow's node is all it takes to show or hide one.
void BuildArrowPool(Node& root) {
    Node& node = root.AddChild("IndicatorManager");
    auto& pool = node.Add<IndicatorManager>();
    for (int i = 0; i < kArrowCount; ++i) {
        auto& arrow = node.AddChild("TaskArrow").Add<ArrowIndicatorUI>();
        arrow.GetNode().SetActive(false);
        arrow.m_ArrowTransformGrp = AddMarker(arrow.GetNode(), "Marker", {});
        arrow.m_ArrowTransformGrp->SetActive(true);
        pool.m_ArrowIndicatorUIList.push_back(arrow);
    }
}

}  // namespace

// Needs the tooltip list and the phone screen in the scene already, since both are dereferenced at
// once.
void BuildTutorialControls(Node& root) {
    Canvas& canvas = kit::Screen(root, "TutorialHints", kit::Layer::Hud);
    auto& controls = canvas.GetNode().Add<ControllsHandler>();
    const auto& hints = *FindComponent<InputTooltipListDisplay>();
    Node& menu = FindComponent<UI_PhoneScreen>()->GetNode();

    // GetOrAdd keeps a WidgetGroup that a layer already has, so a layer does not end up with two.
    // The group covers the hints, the parent of the player controls and this canvas, so what is
    // put on this canvas later belongs to it too.
    for (Node* layer : {&hints.GetNode(), hints.PlayerControls->GetNode().Parent(), &canvas.GetNode()})
        controls.controllsGroup.push_back(layer->GetOrAdd<WidgetGroup>());
    // These lookups go by node name: renaming a button where it is built breaks the link here
    // without a compile error.
    controls.laptopButton = hints.GetNode().Find("LaptopButton");
    controls.AlbumButton = hints.GetNode().Find("AlbumButton");
    controls.buttonsToDeactivate = {hints.GetNode().Find("StandingHints")};
    controls.FurnitureButton = menu.Find("Furniture");
    controls.CloseButton = menu.Find("Close laptop");
    controls.tutorialImage = kit::Icon(canvas, "box", 44, kWhite).At(0, -70).Named("ClosedBoxHint").Hidden();
    controls.actionButton = kit::PrimaryButton(canvas, "Interact", "hand").At(Anchor::Bottom, {0, 120}).Hidden();
}

// Puts the blocker, the ring and the instruction on one canvas and stores them in its
// TutorialHandler. The blocker starts hidden, so the screen below stays usable until a step shows
// it.
void BuildGuideOverlay(Node& root) {
    // Over the laptop's dialogs, and under the pause menu.
    Canvas& canvas = kit::Screen(root, "GuidedSteps", kit::Layer::Dialog, 60);
    auto& guide = canvas.GetNode().Add<TutorialHandler>();
    Image& blocker =
        kit::Box(canvas, kWhite).SetSprite(BlockerShade()).Named("GuideBlocker").Fill().Blocking().Hidden();
    guide.blockerPanel = blocker;
    guide.blockerMenu = NavigateWhileShown(blocker, nullptr);
    guide.highlightEffectInstance = AddRing(canvas);
    AddInstruction(guide, canvas);
}

void BuildTaskHints(Node& root) {
    const auto& controls = *FindComponent<ControllsHandler>();
    Node& canvas = controls.GetNode();
    Node& node = root.AddChild("TaskHints");
    auto& huds = node.Add<HudsManager>();
    // The same picture that the ControllsHandler holds, not a copy: what either component does to
    // it shows in both.
    huds.tutorialImage = controls.tutorialImage;
    huds.furnitureButton = controls.FurnitureButton->Get<Button>();
    // Hangs a little above the sign and in front of it along z, measured from the floor plan, so
    // it follows if the plan moves the sign.
    huds.shopOpenHud = AddMarker(node, "OpenSignHint", plan::kOpenSign.position + Vec3(0, 0.22f, 0.15f));
    huds.shopOpenHud->SetLocalScale(0.7f);
    huds.trackPadTutorialHandler = node.AddChild("LookWatcher");
    // Switched off before the handler is added, so the handler does not begin watching until
    // something activates the node.
    huds.trackPadTutorialHandler->SetActive(false);
    huds.trackPadTutorialHandler->Add<TrackPadTutorialHandler>();

    Image& binHint = kit::Chip(canvas).At(Anchor::Bottom, {0, 24}).Named("BinHint").Hidden();
    kit::Icon(binHint, "trash", 26, Theme::kGold);
    kit::Text(binHint, "Empty boxes go in the bin", kit::kStrong).SetColor(kWhite);
    huds.trashbinHud = binHint;

    BuildArrowPool(root);
    Node& laptop = FindComponent<InputTooltipListDisplay>()->m_PhoneTooltipUI->GetNode();
    // The marker is a child of the laptop's own hint, so it moves with that hint and disappears
    // when the hint is hidden.
    node.Add<TaskPointer>().m_LaptopMarker = AddScreenMarker(laptop, "LaptopMarker");
    node.Add<MarkerCompass>().m_Needle =
        kit::Picture(canvas, NeedlePicture(), {52, 52}).At(0, 0).Named("Needle").Hidden();
}

void BuildTutorial(Node& root) {
    BuildTutorialControls(root);
    BuildGuideOverlay(root);
    BuildTaskHints(root);
    BuildTaskDetails(root);
    BuildGuidedSteps(root);
    BuildShopNaming(root);
    BuildIntro(root);
}

}  // namespace scenes
