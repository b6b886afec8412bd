/*
 * Builds the labels for shelves, racks, boxes and cards, and the paper of a price tag.
 * BuildLabelSpawner hands the spawner one template for each sort of label, made by LabelTemplate
 * from a canvas size and a fill function. When such a template is called with a node, BuildLabel
 * sets up the lit canvas and lets the fill function add its parts and store them in the label. A
 * rack label gets no price text and a furniture box label only an icon, so those other fields are
 * not set here.
 */
#include "scenes/templates/Labels.h"

#include "art/furniture/Fixtures.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Kit.h"
#include "game/player/InteractableObject.h"
#include "game/shop/PriceTagUISpawner.h"
#include "game/shop/UI_PriceTag.h"

namespace scenes {
namespace {

// Turns sizes in metres into canvas units: the rail label of 0.32 by 0.074 becomes 320 by 74.
constexpr float kUnitsPerMetre = 1000;

TextStyle Figures(float size, Color color = Theme::kInk) { return {.size = size, .color = color, .bold = true}; }

// An empty label, measured in millimetres. `fill` adds its parts.
UI_PriceTag& BuildLabel(Node& node, Vec2 size, void (*fill)(UI_PriceTag&, Canvas&)) {
    node.SetName("PriceLabel");
    auto& label = node.Add<UI_PriceTag>();
    Canvas& face = kit::WorldCanvas(node, "Face", size);
    face.lit = true;
    label.m_UIGrp = face;
    fill(label, face);
    // Added after `fill` and over the whole face. It starts clear, so it changes nothing until it
    // is given a colour.
    label.m_BrightnessImage = kit::Box(face, kClear).Fill();
    return label;
}

void AddAmount(UI_PriceTag& label, Canvas& face, Vec2 size, float textSize, Color color) {
    Image& plate = kit::Box(face, color).Size(size.x, size.y).At(Anchor::Right);
    label.m_AmountText = kit::Value(plate, "0", Figures(textSize, Theme::kPaper)).Fill();
}

// On a face 320 wide the icon takes 3 to 73, the price 74 to 246 and the amount plate 252 to 320.
// The warning lies in the price's place.
void FillShelfLabel(UI_PriceTag& label, Canvas& face) {
    label.m_Icon = kit::Picture(face, {}, {70, 70}).At(Anchor::Left, {3, 0});
    label.m_PriceText = kit::Value(face, "", Figures(50)).Size(172, 70).At(Anchor::Left, {74, 0});
    label.m_PriceZeroWarningIndicator = kit::Icon(face, "warning", 52, Theme::kBad).At(Anchor::Left, {80, 0});
    AddAmount(label, face, {68, 74}, 38, Theme::kInk);
}

void FillRackLabel(UI_PriceTag& label, Canvas& face) {
    label.m_Icon = kit::Picture(face, {}, {72, 72}).At(Anchor::Left, {45, 0});
    AddAmount(label, face, {160, 74}, 52, Theme::kInk);
}

// On a face 232 wide the icon takes 12 to 120 and the plate 132 to 232.
void FillStockBoxLabel(UI_PriceTag& label, Canvas& face) {
    kit::Box(face, Theme::kPaper).Fill();
    label.m_Icon = kit::Picture(face, {}, {108, 108}).At(Anchor::Left, {12, 0});
    AddAmount(label, face, {100, 116}, 64, Theme::kInk);
}

void FillFurnitureBoxLabel(UI_PriceTag& label, Canvas& face) {
    kit::Box(face, Theme::kPaper, 24).Border(8, Theme::kPlum).Fill();
    label.m_Icon = kit::Picture(face, {}, {300, 300}).At(Anchor::Center);
}

void FillCardLabel(UI_PriceTag& label, Canvas& face) {
    kit::Box(face, Theme::kPaper).Fill();
    label.m_PriceText = kit::Value(face, "", Figures(28)).Size(104, 38).At(Anchor::Center);
    label.m_PriceZeroWarningIndicator = kit::Icon(face, "warning", 30, Theme::kBad).At(Anchor::Left, {5, 0});
}

Template<UI_PriceTag> LabelTemplate(Vec2 size, void (*fill)(UI_PriceTag&, Canvas&)) {
    return [size, fill](Node& node) -> UI_PriceTag& { return BuildLabel(node, size, fill); };
}

}  // namespace

// The gold plate is 0.016 larger each way and lies 0.002 behind the paper, so when switched on it
// shows as a rim 0.008 wide.
void AddTagPaper(InteractableObject& tag, Vec2 size) {
    Node& node = tag.GetNode();
    art::AddModel(node, "Paper", art::Plate(size, art::kPaper), {0, 0, 0.002f}).Get<MeshRenderer>()->castShadow = false;
    tag.m_HighlightGameObj = art::AddModel(node, "Highlight", art::Plate(size + 0.016f, art::kGold), {0, 0, 0.004f});
    tag.m_HighlightGameObj->SetActive(false);
    node.SetActive(false);
}

void BuildLabelSpawner(Node& parent) {
    auto& spawner = parent.AddChild("PriceLabels").Add<PriceTagUISpawner>();
    spawner.m_Shelf_WorldUIGrpTemplate = [](Node& node) -> Node& {
        node.SetName("Labels");
        return node;
    };
    spawner.m_UIPriceTagTemplate = LabelTemplate(kRailLabelSize * kUnitsPerMetre, FillShelfLabel);
    spawner.m_UIPriceTagWarehouseRackTemplate = LabelTemplate(kRailLabelSize * kUnitsPerMetre, FillRackLabel);
    spawner.m_UIPriceTagItemBoxTemplate = LabelTemplate({232, 116}, FillStockBoxLabel);
    spawner.m_UIPriceTagPackageBoxTemplate = LabelTemplate({340, 340}, FillFurnitureBoxLabel);
    spawner.m_UIPriceTagCardTemplate = LabelTemplate(kCardLabelSize * kUnitsPerMetre, FillCardLabel);
}

}  // namespace scenes
