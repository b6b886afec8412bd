/*
 * Connects sliders to the character's look in both directions. A refresh reads the stored look and
 * moves the sliders without notifying, so showing a value does not write it back. A moved slider
 * reaches a setter, which puts the value into the element's property and hands that to the
 * customizer. The proportional group builds Option_Slider elements of its own and evens them out
 * after each move.
 */
#include "game/customization/OptionSliders.h"

#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

namespace Customizer {

void Option_Slider::InitializeUIElement(CharacterCustomization* customizerScript, LookUI_Util* parent) {
    // Must precede the lookup below, which replaces the slider. If none was assigned, defaultValue
    // keeps what it has.
    if (slider) defaultValue = slider->Value();
    slider = GetNode().GetInChildren<Slider>();
    LookElement::InitializeUIElement(customizerScript, parent);
}

void Option_Slider::RefreshUIElement() {
    const LookProperty* stored = CustomizationType == Type::Blendshape
                                     ? FindBlendshape(Stored().Blendshapes, Property.propertyName)
                                     : FindProperty(Stored().FloatProperties, Property);
    slider->SetValueWithoutNotify(stored ? stored->floatValue : defaultValue);
}

void Option_Slider::setProperty(float v) {
    Property.floatValue = v;
    if (CustomizationType == Type::Blendshape) return customizer->setBlendshapeByName(Property.propertyName, v);
    Log::Info("{}", v);
    customizer->setFloatProperty(Property);
}

// Notifies on purpose, so that the slider's binding carries the new value to setProperty.
void Option_Slider::randomize() { slider->SetValue(Random::Float(slider->Min(), slider->Max())); }

void Option_Proportional_Sliders::InitializeUIElement(CharacterCustomization* customizerScript, LookUI_Util* parent) {
    LookElement::InitializeUIElement(customizerScript, parent);
    for (int i = 0; i < Count(Objects); ++i) AddSlider(Objects[i], i + 1);
    Widget& group = *GetNode().Get<Widget>();
    // Adds to the height the widget already has: three sliders of height 60 with a spacing of 10
    // make it 210 taller.
    group.Height(group.SizeDelta().y + (SliderHeight + group.Spacing().y) * float(Objects.size()));
}

void Option_Proportional_Sliders::AddSlider(const std::string& blendshape, int number) {
    Option_Slider& element = Spawn(SliderObject, &GetNode());
    element.Property.propertyName = blendshape;
    element.CustomizationType = Option_Slider::Type::Blendshape;
    // Finds the element's slider, so the lists and the handler below can only be filled after it.
    element.InitializeUIElement(customizer, parentUI);
    sliders.push_back(element.slider);
    // Kept in step with sliders: the same index means the same element in both, which checkExcess
    // relies on.
    sliderObjects.push_back(element);
    element.slider->onChanged.Add(this, [this, moved = element.slider](float) { checkExcess(*moved); });

    element.GetNode().Get<Widget>()->Height(SliderHeight);
    Label* label = element.GetNode().GetInChildren<Label>();
    if (!label) return;
    label->SetText(TextPrefix + std::to_string(number));
    if (RemoveText) label->GetNode().Destroy();
}

void Option_Proportional_Sliders::checkExcess(Slider& mainSlider) {
    sliderSum = 0;
    for (const Slider* slider : sliders) sliderSum += slider->Value();
    const float others = sliderSum - mainSlider.Value();
    // When the others are all 0 there is nothing to take from, and the share below would divide by
    // zero.
    if (sliderSum <= 1 || others == 0) return;

    for (int k = 0; k < Count(sliders); ++k) {
        Slider& slider = *sliders[k];
        if (&slider == &mainSlider) continue;
        // Without notifying, or each correction would start another checkExcess. That also
        // bypasses the slider's binding, so the property is set by hand on the next line.
        slider.SetValueWithoutNotify(slider.Value() - slider.Value() / others * (sliderSum - 1));
        sliderObjects[k]->setProperty(slider.Value());
    }
}

void Option_Color_Picker::RefreshUIElement() {
    const LookProperty* stored = StoredColor();
    // A missing or unreadable colour leaves the picker as it is.
    if (const auto parsed = stored ? ParseColor(stored->stringValue) : std::nullopt) ShowColor(*parsed);

    const LookProperty* opacity = FindProperty(Stored().FloatProperties, OpacityProperty);
    if (opacity && OpacitySlider) OpacitySlider->SetValueWithoutNotify(opacity->floatValue);
}

const LookProperty* Option_Color_Picker::StoredColor() const {
    if (!Hair) return FindProperty(Stored().ColorProperties, Property);
    // A picker for all slots shows the colour of the first.
    const int slot = HairSlot == -1 ? 0 : HairSlot;
    return IsIndexOf(Stored().HairColor, slot) ? &Stored().HairColor[slot] : nullptr;
}

void Option_Color_Picker::ShowColor(Color stored) {
    color = stored;
    ColorPreview->SetColor(color);
    const Vec3 hsv = color.ToHsv();
    // Notifying here would run setColor while sat and val still held the old colour, and store
    // that mixture.
    HueSlider->SetValueWithoutNotify(hue = hsv.x);
    SatSlider->SetValueWithoutNotify(sat = hsv.y);
    ValSlider->SetValueWithoutNotify(val = hsv.z);
}

void Option_Color_Picker::setHue(float v) {
    hue = v;
    setColor();
}

void Option_Color_Picker::setSat(float v) {
    sat = v;
    setColor();
}

void Option_Color_Picker::setVal(float v) {
    val = v;
    setColor();
}

void Option_Color_Picker::setColor() {
    color = Color::Hsv(hue, sat, val);
    ColorPreview->SetColor(color);
    Property.stringValue = ColorText(color);
    if (Hair) return customizer->setHairColor(Property, color, HairSlot);
    customizer->setColorProperty(Property, color);
}

void Option_Color_Picker::setOpacity(float v) {
    OpacityProperty.floatValue = v;
    customizer->setFloatProperty(OpacityProperty);
}

void Option_Color_Picker::randomize(bool RandomizeOpacity) {
    // All three parts are set before any slider moves, so a setter called by a slider combines new
    // values only.
    hue = Random::Float();
    val = Random::Float();
    sat = Random::Float();
    setColor();
    HueSlider->SetValue(hue);
    SatSlider->SetValue(sat);
    ValSlider->SetValue(val);
    if (!RandomizeOpacity) return;
    // Applied even without an opacity slider.
    setOpacity(Random::Float());
    if (OpacitySlider) OpacitySlider->SetValue(OpacityProperty.floatValue);
}

}  // namespace Customizer
