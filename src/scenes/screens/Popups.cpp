/*
 * Builds two pools of short messages: refusals at the bottom of the screen, and price popups that
 * stand in the world. All plates and popups are created up front and start inactive; showing one
 * means filling its text and activating it, after which `MakeFleeting` has it play its clip and
 * switch itself off. `NotEnoughResourceTextPopup` and `PricePopupSpawner` hold the pools. The
 * player controller and its camera must exist before `BuildPopups` runs.
 */
#include "scenes/screens/Popups.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/render/Camera.h"
#include "engine/ui/Kit.h"
#include "game/frame/effects/NodeEffects.h"
#include "game/management/NotEnoughResourceTextPopup.h"
#include "game/management/PricePopupSpawner.h"
#include "game/player/InteractionPlayerController.h"

namespace scenes {
namespace {

// Sets both the length of the clip and the timer that hides the popup. With separate values a
// plate would vanish in mid-fade or linger unseen.
constexpr float kShownSeconds = 2;
constexpr int kRefusalSlots = 4;
constexpr int kWorldPopups = 12;

// In the order of `ENotEnoughResourceText`.
constexpr const char* kRefusalTerms[] = {
    "Not enough money",
    "You already own that",
    "Your shop level is too low",
    "Not enough customers have played here yet",
    "There is no free place",
    "There is nothing on this shelf",
    "This shelf is full",
    "This shelf holds something else",
    "The box is empty",
    "The box is full",
    "This box holds something else",
    "Your hands are full",
    "Your hands are empty",
    "Your cart is empty",
    "That is not the right change",
    "That is not the right amount",
    "You cannot move a counter while customers are queuing",
    "Only single items go on this shelf",
    "Only boxes go on this rack",
    "An empty box cannot be stored",
    "Big and small boxes cannot share a place",
    "Buy the previous expansion first",
    "Stock and price your shelf before you open",
    "The shop needs at least one counter",
    "Not enough cards for a bundle",
    "That is too much change",
    "Your cart is full",
    "The cleanser is full",
    "The cleanser takes only deodorant cans",
    "The cleanser needs refilling",
    "You cannot sell your last counter",
    "Put down what you hold to open the album",
    "Open the box first",
};
// Catches a term that was added or removed on one side only: 33 terms need `OpenBoxFirst` to be
// 32. It does not notice two terms in the wrong order.
static_assert(std::size(kRefusalTerms) == size_t(ENotEnoughResourceText::OpenBoxFirst) + 1);

/// Each time `root` is shown, its plate springs up, stays, and fades; then `root` hides itself.
void MakeFleeting(Node& root, Node& plate) {
    // Being static, the clip is built on the first call and serves every plate. Opacity rises in
    // 0.1 s, holds until 1.7 s and reaches zero at 2 s, while the scale overshoots a little before
    // it settles at 0.22 s.
    static const Clip kPop =
        Clip("Pop", kShownSeconds)
            .UniformScale("", {{0, 0.6f}, {0.22f, 1, Ease::OutBack}})
            .Value("", "opacity", {{0, 0}, {0.1f, 1}, {kShownSeconds - 0.3f, 1}, {kShownSeconds, 0}},
                   [](Node& node, float opacity) { node.Get<WidgetGroup>()->opacity = opacity; });
    // The clip's setter dereferences this group, so it has to be there before the clip plays. With
    // `blocksPointer` off, clicks pass through to what lies below.
    plate.Add<WidgetGroup>().blocksPointer = false;
    plate.Add<ClipPlayer>().Add(kPop).m_PlayOnEnable = true;
    root.Add<DeactivateAfterTime>().m_Timer = kShownSeconds;
    // Starting inactive matters: activating `root` is what sets off `m_PlayOnEnable`.
    root.SetActive(false);
}

void BuildRefusals(Node& root) {
    Canvas& canvas = kit::Screen(root, "Refusals", kit::Layer::Popup);
    auto& popup = canvas.GetNode().Add<NotEnoughResourceTextPopup>();
    popup.m_StringList.assign(std::begin(kRefusalTerms), std::end(kRefusalTerms));

    Widget& column = kit::Column(canvas, 8).At(Anchor::Bottom, {0, 190}).AlignItems(Align::Center);
    popup.m_Column = column;
    for (int i = 0; i < kRefusalSlots; ++i) {
        Image& plate = kit::Box(column, Theme::kBad, 14).AsRow(10, {16, 10, 20, 10}).Named("Refusal");
        plate.Border(2, Theme::kPaper).Shadow(10);
        kit::Icon(plate, "warning", 26, Theme::kPaper);
        // This list and the next run in parallel, so the text and the plate of a slot share an
        // index and must be added together.
        popup.m_ShowTextList.push_back(kit::Value(plate, "", kit::kHeading).FontSize(21).SetColor(kWhite));
        popup.m_ShowTextGameObjectList.push_back(plate.GetNode());
        // A refusal is its own root, so hiding it also frees its place in the column.
        MakeFleeting(plate, plate);
    }
}

PricePopupUI& AddWorldPopup(Node& parent) {
    // Turns canvas units into world size: 440 by 240 units become about 1.36 by 0.74 metres.
    constexpr float kMetresPerUnit = 0.0031f;
    Node& node = parent.AddChild("PricePopup");
    // The popup turns its forward axis to the camera, and a canvas is read from the other side.
    Canvas& canvas = kit::WorldCanvas(node.AddChild("Facing", {}, Yaw(180)), "Canvas", {440, 240}, kMetresPerUnit);
    Widget& column = kit::Column(canvas, 0).At(Anchor::Bottom, {0, 134}).Width(440).AlignItems(Align::Center);
    Image& plate = kit::Chip(column).AsRow(0, {18, 10}).Rounded(20).Border(2, Theme::kPaper.WithAlpha(0.8f));

    auto& popup = node.Add<PricePopupUI>();
    popup.m_Text = kit::Value(plate, "", kit::kHeading).FontSize(28).Centered().Wrap();
    // The timer goes on the outer node and the clip on the plate, so the pop never changes the
    // scale of the node that is placed and turned in the world.
    MakeFleeting(node, plate);
    return popup;
}

}  // namespace

void BuildPopups(Node& root) {
    BuildRefusals(root);
    auto& spawner = root.AddChild("PricePopupSpawner").Add<PricePopupSpawner>();
    spawner.m_Cam = FindComponent<InteractionPlayerController>()->m_Cam->GetNode();
    spawner.m_AddMoneyColor = Color::Hex(0x8BE8A0);
    for (int i = 0; i < kWorldPopups; ++i) spawner.m_PricePopupList.push_back(AddWorldPopup(spawner.GetNode()));
}

}  // namespace scenes
