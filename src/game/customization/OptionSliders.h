#pragma once

#include "game/customization/LookUI.h"

// The elements that are made of sliders. The scene binds each slider to its element's setter.
namespace Customizer {

class Option_Slider : public LookElement {
public:
    enum class Type { Blendshape, Scalar };

    void InitializeUIElement(CharacterCustomization* customizerScript, LookUI_Util* parent) override;
    void RefreshUIElement() override;
    void setProperty(float v);
    void randomize();

    Type CustomizationType = Type::Blendshape;
    LookProperty Property;
    Ref<Slider> slider;
    float defaultValue = 0;
};

// A column of blendshape sliders whose values never add up to more than 1.
class Option_Proportional_Sliders : public LookElement {
public:
    void InitializeUIElement(CharacterCustomization* customizerScript, LookUI_Util* parent) override;
    // Takes any excess off the other sliders, in proportion to their values.
    void checkExcess(Slider& mainSlider);

    std::vector<std::string> Objects;  // blendshape names
    float SliderHeight = 60;
    std::string TextPrefix;
    bool RemoveText = false;
    float sliderSum = 0;
    Template<Option_Slider> SliderObject;
    std::vector<Ref<Slider>> sliders;
    std::vector<Ref<Option_Slider>> sliderObjects;

private:
    void AddSlider(const std::string& blendshape, int number);
};

class Option_Color_Picker : public LookElement {
public:
    void RefreshUIElement() override;
    void setHue(float v);
    void setSat(float v);
    void setVal(float v);
    void setColor();
    void setOpacity(float v);
    void randomize(bool RandomizeOpacity);

    LookProperty Property;
    LookProperty OpacityProperty;
    bool Hair = false;
    int HairSlot = 0;  // -1 for all
    Ref<Image> ColorPreview;
    Ref<Slider> HueSlider, SatSlider, ValSlider;
    Ref<Slider> OpacitySlider;  // optional
    Color color;
    float hue = 0, sat = 0.5f, val = 0.5f;

private:
    const LookProperty* StoredColor() const;
    void ShowColor(Color stored);
};

}  // namespace Customizer
