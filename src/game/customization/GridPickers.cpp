/*
 * Turns pointer drags on a pad into fractions, turns fractions into colours or blendshape weights,
 * and fills a grid with selectable icons. On the pad, dragging and randomising both end in Pick,
 * which moves the handle and signals the fraction. In the grid, an icon's position in gridIcons is
 * the index that its click hands to Choose, so the two must stay in step.
 */
#include "game/customization/GridPickers.h"

#include "engine/core/Lists.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Customizer {
namespace {

constexpr float kHandleMargin = 10;
constexpr int kFewestIcons = 9;

}  // namespace

void Grid_Picker::WhenStarted() {
    PointerEvents& events = GetNode().Get<Widget>()->Events();
    const auto follow = [this](const PointerEvent& event) { UpdatePosition(event.position); };
    events.dragsAtOnce = true;
    events.dragBegin.Add(this, follow);
    events.drag.Add(this, follow);
}

void Grid_Picker::UpdatePosition(Vec2 screenPoint) {
    const Widget& pad = *GetNode().Get<Widget>();
    const Rect area = pad.LocalRect();
    const Vec2 point = pad.ScreenToLocal(screenPoint);
    // Measured from the edges of the pad's own rectangle, wherever its origin lies: with x running
    // from -50 to 150, a point at 50 gives 0.5.
    Pick({InverseLerp(area.min.x, area.max.x, point.x), InverseLerp(area.min.y, area.max.y, point.y)});
}

void Grid_Picker::randomize() { Pick({Random::Float(), Random::Float()}); }

void Grid_Picker::Pick(Vec2 fraction) {
    const Vec2 size = GetNode().Get<Widget>()->GetSize();
    // Only the handle is kept inside the margin; the signal carries the fraction as given. On a
    // pad 200 wide, 0.01 puts the handle at 10 instead of 2 but still reports 0.01.
    Picker->Get<Widget>()->SetAnchoredPosition(glm::clamp(fraction * size, Vec2(kHandleMargin), size - kHandleMargin));
    m_onPickerDrag(fraction);
}

void Option_Grid_Picker::updateValue(Vec2 coords) {
    if (CustomizationType == Type::Color) return PickColor(coords);
    // Moves the origin to the pad's centre, where the four weights are 0. At y = 0.75 the lean is
    // 0.5, so ShapesYPos gets 0.5 and ShapesYNeg gets -0.5, which Weigh clamps to 0. Setting both
    // sides clears the group that the handle has left.
    const Vec2 lean = coords * 2.0f - 1.0f;
    Weigh(ShapesYNeg, -lean.y);
    Weigh(ShapesYPos, lean.y);
    Weigh(ShapesXPos, lean.x);
    Weigh(ShapesXNeg, -lean.x);
}

void Option_Grid_Picker::Weigh(const std::vector<std::string>& shapes, float weight) {
    for (const std::string& shape : shapes) customizer->setBlendshapeByName(shape, Clamp01(weight), save);
}

void Option_Grid_Picker::PickColor(Vec2 coords) {
    const Bitmap picture = colorTexture ? colorTexture->ToBitmap() : Bitmap();
    if (picture.IsEmpty()) return;
    const auto pixelOf = [](float fraction, int size) {
        // The clamp is needed at the far edge: a fraction of 1 on 256 pixels gives 256, one past
        // the last index.
        return ClampInt(RoundToInt(fraction * float(size)), 0, size - 1);
    };
    // Pad fractions rise from the bottom while bitmap rows count from the top, so y = 0 in a
    // picture 100 high reads row 99.
    const int rowFromTop = picture.Height() - 1 - pixelOf(coords.y, picture.Height());
    const Color color = picture.At(pixelOf(coords.x, picture.Width()), rowFromTop).ToColor();
    ColorProperty.stringValue = ColorText(color);
    customizer->setColorProperty(ColorProperty, color, save);
}

void Grid_Icon::setIcon(const Sprite& sprite) {
    Icon->SetActive(bool(sprite));
    Icon->Get<Image>()->SetSprite(sprite);
}

void Grid_Icon::setSelected(bool isSelected) {
    GetNode().Get<Button>()->SetColor(isSelected ? ColorSelected : ColorUnselected);
    SelectedIcon->SetActive(isSelected);
}

void Grid_Icon_Generator::InitializeUIElement(CharacterCustomization* customizerScript, LookUI_Util* parent) {
    if (CustomizationType == Type::Hair) {
        for (const auto& hairstyle : customizerScript->HairstylesOf(Slot)) AddIcon(hairstyle.Name, hairstyle.Icon);
    } else {
        for (const auto& item : customizerScript->ApparelOf(Slot)) AddIcon(item.Name, item.Icon);
    }
    // The base call refreshes the element, and the refresh marks the icons in gridIcons, so they
    // have to be added before it.
    LookElement::InitializeUIElement(customizerScript, parent);
    // Pads the grid with buttons that cannot be pressed: four children get five more. The fillers
    // stay out of gridIcons, so selecting never touches them.
    while (GetNode().ChildCount() < kFewestIcons)
        Spawn(Prefab, &GetNode()).GetNode().Get<Button>()->SetInteractable(false);
}

void Grid_Icon_Generator::AddIcon(const std::string& name, const Sprite& picture) {
    Grid_Icon& icon = Spawn(Prefab, &GetNode());
    // The count is taken before the push below, so it equals the index this icon is about to get.
    // The node's name doubles as the item's key in Choose and RefreshUIElement.
    icon.GetNode().Get<Button>()->Named(name).OnClick(*this, &Grid_Icon_Generator::Choose, Count(gridIcons));
    icon.setIcon(picture);
    gridIcons.push_back(icon);
}

void Grid_Icon_Generator::RefreshUIElement() {
    const std::string* stored =
        CustomizationType == Type::Hair ? customizer->StoredHairName(Slot) : customizer->StoredApparelName(Slot);
    for (Grid_Icon* icon : gridIcons) icon->setSelected(stored && icon->GetNode().Name() == *stored);
}

void Grid_Icon_Generator::Choose(int index) {
    const std::string& name = gridIcons[index]->GetNode().Name();
    if (CustomizationType == Type::Hair) {
        customizer->setHairByName(name, Slot);
    } else {
        customizer->setApparelByName(name, Slot);
    }
    // Marked by index, not by a refresh, which would go by the stored name that the calls above
    // leave unchanged.
    for (int j = 0; j < Count(gridIcons); ++j) gridIcons[j]->setSelected(j == index);
}

}  // namespace Customizer
