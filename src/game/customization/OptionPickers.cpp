/*
 * Implements the steppers: arrows, random choice and refresh all meet in navIndex and
 * optionsCount. A user's step goes through setOption, which checks the index and calls ApplyOption
 * to change the character. The pickers' refresh runs the other way: it finds the stored look among
 * the options and shows its position without applying anything.
 */
#include "game/customization/OptionPickers.h"

#include <fmt/core.h>

#include "engine/core/Lists.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace Customizer {
namespace {

// -1 when no entry has that text in the field.
template <class List, class Field>
int IndexBy(const List& list, Field field, const std::string& text) {
    const auto found = std::ranges::find(list, text, field);
    return found == list.end() ? -1 : int(found - list.begin());
}

}  // namespace

void OptionStepper::randomize() { setOption(Random::Int(0, optionsCount)); }

void OptionStepper::setOption(int i) {
    // With no options every index is refused, so ApplyOption can index its list without a check of
    // its own.
    if (i < 0 || i >= optionsCount) return;
    navIndex = i;
    ApplyOption();
}

void OptionStepper::ShowPosition() {
    // An index of 2 among 5 options shows as 3/5, and a stored value that is none of them, index
    // -1, as 0/5.
    if (optionsCount > 0) OptionText->SetText(fmt::format("{}/{}", navIndex + 1, optionsCount));
}

void Apparel_Menu::RefreshUIElement() {
    optionsCount = Count(customizer->ApparelTables);
    // Shows the first slot through ApplyOption, which here only rebuilds the button list; nothing
    // is worn until an item button is clicked.
    setOption(0);
}

void Apparel_Menu::ApplyOption() {
    const ApparelAsset& table = customizer->ApparelTables.at(navIndex);
    OptionText->SetText(table.Label);
    for (Node* button : std::vector(Container->Children())) button->Destroy();
    for (const ApparelAsset::Apparel& item : table.Items) {
        // An item without materials gets a single button for material 0. Otherwise the loop below
        // makes one for each material: labels Red and Blue on a Shirt give "Red Shirt" with 0 and
        // "Blue Shirt" with 1.
        if (item.Materials.empty()) AddButton(item.DisplayName, item.Name, 0);
        for (int material = 0; material < Count(item.Materials); ++material)
            AddButton(item.Materials[material].Label + " " + item.DisplayName, item.Name, material);
    }
}

void Apparel_Menu::AddButton(const std::string& text, const std::string& itemName, int material) {
    Spawn(ButtonPrefab, Container)
        .SetText(text)
        .OnClick(*customizer, &CharacterCustomization::setApparelByName, itemName, navIndex, material);
}

void Option_Picker::RefreshUIElement() {
    optionsCount = CustomizationType == Type::Hair ? Count(customizer->HairstylesOf(Slot)) : Count(Options);
    switch (CustomizationType) {
        case Type::Blendshape: navIndex = StoredBlendshapeIndex(); break;
        case Type::Texture: navIndex = StoredTextureIndex(); break;
        case Type::Hair: navIndex = StoredHairIndex(); break;
    }
    ShowPosition();
}

int Option_Picker::StoredHairIndex() const {
    const std::string* name = customizer->StoredHairName(Slot);
    // A stored name that is no longer in the list falls back to the first hairstyle, so hair never
    // yields -1.
    return name ? std::max(IndexBy(customizer->HairstylesOf(Slot), &HairAsset::Hairstyle::Name, *name), 0) : 0;
}

int Option_Picker::StoredTextureIndex() const {
    const LookProperty* stored = FindProperty(Stored().TextureProperties, Property);
    // Nothing stored means the first option, but a stored texture outside the options gives -1.
    // From there the right arrow goes to the first option and the left arrow to the last.
    return stored ? IndexBy(Options, &LookProperty::stringValue, stored->stringValue) : 0;
}

int Option_Picker::StoredBlendshapeIndex() const {
    for (const LookProperty& stored : Stored().Blendshapes) {
        const int index = IndexBy(Options, &LookProperty::propertyName, stored.propertyName);
        if (index >= 0) return index;
    }
    // No stored shape belongs to this picker, so it stays where it was.
    return navIndex;
}

void Option_Picker::ApplyOption() {
    ShowPosition();
    switch (CustomizationType) {
        case Type::Blendshape:
            // The options exclude one another. All are cleared first, the chosen one included, so
            // setting it to 1 has to come last.
            for (const LookProperty& option : Options) customizer->setBlendshapeByName(option.propertyName, 0);
            return customizer->setBlendshapeByName(Options.at(navIndex).propertyName, 1);
        case Type::Texture:
            Property.stringValue = Options.at(navIndex).stringValue;
            return customizer->setTextureProperty(Property);
        case Type::Hair: return customizer->setHair(navIndex, Slot);
    }
}

void Option_MultiPicker::RefreshUIElement() {
    optionsCount = Properties.empty() ? 0 : Count(Properties.front().Objects);
    // Covers both an empty Properties and a first entry without objects, so front() is valid
    // below.
    if (optionsCount == 0) return;
    const LookProperty* stored = FindProperty(Stored().TextureProperties, Properties.front().Property);
    navIndex = stored ? IndexOf(Properties.front().Objects, stored->stringValue) : 0;
    ShowPosition();
}

void Option_MultiPicker::ApplyOption() {
    ShowPosition();
    for (MultiPicker& entry : Properties) {
        // Lists may be shorter than the first one. With 4 and 2 objects, index 3 sets the first
        // property and leaves the second as it is.
        if (!IsIndexOf(entry.Objects, navIndex)) continue;
        entry.Property.stringValue = entry.Objects[navIndex];
        customizer->setTextureProperty(entry.Property);
    }
}

}  // namespace Customizer
