/*
 * Builds all that is needed to name the shop: the golden ring to walk into, the sign above the
 * door, three screens and a burst of sparkles. The ShopRenamer on the trigger at the ring links
 * them: buttons and the text field call its methods, and its onNameAsked and onConfirmed events
 * call back into the code here. The screens lead from the introduction to the entry of a name and
 * then to a question, from which the player can rename or confirm. BuildShopNaming finally hands
 * the renamer and the indicator to the TutorialManager, from which BuildIntro takes the indicator.
 */
#include "art/MeshBuilder.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/ui/Kit.h"
#include "game/frame/SoundManager.h"
#include "game/management/LightManager.h"
#include "game/player/InputManager.h"
#include "game/player/VirtualKeyboardScreenUI.h"
#include "game/tutorial/ControllsHandler.h"
#include "game/tutorial/ShopRenamer.h"
#include "game/tutorial/TutorialManager.h"
#include "scenes/screens/PadMenus.h"
#include "scenes/shop/FloorPlan.h"
#include "scenes/templates/Marker.h"
#include "scenes/tutorial/Tutorial.h"

namespace scenes {
namespace {

// Sets both the size of the ring and the width of the trigger, which is twice this, so the two
// stay in step.
constexpr float kRingRadius = 0.6f;
/// The sign then stands in the upper half of the view, clear of the screens.
constexpr float kNamingPitch = -14;

const art::Model& RingOfLight() {
    return art::Cached("NamingRing", [](art::MeshBuilder& b) {
        constexpr int kSides = 28;
        const auto onRing = [](int corner, float radius, float height) {
            // Corners are 360 / 28 degrees apart, so corner 7 is at 90. Corner 28 falls on corner
            // 0 again, which closes the ring without wrapping the index.
            return Yaw(360.0f * float(corner) / kSides) * Vec3(0, height, radius);
        };
        b.Use(art::ShadeMaterial());
        for (int i = 0; i < kSides; ++i) {
            // A flat band from radius 0.51 to 0.6, raised by 0.02 so that it does not lie in the
            // same plane as the floor.
            b.Quad(onRing(i, kRingRadius, 0.02f), onRing(i + 1, kRingRadius, 0.02f),
                   onRing(i + 1, kRingRadius - 0.09f, 0.02f), onRing(i, kRingRadius - 0.09f, 0.02f), art::kGold);
            // Each panel of the glow is made twice with its sides swapped, so that it faces both
            // outwards and inwards. It fades from 0.6 at the floor to nothing at a height of 1.25.
            for (const auto& [left, right] : {std::pair(i, i + 1), std::pair(i + 1, i)}) {
                b.Gradient(onRing(left, kRingRadius, 1.25f), onRing(right, kRingRadius, 1.25f),
                           onRing(right, kRingRadius, 0), onRing(left, kRingRadius, 0), art::kGold.WithAlpha(0),
                           art::kGold.WithAlpha(0.6f));
            }
        }
    });
}

// Sets only what the ring and the celebration share. Rate or burst, speed, size and lifetime are
// left to the code that calls it.
ParticleEmitter& AddSparkles(Node& parent, Vec3 position, Vec3 box) {
    auto& sparkles = parent.AddChild("Sparkles", position).Add<ParticleEmitter>();
    sparkles.boxSize = box;
    sparkles.spin = {-200, 200};
    sparkles.sprite = ParticleEmitter::Sparkle();
    sparkles.colors = {art::kGold, art::kPaper};
    return sparkles;
}

// The line at the top is for whoever strays, or comes back to an unnamed shop without the guided step.
Node& BuildIndicator(Node& root) {
    // The extra parent lets the intro hide the marks without touching the indicator's own active
    // state.
    Node& indicator = root.AddChild("NamingMarks").AddChild("NamingIndicator", plan::kNamingSpot.position);
    indicator.SetActive(false);
    art::Attach(indicator, RingOfLight()).castShadow = false;
    // The arrow is active in itself, so it shows whenever the indicator does. BuildIntro finds it
    // by this name.
    AddMarker(indicator, "NamingArrow", {0, 1.05f, 0}).SetActive(true);
    ParticleEmitter& sparkles = AddSparkles(indicator, {0, 0.3f, 0}, {0.8f, 0.4f, 0.8f});
    sparkles.loop = sparkles.playWhenEnabled = true;
    sparkles.rate = 12;
    sparkles.spread = 5;
    sparkles.lifetime = {1.2f, 2};
    sparkles.speed = {0.3f, 0.6f};
    sparkles.size = {0.04f, 0.09f};

    // The canvas hangs below the indicator, so the hint comes and goes with the ring.
    Canvas& canvas = kit::Screen(indicator, "NamingHint", kit::Layer::Hud);
    Image& line = kit::Chip(canvas).At(Anchor::Top, {0, -16}).Height(52).Rounded(16);
    kit::Icon(line, "shop", 28, Theme::kGold);
    kit::Text(line, "Name your shop at the golden ring", kit::kStrong).FontSize(21).SetColor(kWhite);
    return indicator;
}

Label& BuildSign(Node& root) {
    Node& sign = root.AddChild("NameSign", plan::kNameSign.position, Yaw(plan::kNameSign.yaw));
    constexpr float kMetresPerUnit = 0.005f;
    // The size is divided by the scale to get canvas units: a sign 5 metres wide would be 1000
    // units across. Letters of size 120 are then 0.6 metres high.
    Canvas& canvas = kit::WorldCanvas(sign, "Lettering", plan::kNameSignSize / kMetresPerUnit, kMetresPerUnit);
    canvas.maxDistance = 60;
    // A long name takes a second line rather than tiny letters.
    Label& name = kit::Value(canvas, "", {.size = 120, .color = Theme::kGold, .bold = true}).Literal().Wrap();
    // The light manager gets the same label, so it has to live as long as the manager uses it.
    FindComponent<LightManager>()->m_BillboardText = name;
    return name.Fill({24, 0}).Named("ShopName");
}

Image& AddScreen(Node& canvas, std::string name, std::string title, std::string_view icon) {
    // The empty path stands for the panel itself. One clip serves the three screens and plays each
    // time one of them is enabled.
    static const Clip kArrive = Clip("Arrive", 0.25f).UniformScale("", {{0, 0.9f}, {0.25f, 1, Ease::OutBack}});
    Image& panel = kit::Panel(canvas).Named(std::move(name)).At(Anchor::Bottom, {0, 36}).Width(580).Hidden();
    panel.GetNode().Add<ClipPlayer>().Add(kArrive).m_PlayOnEnable = true;
    Widget& heading = kit::Row(panel, 14);
    kit::IconTile(heading, icon, Theme::kCoral);
    kit::Text(heading, std::move(title), kit::kTitle).Aligned(TextAlign::Left).Flex();
    return panel;
}

// Returns the button so that the real action can be added after it. The tap is thus the first
// handler and the action the second.
Button& Tapping(Button& button) {
    return button.Height(56).OnClick([] { SoundManager::GenericLightTap(); });
}

void AddIntroScreen(ShopRenamer& renamer, Node& canvas) {
    Image& panel = AddScreen(canvas, "NamingIntro", "Your very own card shop", "shop");
    kit::Text(panel, "The keys are yours and the board above the door is freshly painted. All it needs is a name.",
              kit::kParagraph)
        .Aligned(TextAlign::Left);
    Tapping(kit::PrimaryButton(panel, "Name my shop", "edit")).OnClick(renamer, &ShopRenamer::OnPressGoNextButton);
    // The panel starts hidden, and the renamer needs this reference to bring it up.
    renamer.m_IntroScreen = panel;
    NavigateWhileShown(panel, nullptr);
}

void AddNameScreen(ShopRenamer& renamer, Node& canvas) {
    Image& panel = AddScreen(canvas, "NamingEntry", "What is your shop called?", "edit");
    // As long as the pad's keyboard takes, so that the name is all that was typed there.
    TextField& field = kit::Field(panel, "Type a name").Limit(VirtualKeyboardScreenUI::kMaxLength);
    field.Named("NameField").Height(60);
    field.GetLabel().FontSize(26);
    // Reads the text when the field gains focus, as this event does not bring it along as the
    // others do.
    field.onFocus.Add(&renamer, [&] { renamer.OnInputTextSelected(field.Text()); });
    field.onChanged.Add(&renamer, [&renamer](const std::string& text) { renamer.OnInputChanged(text); });
    field.onEndEdit.Add(&renamer, [&renamer](const std::string& text) { renamer.OnInputTextUpdated(text); });
    // Submitting from the field ends in the same method as the button below, so both ways follow
    // the same rules.
    field.onSubmit.Add(&renamer, [&renamer](const std::string&) { renamer.OnPressSetNameButton(); });
    Tapping(kit::PrimaryButton(panel, "Set name", "check")).OnClick(renamer, &ShopRenamer::OnPressSetNameButton);
    renamer.m_SetNameInput = field;
    renamer.m_NameScreen = panel;
    NavigateWhileShown(panel, nullptr, &field);

    // With a keyboard at hand, typing can start at once.
    renamer.onNameAsked.Add(&field, [&field] {
        // Checked each time a name is asked for, since the player may have changed device in the
        // meantime.
        if (InputManager::IsKeysAndMouseMode()) field.Focus();
    });
}

void AddConfirmScreen(ShopRenamer& renamer, Node& canvas) {
    Image& panel = AddScreen(canvas, "NamingQuestion", "Happy with this name?", "help");
    // Starts empty; the renamer holds the label so that the chosen name can be put in.
    renamer.m_SetName = kit::Value(kit::Well(panel), "", kit::kTitle).Literal().Height(40).Named("ChosenName");
    Widget& buttons = kit::Row(panel);
    // Both buttons are kept as references because the navigation below needs them once they are
    // built.
    Button& rename = Tapping(kit::SecondaryButton(buttons, "Rename", "edit")).Flex();
    rename.OnClick(renamer, &ShopRenamer::OnPressRenameButton);
    Button& confirm = Tapping(kit::PrimaryButton(buttons, "Confirm", "check")).Flex();
    confirm.OnClick(renamer, &ShopRenamer::OnPressConfirmShopName);
    renamer.m_ConfirmNameScreen = panel;
    NavigateWhileShown(panel, &rename, &confirm);
}

void Celebrate(ShopRenamer& renamer, Node& root) {
    // Placed under the root and not under the ring, so the burst does not depend on the indicator
    // still being active.
    ParticleEmitter& burst = AddSparkles(root, plan::kNameSign.position + Vec3(0, 0, -0.3f), {5, 0.6f, 0.1f});
    burst.burst = 90;
    // The 90 sparkles leave within a tenth of a second, then live for 1 to 1.8 seconds while
    // gravity pulls them down.
    burst.duration = 0.1f;
    burst.spread = 80;
    burst.lifetime = {1, 1.8f};
    burst.speed = {0.8f, 2};
    burst.size = {0.12f, 0.3f};
    burst.gravity = {0, -2, 0};
    renamer.onConfirmed.Add(&burst, [&burst] {
        burst.Play();
        SoundManager::PlayAudio("SFX_Gift", 0.6f);
    });
}

}  // namespace

void BuildShopNaming(Node& root) {
    Node& spot = root.AddChild("NamingSpot", plan::kNamingSpot.position);
    // As wide as the ring at 1.2. It reaches from the floor to a height of 2, and in depth from
    // 0.05 before the spot to 0.45 beyond it.
    spot.Add<BoxCollider>(Vec3(2 * kRingRadius, 2, 0.5f), Vec3(0, 1, 0.2f)).SetTrigger();
    auto& renamer = spot.Add<ShopRenamer>();
    // Only this target is turned and tilted, so the trigger keeps the axes of the root.
    renamer.m_FollowTarget = spot.AddChild("FollowTarget", {}, Euler(kNamingPitch, plan::kNamingSpot.yaw, 0));
    // The sign comes before the screens because the renamer needs its label to show the name on.
    renamer.m_ShopName = BuildSign(root);

    Canvas& canvas = kit::Screen(root, "ShopNaming", kit::Layer::Screen);
    AddIntroScreen(renamer, canvas);
    AddNameScreen(renamer, canvas);
    AddConfirmScreen(renamer, canvas);
    Celebrate(renamer, root);
    // A further handler on the same event as the burst; it runs only once the name is confirmed,
    // not when it is typed.
    renamer.onConfirmed.Add([] { ControllsHandler::Instance()->HandleButtonsDuringTutorial(true); });

    auto& tasks = *FindComponent<TutorialManager>();
    tasks.m_ShopRenamer = renamer;
    // BuildIntro dereferences this, so it must be set before the intro is built.
    tasks.m_TutorialTargetIndicator = BuildIndicator(root);
}

}  // namespace scenes
