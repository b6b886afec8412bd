/*
 * Builds the status panel that floats in the world beside an auto cleanser, and the circle that
 * marks its range. BuildCleanserStatus makes one AutoCleanserStatusUI and hands it the player's
 * camera, and AddPanel fills its fields with the state lines, the timer and a gauge for each can.
 * All three state lines are built side by side, for the component to pick from.
 */
#include "scenes/screens/CleanserStatus.h"

#include "art/furniture/CleanserModels.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Kit.h"
#include "game/player/InteractionPlayerController.h"
#include "game/shop/AutoCleanserStatusUI.h"
#include "scenes/templates/Cleansers.h"

namespace scenes {
namespace {

constexpr Vec2 kPanelSize{260, 112};
// Turns canvas units into metres: the panel of 260 by 112 units is 0.52 by 0.224 metres in the
// world.
constexpr float kMetresPerUnit = 0.002f;
// Beside the cans: over the top it would be out of view for someone who stands close.
constexpr float kPanelAside = 0.55f;

// Returns the whole line, so that icon and text are switched on and off together.
Node& AddState(Node& row, const char* term, std::string_view icon, Color color) {
    Widget& state = kit::Row(row, 8).Flex();
    kit::IconTile(state, icon, color, 32);
    kit::Text(state, term, kit::kHeading).Flex();
    return state;
}

void AddTimer(AutoCleanserStatusUI& status, Node& row) {
    Image& dial = kit::Box(row, Theme::kWell, BoxStyle::kPill).Named("Timer").Size(32, 32);
    // The box itself is clear and only its border is colored, so the radial fill draws a ring over
    // the dial and not a full disc.
    status.m_TimerFillBar =
        kit::Box(dial, kClear, BoxStyle::kPill).Border(7, Theme::kTeal).Filled(FillFrom::Radial).Fill();
}

// Adds one entry to each of the three lists, so the same index leads to the slot, its bar and its
// plus sign.
void AddCanGauge(AutoCleanserStatusUI& status, Node& row) {
    Widget& slot = kit::Group(row, "Can").Floating(false).Size(24, 46);
    // The body leaves 7 units free at the top of the 46, and the lid below is exactly that high,
    // so they meet without overlapping.
    Image& can = kit::Box(slot, Theme::kWell, 6).Border(2, Theme::kLine).Fill({0, 7, 0, 0});
    kit::Box(slot, Theme::kLine, 2).Size(10, 7).At(Anchor::Top);
    status.m_FillBarGrpList.push_back(slot);
    // The inset of 2 equals the can's border, so the level never covers the outline.
    status.m_FillBarList.push_back(kit::Box(can, Theme::kTeal, 4).Filled(FillFrom::Bottom).Fill(2));
    status.m_BarNoItemList.push_back(kit::Icon(can, "plus", 16, Theme::kDisabledInk).At(Anchor::Center));
}

void AddPanel(AutoCleanserStatusUI& status) {
    Node& billboard = status.GetNode().AddChild("Panel");
    // The whole billboard is the screen group. The component sits on its parent, so hiding the
    // panel does not switch the component off.
    status.m_ScreenGrp = billboard;
    // The billboard looks at the eye, and a canvas is read from behind.
    Node& face = billboard.AddChild("Face", {-kPanelAside, 0, 0}, Yaw(180));
    Canvas& canvas = kit::WorldCanvas(face, "Canvas", kPanelSize, kMetresPerUnit);
    canvas.onTop = true;
    Image& panel = kit::Panel(canvas).AsColumn(8, 12).Fill().Blocking(false);

    Widget& heading = kit::Row(panel, 6).Height(32);
    status.m_TurnOnText = AddState(heading, "Running", "sparkle", Theme::kGood);
    status.m_TurnOffText = AddState(heading, "Switched off", "pause", Theme::kMutedInk);
    status.m_NeedRefillText = AddState(heading, "Needs deodorant", "warning", Theme::kBad);
    AddTimer(status, heading);

    Widget& cans = kit::Row(panel, 6).Justify(Align::Center);
    // Gauges are built for the largest number of slots, so none has to be added later.
    for (int i = 0; i < kMostCleanserSlots; ++i) AddCanGauge(status, cans);
}

}  // namespace

void BuildCleanserStatus(Node& root) {
    auto& status = root.AddChild("CleanserStatus").Add<AutoCleanserStatusUI>();
    // The camera is reached through the player's controller, so both have to exist before this is
    // called.
    status.m_Cam = FindComponent<InteractionPlayerController>()->m_Cam->GetNode();
    AddPanel(status);

    // The range is a sibling of the panel and not part of it, so each can be shown without the
    // other.
    status.m_RangeGrp = status.GetNode().AddChild("Range");
    // Raised by 1.5 centimetres, so that the flat circle does not flicker against a floor at the
    // same height.
    status.m_RangeImage = art::AddModel(*status.m_RangeGrp, "Circle", art::RangeCircle(), {0, 0.015f, 0});
    // The circle is a marking and not an object, so it must not darken the floor.
    status.m_RangeImage->Get<MeshRenderer>()->castShadow = false;
}

}  // namespace scenes
