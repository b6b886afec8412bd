#pragma once

#include "game/customization/LookUI.h"

// The elements that step through a list with a left and a right arrow.
namespace Customizer {

// Wraps at both ends, and does nothing while there are no options.
class OptionStepper : public LookElement {
public:
    void navLeft() { setOption(navIndex <= 0 ? optionsCount - 1 : navIndex - 1); }
    void navRight() { setOption(navIndex >= optionsCount - 1 ? 0 : navIndex + 1); }
    void randomize();
    void setOption(int i);

    Ref<Label> OptionText;
    int navIndex = 0;  // -1 when the stored value is none of the options
    int optionsCount = 0;

protected:
    // `navIndex` has just been set to a valid option.
    virtual void ApplyOption() = 0;
    void ShowPosition();
};

// Steps through the apparel slots, and lists a slot's items as buttons.
class Apparel_Menu : public OptionStepper {
public:
    void RefreshUIElement() override;

    Template<Button> ButtonPrefab;
    Ref<Node> Container;

private:
    void ApplyOption() override;
    void AddButton(const std::string& text, const std::string& itemName, int material);
};

class Option_Picker : public OptionStepper {
public:
    enum class Type { Blendshape, Texture, Hair };

    void RefreshUIElement() override;

    Type CustomizationType = Type::Blendshape;
    LookProperty Property;
    std::vector<LookProperty> Options;
    int Slot = 0;

private:
    void ApplyOption() override;
    int StoredHairIndex() const;
    int StoredTextureIndex() const;
    int StoredBlendshapeIndex() const;
};

// Sets several texture properties at once. The first entry says how many options there are, and which is stored.
class Option_MultiPicker : public OptionStepper {
public:
    enum class Type { Texture };

    void RefreshUIElement() override;

    std::vector<MultiPicker> Properties;
    Type CustomizationType = Type::Texture;

private:
    void ApplyOption() override;
};

}  // namespace Customizer
