/*
 * Turns the catalogue into two rows of buttons, and clicks into choices. A category click fills
 * the option panel and is remembered here; an option click then sends its id, paired with that
 * category's id, to the character's manager.
 */
#include "game/customization/OptionCatalogueUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace UI {

void UI_CategoryButton::Initialize(const Character::CharacterCustomizationCategory& shown) {
    category = shown;
    categoryName->SetText(category.name);
    selectButton->OnClick(*this, &UI_CategoryButton::SelectCategory);
}

void UI_CategoryButton::SelectCategory() {
    UI_OptionsPanel::Instance->Initialize(category);
    UI_CusomizationManager::Instance->SelectCategory(category);
}

void UI_OptionButton::Initialize(const Character::CharacterCustomizationOption& shown) {
    option = shown;
    icon->SetSprite(option.icon);
    selectButton->Named(option.name).OnClick(*this, &UI_OptionButton::SelectOption);
}

void UI_OptionButton::SelectOption() { UI_CusomizationManager::Instance->SelectOption(option.id); }

void UI_CusomizationManager::Initialize(Character::CharacterCustomizationManager* manager) {
    customizationManager = manager;
    for (const auto& category : manager->categories)
        Spawn(categoryButtonPrefab, categoryButtonContainer).Initialize(category);
}

void UI_CusomizationManager::SelectOption(const std::string& optionID) {
    // An option button knows its own id but not its category, so the id is dropped while no
    // category is selected.
    if (selectedCategory) customizationManager->SelectOption(selectedCategory->id, optionID);
}

void UI_OptionsPanel::Initialize(const Character::CharacterCustomizationCategory& category) {
    // The loop walks a copy of the child list, so destroying buttons cannot disturb the iteration.
    for (Node* button : std::vector(optionButtonContainer->Children())) button->Destroy();
    for (const auto& option : category.options) Spawn(optionButtonPrefab, optionButtonContainer).Initialize(option);
}

}  // namespace UI
