#pragma once

#include "engine/core/Signal.h"
#include "game/customization/LookUI.h"

// The two-dimensional elements: the picker pad and the grid of icons.
namespace Customizer {

// A place on the pad, as fractions from its bottom left.
using OnPickerDrag = Signal<Vec2>;

// On the pad's widget. The handle is anchored to the pad's bottom left.
class Grid_Picker : public Component {
public:
    void UpdatePosition(Vec2 screenPoint);
    void randomize();

    Ref<Node> Picker;  // the handle
    OnPickerDrag m_onPickerDrag;

private:
    void WhenStarted() override;
    void Pick(Vec2 fraction);
};

// Turns a place on a pad into a colour, or into the weights of four groups of blendshapes.
class Option_Grid_Picker : public LookElement {
public:
    enum class Type { Blendshape, Color };

    void updateValue(Vec2 coords);

    std::vector<std::string> ShapesYNeg, ShapesYPos, ShapesXNeg, ShapesXPos;
    bool save = true;
    TexturePtr colorTexture;
    Type CustomizationType = Type::Blendshape;
    LookProperty ColorProperty;

private:
    void PickColor(Vec2 coords);
    void Weigh(const std::vector<std::string>& shapes, float weight);
};

// On a button.
class Grid_Icon : public Component {
public:
    void setIcon(const Sprite& sprite);
    void setSelected(bool isSelected);

    Ref<Node> Icon;  // holds an image
    Ref<Node> SelectedIcon;
    Color ColorSelected;
    Color ColorUnselected;
};

// Fills its node with an icon for each item of a slot.
class Grid_Icon_Generator : public LookElement {
public:
    enum class Type { Apparel, Hair };

    void InitializeUIElement(CharacterCustomization* customizerScript, LookUI_Util* parent) override;
    void RefreshUIElement() override;

    Type CustomizationType = Type::Apparel;
    int Slot = 0;
    Template<Grid_Icon> Prefab;
    std::vector<Ref<Grid_Icon>> gridIcons;

private:
    void AddIcon(const std::string& name, const Sprite& picture);
    void Choose(int index);
};

}  // namespace Customizer
